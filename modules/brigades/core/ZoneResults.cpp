/*
 * Reads a task's buildings with their distances and decides, row by row, whether these exceed the
 * minimum length of the depot.
 */
#include "modules/brigades/core/ZoneResults.h"

#include "shared/data/MDM.h"

namespace brigadeplan {

// The comparison is strict, so a distance equal to MinL fails. A goal other than 1 or 2 is read as
// 3.
bool TZoneResultRow::GoalHolds(int goal) const
{
    const double distance = goal == 1 ? L1 : goal == 2 ? L2 : L3;
    return distance > MinL;
}

// Goals add up with FireTarget: 0 needs goal 1, 1 needs goals 1 and 2, and 2 needs all three.
bool TZoneResultRow::Holds() const
{
    return GoalHolds(1) && (FireTarget <= 0 || GoalHolds(2)) && (FireTarget <= 1 || GoalHolds(3));
}

QString TZoneResultRow::ResultText() const
{
    return Holds() ? QStringLiteral("Условие построения зоны выполняется") : QStringLiteral("Условие построения зоны не выполняется");
}

std::vector<TZoneResultRow> ReadZoneResults(mdm::TDM& dm, const QString& task)
{
    const QString plan = dm.GetSQL(
        QStringLiteral("select ID from OBJSTR where CALCID = (select CALCID from FIRE_DEPO_CALC_VAR where TASKID = ?) and TYP = 20"),
        {task});
    // FIRE_DEPO_DEPO is joined twice: d supplies the name without conditions, b the minimum only
    // if the weight or CREATEZONE condition holds. A named row can therefore lack a minimum.
    std::vector<TZoneResultRow> rows;
    for (const QVariantList& r : dm.QueryRows(
             QStringLiteral("select a.NAME, d.NAME, a.FIRETARGET, a.L1, a.L2, a.L3, b.L_MIN, a.TAUNB, a.ID1 "
                            "from FIRE_DEPO_BUILD a "
                            "left join FIRE_DEPO_DEPO b on b.ID = a.ID1 and (b.WEIGHT < 1000 or a.CREATEZONE > 0) "
                            "left join FIRE_DEPO_DEPO d on d.ID = a.ID1 "
                            "where a.TASKID = ? and (select ID1 from OBJSTR where ID = a.IDO) = ? "
                            "order by b.TYP, b.ID, a.ID"),
             {task, plan})) {
        TZoneResultRow row;
        // A row without its depot row shows no name.
        row.Name = r.value(8).isNull() ? QString() : r.value(0).toString() + QStringLiteral(" (") + r.value(1).toString() + QLatin1Char(')');
        row.FireTarget = r.value(2).toInt();
        row.L1 = r.value(3).toDouble();
        row.L2 = r.value(4).toDouble();
        row.L3 = r.value(5).toDouble();
        // A null minimum reads as 0 in MinL, so HasMinL is what tells it from a stored zero.
        row.HasMinL = !r.value(6).isNull();
        row.MinL = r.value(6).toDouble();
        row.Taunb = r.value(7).isNull() ? -1 : r.value(7).toDouble();
        rows.push_back(row);
    }
    return rows;
}

}   // namespace brigadeplan
