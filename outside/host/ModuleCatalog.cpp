#include "outside/host/ModuleCatalog.h"

#include "platform/files/FileNames.h"
#include "platform/text/Encoding.h"

#include <QDir>

std::vector<THostModule> FindModules(const QString& folder)
{
    std::vector<THostModule> modules;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        THostModule module;
        module.FileName = dir.absoluteFilePath(file);
        module.Library = LoadLibraryFile(module.FileName);
        if (!module.Library) {
            qWarning("%s", qUtf8Printable(LibraryError()));
            continue;
        }
        module.Show = LibraryFunction<ShowFunc>(module.Library, "Show");
        if (!module.Show) {
            FreeLibraryHandle(module.Library);
            continue;
        }
        module.SetHandle = LibraryFunction<SetHandleFunc>(module.Library, "SetHandle");
        module.Name = ChangeFileExt(file, QString());
        modules.push_back(module);
    }
    return modules;
}

std::intptr_t RunModule(const THostModule& module, WindowHandle owner, const TShowArguments& arguments)
{
    const QByteArray user = ToWin1251(arguments.User);
    const QByteArray password = ToWin1251(arguments.Password);
    const QByteArray database = ToWin1251(arguments.Database);
    const QByteArray enterprise = ToWin1251(arguments.EnterpriseCode);
    const QByteArray year = ToWin1251(arguments.Year);
    const QByteArray region = ToWin1251(arguments.Region);
    const QByteArray task = ToWin1251(arguments.Task);
    if (module.SetHandle)
        module.SetHandle(owner);
    const std::intptr_t result = module.Show(user.constData(), password.constData(), database.constData(),
                                             enterprise.constData(), year.constData(), region.constData(),
                                             task.constData());
    if (module.SetHandle)
        module.SetHandle(nullptr);
    return result;
}
