/*
 * Sums what a project already places for one waste, at an own object or under a contract, and
 * titles the columns for these amounts. Both placement functions return a default result when the
 * project or the target is empty; otherwise they pass their statement to sums, which runs it twice
 * with the same values, for tonnes and for quantity.
 */
#include "modules/waste/core/limits/NewLimitAmounts.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteUnits.h"

namespace waste {

namespace {

// Sql sums the column %1 (the tonnes, then the quantity column).
TProjectPlacement sums(const QString& sql, const QString& quantityColumn, const QVariantList& params)
{
    TProjectPlacement placement;
    // Set whatever the sums are: without matching rows coalesce yields 0, which still counts as a
    // known amount.
    placement.Known = true;
    const auto sum = [&sql, &params](const QString& column) {
        return DM->GetSqlValue(sql.arg(column), params).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    placement.Tonnes = sum(QStringLiteral("FACT"));
    placement.Quantity = sum(quantityColumn);
    return placement;
}

}   // namespace

TProjectPlacement ProjectOwnPlacement(const QString& projectId, const QString& wasteId, const QString& objectId)
{
    if (projectId.isEmpty() || objectId.isEmpty())
        return {};
    return sums(QStringLiteral("select coalesce(sum(%1), 0) from WASTE_ACCOMODATION "
                               "where PLACE = 2 and YEAR_ is null and IDM = ? and ID_LIMIT = ? and ID_POLIG = ?"),
                QStringLiteral("KOLS"), {wasteId, projectId, objectId});
}

TProjectPlacement ProjectContractPlacement(const QString& projectId, const QString& wasteId, const QString& contractId)
{
    if (projectId.isEmpty() || contractId.isEmpty())
        return {};
    // With exists, a purpose row is summed once however many supplier rows match it.
    return sums(QStringLiteral("select coalesce(sum(P.%1), 0) from WASTE_PURPOSES P "
                               "where P.KCP in (3, 4) and exists(select 1 from WASTE_SUPPLIERS S where S.ID = P.IDM "
                               "and S.IDM = ? and S.IDDOG = ? and S.ID_LIMIT = ?)"),
                QStringLiteral("KOLOTX"), {wasteId, contractId, projectId});
}

TPlacementTitles PlacementTitles(const QVariant& kei)
{
    const QString unit = kei.toString().trimmed();
    // Stays empty for a missing or other unit, leaving the bare titles.
    QString suffix;
    if (unit == QString::number(CubicMetreUnit))
        suffix = QStringLiteral(", м3");
    else if (unit == QString::number(TonneUnit))
        suffix = QStringLiteral(", т.");
    else if (unit == QString::number(PieceUnit))
        suffix = QStringLiteral(", шт");
    return {QStringLiteral("Заявлено") + suffix, QStringLiteral("Лимит") + suffix, unit == QString::number(TonneUnit)};
}

}   // namespace waste
