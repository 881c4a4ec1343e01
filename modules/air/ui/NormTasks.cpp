// The dispatch entries of the permissible-emission project: the norms on the existing state
// (3120), the measures for adverse weather (3130), the volume (3230) and the norms by years (3260).
// The other tasks of these groups stay with the entries made before.

#include "modules/air/ui/B302nmuForm.h"
#include "modules/air/ui/Norm5YearsForm.h"
#include "modules/air/ui/NormSPForm.h"
#include "modules/air/ui/TaskDispatch.h"
#include "modules/air/ui/TomPDVForm.h"

namespace {

template <class Window>
TTaskEntry OpenNormWindow()
{
    return [](int) {
        CurrentTaskWindow = new Window(nullptr);
        return true;
    };
}

TTaskEntry RunNormTask(void (*run)())
{
    return [run](int) {
        run();
        return true;
    };
}

}   // namespace

void AddPermissibleNormTasks(TTaskTable& table)
{
    TakeTask(table, 312, 3120, OpenNormWindow<TBNormSPForm>());
    TakeTask(table, 313, 3130, RunNormTask(ShowNmuMeasuresWindow));
    TakeTask(table, 323, 3230, RunNormTask(OpenVolumeWindow));
    TakeTask(table, 326, 3260, OpenNormWindow<TNorm5YearsForm>());
}
