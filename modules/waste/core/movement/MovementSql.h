#pragma once
// The statements of the scheme of operational waste movement by its mode: the wastes, the movement
// figures, the start balance, the suppliers or recipients with their purposes, the operations of use
// and neutralisation with their stored quantities and the placements; in journal mode the same read
// from the journal of waste operations of the year of the period end. Master values come from the
// waste list (ID_WASTE, ID_LIMIT, KODP) and the organisation list (ID, or IDP in journal mode).

#include "modules/waste/core/inventory/InventoryScope.h"

namespace waste {

enum class TMovementMode { Project, Enterprise, Journal };
enum class TMovementPage { Generation, Receipt, Use, Neutralisation, Transfer, Placement };

struct TMovementScope
{
    TInventoryScope Inventory;
    TMovementMode Mode = TMovementMode::Enterprise;
    int JournalYear() const { return Inventory.PeriodEnd.year(); }
};

TNamedSql MovementWasteSelect(const TMovementScope& scope);
TNamedSql MovementFiguresSelect(const TMovementScope& scope);
TNamedSql StartBalanceSelect(const TMovementScope& scope);
// Receipt or transfer page, ordered by SortColumn (descending when asked).
TNamedSql OrganisationSelect(const TMovementScope& scope, TMovementPage page, const QString& sortColumn,
                             bool descending);
TNamedSql PurposeSelect(const TMovementScope& scope, TMovementPage page);
TNamedSql OperationSelect(const TMovementScope& scope, TMovementPage page);
TNamedSql PlacementSelect(const TMovementScope& scope);

// The operation rows' own statements: every value bound.
QString OperationInsertSql();
QString OperationUpdateSql(bool project);

// The movement table's lists of one waste row (ID_WASTE and ID_LIMIT as params): NKCP and FACT of
// the receipts and of the transfers, FACT, NKOR and INVN of the placements.
TNamedSql PrintReceiptSelect(const QString& wasteId, const QString& projectId);
TNamedSql PrintTransferSelect(const QString& wasteId, const QString& projectId);
TNamedSql PrintPlacementSelect(const QString& wasteId, const QString& projectId);

// The purposes picker's filter: "KCP<>a" then "and KCP<>b" for each further code.
QString ExcludedPurposeFilter(const QStringList& codes);
// "Количество, м3" for 113, "Количество, шт" for 796, else "Количество, т".
QString SecondQuantityTitle(int kei, bool unitShown);

}   // namespace waste
