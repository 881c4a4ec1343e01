#include "shared/forms/ModuleShow.h"

#include "shared/data/ModuleSettings.h"

#include "platform/host/Library.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>

void ShowMissingLibrary(const QString& text, const QString& fileName)
{
    QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), text + fileName);
}

void RunModuleShow(ShowFunc show, const QString& task, const QString& kodp, int year, const QString& region)
{
    show(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(GetDatabasePath()).constData(),
         ToWin1251(kodp).constData(), QByteArray::number(year).constData(), ToWin1251(region).constData(),
         ToWin1251(task).constData());
}

bool CallModuleShow(const QString& libraryName, const QString& task, const QString& kodp, int year, const QString& region)
{
    const QString fileName = ProgramPath + libraryName;
    const LibraryHandle library = LoadLibraryFile(fileName);
    if (!library) {
        ShowMissingLibrary(QStringLiteral("Не найдена библиотека - "), fileName);
        return false;
    }
    auto release = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto show = LibraryFunction<ShowFunc>(library, "Show");
    if (!show) {
        ShowMissingLibrary(QStringLiteral("Не найдена функция в библиотеке - "), fileName);
        return false;
    }
    RunModuleShow(show, task, kodp, year, region);
    return true;
}

void CallModuleTask(const QString& libraryName, const QString& task, const QString& kodp, int year,
                    const QString& region, TModuleTaskCall how)
{
    bool number = false;
    if (task.section(QLatin1Char(';'), 0, 0).trimmed().toInt(&number) == 0 || !number)
        return;
    const QString fileName = ProgramPath + PlatformLibraryName(libraryName);
    if (!QFile::exists(fileName))
        return;
    const LibraryHandle library = LoadLibraryFile(fileName);
    if (!library)
        return;
    auto release = qScopeGuard([library] { FreeLibraryHandle(library); });
    const auto setHandle = how.PassWindow ? LibraryFunction<SetHandleFunc>(library, "SetHandle") : nullptr;
    if (setHandle)
        setHandle(ApplicationWindow());
    // the library's window is taken back whatever the call does
    auto handBack = qScopeGuard([setHandle, how] {
        if (setHandle && how.TakeWindowBack)
            setHandle(nullptr);
    });
    const auto show = LibraryFunction<ShowFunc>(library, "Show");
    if (!show) {
        if (!how.MissingShow.isEmpty())
            QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), how.MissingShow);
        return;
    }
    const bool append = how.AppendSeparator && !task.endsWith(QLatin1Char(';'));
    RunModuleShow(show, append ? task + QLatin1Char(';') : task, kodp, year, region);
}
