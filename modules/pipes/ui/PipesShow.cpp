/*
 * Runs the calls that the host makes into the module. RunShow and RunShowKl put up a wait window,
 * store the arguments in module-wide variables, prepare settings, libraries and the data module
 * through StartEntry, and then pick a window entry from a table by task number or kind. Exceptions
 * are caught in these two and shown as a message, so the host gets a plain return value.
 * RunGetTaskNumbers and RunGetTaskYear answer without opening a window. Pipes.RegisterOpen decides
 * in RunShowKl and RunGetTaskYear whether the data module may be freed.
 */
#include "modules/pipes/ui/PipesShow.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/core/TaskString.h"
#include "modules/pipes/ui/SiblingLibraries.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/WaitWindow.h"

#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QDate>
#include <QMessageBox>

namespace pipes {

namespace {

// The window of each task of Show: its entry and how its method code is made.
struct TShowTarget
{
    int Task;
    const char* Entry;
    int MethodBase;        // + 1000 x record kind; 0 for none
    int FixedCode = 0;     // a method code the record kind does not change
};

// Tasks 1026 and 1027 open the same window and differ by their fixed codes, 1117 and 1118. Task
// 1024 has neither a base nor a fixed code and passes 0.
const TShowTarget ShowTargets[] = {
    {1001, "ShowWindow35", 60},
    {1003, "ShowWindow31", 61},
    {1005, "ShowWindow42", 62},
    {1007, "ShowWindow29", 63},
    {1009, "ShowVuraCalck01Wnd", 64},
    {1011, "ShowVuraCalck02Wnd", 65},
    {1013, "ShowVuraCalck03Wnd", 66},
    {1015, "ShowVuraCalck04Wnd", 67},
    {1017, "ShowVuraCalck05Wnd", 68},
    {1019, "ShowVuraCalcWnd", 69},
    {1021, "ShowWindow24", 70},
    {1023, "ShowGroundWaterWnd", 71},
    {1024, "ShowWindow10", 0},
    {1026, "ShowCalcByPipesWnd", 0, 1117},
    {1027, "ShowCalcByPipesWnd", 0, 1118},
};

// The windows of ShowKl's kinds other than the register: entry, method code, picker flag.
struct TPickerTarget
{
    const char* Kind;
    const char* Entry;
    int MethodCode = 0;
    bool Picker = false;
};

// These numbers are separate from the tasks of Show: 1024 opens ShowWindow24 here but ShowWindow10
// there. Kind 1023 opens the same window in both, here as a picker with a fixed code.
const TPickerTarget PickerTargets[] = {
    {"9023", "ShowAverMassWnd"},
    {"1028", "ShowCalcByLinesWnd"},
    {"1029", "ShowSeffCalcWnd"},
    {"1024", "ShowWindow24", 1070, true},
    {"1023", "ShowGroundWaterWnd", 1071, true},
    {"1030", "ShowNonCalcableWnd"},
};

// Must be called from inside a catch block, because it reads the message from the exception being
// handled.
void ShowEntryError(const QString& caption)
{
    QMessageBox box(QMessageBox::Critical, caption, QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()),
                    QMessageBox::Ok);
    box.exec();
}

// The steps every entry of Show and ShowKl takes before it opens a window.
void StartEntry(const QString& user, const QString& password, const QString& database)
{
    // The order matters. The settings are read before the region condition is built, and the
    // connection values are stored before CreateDM, which comes last. Pipes.TaskVariant must be
    // set earlier by a caller that needs it for the settings.
    SetModuleFolder();
    ReadPipesSettings();
    BindSiblingLibraries();
    Pipes.RegionCondition = BuildStartingCondition(LoadRegionsSetting(), 0);
    DBName = database;
    DBUser = user;
    DBPassword = password;
    CreateDM();
}

void DispatchShow(const TShowTask& task, QPointer<QWidget>& wait)
{
    TWindowCall call;
    call.WaitForm = wait;
    call.RecordId = task.RecordId;
    // Both tasks open the whole register, so a record named in the task string is dropped.
    if (task.Task == 1000 || task.Task == 1025) {
        call.RecordId.clear();
        OpenWindowEntry(PipelineRegisterEntry, call);
        return;
    }
    if (task.Task == 2000) {
        // The entry of the card does not touch the wait window, so it is closed here before the
        // modal card appears.
        FreeWaitForm(call.WaitForm);
        OpenWindowEntry(PipeSectionCardEntry, call);
        return;
    }
    for (const TShowTarget& target : ShowTargets)
        if (target.Task == task.Task) {
            // A fixed code wins over a base: task 1026 gives 1117 whatever the record kind.
            // Without either the code is 0.
            call.MethodCode = target.FixedCode != 0 ? target.FixedCode
                              : target.MethodBase != 0 ? MethodCode(target.MethodBase, task.RecordKind)
                                                       : 0;
            OpenWindowEntry(QString::fromLatin1(target.Entry), call);
            return;
        }
    // An unknown task opens nothing and raises no error; the wait window is all that needs
    // closing.
    FreeWaitForm(call.WaitForm);
}

// Returns what the opened window answers. The two register names are compared without regard to
// case, the kinds in the table exactly. An unknown kind closes the wait window and gives an empty
// string.
QString DispatchShowKl(const QString& kind, TWindowCall& call)
{
    if (kind.compare(QLatin1String("PIPES"), Qt::CaseInsensitive) == 0
        || kind.compare(QLatin1String("B3009"), Qt::CaseInsensitive) == 0) {
        call.Mode = 1;
        return OpenWindowEntry(PipelineRegisterEntry, call);
    }
    for (const TPickerTarget& target : PickerTargets)
        if (kind == QLatin1String(target.Kind)) {
            call.MethodCode = target.MethodCode;
            call.Picker = target.Picker;
            return OpenWindowEntry(QString::fromLatin1(target.Entry), call);
        }
    FreeWaitForm(call.WaitForm);
    return QString();
}

}   // namespace

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& taskText)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        CurKODP = kodp;
        CurRegion = region;
        // An empty year counts as 0. The conversion stands inside the try, so an error from it
        // ends in the message box like the others.
        CurYear = year.isEmpty() ? 0 : StrToInt(year);
        // the task string comes first, so the settings file follows this call's product variant
        const TShowTask task = ParseShowTask(taskText);
        Pipes.TaskVariant = task.Variant;
        StartEntry(user, password, database);

        DispatchShow(task, wait);

        // Reached when the task ends without an exception, so a failed call leaves the stored
        // settings untouched.
        WritePipesSettings();
        FreeDM();
        FreeSiblingLibraries();
    } catch (...) {
        // The wait window goes before the message box opens, so that it does not stay on screen
        // behind the error.
        FreeWaitForm(wait);
        FreeSiblingLibraries();
        ShowEntryError(QStringLiteral("Трубопроводы... "));
    }
    return 1;
}

QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& kind,
                  std::int32_t flag1, std::int32_t flag2, const QString& params, const QString& current)
{
    QString output;
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        // Enterprise and region from an earlier call are kept, and params fills them when they are
        // empty. The year is taken from params each time.
        if (CurKODP.isEmpty())
            CurKODP = ExtractDelimitedItem(params, QStringLiteral(";"), 1);
        if (CurRegion.isEmpty())
            CurRegion = ExtractDelimitedItem(params, QStringLiteral(";"), 2);
        CurKODP = StripQuotes(CurKODP);
        CurRegion = StripQuotes(CurRegion);
        CurYear = ParseShowKlParams(params).Year;
        StartEntry(user, password, database);

        TWindowCall call;
        call.WaitForm = wait;
        call.RecordId = current;
        call.Condition = params;
        call.Flag1 = flag1;
        call.Flag2 = flag2;
        output = DispatchShowKl(kind, call);

        FreeWaitForm(wait);
        // The picker can be called while the register is open, and the register still needs the
        // data module then.
        if (!Pipes.RegisterOpen)
            FreeDM();
        FreeSiblingLibraries();
    } catch (...) {
        // Clears the answer so that an error cannot return a choice to the host.
        output.clear();
        FreeWaitForm(wait);
        FreeSiblingLibraries();
        ShowEntryError(QStringLiteral("Прогнозирование..."));
    }
    return output.left(255);
}

// Stores the arguments for later calls but does not create the data module. An empty year leaves
// CurYear as it was, while one that is not a number sets it to 0.
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task)
{
    CurRegion = region;
    CurKODP = kodp;
    DBName = database;
    DBUser = user;
    DBPassword = password;
    if (!year.isEmpty())
        CurYear = StrToIntDef(year, 0);
    SetModuleFolder();
    // The added separator ends the last item too, so a variant at the end of the string is
    // delimited like the others. The variant is set before the settings are read, in the same
    // order as in RunShow.
    Pipes.TaskVariant = StrToIntDef(ExtractDelimitedItem(task + QLatin1Char(';'), QStringLiteral(";"), 2), 0);
    ReadPipesSettings();
    if (Pipes.TaskVariant == 2)
        return QString();
    return kodp.isEmpty() ? QStringLiteral("1000") : QStringLiteral("1000\r\n1025");
}

QString RunGetTaskYear()
{
    try {
        CreateDM();
    } catch (...) {
        // the year does not need the database
    }
    // This also runs after a failed CreateDM, so FreeDM has to cope with a data module that was
    // not made.
    if (!Pipes.RegisterOpen)
        FreeDM();
    return QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n");
}

}   // namespace pipes
