#pragma once
// The pairs of objects on the plan and depots after stage 1, with the distances the fire-fighting
// goals need and the depot's minimum distance: whether the object's zone can be built.

#include <QString>

#include <vector>

namespace mdm {
class TDM;
}

namespace brigadeplan {

struct TZoneResultRow
{
    QString Name;        // "object (depot)", the object alone without a depot row
    int FireTarget = 0;  // 0 goal 1, 1 goals 1 and 2, 2 all three
    double L1 = 0, L2 = 0, L3 = 0;
    bool HasMinL = false;   // the depot's minimum distance is shown (planned, or a pair that builds its zone)
    double MinL = 0;        // km, 0 when not shown
    double Taunb = -1;      // min, negative when not used

    // Each goal counted by FireTarget needs more than the minimum distance.
    bool Holds() const;
    bool GoalHolds(int goal) const;
    QString ResultText() const;
};

// The pairs of the task whose object lies directly under the plan, ordered by the depots' kind.
std::vector<TZoneResultRow> ReadZoneResults(mdm::TDM& dm, const QString& task);

}   // namespace brigadeplan
