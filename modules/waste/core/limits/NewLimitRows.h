#pragma once
// The rows of the second-generation limit card: which limits it lists (one limit, a group limit
// with its members, or the enterprise's limits, of one disposal object when one is given), the
// wastes of a limit and a group limit's filling as the sum of its members' wastes. Values are
// bound.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QString>
#include <QStringList>

namespace waste {

// The object mark of a group limit.
inline const QString GroupLimitObject = QStringLiteral("-1");

// What the card was opened for.
struct TNewLimitScope
{
    QString LimitId;    // empty: the enterprise's limits
    QString ObjectId;   // a POLIGONS ID, GroupLimitObject, or empty
    QString Kodp;
    QString Region;
};
// The limits the card lists: the limit alone; with an object also the members of the group it
// masters; without a limit the enterprise's limits of the region (not marked NOLIMIT 1), of the
// object when one is given, ordered by start and number.
TNamedSql NewLimitCardSelect(const TNewLimitScope& scope);

// The LIMIT_PHSV identifiers of the limit's wastes, ordered by code.
QStringList LimitWasteRowIds(const QString& limitId);

}   // namespace waste
