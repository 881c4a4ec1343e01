#include "shared/data/ObjParList.h"

#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/TracedSql.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"

namespace {

constexpr int OutsideBlocks = -1;

}   // namespace

TOBj_ParList::TOBj_ParList(const QString& objectId, int variant)
    : objectId_(objectId),
      variant_(variant),
      objectType_(GetIntSQL(QStringLiteral("select TYP from OBJSTR where ID = :ID"), 0, {objectId}))
{
}

QString TOBj_ParList::GetText(int parId, int column) const
{
    const QString name = ValueColumnName(column);
    if (name.isEmpty())
        return {};
    return GetSQL(QStringLiteral("select %1 from OBJ_PAR where ID = :ID and PARID = :PARID and TYP = :TYP "
                                 "and VARIANT = :VARIANT and BLKNUM = :BLKNUM").arg(name),
                  {objectId_, parId, objectType_, variant_, OutsideBlocks});
}

int TOBj_ParList::GetInt(int parId, int column) const
{
    bool ok = false;
    const int value = GetText(parId, column).trimmed().toInt(&ok);
    return ok ? value : 0;
}

TDateTime TOBj_ParList::GetDate(int parId, int column) const
{
    TDateTime value = 0;
    return TryStrToDate(GetText(parId, column), value) ? value : 0;
}

bool TOBj_ParList::Exists(int parId) const
{
    return GetSQL(QStringLiteral("select count(*) from OBJ_PAR where ID = :ID and PARID = :PARID and TYP = :TYP "
                                 "and VARIANT = :VARIANT and BLKNUM = :BLKNUM"),
                  {objectId_, parId, objectType_, variant_, OutsideBlocks}) != QLatin1String("0");
}

void TOBj_ParList::SetDate(int parId, int column, TDateTime value)
{
    SetText(parId, column, DateToStr(value));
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
