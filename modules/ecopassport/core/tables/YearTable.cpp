#include "modules/ecopassport/core/tables/YearTable.h"

#include "platform/text/Convert.h"
#include "platform/text/Rounding.h"

namespace naturecard {

QString YearTableSelect(const TYearTableSpec& spec)
{
    QString select = QStringLiteral("select * from %1 where KODP = :KODP and REG = :REG and YEAR_ = :YEAR_").arg(spec.Table);
    if (!spec.NppFilter.isEmpty())
        select += QStringLiteral(" and ") + spec.NppFilter;
    return select + QStringLiteral(" order by NPP");
}

QString YearTableSeed(const TYearTableSpec& spec, const TYearLayout& layout)
{
    QString columns = QStringLiteral("KODP,YEAR_,REG,NPP,NAME");
    QString values = QStringLiteral(":pKODP,:pYEAR,:pREG,ID,NAME");
    if (spec.HasEdizm) {
        columns += QStringLiteral(",EDIZM");
        values += QStringLiteral(",EDIZM");
    }
    if (spec.HasPris) {
        columns += QStringLiteral(",PRIS");
        values += layout.Pris ? QStringLiteral(",") + QString::number(*layout.Pris) : QStringLiteral(",PRIS");
    }
    return QStringLiteral("insert into %1 (%2) select %3 from %4").arg(spec.Table, columns, values, layout.Template);
}

QString YearTableDelete(const TYearTableSpec& spec)
{
    return QStringLiteral("delete from %1 where KODP = :pKODP and REG = :pREG and YEAR_ = :pYEAR").arg(spec.Table);
}

double TypedYearValue(const QString& text)
{
    double value = 0;
    return TryStrToFloat(text.trimmed(), value) ? value : 0;
}

std::optional<double> ShareValue(double part, double whole)
{
    if (whole == 0)
        return std::nullopt;
    return static_cast<double>(Round(part / whole * 100 * 10)) / 10;
}

namespace {

// The classes of the layout that names the PRIS, else of the layout at Other (none for -1).
const TYearRowClasses* LayoutClassesOf(const TYearTableSpec& spec, std::optional<int> pris, int other)
{
    if (!spec.ClassesByPris)
        return &spec.Rows;
    for (const TYearLayout& layout : spec.Layouts)
        if (layout.Rows && layout.Pris && pris && *layout.Pris == *pris)
            return &*layout.Rows;
    if (other >= 0 && other < spec.Layouts.size() && spec.Layouts.at(other).Rows)
        return &*spec.Layouts.at(other).Rows;
    return nullptr;
}

}   // namespace

const TYearRowClasses* RowClassesOf(const TYearTableSpec& spec, std::optional<int> pris)
{
    return LayoutClassesOf(spec, pris, spec.OtherPrisLook);
}

const TYearRowClasses* CalculationClassesOf(const TYearTableSpec& spec, std::optional<int> pris)
{
    return LayoutClassesOf(spec, pris, spec.OtherPrisSums);
}

bool YearCellsReadOnly(const TYearRowClasses& classes, int npp)
{
    return classes.ComputedRows.contains(npp) || classes.PlainGreyRows.contains(npp) || classes.LockedRows.contains(npp);
}

bool NameEditable(const TYearRowClasses& classes, int npp)
{
    return (classes.AllRowsNamed || classes.NamedRows.contains(npp)) && !YearCellsReadOnly(classes, npp);
}

TYearRows CalculateYearRows(const TYearTableSpec& spec, const TYearRowClasses& classes, const TYearRows& rows)
{
    TYearRows values = rows;
    TYearRows changed;
    const auto valueOf = [&values](int npp, int year) { return values.value(npp)[year].value_or(0); };
    for (const TRowSum& sum : classes.Sums) {
        TYearValues result;
        for (int year = 0; year < YearColumns; ++year) {
            double total = 0;
            for (int source : sum.Sources)
                total += valueOf(source, year);
            for (int source : sum.Negative)
                total -= valueOf(source, year);
            result[year] = total * sum.Factor;
        }
        values[sum.Target] = result;
        changed[sum.Target] = result;
    }
    for (const TRowShare& share : classes.Shares) {
        TYearValues result = values.value(share.Target);
        for (int year = 0; year < YearColumns; ++year)
            if (const std::optional<double> value = ShareValue(valueOf(share.Part, year), valueOf(share.Whole, year)))
                result[year] = value;
        values[share.Target] = result;
        changed[share.Target] = result;
    }
    if (spec.Calculate) {
        TYearRows before = values;
        spec.Calculate(values);
        for (auto row = values.cbegin(); row != values.cend(); ++row)
            if (before.value(row.key()) != row.value())
                changed[row.key()] = row.value();
    }
    return changed;
}

QStringList YearTitles(int firstYear)
{
    QStringList titles;
    for (int year = 0; year < YearColumns; ++year)
        titles << QString::number(firstYear + year);
    return titles;
}

int FirstColumnYear(const TYearTableSpec& spec, int baseYear, int currentYear)
{
    return spec.EndsWithCurrentYear ? currentYear - (YearColumns - 1) : baseYear;
}

int CopyYear(const TYearTableSpec& spec, int baseYear, int currentYear)
{
    return spec.EndsWithCurrentYear ? currentYear : baseYear;
}

QList<int> RowRange(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

}   // namespace naturecard
