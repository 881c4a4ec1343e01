/*
 * Runs what the host asks of the production reference: a numbered task, a picker for another
 * module, or a change to the windows kept docked. A call first acquires the data module, then
 * fills the shared settings MS, opens a window or prints, and finally gives its use of the module
 * back. HeldUses counts those uses, and a window left docked keeps its own until CloseDockedForms
 * or EndModule. When a run throws, the caller is expected to call ReleaseTask, which hides the
 * wait window and drops the use.
 */
#include "modules/production/ui/ProdrefShow.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefEMap.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefI.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ReferenceDispatch.h"
#include "modules/production/ui/ReferenceForm.h"

#include "shared/forms/ErrorMessageBox.h"
#include "shared/nav/RFormObj.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Convert.h"
#include "platform/text/Exception.h"

#include <QMessageBox>

namespace prodref {

namespace {

int HeldUses = 0;   // the uses of the data module the running calls and docked windows hold

// The wait window goes up before connecting and comes down before a connection error is displayed,
// so that it does not cover the message. HeldUses grows only after AcquireDataModule has returned,
// so a throw from there leaves the count as it was.
void AcquireModule(const TConnectionArgs& connection)
{
    ShowWaitWindow();
    AcquireDataModule([&](TDM& dm) {
        try {
            dm.ConnectAs(connection.User, connection.Password, connection.Database);
        } catch (...) {
            HideWaitWindow();
            ShowConnectionError(std::current_exception());
        }
        BindCatlib();
        // An empty program folder is passed on as an empty string, since adding the slash to it
        // would turn it into the root folder.
        LoadReportLibrary(MS.ProgramFolder.isEmpty() ? QString() : MS.ProgramFolder + QLatin1Char('/'));
    });
    ++HeldUses;
}

// With no use held this does nothing, so ReleaseTask may also follow a run that failed before its
// use was counted. DM turning null shows that the last use has gone, and only then are the two
// libraries let go.
void ReleaseModule()
{
    if (HeldUses == 0)
        return;
    --HeldUses;
    ReleaseDataModule();
    if (!DM) {
        FreeCatlib();
        UnloadReportLibrary();
    }
}

// The window of a task: freed after its run, kept (with its use of the data module) in dock mode.
void EndWindowRun(TReferenceForm* form)
{
    if (form && MS.DockMode && MS.DockedForms.contains(form))
        return;
    // The window goes before the module, because a window's destructor may still post rows through
    // DM, as that of TFProdrefSr does. A null form skips the docking test, and its use is released
    // all the same.
    delete form;
    ReleaseModule();
}

void RunMapTask()
{
    auto* window = new TFProdrefEMap;
    window->SetUpNavigator();
    // A docked map window is shown and left alive with its use of the module; otherwise the
    // navigator runs it to the end and both are given up here.
    if (ApplyDockSettings(window)) {
        HideWaitWindow();
        window->show();
        return;
    }
    window->RF->Execute();
    delete window;
    ReleaseModule();
}

void RunProductsPrint()
{
    TFProdrefP window;
    window.OpenForFactory();
    HideWaitWindow();
    window.ToolButton9Click();
    ReleaseModule();
}

// Tasks 4051 to 4054: a table of the raw-materials window printed at once.
void RunRawMaterialsPrint(int task)
{
    TFProdrefSr window;
    window.OpenForFactory();
    HideWaitWindow();
    switch (task) {
    case 4051: window.ToolButton9Click(); break;
    case 4052: window.N3Click(); break;
    case 4053: window.N4Click(); break;
    default: window.N2Click(); break;
    }
    ReleaseModule();
}

}   // namespace

void RunShow(const TConnectionArgs& connection, const QString& factory, const QString& year, const QString& region,
             const QString& taskText)
{
    MS.Editable = true;
    MS.CanSelect = false;
    AcquireModule(connection);
    if (DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
    const std::optional<TTaskString> task = ReadTaskString(taskText);
    if (!task) {
        HideWaitWindow();
        ReleaseModule();
        return;
    }
    MS.TaskNumber = task->Task;
    MS.AppType = task->Variant;
    MS.ReadOnly = task->ReadOnly;
    // Year text that is not a number becomes 0, and a blank region becomes "0", so later code
    // finds a value in both.
    MS.Year = StrToIntDef(year.trimmed(), 0);
    MS.Region = region.trimmed().isEmpty() ? QStringLiteral("0") : region.trimmed();
    MS.Factory = factory.trimmed();
    ReadNavigatorSettings();
    AddDefaultMarkSettings(QStringLiteral("PR_FactoryList"));
    // The printing and map tasks finish within their own case. What remains falls through to the
    // reference windows, where the task number decides the table.
    switch (task->Task) {
    case 555:
        return RunMapTask();
    case 3011:
        return RunProductsPrint();
    case 4051:
    case 4052:
    case 4053:
    case 4054:
        return RunRawMaterialsPrint(task->Task);
    case 4021:
    case 4022:
        HideWaitWindow();
        PrintTable42(MS.Factory, task->Task == 4021);
        return ReleaseModule();
    default:
        break;
    }
    const QString table = ReferenceTableOfTask(task->Task);
    if (table.isEmpty()) {
        HideWaitWindow();
        ReleaseModule();
        return;
    }
    // Only the last three digits are kept for the reference windows: 4012, for instance, would
    // become 12.
    MS.TaskNumber = task->Task % 1000;
    EndWindowRun(OpenReferenceForm(table, QString(), QString(), false, false));
}

std::optional<QStringList> RunPicker(const TConnectionArgs& connection, const QString& tableName, bool editable,
                                     bool canSelect, const QString& filter, const QString& initialCode,
                                     bool multiSelect)
{
    AcquireModule(connection);
    MS.Editable = editable;
    MS.ReadOnly = !editable;
    MS.CanSelect = canSelect;
    MS.Year = 0;
    if (MS.Factory.isEmpty()) {
        HideWaitWindow();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Справочник производств"),
                        QStringLiteral("Выберите природопользователя!"), QMessageBox::Ok);
        box.exec();
        ReleaseModule();
        return std::nullopt;
    }
    const QString kind = ReferenceKind(tableName);
    TReferenceForm* form = OpenReferenceForm(tableName, filter, initialCode, multiSelect, false);
    std::optional<QStringList> chosen;
    // The window is opened even for a name that is not accepted; only its result is dropped.
    // KLOBOB therefore returns keys for a single choice and nullopt when several were asked for.
    const bool accepted = !kind.isEmpty() && kind != QLatin1String("SPRBAL") &&
                          !(multiSelect && kind == QLatin1String("KLOBOB"));
    // Choices must be copied before EndWindowRun, which may delete the form.
    if (form && accepted)
        chosen = form->Choices;
    HideWaitWindow();
    EndWindowRun(form);
    return chosen;
}

void CloseDockedForms()
{
    while (!MS.DockedForms.isEmpty()) {
        // The window leaves the list before it is closed, so the loop moves on even if closing
        // throws.
        QWidget* form = MS.DockedForms.takeLast();
        try {
            form->close();
            delete form;
        } catch (...) {
            // the next window closes all the same
        }
        ReleaseModule();
    }
}

void SetModuleFactory(const QString& code)
{
    const bool changed = code != MS.Factory;
    MS.Factory = code;
    if (!changed || !DM)
        return;
    // The loop walks a copy of the list, so a change to DockedForms while a form reloads cannot
    // upset the iteration. Windows of another type, or without a navigator, are passed over.
    for (QWidget* widget : QList<QWidget*>(MS.DockedForms))
        if (auto* form = qobject_cast<TReferenceForm*>(widget); form && form->RF) {
            form->RF->Factory = code;
            form->RFOpenBase();
        }
}

void ReleaseTask()
{
    HideWaitWindow();
    ReleaseModule();
}

void StartModule()
{
    InitializeModuleSettings();
}

void EndModule()
{
    // The list is emptied without touching the windows; then the remaining uses are released one
    // by one, and a module that is still there is deleted.
    MS.DockedForms.clear();
    while (HeldUses > 0)
        ReleaseModule();
    delete std::exchange(DM, nullptr);
    FreeCatlib();
}

}   // namespace prodref
