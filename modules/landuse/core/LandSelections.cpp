#include "modules/landuse/core/LandSelections.h"

#include "modules/landuse/core/LanduseDM.h"

#include "shared/data/kvIBDataSet.h"

#include <QStringList>

namespace landuse {

TBoundWhere TopLevelCondition(const TLandScope& scope, bool withYear)
{
    TBoundWhere where{QStringLiteral("a.KODP in (select KODP from SPISOKALLPRNAME(:KODP))"),
                      {{QStringLiteral("KODP"), scope.Kodp}}};
    if (scope.Project) {
        where.Sql += QStringLiteral(" and a.ID1 = :PROJECT");
        where.Params.insert(QStringLiteral("PROJECT"), *scope.Project);
        return where;
    }
    if (scope.Marks) {
        const TMarkTable& marks = *scope.Marks;
        where.Sql += QStringLiteral(" and (exists (select 1 from ") + marks.Table + QStringLiteral(" m where m.") +
                     marks.CodeField + QStringLiteral(" = a.KODP and m.") + marks.UserField +
                     QStringLiteral(" = :MARKUSER) or a.KODP = :KODP) and a.REG starting with :REG");
        where.Params.insert(QStringLiteral("MARKUSER"), marks.User);
    } else {
        where.Sql += QStringLiteral(" and a.REG = :REG");
    }
    where.Params.insert(QStringLiteral("REG"), scope.Reg);
    where.Sql += QStringLiteral(" and a.ID1 is null");
    if (withYear) {
        where.Sql += QStringLiteral(" and a.YEAR_ = :YEAR_");
        where.Params.insert(QStringLiteral("YEAR_"), scope.Year);
    }
    return where;
}

bool HasRows(const TDataSet& dataSet)
{
    return dataSet.Active() && !dataSet.IsEmpty();
}

void OpenSelection(TkvIBDataSet& dataSet, const QString& select, const QVariantMap& params)
{
    dataSet.Close();
    dataSet.SelectSQL().SetText(select);
    for (auto param = params.cbegin(); param != params.cend(); ++param)
        dataSet.Params().ParamByName(param.key()).SetValue(param.value());
    dataSet.Open();
}

std::optional<qlonglong> FindPlot(TDM& dm, const TLandScope& scope, const QString& kadnum)
{
    if (kadnum.isEmpty())
        return std::nullopt;
    const QString found =
        scope.Project
            ? dm.GetSQL(QStringLiteral("select first 1 ID from ZEMUCH where KODP in (select KODP from "
                                       "SPISOKALLPRNAME(?)) and ID1 = ? and KADNUM = ?"),
                        {scope.Kodp, *scope.Project, kadnum})
            : dm.GetSQL(QStringLiteral("select first 1 ID from ZEMUCH where KODP in (select KODP from "
                                       "SPISOKALLPRNAME(?)) and REG = ? and YEAR_ = ? and ID1 is null and KADNUM = ?"),
                        {scope.Kodp, scope.Reg, scope.Year, kadnum});
    if (found.isEmpty())
        return std::nullopt;
    return found.toLongLong();
}

std::optional<TMarkTable> CheckedMarkTable(TDM& dm, const TMarkTable& marks)
{
    const QString table = marks.Table.trimmed().toUpper();
    if (table.isEmpty())
        return std::nullopt;
    const QString found = dm.GetSQL(
        QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? and "
                       "trim(RDB$FIELD_NAME) in (?, ?)"),
        {table, marks.CodeField.trimmed().toUpper(), marks.UserField.trimmed().toUpper()});
    if (found != QLatin1String("2"))
        return std::nullopt;
    return TMarkTable{table, marks.CodeField.trimmed().toUpper(), marks.UserField.trimmed().toUpper(), marks.User};
}

std::optional<bool> LandHasData(TDM& dm, int task, const QString& region, const QString& factory, int year)
{
    const QString current =
        QStringLiteral(" where KODP in (select KODP from SPISOKALLPRNAME(?)) and REG = ? and ID1 is null");
    QStringList parts;
    QVariantList params;
    const auto add = [&](const char* table, const char* more, bool withYear) {
        parts << QStringLiteral("select ID from ") + QLatin1String(table) + current + QLatin1String(more) +
                     (withYear ? QStringLiteral(" and YEAR_ = ?") : QString());
        params << factory << region;
        if (withYear)
            params << year;
    };
    switch (task) {
    case 1:
        add("ZEMKART", " and TYP < 2", true);
        add("ZEMUCH", "", true);
        add("ZEMUCHZAG", "", true);
        add("ZEMUCHREC", "", false);
        break;
    case 3:
        add("ZEMUCH", "", true);
        break;
    case 4:
        add("ZEMKART", " and TYP = 1", true);
        break;
    case 5:
        add("ZEMUCHZAG", "", true);
        break;
    case 6:
        add("ZEMUCHREC", "", false);
        break;
    default:
        return std::nullopt;
    }
    return !dm.GetSQL(QStringLiteral("select first 1 ID from (") + parts.join(QStringLiteral(" union all ")) +
                          QLatin1Char(')'),
                      params)
                .isEmpty();
}

}   // namespace landuse
