#include "modules/air/ui/ModuleCalls.h"

#include "modules/air/core/AirShell.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/ModuleShow.h"
#include "shared/forms/MessageForm.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QScopeGuard>
#include <QSet>

bool IsJavaTask(int taskNumber)
{
    static const QSet<int> tasks{3020, 3021, 3030, 3061, 3800, 3801, 3811, 3821, 3831, 3841, 3842,
                                 3843, 3851, 3852, 3853, 3861, 3871, 3881, 3891, 3901, 3911};
    return tasks.contains(taskNumber);
}

void ShowJavaTaskForm(const QString& kodp, const QString& region, int year, const QString& task)
{
    BindJavaBridge();
    if (JavaBridge.ShowJavaForm)
        JavaBridge.ShowJavaForm(ToWin1251(kodp).constData(), ToWin1251(region).constData(), year,
                                ToWin1251(task).constData(), 0);
}

bool CallModuleShow(const QString& libraryName, const QString& task)
{
    FreeMessageWindow();
    return CallModuleShow(libraryName, task, CurKODP, ShowYear, CurRegion);
}

void ShowOtherModule(const QString& libraryName, const QString& task, WindowHandle owner)
{
    LibraryHandle library = LoadLibraryFile(ProgramPath + libraryName);
    if (!library && !SecondPath.isEmpty())
        library = LoadLibraryFile(SecondPath + libraryName);
    if (!library)
        library = LoadLibraryFile(libraryName);
    if (!library) {
        ShowMissingLibrary(QStringLiteral("Не найдена библиотека - "), SecondPath + libraryName);
        return;
    }
    auto release = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto show = LibraryFunction<ShowFunc>(library, "Show");
    if (!show) {
        ShowMissingLibrary(QStringLiteral("Не найдена функция в библиотеке - "), libraryName);
        return;
    }
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(owner ? owner : ApplicationWindow());
    RunModuleShow(show, task, CurKODP, CurYear, CurRegion);
}
