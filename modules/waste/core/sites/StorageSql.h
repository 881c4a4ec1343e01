#pragma once
// What the storage sites of a project or of the enterprise's data need without widgets: the project a
// window opened with "777" works on, the data-collection kind, the statements of the waste, site and
// removal lists by scope, the site rows' figures (the planned amount and capacity for the waste's
// hazard class in a project, the placed amounts outside it), the second unit of a waste, and the
// texts the window builds. Other windows that place wastes at sites use the same figures.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace waste {

// The project id "777": the enterprise's newest project.
inline const QString NewestProjectMark = QStringLiteral("777");

// The largest LIM_TIT.ID of the enterprise's rows in the region (REG starting with it) of the
// largest YEAR_; empty when there is none.
QString NewestProjectId(const QString& kodp, const QString& region);
// The project a window works on: "777" becomes empty while the docked host is open, else the
// enterprise's newest project when an enterprise and a region are current; any other id stays.
QString ResolveStorageProject(const QString& projectId, bool dockOpen, const QString& kodp, const QString& region);


// The waste list: one row per waste of LIMIT_PHSV by the scope (ID its first row), with the
// subdivision's name NAIP.
// newestOfHost: the year scope under the docked host with the "777" flag takes the host's
// enterprise's newest project.
TNamedSql StorageWasteSelect(const TInventoryScope& scope, bool newestOfHost = false);
// The site rows of the waste (master fields ID_WASTE and KODP of the waste list).
TNamedSql StorageSiteSelect(const TInventoryScope& scope);
// The removal rows of a site row (master fields ID and KODP of the site list).
TNamedSql TransportSelect(const TInventoryScope& scope);

struct TSiteTotals
{
    double Area = 0;       // S1_OB
    double Capacity = 0;   // CVK_OB, t
};
// "Итого:" of the site rows of the waste listed under the enterprise code.
TSiteTotals StorageSiteTotals(const TInventoryScope& scope, const QString& wasteId, const QString& wasteKodp);

// NT01..NT05 for the hazard classes 1 to 5, empty otherwise.
QString ClassCapacityColumn(int hazardClass);

struct TSiteFigures
{
    QVariant PlannedForClass;    // NR, t
    QVariant CapacityForClass;   // CVK_OB_KO, t
    QVariant PlacedT;            // REALM_S
    QVariant PlacedSecond;       // REALV_S
};
// The calculated values of a site row at the site klId for the waste (its ID_WASTE and hazard
// class): in a project the planned amount and the capacity for classes 1 to 5, outside it the
// amounts placed in the year. Values the database leaves empty count as 0.
TSiteFigures SiteRowFigures(const QString& projectId, int year, const QString& klId, const QVariant& hazardClass,
                            const QString& wasteId);

struct TSecondUnit
{
    QString PropertyCaption;   // "Плотность отхода:"
    QString PropertyField;     // B1001OT.WP
    QString PropertyUnit;      // "т/м3"
    QString UnitName;          // "м3"
};
// m3 for wastes in m3 (113), pieces for wastes in pieces (796); none for any other unit.
std::optional<TSecondUnit> SecondUnitOf(int kei);

// The heading: the own title, ", данные за " and the period in the period scope, or the newest
// project's years and note.
QString StorageHeading(bool periodScope, const QDate& start, const QDate& end, bool newestFlag,
                       const QString& projectId, const QString& year, const QString& godEnd, const QString& note);
// An item of the fill menu for a project.
QString StorageProjectCaption(const QString& lregn, const QString& year, const QString& godEnd, const QString& note);
// The journal note of a deleted site row.
QString SiteDeleteNote(const QString& nob, const QString& ktv, const QString& nktv, const QString& wasteId,
                       const QString& projectId);
// The name appended to a list text after ", " (or the name alone when the text is empty).
QString AppendListName(const QString& text, const QString& name);
// The arrangement kinds of a site: the names of its WASTE_OB rows ordered by KTPOVX joined by ", ",
// or the site's own kind of arrangement when it has none.
QString SiteArrangementText(const QString& klId);

// The templates of the print menu: 0 the sites (2020), 1 the 2014 form, 2 the form 9.1.
QString StorageTemplate(int entry, bool project);

}   // namespace waste
