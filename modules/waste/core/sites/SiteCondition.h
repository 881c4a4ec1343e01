#pragma once
// The conditions other windows and libraries hand the storage-site windows as text ("ID='5'",
// "kodp starting '0000001'", a classifier filter) are never pasted into a statement: they are parsed
// into the column comparisons they hold, each column checked against the list the window allows,
// and every value is bound. Any other text is refused.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace waste {

struct TSiteComparison
{
    QString Column;     // upper case, one of the allowed columns
    QString Operator;   // "=", "<>", "<", "<=", ">", ">=" or "starting"
    QVariant Value;     // text, or a number when written without apostrophes
};

// The comparisons of a text of terms joined by "and" (any letter case); a term is a column, an
// operator ("starting" or "starting with" included) and a literal in apostrophes (doubled inside) or
// a number, optionally in parentheses. Empty text: no comparisons. None: the text is refused.
std::optional<QList<TSiteComparison>> ParseSiteCondition(const QString& text, const QStringList& allowedColumns);

// The comparisons as an "and"-joined condition on the alias's columns with named parameters
// pCOND0, pCOND1, ... (empty text when there are none).
TNamedSql SiteConditionSql(const QList<TSiteComparison>& comparisons, const QString& alias);

// The condition a window passes for one site.
QString SiteIdCondition(const QString& siteId);
// The condition that keeps the sites of an enterprise.
QString SiteEnterpriseCondition(const QString& kodp);

}   // namespace waste
