#pragma once
// The statements of the fire-depot window over its scenarios, variants and plan objects: a new
// scenario with its plan and first depot, variants numbered past the largest, inserted, copied and
// deleted plan objects.

#include <QString>

namespace mdm {
class TDM;
}

namespace brigadeplan {

inline const QString ScenarioTask = QStringLiteral("1810");

// A new scenario row of the enterprise and task with its plan and depot; its ID.
QString InsertScenario(mdm::TDM& dm, const QString& kodp, const QString& task = ScenarioTask);
// The plan "План местности" and under it the depot "Пожарное депо" of the scenario; the plan's ID.
QString InsertPlanAndDepot(mdm::TDM& dm, const QString& scenario, const QString& kodp);

// The variant after the scenario's largest (1 for the first), inserted; its number.
int InsertVariant(mdm::TDM& dm, const QString& scenario);
// A new variant with every parameter value of the scenario's objects copied from Variant; its number.
int CopyVariant(mdm::TDM& dm, const QString& scenario, int variant);

// The number after the largest of the kind under the parent (1 for the first).
int NextObjectNumber(mdm::TDM& dm, const QString& parent, int kind);
// Fire sources directly under the rooms of the building's floors.
int FireSourcesOfBuilding(mdm::TDM& dm, const QString& building);

struct TNewPlanObject
{
    QString Scenario;
    QString Parent;
    int Kind = 0;
    QString KODP;
    int Variant = 1;
    bool ExistingDepot = false;   // for a depot: "Существующее"
};
// Inserts the object numbered and named after its siblings (a depot with its kind parameter, a
// floor with a one-pixel picture); its ID.
QString InsertPlanObject(mdm::TDM& dm, const TNewPlanObject& object);
// An object of a type of the brigade window's types under the parent, numbered after the parent's
// children and named "<type name> <number>"; one holding a scheme (drawing kind 0) gets a one-pixel
// picture. Its ID.
QString InsertTypedObject(mdm::TDM& dm, const QString& scenario, const QString& parent, int typ, const QString& typeName,
                          int typeObj, const QString& kodp);
// After the scheme got a new scale: the scenario's zones and their companions (36, 37) go.
void DeleteScaledObjects(mdm::TDM& dm, const QString& scenario);
// Deletes the object's row, for a depot first the building zones bound to it.
void DeletePlanObjectRow(mdm::TDM& dm, const QString& id, int kind);
// Stores the object's new name; false, storing nothing, for a name of blanks only.
bool RenamePlanObject(mdm::TDM& dm, const QString& id, const QString& name);

// A copy of the scenario with its objects and their values of the variant; its ID, empty on failure.
QString CopyScenario(mdm::TDM& dm, const QString& scenario, int variant);
// A copy of the object with what lies below it, beside the original; its ID, empty on failure.
QString CopyPlanObject(mdm::TDM& dm, const QString& scenario, const QString& id, int variant);

// Whether the depot is an existing one (its kind parameter 2 is 1 in the variant).
bool IsExistingDepot(mdm::TDM& dm, const QString& depot, int variant);

}   // namespace brigadeplan
