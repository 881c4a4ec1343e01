#include "shared/data/ObjParList.h"

#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/TracedSql.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

namespace {

constexpr int OutsideBlocks = -1;

}   // namespace

TOBj_ParList::TOBj_ParList(const QString& objectId, int variant)
    : objectId_(objectId),
      variant_(variant),
      objectType_(GetIntSQL(QStringLiteral("select TYP from OBJSTR where ID = :ID"), 0, {objectId}))
{
}

int TOBj_ParList::GetInt(int parId, int column) const
{
    const QString name = ValueColumnName(column);
    if (name.isEmpty())
        return 0;
    const QString text = GetSQL(QStringLiteral("select %1 from OBJ_PAR where ID = :ID and PARID = :PARID and TYP = :TYP "
                                               "and VARIANT = :VARIANT and BLKNUM = :BLKNUM").arg(name),
                                {objectId_, parId, objectType_, variant_, OutsideBlocks});
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void TOBj_ParList::SetText(int parId, int column, const QString& text)
{
    const QString name = ValueColumnName(column);
    if (name.isEmpty())
        return;
    const QString sql = QStringLiteral("update or insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, %1) "
                                       "values (:ID, :PARID, :TYP, :VARIANT, :BLKNUM, :VAL) "
                                       "matching (ID, PARID, TYP, VARIANT, BLKNUM)").arg(name);
    TIBSQL statement(SqlDatabase());
    RunTracedSql(statement, sql, QStringLiteral("ExecSQL"), [&] {
        statement.SetSQL(sql);
        const QVariantList values{objectId_, parId, objectType_, variant_, OutsideBlocks, text};
        for (int i = 0; i < values.size(); ++i)
            statement.Params(i).SetAsVariant(values[i]);
        statement.ExecQuery();
    });
}
