#include "modules/landuse/ui/LanduseShow.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/core/LanduseTasks.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/ui/Landuse2tp.h"
#include "modules/landuse/ui/PassportPrint.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseLs.h"
#include "modules/landuse/ui/LanduseSx.h"
#include "modules/landuse/ui/ZemPro.h"
#include "modules/landuse/nav/RegionMapScheme.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/OlderModuleSettings.h"
#include "shared/data/TaskString.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/VestraForm.h"
#include "shared/nav/RForm.h"
#include "shared/forms/WaitWindow.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCursor>

namespace landuse {

namespace {

int WaitSlot = 0;
bool HourglassShown = false;
TNavigatorSettings TaskNavigator;

QString FolderWithDelimiter()
{
    return LS.ModuleFolder.isEmpty() ? QString() : LS.ModuleFolder + QLatin1Char('/');
}

// One use of the data module for a Show: the first creates and connects it and binds the sibling
// libraries; the use is given back when the Show ends, also by an error.
class TDataModuleUse
{
public:
    explicit TDataModuleUse(const TShowCall& call)
    {
        AcquireDataModule([&](TDM& dm) {
            const bool bound = dm.Connect(call.User, call.Password, call.Database, FolderWithDelimiter(),
                                          [](std::exception_ptr error) {
                                              HideWaitWindow();
                                              ShowConnectionError(error);
                                          });
            if (bound)
                LoadReportLibrary(FolderWithDelimiter());
        });
    }
    ~TDataModuleUse()
    {
        ReleaseDataModule();
        if (!DM)
            UnloadReportLibrary();
    }
    TDataModuleUse(const TDataModuleUse&) = delete;
    TDataModuleUse& operator=(const TDataModuleUse&) = delete;
};

void Dispatch(const TTaskString& task, const QString& callerKodp)
{
    const std::optional<TLanduseTask> work = TaskOfNumber(task.Task);
    if (!work) {
        HideWaitWindow();
        return;
    }
    if (work->Kind != TTaskKind::PassportPrint)
        TaskNavigator = NavigatorSettingsOfTask(*work, callerKodp);
    if (work->Kind != TTaskKind::NavigatorWindow)
        CurKODP = callerKodp;   // the prints work on the caller's code as given
    // A window closes the wait window when its navigator shows; prints and missing windows here.
    if (work->Kind != TTaskKind::NavigatorWindow || !Openers().Has(work->Opener))
        HideWaitWindow();
    Openers().Run(work->Opener, {work->Number, work->Caption, work->Page, LS.Extra});
}

}   // namespace

void TakeNavigatorChoice(const TRFormObj* navigator, QString& kodp, QString& reg, int& year)
{
    kodp = navigator ? navigator->Factory.trimmed() : CurKODP;
    reg = navigator ? navigator->Region.trimmed() : CurRegion;
    year = navigator && !navigator->Year.isEmpty() ? navigator->Year.toInt() : CurYear;
    CurKODP = kodp;
    CurRegion = reg;
    CurYear = year;
}

void DockWindowInNavigator(TVestraForm* window, TRFormObj& navigator, const std::function<void()>& openBase)
{
    QPointer<TVestraForm> self = window;
    // The navigator docks the window into the panel of its view (the tree's or the list's) itself;
    // docking here again would move it onto the page that is not shown.
    navigator.OnBeforeShow = [](::TRFormObj*) { HideWaitWindow(); };
    navigator.OnResizeDockWindow = [self](QWidget* panel) {
        if (self && panel)
            self->ManualDock(panel);
    };
    navigator.OnOpenBase = [self, openBase] {
        if (self)
            ShowingErrors(self, openBase)();
    };
}

void RunDockedNavigator(TVestraForm* window, TRFormObj& navigator, QMenu* menu, const std::function<void()>& openBase,
                        const std::function<void(const QString& region, const QString& factory, bool& has)>& hasData)
{
    QPointer<TVestraForm> self = window;
    navigator.DropDownMenu = menu;
    navigator.MenuCaption = QStringLiteral("Сервис");
    DockWindowInNavigator(window, navigator, openBase);
    navigator.OnGetHasData = [self, hasData](const QString& region, const QString& factory, const QString&, bool& has) {
        if (self)
            hasData(region, factory, has);
    };
    navigator.Execute();
}

void ChooseMarkedOnly(TRFormObj& navigator, QString& saved, bool all)
{
    if (all) {
        if (saved.isEmpty())
            saved = navigator.TableBird;
        navigator.TableBird.clear();
    } else if (!saved.isEmpty()) {
        navigator.TableBird = saved;
    }
}

TOpenerTable& Openers()
{
    static TOpenerTable openers(ModuleCaption);
    static const bool registered = [] {
        RegisterMainWindowOpener(openers);
        Register2tpOpener(openers);
        RegisterProjectsOpener(openers);
        RegisterFarmOpeners(openers);
        RegisterForestOpeners(openers);
        RegisterPassportOpeners(openers);
        return true;
    }();
    Q_UNUSED(registered);
    return openers;
}

void ShowWaitWindow()
{
    HideWaitWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HourglassShown = true;
    WaitSlot = ::ShowWaitWindow(ReadingDataText);
}

void HideWaitWindow()
{
    if (HourglassShown) {
        QApplication::restoreOverrideCursor();
        HourglassShown = false;
    }
    FreeWaitWindow(WaitSlot);
    WaitSlot = 0;
}

void RunShow(const TShowCall& call)
{
    const std::optional<TTaskString> task = ReadTaskString(call.Task);
    if (!task)
        return;
    LS.TaskNumber = task->Task;
    LS.Variant = task->Variant;
    LS.ReadOnly = task->ReadOnly;
    LS.Extra = task->Rest;
    ReadOnlyMode = LS.ReadOnly;
    ShowWaitWindow();
    const TDataModuleUse use(call);
    if (DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
    LoadIniParams();
    SetShowContext(call.Kodp, call.Year, call.Region);
    AddMarkSettingDefaults(LS.Settings, MarkTableName);
    Dispatch(*task, call.Kodp);
}

void ReportFailedShow()
{
    HideWaitWindow();
    ShowCurrentException();
}

void ApplyTaskNavigator(TRFormObj& navigator)
{
    const TNavigatorSettings& settings = TaskNavigator;
    navigator.Transaction = DM ? &DM->MainTR : nullptr;
    navigator.Region = settings.Region;
    navigator.User = settings.User;
    navigator.glUser = settings.glUser;
    navigator.Factory = settings.Factory;
    navigator.RegionFilterStr = settings.RegionFilterStr;
    navigator.VILLAGE = settings.VILLAGE;
    navigator.MaxFetch = settings.MaxFetch;
    if (settings.Year)
        navigator.Year = *settings.Year;
    navigator.SetHelp(settings.Help_Form, false);
    navigator.SetHelp(settings.Help_Instruction, true);
    navigator.TableBird = settings.TableBird.value_or(navigator.TableBird);
    navigator.BirdFac = settings.BirdFac.value_or(navigator.BirdFac);
    navigator.BirdField = settings.BirdField.value_or(navigator.BirdField);
    navigator.BirdUField = settings.BirdUField.value_or(navigator.BirdUField);
    navigator.OnBeforeShow = [](::TRFormObj*) { HideWaitWindow(); };
}

void SupplyReportDataSet(const char* queryText, std::int32_t linkId, std::int32_t crossTable)
{
    AddTemplateQuery(queryText, linkId, crossTable, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillTemplateParameter);
}

void SetReportVariables(const QStringList* variables)
{
    AddContextReportVariables(CurKODP, variables, true);
}

}   // namespace landuse
