#pragma once
// The register of an enterprise's storage sites (WASTE_KLTEMPSTORE) without widgets: the list's
// statement (the enterprise's sites with the classifiers' names, the shop and section names and the
// amount planned at each site in a project), the fill of an empty picker from the group's
// disposal-object cards, the register number a new entry gets, and the site card's waste list.

#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/core/sites/SiteCondition.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace waste {

// The rows of the statement (values bound in order), each as the texts of its columns; the module's
// work query runs it and commits.
QList<QStringList> SelectRowTexts(const QString& sql, const QVariantList& params);

// The columns a condition on the site list or card may compare.
const QStringList& SiteColumns();

// The sites of the enterprise (:KODP, from the docked host's list when hostMaster, else the value
// kodp) under the condition's comparisons, ordered by the column (NOB when it is not a site
// column), with NAMENZ, NAMEKOBJ and, with a project id, NR.
TNamedSql SiteListSelect(const QString& kodp, bool hostMaster, const QString& projectId,
                         const QList<TSiteComparison>& condition, const QString& orderColumn);

// Fills the empty site list of the enterprise from the group's disposal-object cards that the
// register knows; without such cards first creates cards from the register objects the group uses.
// Returns the number of sites added.
int FillSitesFromCards(const QString& kodp, const QString& region);

// The number "Получить номер автоматически" offers: 1 plus the sites whose region starts with the
// current one.
QString NextRegisterNumber(const QString& region);

// The card's period: the module's parameters BDATE and EDATE as dates (dd.MM.yyyy), today when a
// parameter is missing or not a date.
QPair<QDate, QDate> CardPeriod(const QDate& today);

// The wastes of a site in the card. List mode 1: the enterprise group's period wastes that the
// journals or calculations place at the site, with NORML as M; list mode 0: the wastes with a site
// row here, M its planned amount, project rows when the module year is 0. F and V: the amounts
// placed in the year.
TNamedSql CardWastesSelect(int listMode, const QString& siteId, const QString& siteKodp, const QString& region,
                           const QDate& start, const QDate& end, int year);

}   // namespace waste
