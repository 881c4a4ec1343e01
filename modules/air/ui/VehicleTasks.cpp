// The dispatch entries of the vehicle cards, the measurements at emission sources and the plan and
// journal of air-protection measures.

#include "modules/air/core/DM.h"
#include "modules/air/ui/B302Form.h"
#include "modules/air/ui/B340PMForm.h"
#include "modules/air/ui/B401NGF.h"
#include "modules/air/ui/B401NOVF.h"
#include "modules/air/ui/Pod1Form.h"
#include "modules/air/ui/TaskDispatch.h"

#include "shared/data/ModuleSettings.h"

void AddVehicleTasks(TTaskTable& table)
{
    table[340] = [](int taskNumber) {
        CurrentTaskWindow = new TB401NOVF(nullptr, taskNumber % 10);
        return true;
    };
    // A holding, or no enterprise at all, browses the enterprises' vehicles.
    table[341] = [](int taskNumber) {
        if (CurKODP.isEmpty() || DM->CurrentHasSubdivisions())
            CurrentTaskWindow = new TB401NGF;
        else
            CurrentTaskWindow = new TB401NOVF(nullptr, taskNumber % 10);
        return true;
    };
    const TTaskEntry measures = [](int) {
        ShowAirMeasures();
        return true;
    };
    for (int group : {345, 346, 3450})
        table[group] = measures;
    table[304] = [](int) {
        if (!CurKODP.isEmpty() && !DM->CurrentHasSubdivisions())
            CurrentTaskWindow = new TPod1Form;
        else
            ShowPod1Browser();
        return true;
    };
    // "Транспорт" of the source card: the enterprise's vehicles for the card's period.
    SourceCardLinks().Vehicles = [](QWidget*) {
        TB401NOVF card(nullptr, TaskMode);
        card.exec();
    };
}
