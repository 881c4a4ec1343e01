/*
 * Walks a group's limits once, clearing the scratch rows first so that an earlier group's members
 * do not reach the print.
 */
#include "modules/waste/core/limits/GroupSummary.h"

#include "modules/waste/core/DM.h"

namespace waste {

TGroupMaster FillGroupSummaryRows(const QList<TGroupLimitRow>& rows)
{
    DM->ExecSql(QStringLiteral("delete from TEXT where YEAR_ = 999 and KOBL = 999"));
    TGroupMaster master;
    for (const TGroupLimitRow& row : rows) {
        if (row.GroupCount != 0) {
            // Should several rows carry a count, the last one is answered.
            master = {row.Id, row.Kodp};
            continue;
        }
        DM->ExecSql(QStringLiteral("insert into TEXT (ID, YEAR_, KODP, REG, KOBL) values (?, 999, '0', '0', 999)"), {row.Id});
    }
    DM->MainTR.CommitRetaining();
    return master;
}

}   // namespace waste
