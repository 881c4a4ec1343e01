#pragma once
// The summary print of a group limit: its member limits are listed for the summary templates as
// scratch rows of TEXT (YEAR_ and KOBL 999), and the print runs for the group's master limit.

#include <QList>
#include <QString>

namespace waste {

// A row of the limits of a group: the master has a non-zero GROUP_CNT, the members none.
struct TGroupLimitRow
{
    QString Id;
    QString Kodp;
    int GroupCount = 0;
};

// The master limit the summary is printed for; empty Id without one.
struct TGroupMaster
{
    QString Id;
    QString Kodp;
};

// Replaces the scratch rows by one per member limit and answers the master. Commits.
TGroupMaster FillGroupSummaryRows(const QList<TGroupLimitRow>& rows);

}   // namespace waste
