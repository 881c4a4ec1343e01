#include "outside/host/ModuleCatalog.h"

#include "outside/host/ModuleCaptions.h"

#include "platform/files/FileNames.h"
#include "platform/files/UserName.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace {

constexpr int TaskYearBufferSize = 8192;   // far more than the years of a module's data
const QRegularExpression LineBreaks(QStringLiteral("\r\n|\n"));
const QRegularExpression TreeLine(QStringLiteral("^\\s*(.*\\S)\\s*(\\d{4})$"));

std::uint8_t ShowsEveryEnterprise(const char*)
{
    return 1;
}

// The names the module's task tree gives its task numbers; empty when it has no tree.
QHash<QString, QString> TreeTaskNames(const THostModule& module, const TShowArguments& arguments)
{
    QHash<QString, QString> names;
    if (!module.GetTaskName || !module.GetTaskTree)
        return names;
    char caption[GetTaskNameBufferSize] = {};
    module.GetTaskName(0, caption);
    caption[GetTaskNameBufferSize - 1] = '\0';
    const int rootTask = QString::fromLatin1(caption).left(4).toInt();
    if (rootTask <= 0)
        return names;
    const char* tree = module.GetTaskTree(
        ToWin1251(arguments.User).constData(), ToWin1251(arguments.Password).constData(),
        ToWin1251(arguments.Database).constData(), ToWin1251(arguments.EnterpriseCode).constData(),
        ToWin1251(arguments.Year).constData(), ToWin1251(arguments.Region).constData(), "1;1", rootTask);
    if (!tree)
        return names;
    for (const QString& line : FromWin1251(tree).split(LineBreaks, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = TreeLine.match(line);
        if (match.hasMatch() && match.captured(2) != QLatin1String("0000"))
            names.insert(match.captured(2), match.captured(1));
    }
    return names;
}

}   // namespace

bool OpenModule(const QString& fileName, THostModule& module)
{
    module = THostModule();
    module.FileName = fileName;
    module.Library = LoadLibraryFile(fileName);
    if (!module.Library) {
        qWarning("%s", qUtf8Printable(LibraryError()));
        return false;
    }
    module.Show = LibraryFunction<ShowFunc>(module.Library, "Show");
    if (!module.Show) {
        FreeLibraryHandle(module.Library);
        module.Library = nullptr;
        return false;
    }
    module.SetHandle = LibraryFunction<SetHandleFunc>(module.Library, "SetHandle");
    module.GetTaskNumbers = LibraryFunction<GetTaskNumbersFunc>(module.Library, "GetTaskNumbers");
    module.GetTaskYear = LibraryFunction<GetTaskYearFunc>(module.Library, "GetTaskYear");
    module.SetUser = LibraryFunction<SetUserFunc>(module.Library, "SetUser");
    module.FindCallPr = LibraryFunction<FindCallPrFunc>(module.Library, "FindCallPr");
    module.GetTaskName = LibraryFunction<GetTaskNameFunc>(module.Library, "GetTaskName");
    module.GetTaskTree = LibraryFunction<GetTaskTreeFunc>(module.Library, "GetTaskTree");
    if (module.SetUser)
        module.SetUser(ToWin1251(SystemUserName()).constData());
    if (module.FindCallPr)
        module.FindCallPr(ShowsEveryEnterprise);
    module.Name = ChangeFileExt(QFileInfo(fileName).fileName(), QString());
    module.Caption = ModuleCaption(module.Name);
    return true;
}

std::vector<THostModule> FindModules(const QString& folder)
{
    std::vector<THostModule> modules;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        THostModule module;
        if (OpenModule(dir.absoluteFilePath(file), module))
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

QHash<QString, QString> ModuleTaskNames(const THostModule& module, const TShowArguments& arguments)
{
    if (!module.GetTaskNumbers) {
        QHash<QString, QString> names;
        const THostTask task = UnlistedLibraryTask(module.Name);
        if (!task.Number.isEmpty())
            names.insert(task.Number, task.Name);
        return names;
    }
    // the module's own tree first; the titles of the tasks' windows listed beside the program fill the rest
    const QHash<QString, QString> tree = TreeTaskNames(module, arguments);
    QHash<QString, QString> names = tree;
    const QHash<QString, QString> listed = ListedTaskNames(QFileInfo(module.FileName).absolutePath(), module.Name);
    for (auto it = listed.begin(); it != listed.end(); ++it)
        if (TaskName(tree, it.key()).isEmpty())
            names.insert(it.key(), it.value());
    return names;
}

QString TaskName(const QHash<QString, QString>& names, const QString& task)
{
    return names.value(task, names.value(task.left(4)));
}

QString ModuleTitle(const THostModule& module)
{
    return module.Caption.isEmpty() ? module.Name : QStringLiteral("%1 (%2)").arg(module.Caption, module.Name);
}

QStringList ModuleTasks(const THostModule& module, const TShowArguments& arguments, int applicationType)
{
    const QByteArray task = "1;" + QByteArray::number(applicationType);
    if (!module.GetTaskNumbers) {
        const QString task = UnlistedLibraryTask(module.Name).Number;
        return task.isEmpty() ? QStringList() : QStringList{task};
    }
    const char* list = module.GetTaskNumbers(
        ToWin1251(arguments.User).constData(), ToWin1251(arguments.Password).constData(),
        ToWin1251(arguments.Database).constData(), ToWin1251(arguments.EnterpriseCode).constData(),
        ToWin1251(arguments.Year).constData(), ToWin1251(arguments.Region).constData(), task.constData());
    return list ? FromWin1251(list).split(LineBreaks, Qt::SkipEmptyParts) : QStringList();
}

QStringList ModuleTaskYears(const THostModule& module, const QString& enterpriseCode, const QString& region)
{
    if (!module.GetTaskYear)
        return {};
    std::vector<char> buffer(TaskYearBufferSize, '\0');
    if (module.GetTaskYear(ToWin1251(enterpriseCode).constData(), ToWin1251(region).constData(), 3000, 0,
                           buffer.data()) == 0)
        return {};
    buffer.back() = '\0';
    return FromWin1251(buffer.data()).split(LineBreaks, Qt::SkipEmptyParts);
}
