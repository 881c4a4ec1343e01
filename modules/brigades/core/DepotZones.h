#pragma once
// The depot placement zones of a variant's task: the zone of each building for each depot (the part
// of the street network within the building's largest distance, outlined and stored under the
// building), the zone of each depot (the common part of the zones of the buildings placed under
// it), the two calculation stages that lead there, and the binding of objects to depots.

#include <QString>

#include <functional>

namespace mdm {
class TDM;
}

namespace brigadeplan {

struct TDepotCalcContext;

// The colour of a new building zone of an object of kind Typ and number Num.
int ZoneColor(int typ, int num);
// Writes the drawing style rows of a new building zone.
void ZoneStyle(mdm::TDM& dm, const QString& zone);

// Building zones of the task; false when the stage stopped (its message shown): a broken network,
// a building without a position or one that cannot be attached to the streets.
bool CalcZone(const TDepotCalcContext& context);
// Depot zones of every depot of the task; the report of each depot's success or failure.
QString BuildDepotZones(const TDepotCalcContext& context);

// Places the object under the depot, dropping its pair rows and building zones of other depots;
// with the plan as the depot only the move takes effect.
void BindToDepot(const TDepotCalcContext& context, const QString& object, const QString& depot);
// "Отменить привязку объектов": the depot's buildings and installations go back under the plan and
// its zone is deleted.
void UnbindDepotObjects(const TDepotCalcContext& context, const QString& depot);

// What stage 1 opens in the window when the distances are stored.
struct TStageWindows
{
    std::function<void()> ExistingDepots;
    std::function<void()> ZoneResults;
};
// Stage 1: the variant's task (a new one when it has none), the street list, the scenario
// calculation and the removal of every zone of the scenario. Bar 0 counts the depots and one more.
void CalcMaxDistances(TDepotCalcContext& context, const TStageWindows& windows);
// Stage 2: orphan building zones removed, the building zones and then the depot zones built.
void CalcBuildingZones(const TDepotCalcContext& context);

}   // namespace brigadeplan
