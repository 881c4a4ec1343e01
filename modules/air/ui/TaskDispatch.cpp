#include "modules/air/ui/TaskDispatch.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/core/DM.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>

QPointer<QWidget> CurrentTaskWindow;

namespace {

const TTaskTable& Table()
{
    static const TTaskTable table = [] {
        TTaskTable entries;
        AddShellTasks(entries);
        AddSourceTasks(entries);
        AddF2tpTasks(entries);
        AddStatementTasks(entries);
        AddJournalTasks(entries);
        AddVehicleTasks(entries);
        AddSourceCardTasks(entries);
        AddRegionTasks(entries);
        AddPermissibleNormTasks(entries);
        AddVolumeStatementTasks(entries);
        return entries;
    }();
    return table;
}

void ShowModally(QWidget* window)
{
    window->raise();
    window->activateWindow();
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setAttribute(Qt::WA_DeleteOnClose);
    loop.exec();
}

}   // namespace

void TakeTask(TTaskTable& table, int group, int task, const TTaskEntry& entry)
{
    table[group] = [task, entry, before = table[group]](int taskNumber) {
        if (taskNumber == task)
            return entry(taskNumber);
        return before ? before(taskNumber) : false;
    };
}

int DispatchTask(int group)
{
    DM->LoadEnterpriseName();
    CurrentTaskWindow = nullptr;
    auto freeWindow = qScopeGuard([] {
        delete CurrentTaskWindow.data();
        CurrentTaskWindow = nullptr;
    });
    const auto entry = Table().find(group);
    if (entry == Table().end() || !entry->second(TaskNumber)) {
        FreeMessageWindow();
        return 1;
    }
    QApplication::processEvents();
    FreeMessageWindow();
    if (CurrentTaskWindow)
        ShowModally(CurrentTaskWindow);
    return 1;
}

void PrintVariantTemplate(const QString& templateName)
{
    const int variant = TaskMode >= 5 ? 0 : TaskMode;
    PrintTemplate(templateName, nullptr, QStringLiteral("KV=%1").arg(variant));
}
