/*
 * Carries out the host's calls: each sets the module's shared values, such as ProgramPath, opens
 * the data module where it needs one and runs a window or builds a packet. RunShowTask connects
 * with the data the caller passes, while the other calls that need the module go through
 * withDataModule. Scope guards close the module again, also when an exception passes.
 * TaskNumbersText only builds text, but it too can change AppType.
 */
#include "modules/methods/ui/LibraryExports.h"

#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/core/MethodReports.h"
#include "modules/methods/ui/BookTasks.h"
#include "modules/methods/ui/LibraryWindows.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/MainForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/Vubor.h"

#include "platform/files/FileNames.h"
#include "platform/text/Convert.h"
#include "platform/ui/MessageBoxes.h"

#include <QScopeGuard>
#include <memory>

namespace methodbook {

namespace {

constexpr int CloseBookTask = 99999;

// The method numbers the host asks this library for (own methods, and the hazard module's above 1000).
constexpr int HostMethodNumbers[] = {60, 61, 1140, 1141, 1143, 1144, 1145, 1146, 1168, 1169, 1172, 1173, 1174};

// The kind a tank calculation of this library takes in the hazard module's row, by method.
int TankKind(int method)
{
    // The result 0 means that the method is no tank calculation, and showCalculationList then
    // leaves the row alone.
    switch (method) {
    case 3:
        return 1050;
    case 6:
        return 1051;
    case 14:
        return 1052;
    default:
        return 0;
    }
}

// Reads the items after the task number: "3;1;0;42" gives AppType 1, ReadOnlyMode false and
// TaskCalculationId 42. Only the first character of the variant counts, and an item that is absent
// leaves its value as it was.
void takeTaskItems(const QStringList& items)
{
    if (items.size() > 1 && !items[1].isEmpty() && items[1][0].isDigit())
        AppType = static_cast<std::uint8_t>(items[1][0].digitValue());
    if (items.size() > 2)
        ReadOnlyMode = (items[2].trimmed().isEmpty() ? 0 : StrToInt(items[2].trimmed())) != 0;
    if (items.size() > 3)
        TaskCalculationId = StrToInt64(items[3].trimmed());
}

int showCalculationList(int task)
{
    const int method = task > 1000 ? task - 1000 : task;
    std::unique_ptr<TListMetForm> list;
    // A failure to build the list is shown here and answered with 0, so it does not reach the
    // caller. The waiting message goes away before the error appears.
    try {
        list = std::make_unique<TListMetForm>(nullptr, method, 0);
    } catch (const Exception& error) {
        list.reset();
        FreeMessageWindow();
        ShowError(error.Message);
        return 0;
    }
    // Only a task that names a calculation and a tank method sets the kind: method 6 with
    // calculation 42 writes 1051 to row 42.
    if (TaskCalculationId > 0 && TankKind(method) != 0)
        DM->ExecSQL(QStringLiteral("update HELDRA_FAILURE set KIND = :KIND where ID = :ID"),
                    {TankKind(method), QString::number(TaskCalculationId)});
    // Without this the waiting message would stay up until the list closes, because the guard in
    // RunShowTask runs only after exec returns.
    FreeMessageWindow();
    list->raise();
    list->activateWindow();
    return list->exec() == QDialog::Accepted ? 1 : 0;
}

int showTask(int task)
{
    // Numbers up to 1000 stop here, so the subtraction in showCalculationList starts with 1001,
    // which becomes method 1. Numbers below 100 pass through as the method itself.
    if (task == 100 || (task > LastBookTask && task <= 1000))
        return 0;
    if (task >= FirstBookTask && task <= LastBookTask) {
        FreeMessageWindow();
        return ShowBookTask(task) ? 1 : 0;
    }
    return showCalculationList(task);
}

// Opens the data module for one export (an outer use shares it) and releases it afterwards.
template <class Work>
auto withDataModule(Work work)
{
    OpenModuleData();
    // The guard is set after the opening, so a failed opening is not followed by a close, while a
    // failed connection is. The result of work is complete before the module closes.
    auto release = qScopeGuard(CloseModuleData);
    DM->EnsureConnected();
    return work();
}

}   // namespace

QString TaskNumbersText(const QString& enterprise, const QString& region, const QString& task)
{
    const QStringList items = task.split(QLatin1Char(';'));
    if (items.size() > 1 && !items[1].isEmpty() && items[1][0].isDigit())
        AppType = static_cast<std::uint8_t>(items[1][0].digitValue());
    QStringList lines;
    for (int number = FirstBookTask; number <= LastBookTask; ++number)
        lines << QString::number(number) + QStringLiteral("\r\n");
    if (!region.isEmpty() && !enterprise.isEmpty()) {
        QStringList methods;
        for (int number = 2; number <= 37; ++number)
            methods << QString::number(number);
        for (int number : HostMethodNumbers)
            methods << QString::number(number);
        // The book numbers bring their own line ends, so the final join adds nothing between them.
        // The last method number, 1174, has no line end after it.
        lines << methods.join(QStringLiteral("\r\n"));
    }
    return lines.join(QString());
}

int RunShowTask(const TShowConnection& connection, const QString& enterprise, const QString* year,
                const QString& region, const QString& task)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет чтение данных..."));
    auto closeMessage = qScopeGuard(FreeMessageWindow);
    ProgramPath = GetProgramFolder();
    CurKODP = enterprise;
    CurRegion = region;
    // A null year keeps the current one.
    if (year)
        CurYear = StrToInt(year->trimmed());
    const QStringList items = task.split(QLatin1Char(';'));
    const int number = StrToInt(items[0].trimmed());
    // This number and the closing one are answered before the connection is made, so they need no
    // database and leave the task values unchanged. Further down, 99999 would be taken for method
    // 98999.
    if (number == 0) {
        RaiseShownBook();
        return 0;
    }
    if (number == CloseBookTask) {
        CloseShownBook();
        return 0;
    }
    takeTaskItems(items);
    ConnectModule(connection.Given, connection.User, connection.Password, connection.Database);
    auto release = qScopeGuard(CloseModuleData);
    DM->LoadEnterpriseName();
    return showTask(number);
}

void RunShowMetodics(const QString& folder, const QString& params)
{
    ProgramPath = folder.isEmpty() ? GetProgramFolder() : IncludeTrailingPathDelimiter(folder);
    withDataModule([&] {
        ResultCallback = nullptr;
        // The parameters must be parsed before HasGivenCalculations is asked, as its answer
        // chooses the window.
        ParseCallParams(params);
        std::unique_ptr<QDialog> window;
        if (HasGivenCalculations())
            window = std::make_unique<TMetListForm>(nullptr, params);
        else
            window = std::make_unique<TMainForm>(nullptr, QString());
        window->exec();
        // The window is destroyed before the picker, and both go while the data module is still
        // open, since withDataModule closes it after this function returns.
        window.reset();
        delete ListForm();   // the picker the windows made meanwhile
        return 0;
    });
}

QByteArray RunListMetodics(int group, const QString& folder)
{
    ProgramPath = folder.isEmpty() ? GetProgramFolder() : IncludeTrailingPathDelimiter(folder);
    ResultCallback = nullptr;
    return withDataModule([group] { return ListMethodsPacket(group); });
}

void RunExportMetodics()
{
    withDataModule([] {
        ShowExportWindow(nullptr, QStringLiteral("Все данные по методикам"), QStringLiteral("0"));
        return 0;
    });
}

}   // namespace methodbook
