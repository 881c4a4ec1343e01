#include "modules/air/ui/ModuleCalls.h"

#include "modules/air/core/AirShell.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QMessageBox>
#include <QScopeGuard>

namespace {

void ShowMissing(const QString& text, const QString& fileName)
{
    QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), text + fileName);
}

// Runs the library's Show with the module's arguments and the given year.
void RunShow(ShowFunc show, int year, const QString& task)
{
    show(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(GetDatabasePath()).constData(),
         ToWin1251(CurKODP).constData(), QByteArray::number(year).constData(), ToWin1251(CurRegion).constData(),
         ToWin1251(task).constData());
}

}   // namespace

void CallModuleShow(const QString& libraryName, const QString& task)
{
    const QString fileName = ProgramPath + libraryName;
    const LibraryHandle library = LoadLibraryFile(fileName);
    FreeMessageWindow();
    if (!library) {
        ShowMissing(QStringLiteral("Не найдена библиотека - "), fileName);
        return;
    }
    auto release = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto show = LibraryFunction<ShowFunc>(library, "Show");
    if (!show) {
        ShowMissing(QStringLiteral("Не найдена функция в библиотеке - "), fileName);
        return;
    }
    RunShow(show, ShowYear, task);
}

void ShowOtherModule(const QString& libraryName, const QString& task, WindowHandle owner)
{
    LibraryHandle library = LoadLibraryFile(ProgramPath + libraryName);
    if (!library && !SecondPath.isEmpty())
        library = LoadLibraryFile(SecondPath + libraryName);
    if (!library)
        library = LoadLibraryFile(libraryName);
    if (!library) {
        ShowMissing(QStringLiteral("Не найдена библиотека - "), SecondPath + libraryName);
        return;
    }
    auto release = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto show = LibraryFunction<ShowFunc>(library, "Show");
    if (!show) {
        ShowMissing(QStringLiteral("Не найдена функция в библиотеке - "), libraryName);
        return;
    }
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(owner ? owner : ApplicationWindow());
    RunShow(show, CurYear, task);
}
