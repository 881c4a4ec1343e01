#include "modules/pipes/core/PipelineRegister.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipelineTree.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/FilterCondition.h"
#include "platform/text/Convert.h"

#include <QStringList>

namespace pipes {

void TakeNumbersAsTyped(TDataSet& b3009)
{
    for (const char* name : {"FDIAMETER", "GL_FOPRESSURE"})
        if (TField* field = b3009.FindField(QLatin1String(name)))
            field->TypedChars = TField::TTypedChars::Number;
}

namespace {

TFilterCondition ReadCondition(const QString& condition)
{
    DM->MainTR.EnsureStarted();
    return ParseFilterCondition(condition, TableFilterNames(DM->MainDB, QStringLiteral("B3009")));
}

}   // namespace

TLevelSelect BuildLevelSelect(const QString& id, const QString& condition, const TFilterStr& filter,
                              const QString& enterprise)
{
    TLevelSelect select;
    QStringList lines{QStringLiteral("select * from B3009 a where GS(REG)='0'")};
    if (!condition.isEmpty() && !condition.contains(QLatin1Char(';'))) {
        const TFilterCondition read = ReadCondition(condition);
        if (!read.IsEmpty()) {
            lines << QStringLiteral("and (") + read.Sql + QLatin1Char(')');
            select.Values = read.Values;
        }
    }
    if (!condition.toLower().contains(QLatin1String("idm="))) {
        QString level = id;
        if (id.isEmpty()) {
            lines << QStringLiteral("and GS(IDM)='1' and KR=0");
        } else {
            if (!HasChildRows(id)) {
                const QString parent = DM->GetSqlValue(QStringLiteral("select IDM from B3009 where ID=?"), {id});
                if (parent.size() > 5)
                    level = parent;
            }
            lines << QStringLiteral("and IDM=:LEVEL1 or ID=:LEVEL2");
            select.Values << qMakePair(QStringLiteral("LEVEL1"), QVariant(level))
                          << qMakePair(QStringLiteral("LEVEL2"), QVariant(level));
        }
    }
    if (filter.PipeType != 0) {
        lines << QStringLiteral("and FPIPETYPE=:PIPETYPE");
        select.Values << qMakePair(QStringLiteral("PIPETYPE"), QVariant(QString::number(filter.PipeType)));
    }
    const QString owner = !filter.Owner.isEmpty() ? filter.Owner : enterprise;
    if (!owner.isEmpty()) {
        lines << QStringLiteral("and KODP=:OWNER");
        select.Values << qMakePair(QStringLiteral("OWNER"), QVariant(owner));
    }
    if (!filter.Subject.isEmpty()) {
        lines << QStringLiteral("and exists (select ID from B3009 b where b.IDM=a.ID and b.REG starting :SUBJECT)");
        select.Values << qMakePair(QStringLiteral("SUBJECT"), QVariant(filter.Subject));
    }
    lines << (id.isEmpty() ? QStringLiteral("order by FBEGIN") : QStringLiteral("order by KR,FBEGIN"));
    select.Sql = lines.join(QLatin1Char('\n'));
    return select;
}

QString AddPipelineChild(const QString& parentId)
{
    const auto parentRows =
        DM->GetRows(QStringLiteral("select KR, KODP, FPIPETYPE from B3009 where ID=?"), {parentId});
    if (parentRows.empty())
        return QString();
    const int kr = parentRows.front().value(0).toInt();
    const int number =
        StrToIntDef(DM->GetSqlValue(QStringLiteral("select max(NMB) from B3009 where IDM=?"), {parentId}), 0) + 1;
    const auto last = DM->GetRows(QStringLiteral("select FEND, Z2 from B3009 a where a.IDM=? and FBEGIN>="
                                                 "(select max(FBEGIN) from B3009 b where b.IDM=?)"),
                                  {parentId, parentId});
    const double begin = last.empty() ? 0 : last.front().value(0).toDouble();
    const double z = last.empty() ? 0 : last.front().value(1).toDouble();
    const QString id = DM->NewId();
    const QString name = (kr == 0 ? QStringLiteral("участок ") : QStringLiteral("отрезок ")) + QString::number(number);
    DM->ExecSql(QStringLiteral("insert into B3009 (ID,IDM,KODP,REG,NMB,FDIRECT,KR,FPIPETYPE,Z1,FBEGIN,FSECTNMB) "
                               "values (?,?,?,'0',?,?,?,?,?,?,?)"),
                {id, parentId, parentRows.front().value(1), number, name, kr + 1, parentRows.front().value(2), z, begin,
                 number});
    DM->ExecSql(QStringLiteral("update B3009 set FLENGTH=? where ID=?"), {ChildLengthSum(parentId), parentId});
    return id;
}

double ChildLengthSum(const QString& id)
{
    const auto rows = DM->GetRows(QStringLiteral("select sum(FLENGTH) from B3009 where IDM=?"), {id});
    return rows.empty() ? 0 : rows.front().value(0).toDouble();
}

void UpdateParentLength(const QString& parentId)
{
    DM->ExecSql(QStringLiteral("update B3009 set FLENGTH=? where ID=?"), {ChildLengthSum(parentId), parentId});
}

QString ParentLevelId(const QString& idm)
{
    return idm.size() >= 5 ? idm : QString();
}

}   // namespace pipes
