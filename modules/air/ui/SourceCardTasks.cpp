// The dispatch entries of the emission source card and the windows it links.

#include "modules/air/core/AirShell.h"
#include "modules/air/ui/B302Form.h"
#include "modules/air/ui/B309Form.h"
#include "modules/air/ui/B310Form.h"
#include "modules/air/ui/EmissionCharts.h"
#include "modules/air/ui/TaskDispatch.h"
#include "modules/air/ui/Vubr5Form.h"

#include "shared/data/ModuleSettings.h"

#include <QScopeGuard>

namespace {

template <class Window>
TTaskEntry OpenWindow()
{
    return [](int) {
        CurrentTaskWindow = new Window(nullptr);
        return true;
    };
}

}   // namespace

void AddSourceCardTasks(TTaskTable& table)
{
    for (int group : {302, 3020, 3021})
        table[group] = [](int) {
            OpenSourcesWindow(false, false);
            return true;
        };
    // The group's other tasks show the sources without their pollutants' values.
    table[312] = [](int) {
        OpenSourcesWindow(true, false);
        return true;
    };
    // The five years end with the permissible-emission project's year when the module has none.
    table[314] = [](int) {
        OpenEmissionsByYearsWindow();
        if (ShowYear <= 0)
            return true;
        const int year = CurYear;
        const auto restore = qScopeGuard([year] { CurYear = year; });
        CurYear = ShowYear;
        CurrentTaskWindow = new TVubr5Form(nullptr);
        return true;
    };
    table[310] = [](int) {
        ShowSourcesOnPerspective();
        return true;
    };
    // Task 3110 is the plan of measures; the group's other tasks stay with the fee module.
    table[311] = [fee = table[311]](int taskNumber) {
        if (taskNumber != 3110)
            return fee ? fee(taskNumber) : false;
        ShowPlanOfMeasures();
        return true;
    };
    table[372] = OpenWindow<TGraphForm>();
    table[375] = OpenWindow<TZVbyIstForm>();
}
