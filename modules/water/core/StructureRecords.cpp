/*
 * Builds the statements that list, update and count the yearly water-use records (WP_POTR) under
 * one node of the structure, and derives hourly, daily and yearly figures from one another.
 * ChildSelect gives the tables and conditions of a page with a %1 place for columns; the list
 * fills it with descriptions and record fields, the count with the record ID alone. RecordFields
 * names both the aliases of the list and the parameters of the update, so the two stay in step.
 * The figure functions work on their arguments without the database.
 */
#include "modules/water/core/StructureRecords.h"

#include "modules/water/core/NullableNumbers.h"
#include "modules/water/core/WaterStructure.h"

#include "shared/data/MDM.h"

#include <QStringList>
#include <utility>

namespace hydrouse {

namespace {

// Grid field and the WP_POTR column behind it.
constexpr std::pair<const char*, const char*> RecordFields[] = {
    {"SQNORM", "NORM"},          {"SQFACT", "FACT"},          {"VRSNORM", "VRSNORM"},     {"VRSFACT", "VRS"},
    {"VRGNORM", "VRGNORM"},      {"VRGFACT", "VRG"},          {"SLIVNORMS", "SLIVNORMS"}, {"SLIVNORMG", "SLIVNORMG"},
    {"SLIVFACTS", "SLIVFACTS"},  {"SLIVFACTG", "SLIVFACTG"},  {"WPNORMCH", "WPNORMCH"},   {"WPFACTCH", "WPFACTCH"},
    {"WPNORMS", "PNORM"},        {"WPFACTS", "PFACT"},        {"WPNORMG", "PGNORM"},      {"WPFACTG", "PGFACT"},
    {"WONORMS", "ONORM"},        {"WOFACTS", "OFACT"},        {"WONORMG", "OGNORM"},      {"WOFACTG", "OGFACT"},
    {"LOSSNORM", "NPOT"},        {"LOSSFACT", "FPOT"},        {"VOLVANN", "VOLVANN"},     {"WPTYP", "TIP"},
    {"KWI", "KWI"},              {"EDI", "KEI"},              {"KOL", "KOL"},             {"OID", "OID"},
    {"ONAME", "ONAME"},          {"PID", "PID"},              {"PNAME", "PNAME"},         {"CANED", "CANED"},
};

QString RecordColumns()
{
    // WPID comes first because the update finds its row by it. Each pair then becomes a column
    // with an alias: SQFACT and FACT give "w.FACT SQFACT".
    QStringList columns{QStringLiteral("w.ID WPID")};
    for (const auto& [field, column] : RecordFields)
        columns << QStringLiteral("w.%1 %2").arg(QLatin1String(column), QLatin1String(field));
    return columns.join(QStringLiteral(", "));
}

// The description columns of a page's children: the names are given by the window, the product
// names and the contract data come from the child's row.
QString Description(int page)
{
    // The casts give empty columns a type and width, so the pages return the same column names
    // whichever table the children come from.
    const QString names = QStringLiteral("cast(null as varchar(250)) OBJNAME, cast(null as varchar(30)) TYPOBOR, ");
    if (page == ProductsPage)
        return names + QStringLiteral("c.NKOB OKPNAME, c.NAMEGOST GOSTNAME, cast(null as varchar(50)) NDOG, "
                                      "cast(null as date) DOGDATE, cast(null as smallint) DOG2TP, ");
    const QString products = QStringLiteral("cast(null as varchar(500)) OKPNAME, cast(null as varchar(1000)) GOSTNAME, ");
    if (page == ConsumersPage || page == OrganisationsPage)
        return names + products + QStringLiteral("c.DOGNUM NDOG, c.DOGDATE, c.DOG2TP, ");
    return names + products + QStringLiteral("cast(null as varchar(50)) NDOG, cast(null as date) DOGDATE, "
                                             "cast(null as smallint) DOG2TP, ");
}

// The children of a page: their columns, table and condition on the parent (:P).
QString ChildSelect(int page, bool enterpriseRow)
{
    // Just the first two pages look at enterpriseRow: top-level units have no parent and are found
    // by KODP. The year is tested in the join, not in the where clause, so children without a
    // record of that year are still listed.
    switch (page) {
    case UnitsPage:
    case EquipmentPage:
        return QStringLiteral("select cast(c.ID as varchar(20)) ID, c.KODP, cast(c.IDP as varchar(20)) ID1, c.TYP, c.KOD, "
                              "c.NUM, %1 from SPRSTRUC c left join WP_POTR w on w.IDSTRUC = cast(c.ID as varchar(20)) "
                              "and w.YEAR_ = :Y where ") +
               (enterpriseRow ? QStringLiteral("c.KODP = :KODP and c.IDP is null")
                              : QStringLiteral("cast(c.IDP as varchar(20)) = :P")) +
               (page == UnitsPage ? QStringLiteral(" and c.TYP in (1, 2, 3, 4, 5, 7)") : QStringLiteral(" and c.TYP = 6"));
    case ProductsPage:
        // Products have no type, code or number of their own here, so constants fill those places
        // and keep the column positions equal to the other pages.
        return QStringLiteral("select cast(c.ID as varchar(20)) ID, cast(null as varchar(20)) KODP, cast(c.ID1 as "
                              "varchar(20)) ID1, 12 TYP, '0' KOD, 0 NUM, %1 from SPRPPRS c left join WP_POTR w on "
                              "w.IDSTRUC = cast(c.ID as varchar(20)) and w.YEAR_ = :Y where cast(c.ID1 as varchar(20)) = :P");
    default:
        return QStringLiteral("select c.ID, c.KODP, c.ID1, c.TYP, c.KOD, 0 NUM, %1 from WATER_POTR_POTR c left join "
                              "WP_POTR w on w.IDSTRUC = c.ID and w.YEAR_ = :Y where c.ID1 = :P and c.TYP ") +
               (page == ConsumersPage ? QStringLiteral("in (11, 15)") : QStringLiteral("= 13"));
    }
}

// Appended to a statement that ends in its where clause. For a child without a record CANED is
// null, and coalesce turns that into 0 so the child is kept.
const QString LiveRecord = QStringLiteral(" and coalesce(w.CANED, 0) = 0");

}   // namespace

QString StructureRecordSelect(int page, bool enterpriseRow)
{
    // Columns 5 and 1 are KOD and ID on each page, so the leading columns of ChildSelect must keep
    // their places. On the products page KOD is constant and the ID decides.
    return ChildSelect(page, enterpriseRow).arg(Description(page) + RecordColumns()) + LiveRecord + QStringLiteral(" order by 5, 1");
}

// Pairs are used the other way round from the select: FACT is set from :SQFACT.
QString StructureRecordModify()
{
    QStringList sets;
    for (const auto& [field, column] : RecordFields)
        sets << QStringLiteral("%1 = :%2").arg(QLatin1String(column), QLatin1String(field));
    return QStringLiteral("update WP_POTR set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where ID = :WPID");
}

int StructurePageCount(const QString& kodp, int year, const QString& parent, int page)
{
    const bool enterpriseRow = parent.isEmpty();
    // The other pages select by a parent ID, which the enterprise row does not have.
    if (enterpriseRow && page != UnitsPage && page != EquipmentPage)
        return 0;
    QString select = ChildSelect(page, enterpriseRow).arg(QStringLiteral("w.ID WPID"));
    // Blanks the four letters of "left" and leaves "join", so children without a record of the
    // year drop out of the count.
    select.replace(select.indexOf(QStringLiteral("left join")), 4, QStringLiteral("    "));   // an inner join: a record
    // The year comes first because :Y stands in the join, ahead of the parent condition.
    return mdm::DM->GetIntSQL(QStringLiteral("select count(*) from (") + select + LiveRecord + QLatin1Char(')'), 0,
                              enterpriseRow ? QVariantList{year, kodp} : QVariantList{year, parent});
}

bool StructurePageVisible(int page, int type, const QString& code)
{
    switch (page) {
    case UnitsPage:
    case EquipmentPage: return type < 10;
    case ProductsPage: return type >= 1 && type <= 7;
    case ConsumersPage: return type == 10 || type == 14;
    // The organisations page needs both type 3 and a code that stands for the whole enterprise.
    default: return type == 3 && IsWholeEnterpriseCode(code);
    }
}

std::optional<double> ClampedHours(std::optional<double> hours)
{
    // 26 becomes 24 and -1 becomes 0; an empty value stays empty and is not turned into 0.
    if (hours && *hours > 24)
        return 24.0;
    if (hours && *hours < 0)
        return 0.0;
    return hours;
}

std::optional<double> ClampedDays(std::optional<double> days)
{
    // Limited below alone; there is no upper bound on the days.
    return days && *days < 0 ? std::optional<double>(0.0) : days;
}

namespace {

std::optional<double> Product(std::optional<double> a, std::optional<double> b)
{
    // Going to a longer period divides by 1000, since its figure is in a unit a thousand times
    // larger; Quotient multiplies by 1000 on the way back.
    return ProductForm(a, b, 1000);
}

std::optional<double> Quotient(std::optional<double> a, std::optional<double> divisor)
{
    return QuotientForm(a, divisor, 1000);
}

}   // namespace

void DeriveFromHourly(TWaterUseFigures& figures)
{
    // The day must be derived first because the year is built on it. With 8 hours, 500 per hour
    // and 250 days, the day is 8 × 500 / 1000 = 4 and the year 250 × 4 / 1000 = 1.
    figures.PerDay = Product(figures.Hours, figures.PerHour);
    figures.PerYear = Product(figures.Days, figures.PerDay);
}

void DeriveFromDaily(TWaterUseFigures& figures)
{
    // The two results do not depend on each other. Empty or zero hours leave the hourly figure
    // empty, while the yearly one is still derived.
    figures.PerHour = Quotient(figures.PerDay, figures.Hours);
    figures.PerYear = Product(figures.Days, figures.PerDay);
}

void DeriveFromAnnual(TWaterUseFigures& figures)
{
    // The reverse order of DeriveFromHourly: 1 / 250 × 1000 = 4 per day, then 4 / 8 × 1000 = 500
    // per hour. Empty or zero days empty the daily figure, and with it the hourly one.
    figures.PerDay = Quotient(figures.PerYear, figures.Days);
    figures.PerHour = Quotient(figures.PerDay, figures.Hours);
}

}   // namespace hydrouse
