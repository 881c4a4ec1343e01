// The dispatch entries of the project data of the sources (306) and of the exchange with the
// dispersion program (317).

#include "modules/air/core/AirShell.h"
#include "modules/air/ui/AkologForm.h"
#include "modules/air/ui/B302PrForm.h"
#include "modules/air/ui/TaskDispatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

void AddRegionTasks(TTaskTable& table)
{
    table[306] = [](int) {
        auto* card = new TB302PrForm(nullptr);
        if (const int niz = TaskItemNumber(TaskText, 4); niz > 0)
            card->kvDataSet->Locate(QStringLiteral("NIZ"), niz, {});
        CurrentTaskWindow = card;
        return true;
    };
    table[317] = [](int) {
        CurrentTaskWindow = new TAkologForm(nullptr, CurKODP.isEmpty());
        return true;
    };
}
