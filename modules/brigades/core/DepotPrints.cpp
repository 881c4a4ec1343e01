/*
 * Decides which prints a selected object allows and prepares their header lines and row queries.
 * Each print pairs a list of "name=value" lines with a select, and the TASKID, ROOMID and ID lines
 * bear the names of the query parameters. Nothing is run here: the functions only return texts and
 * flags.
 */
#include "modules/brigades/core/DepotPrints.h"

#include "modules/brigades/core/PlanKinds.h"

namespace brigadeplan {

TPrintItems EnabledPrints(bool resultsReady, int kind, bool roomRowHasId)
{
    TPrintItems items;
    // Until the results are ready, the items go back as they were created, whatever the object.
    if (!resultsReady)
        return items;
    // The room print also needs a room row with an ID, as its query looks the row up by it. A
    // floor gets the distances but no room print.
    items.Room = (kind == RoomKind || kind == WorkPlaceKind || kind == FireSourceKind) && roomRowHasId;
    items.Distance = kind == BuildingKind || kind == FloorKind || kind == RoomKind || kind == WorkPlaceKind ||
                     kind == FireSourceKind || kind == InstallationKind;
    items.ZoneMap = true;
    return items;
}

QStringList TPrintHeader::Lines() const
{
    // Both values are put in by one arg call, so a "%2" inside a scenario's number is not taken
    // for a placeholder. Number 3 with remark "A" gives "Scen=3 (A)".
    return {QStringLiteral("Scen=%1 (%2)").arg(ScenarioNum, ScenarioRem),
            QStringLiteral("NumVar=%1 (%2)").arg(VariantName, VariantRem)};
}

QStringList RoomPrintLines(const QString& task, const QString& roomRow, const TPrintHeader& header)
{
    return QStringList{QStringLiteral("TASKID=") + task, QStringLiteral("ROOMID=") + roomRow} + header.Lines();
}

QStringList DistancePrintLines(const QString& task, const QString& object, const TPrintHeader& header)
{
    return QStringList{QStringLiteral("TASKID=") + task, QStringLiteral("ID=") + object} + header.Lines() +
           QStringList{QStringLiteral("Title=Методика определения максимального расстояния до объекта защиты")};
}

QStringList ZoneMapPrintLines(const QString& buildingName, const QString& picture, int width, int height,
                              const TPrintHeader& header)
{
    const QString title = buildingName.isEmpty()
                              ? QStringLiteral("Title=Зона размещения пожарного депо")
                              : QStringLiteral("Title=Зона размещения пожарного депо для здания \"%1\"").arg(buildingName);
    // A picture of 800 by 600 gets "P1=F"; 600 by 800, and a square one too, gets "P2=F".
    return QStringList{title, QStringLiteral("FName=") + picture} + header.Lines() +
           QStringList{width > height ? QStringLiteral("P1=F") : QStringLiteral("P2=F")};
}

TPrintRows RoomPrintRows()
{
    return {QStringLiteral("ROOM"),
            QStringLiteral("select NAME, H, S, V, TAUMIN, TAUNB from FIRE_DEPO_ROOM where TASKID = :TASKID and ID = :ROOMID")};
}

// The distances are stored per building or outdoor installation: a floor, room, work place or fire
// source prints those of the building it lies in.
TPrintRows DistancePrintRows()
{
    // UP climbs from the object to its parents by ID1 and goes no higher than a building or
    // installation. For a room on a floor it holds room, floor and building, and the outer type
    // filter keeps only the building. If the climb meets neither type, no rows come back. The join
    // through ID1 gives the depot of each distance row.
    return {QStringLiteral("BUILD"),
            QStringLiteral("with recursive UP (ID, ID1, TYP) as (select ID, ID1, TYP from OBJSTR where ID = :ID "
                           "union all select o.ID, o.ID1, o.TYP from OBJSTR o join UP u on o.ID = u.ID1 "
                           "where u.TYP not in (%1, %2)) "
                           "select d.NAME DEPO, b.NAME, cast(b.L1 as numeric(15, 3)) L1, cast(b.L2 as numeric(15, 3)) L2, "
                           "cast(b.L3 as numeric(15, 3)) L3, cast(b.LMIN as numeric(15, 3)) LMIN, "
                           "cast(b.MAXLENGTH as numeric(15, 3)) MAXLENGTH from FIRE_DEPO_BUILD b "
                           "join FIRE_DEPO_DEPO d on d.ID = b.ID1 where b.TASKID = :TASKID "
                           "and b.IDO in (select ID from UP where TYP in (%1, %2)) order by d.WEIGHT, d.ID")
                .arg(BuildingKind)
                .arg(InstallationKind)};
}

TPrintRows ZoneMapPrintRows()
{
    // Sorted by weight and then ID, like the distances, so depots of equal weight keep a fixed
    // order in both prints.
    return {QStringLiteral("DEPO"),
            QStringLiteral("select NAME, L_MIN, TMIN from FIRE_DEPO_DEPO where TASKID = :TASKID order by WEIGHT, ID")};
}

}   // namespace brigadeplan
