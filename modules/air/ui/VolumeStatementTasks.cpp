// The dispatch entries of the volume's sections, the register of projects, the rationing workspace
// and the enterprise's statements.

#include "modules/air/ui/MerUmVForm.h"
#include "modules/air/ui/NTomPDVForm.h"
#include "modules/air/ui/NormirForm.h"
#include "modules/air/ui/SpravkaZVForm.h"
#include "modules/air/ui/SvedStatements.h"
#include "modules/air/ui/SvedTomPDVForm.h"
#include "modules/air/ui/SvedYearNForm.h"
#include "modules/air/ui/TaskDispatch.h"

namespace {

TTaskEntry Run(void (*run)())
{
    return [run](int) {
        run();
        return true;
    };
}

}   // namespace

void AddVolumeStatementTasks(TTaskTable& table)
{
    table[322] = Run(ShowEmissionStatementWindow);
    table[323] = [volume = table[323]](int taskNumber) {
        if (taskNumber == 3230)
            return volume ? volume(taskNumber) : false;
        OpenVolumeSectionsWindow();
        return true;
    };
    table[324] = Run(ShowPdvMeasuresWindow);
    TakeTask(table, 324, 3240, Run(OpenRationingWorkspace));
    TakeTask(table, 325, 3250, Run(OpenRationingWorkspace));
    table[343] = Run(OpenVolumeRegister);
    // The five-digit tasks of the second variant (34401, 34801, 34901) reach the same statements.
    for (int group : {344, 3440})
        table[group] = Run(ShowPolluterInformationWindow);
    for (int group : {348, 3480})
        table[group] = Run(ShowStationarySourcesWindow);
    for (int group : {349, 3490})
        table[group] = Run(ShowPollutantStatementWindow);
}
