/*
 * Runs the tasks of the two table libraries, from the caller's texts to a closed window. A Show
 * parses the task, stores it in TS and lets RunTask open the shared data module around the work,
 * which picks a window by the task number, attaches a navigator and either executes or prints it.
 * The context has to be stored before the navigator is set up, because the navigator copies it
 * from TS. The task-number calls stop short of a window and return a list.
 */
#include "modules/tables/ui/TablesShow.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/FEconsheetM.h"
#include "modules/tables/ui/FEconsheetT.h"
#include "modules/tables/ui/Fsludgehlam.h"
#include "modules/tables/ui/Fsludget.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/ModuleSettings.h"
#include "shared/nav/RFormObj.h"
#include "shared/report/ReportBinding.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/Exception.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace tables {

namespace {

// The report library is loaded when the report engine opens and unloaded when it is released, so a
// task that prints nothing does not load it. The hooks are set before the data module opens.
void BindReportEngineHooks()
{
    ReportEngineHooks.Opened = [] { LoadReportLibrary(GetProgramFolder()); };
    ReportEngineHooks.Releasing = [] { UnloadReportLibrary(); };
}

void ShowBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, ApplicationWindow());
    box.exec();
}

// One Show: the wait window and a share of the data module around the work; a failed connection is
// shown and stops the task, any other error is shown as "Ошибка: " and its message.
int RunTask(const QString& caption, const TTablesCall& call, bool sludge, const std::function<void()>& work)
{
    ShowWaitWindow();
    SetModuleFolder();
    BindReportEngineHooks();
    try {
        OpenTablesData(call.User, call.Password, call.Database, sludge);
    } catch (...) {
        // This branch has no CloseTablesData, because the opening itself failed and there is no
        // share to give back.
        HideWaitWindow();
        ShowBox(QStringLiteral("Ошибка"),
                QStringLiteral("Ошибка баз данных:\n") + ExceptionMessage(std::current_exception()));
        return 1;
    }
    try {
        // Whatever is pending in the shared transaction is committed before the task starts its
        // own work.
        if (DM->MainTR.InTransaction())
            DM->MainTR.CommitRetaining();
        ReadIniSettings();
        work();
        HideWaitWindow();
        CloseTablesData();
        return 0;
    } catch (...) {
        HideWaitWindow();
        // The message is taken first, then the share is given back, and the box comes last, so the
        // data module is not held while the user reads.
        const QString message = ExceptionMessage(std::current_exception());
        CloseTablesData();
        ShowBox(caption, QStringLiteral("Ошибка: ") + message);
        return 1;
    }
}

// Puts the context into TS and into the Cur variables, which have to agree. The sludge tasks trim
// the enterprise and region, the econsheet tasks take them as given.
void StoreContext(const TTablesCall& call, bool trimmed)
{
    TS.Kodp = trimmed ? call.Kodp.trimmed() : call.Kodp;
    TS.Region = trimmed ? call.Region.trimmed() : call.Region;
    bool whole = false;
    TS.Year = call.Year.trimmed().toInt(&whole);
    // A year that is not a whole number counts as 0: "2024" gives 2024, "2024a" gives 0.
    if (!whole)
        TS.Year = 0;
    CurKODP = TS.Kodp;
    CurRegion = TS.Region;
    CurYear = TS.Year;
}

void SetUpNavigator(TRFormObj& navigator)
{
    navigator.Transaction = &DM->MainTR;
    navigator.Factory = TS.Kodp;
    navigator.Region = TS.Region;
    navigator.User = TS.User;
    navigator.Year = QString::number(TS.Year);
    navigator.MaxFetch = TS.MaxFetch;
    // The first argument is the program's own name, so it is left out.
    navigator.RegionFilterStr = ReadRegionFilter(TS.Variant, ModuleFolderPath(), QCoreApplication::arguments().mid(1));
    navigator.Style = fsNew;
    navigator.SetFilterUse(true);
    navigator.ShowTree = true;
    navigator.ShowFactory = true;
}

// The sludge tasks' navigator also offers the villages when a region is given.
void SetUpSludgeNavigator(TRFormObj& navigator)
{
    SetUpNavigator(navigator);
    navigator.VILLAGE = TS.Region.isEmpty() ? 0 : 1;
}

// An 11-character region is an OKATO code: the navigator takes the region that carries it.
void TakeRegionOfOkato(TRFormObj& navigator)
{
    if (TS.Region.size() != 11)
        return;
    navigator.OKATO = TS.Region;
    // Replaces the region that SetUpNavigator has just copied, so this has to run after it. The
    // code itself stays available in OKATO.
    navigator.Region = DM->GetSQL(QStringLiteral("select first 1 kod from klreg where okato = :OKATO"), {TS.Region});
}

void ApplyTask(const TTablesTask& task)
{
    TS.Task = task.Number;
    TS.Variant = task.Variant;
    TS.ReadOnly = task.ReadOnly;
}

}   // namespace

int RunSludgeShow(const TTablesCall& call)
{
    const std::optional<TTablesTask> task = ParseTablesTask(call.Task);
    // A task text that cannot be parsed ends with 0, before the wait window or the database is
    // touched.
    if (!task)
        return 0;
    ApplyTask(*task);
    return RunTask(SludgeCaption, call, true, [&call] {
        StoreContext(call, true);
        const int number = TS.Task;
        if (number == 1 || number == 11) {
            DM->SubjectTreeLines.clear();
            // The pointer turns null if the window is destroyed early, and the guard then deletes
            // nothing. The guard runs when the work returns or throws, so the window is gone
            // before RunTask closes the data module it uses.
            QPointer<TFsludgehlam> window = new TFsludgehlam(ApplicationWindow());
            const auto free = qScopeGuard([window] { delete window.data(); });
            window->RF = new TRFormObj(window);
            SetUpSludgeNavigator(*window->RF);
            window->RF->Help_Form = GetProgramFolder() + QStringLiteral("help/sludge.chm`sludge2.htm");
            window->RF->Help_Instruction = GetProgramFolder() + QStringLiteral("help/waste.chm");
            window->Execute();
            return;
        }
        // Other numbers open no window and the call still answers 0.
        if (number != 100 && number != 200 && number != 101 && number != 201)
            return;
        QPointer<TFsludget> window = new TFsludget(number, ApplicationWindow());
        const auto free = qScopeGuard([window] { delete window.data(); });
        window->RF = new TRFormObj(window);
        SetUpSludgeNavigator(*window->RF);
        window->RF->Help_Form = GetProgramFolder() + QStringLiteral("help/eko.chm`ekotab.htm");
        window->RF->MenuCaption = QStringLiteral("Настройка");
        window->RF->DropDownMenu = window->SettingsMenu;
        // 100 and 200 open the window for work; 101 and 201 open its data and go straight to
        // printing.
        if (number == 100 || number == 200) {
            window->Execute();
            return;
        }
        TakeRegionOfOkato(*window->RF);
        window->RFOpenBase();
        HideWaitWindow();
        window->Print();
    });
}

std::optional<QStringList> RunSludgeTaskNumbers(const TTablesCall& call)
{
    const std::optional<TTablesTask> task = ParseTablesTask(call.Task);
    if (!task)
        return std::nullopt;
    // The numbers depend on the variant and the enterprise, so no data module is opened here,
    // unlike in RunEconsheetTaskNumbers.
    TS.Variant = task->Variant;
    return SludgeTaskNumbers(call.Kodp);
}

int RunEconsheetShow(const TTablesCall& call)
{
    const std::optional<TTablesTask> task = ParseTablesTask(call.Task);
    if (!task)
        return 0;
    ApplyTask(*task);
    return RunTask(EconsheetCaption, call, false, [&call] {
        StoreContext(call, false);
        const int number = TS.Task;
        if (PassportTable(number)) {
            QPointer<TFEconsheetT> window = new TFEconsheetT(number, ApplicationWindow());
            const auto free = qScopeGuard([window] { delete window.data(); });
            window->RF = new TRFormObj(window);
            SetUpNavigator(*window->RF);
            // The navigator's callbacks hold this weak pointer, so a call that arrives after the
            // window is destroyed does nothing.
            QPointer<TFEconsheetT> self = window;
            window->RF->OnGetHasData = [self](const QString& region, const QString& factory, const QString& year, bool& has) {
                has = self && self->HasData(region, factory, year);
            };
            window->RF->OnSetFilter = [self](const QString&, const QString& factory, bool tooMany) {
                if (self)
                    self->SetFilter(factory, tooMany);
            };
            // Passport tables up to 7 are shown for work; the higher numbers are printed without
            // opening the window first.
            if (number <= 7) {
                window->Execute();
                return;
            }
            TakeRegionOfOkato(*window->RF);
            window->RFOpenBase();
            HideWaitWindow();
            window->Print();
            return;
        }
        // Hidden before the loop, since the entries of the task open their windows one after
        // another.
        HideWaitWindow();
        for (int entry : PassportTaskEntries(DM->TaskList, number)) {
            const QString line = DM->TaskList.at(entry);
            // For an entry "12=031Name" the value is "031Name": 3 shows both the tree and the
            // enterprises (bits 1 and 2), 1 is the print mode, "Name" the title and 12 the
            // window's number. The value needs at least three characters.
            const QString value = line.section(QLatin1Char('='), 1);
            const int showTree = value.mid(1, 1).toInt();
            const QChar canoper = value.at(2);
            TS.PrintMode = canoper.isDigit() ? canoper.digitValue() : 0;
            QPointer<TFEconsheetM> window = new TFEconsheetM(line.section(QLatin1Char('='), 0, 0).toInt(), ApplicationWindow());
            const auto free = qScopeGuard([window] { delete window.data(); });
            window->setWindowTitle(value.mid(3));
            window->RF = new TRFormObj(window);
            SetUpNavigator(*window->RF);
            window->RF->ShowTree = (showTree & 1) != 0;
            window->RF->ShowFactory = (showTree & 2) != 0;
            // TaskFiles runs parallel to TaskList, so one index serves both. Its lines hold the
            // help file and the instruction, parted by a semicolon, and either may be empty.
            const QString hlpfile = DM->TaskFiles.at(entry).section(QLatin1Char(';'), 0, 0);
            const QString normfile = DM->TaskFiles.at(entry).section(QLatin1Char(';'), 1);
            if (!hlpfile.isEmpty())
                window->RF->Help_Form = GetProgramFolder() + QStringLiteral("help/") + hlpfile;
            if (!normfile.isEmpty())
                window->RF->Help_Instruction = GetProgramFolder() + QStringLiteral("help/") + normfile;
            window->DeveloperAct->setVisible(number == 1);
            window->Execute();
        }
    });
}

// The list comes from the data module, so it is opened even for this short question. Errors pass
// on to the caller, and the share is given back on every way out once the opening has succeeded.
std::optional<QStringList> RunEconsheetTaskNumbers(const TTablesCall& call)
{
    SetModuleFolder();
    BindReportEngineHooks();
    OpenTablesData(call.User, call.Password, call.Database, false);
    const auto release = qScopeGuard([] { CloseTablesData(); });
    const std::optional<TTablesTask> task = ParseTablesTask(call.Task);
    if (!task)
        return std::nullopt;
    TS.Variant = task->Variant;
    return EconsheetTaskNumbers(DM->TaskList);
}

}   // namespace tables
