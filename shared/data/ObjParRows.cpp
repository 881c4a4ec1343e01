#include "shared/data/ObjParRows.h"

#include "platform/text/NumberText.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"

#include <QStringList>

bool TObjParRowFilter::conditionMet(int checkId, const QString& checkVal) const
{
    const QString value = GetSQL(QStringLiteral("select VAL from OBJ_PAR where ID = :ID and TYP = :TYP and PARID = :PARID "
                                                "and VARIANT = :VARIANT"),
                                 {context_.ObjId, context_.ObjType, checkId, context_.Variant})
                              .trimmed();
    const QStringList accepted = checkVal.split(QLatin1Char('\n'));
    for (QString line : accepted)
        if (line.remove(QLatin1Char('\r')).compare(value, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TObjParRowFilter::Accept(const TObjParRowKey& row)
{
    bool accepted = true;
    if (row.Blk > 0) {
        if (!blocks_.contains(row.Blk)) {
            const int checkId = GetIntSQL(QStringLiteral("select CHECKID from SPROBJPAR_LINK where ID = :ID and TYP = :TYP and TASK = :TASK"),
                                          -1, {row.Blk, row.Typ, context_.Task});
            const QString checkVal = GetSQL(QStringLiteral("select CHECKVAL from SPROBJPAR_LINK where ID = :ID and TYP = :TYP and TASK = :TASK"),
                                            {row.Blk, row.Typ, context_.Task});
            blocks_.insert(row.Blk, checkId < 0 || conditionMet(checkId, checkVal));
        }
        accepted = blocks_.value(row.Blk);
    }
    if (row.Llid >= 0 && row.CheckId >= 0) {
        accepted = conditionMet(row.CheckId, row.CheckVal);
        if (row.PartType == ParKind::Block)
            blocks_.insert(row.Lid, accepted);
    }
    return accepted;
}

void CreateDefaultValues(const TObjParContext& context, int typ, int llid, int blkNum)
{
    const QVariantList key{context.ObjId, llid, typ, context.Variant, blkNum};
    if (GetIntSQL(QStringLiteral("select count(*) from OBJ_PAR where ID = :ID and PARID = :PARID and TYP = :TYP "
                                 "and VARIANT = :VARIANT and BLKNUM = :BLKNUM"),
                  0, key) > 0)
        return;
    const QStringList reference = GetFSQL(QStringLiteral("select KEI, DEFVAL from SPROBJPAR where ID = :ID and TYP = :TYP"), {llid, typ});
    const QString unit = reference.value(0).section(QLatin1Char('='), 1);
    const QString defaultText = NormalizeNumberTextToPoint(reference.value(1).section(QLatin1Char('='), 1), {});
    const QVariant value = defaultText.isEmpty() ? QVariant() : QVariant(defaultText);
    ExecSQL(QStringLiteral("update or insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL, VAL1, VAL2, EI) "
                           "values (:ID, :PARID, :TYP, :VARIANT, :BLKNUM, :VAL, :VAL1, :VAL2, :EI) "
                           "matching (ID, PARID, TYP, VARIANT, BLKNUM)"),
            key + QVariantList{value, value, value, unit.isEmpty() ? QVariant() : QVariant(unit)});
}

void TakeParentValues(const TObjParContext& context, int typ, int llid)
{
    const QString parent = GetSQL(QStringLiteral("select ID1 from OBJSTR where ID = :ID"), {context.ObjId});
    for (int index = 1; index <= 3; ++index) {
        const QString column = ValueColumnName(index);
        const QVariantList key{context.ObjId, llid, typ, context.Variant};
        if (GetIntSQL(QStringLiteral("select count(*) from OBJ_PAR where ID = :ID and PARID = :PARID and TYP = :TYP "
                                     "and VARIANT = :VARIANT and %1 is null").arg(column),
                      0, key) != 1)
            continue;
        const int linkId = GetIntSQL(QStringLiteral("select LINKID from SPROBJPAR where ID = :ID and TYP = :TYP"), -1, {llid, typ});
        if (linkId < 0 || parent.isEmpty())
            continue;
        const QStringList source = GetFSQL(QStringLiteral("select %1, EI from OBJ_PAR where ID = :ID and PARID = :PARID "
                                                          "and VARIANT = :VARIANT").arg(column),
                                           {parent, linkId, context.Variant});
        const QString value = source.value(0).section(QLatin1Char('='), 1);
        const QString unit = source.value(1).section(QLatin1Char('='), 1);
        if (value.isEmpty())
            continue;
        // The parent's unit comes along when it has one.
        QString assignments = column + QStringLiteral(" = :VAL");
        QVariantList params{value};
        if (!unit.isEmpty()) {
            assignments += QStringLiteral(", EI = :EI");
            params << unit;
        }
        ExecSQL(QStringLiteral("update OBJ_PAR set %1 where ID = :ID and PARID = :PARID and TYP = :TYP and VARIANT = :VARIANT")
                    .arg(assignments),
                params + key);
    }
}
