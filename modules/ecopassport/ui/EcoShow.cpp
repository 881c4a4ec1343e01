/*
 * Turns a call with plain text arguments into one window of the passport. RunShow fills the shared
 * work context, connects the data module, registers the windows and passes the task number to
 * Dispatch, which opens a table window, a page or one of the two stand-alone windows. Table
 * windows come from the section window registry, pages from a table of named openers. The wait
 * window is taken down before a window or an error box appears, and settings, report library and
 * connection are closed when the call ends, by success or by exception.
 */
#include "modules/ecopassport/ui/EcoShow.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"
#include "modules/ecopassport/ui/MainForm.h"
#include "modules/ecopassport/ui/SectionWindows.h"
#include "modules/ecopassport/ui/SubdivisionsWindow.h"
#include "modules/ecopassport/ui/TreeSetUpWnd.h"
#include "modules/ecopassport/ui/pages/DeveloperInfo.h"
#include "modules/ecopassport/ui/pages/TextSection.h"
#include "modules/ecopassport/ui/pages/TitlePage.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/OpenerTable.h"
#include "shared/report/ReportBinding.h"

#include "platform/host/Library.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSet>

namespace naturecard {

namespace {

// Dispatch sends the tasks listed here to ShowTableTask before it looks at its own switch, so a
// new table task has to be added here to be served.
const QSet<int> TableTasks{201,  202,  203,  204,  205,  301,  401,  402,  403,  404,  405,  406,  407,  408,  801,
                           5001, 5002, 5003, 5004, 5005, 5006, 6011, 6021, 6031, 6032, 6041, 6042, 6051};

// The passport's own pages (tasks 7000 to 7003) open through their units' openers.
TOpenerTable& PageOpeners()
{
    // Built on the first call and kept for the life of the module. The names registered here must
    // match those PageOpener returns.
    static TOpenerTable openers = [] {
        TOpenerTable table(ModuleCaption);
        table.Register(QStringLiteral("ShowTitlePage"), [](const QVariantList&) {
            ShowTitlePage();
            return QVariant();
        });
        table.Register(QStringLiteral("ShowDeveloperInfo"), [](const QVariantList&) {
            ShowDeveloperInfo();
            return QVariant();
        });
        table.Register(QStringLiteral("ShowTextSection"), [](const QVariantList& args) {
            ShowTextSection(args.value(0).toInt());
            return QVariant();
        });
        return table;
    }();
    return openers;
}

const char* PageOpener(int task)
{
    switch (task) {
    case 7000: return "ShowTitlePage";
    case 7001: return "ShowTextSection";
    case 7002: return "ShowDeveloperInfo";
    case 7003: return "ShowTextSection";
    default: return nullptr;
    }
}

// The base year: the lowest development year of the enterprise and its subdivisions, else the
// current year.
int FindBaseYear()
{
    // Subdivisions have codes that begin with the enterprise's code, so the prefix search covers
    // both. The comparison with "0" is between texts: an empty result or "0" gives CurYear, while
    // "2019" passes and is converted.
    const QString lowest = DM->GetSqlValue(QStringLiteral("select min(GRAZR) from B0002 where KOD starting with ?"), {CurKODP});
    return lowest > QLatin1String("0") ? StrToIntDef(lowest, CurYear) : CurYear;
}

// A table task's window, inside the subdivisions window where the enterprise has subdivisions.
void ShowTableTask(int task)
{
    const int command = TableTaskCommand(task);
    if (!HasSectionWindow(command)) {
        FreeMessageWindow();
        PageOpeners().Run(QStringLiteral("Table%1").arg(task));
        return;
    }
    // The second argument is false for task 301 alone.
    QWidget* window = WrapInSubdivisionsWindow(CreateSectionWindow(command), task != 301);
    FreeMessageWindow();
    ShowWindowModally(window);
}

int Dispatch(int task)
{
    if (TableTasks.contains(task)) {
        ShowTableTask(task);
        return 1;
    }
    switch (task) {
    case 910: ShowMainWindow(); return 1;
    case 7999: ShowContentsSetup(); return 1;
    case 7000: case 7001: case 7002: case 7003:
        FreeMessageWindow();
        // The argument matters to ShowTextSection, which gets 1 for task 7003 and 0 for 7001; the
        // other two openers ignore it.
        PageOpeners().Run(QString::fromLatin1(PageOpener(task)), {task == 7003 ? 1 : 0});
        return 1;
    default: return 0;
    }
}

}   // namespace

// The call inside is qualified with :: to reach the shared function of the same name outside this
// namespace.
int ShowDatabaseError(std::exception_ptr error)
{
    ::ShowDatabaseError(error, nullptr, QStringLiteral("Значение не уникально"));
    return 1;
}

void AttachDataModuleView()
{
    // Static because its address is handed to the shared forms, which go on using it after this
    // function returns. DM must exist by now, since the view points into it.
    static TModuleDM view;
    view.MainDB = &DM->MainDB;
    view.MainTR = &DM->MainTR;
    view.NoticePort = 0;
    SetModuleDM(&view);
}

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    bool reportLoaded = false;
    // May run twice in one call, from the guard and from the catch block. Clearing the flag keeps
    // the report library from being unloaded a second time.
    const auto endCall = [&reportLoaded] {
        if (reportLoaded)
            UnloadReportLibrary();
        reportLoaded = false;
        if (DM)
            DM->DisconnectDatabase();
    };
    try {
        CurKODP = kodp.trimmed();
        SetCurrentRegion(region.trimmed());
        SetYearPR(StrToInt(year));
        if (CurKODP.isEmpty()) {
            FreeMessageWindow();
            QMessageBox::warning(nullptr, QStringLiteral("Предупреждение..."),
                                 QStringLiteral("Необходимо выбрать природопользователя"));
            return 1;
        }
        const QString variant = GetDelimitedField(task, 2, QLatin1Char(';'));
        if (!variant.isEmpty() && variant.at(0).isDigit())
            ES.ProductVariant = variant.at(0).digitValue();
        SetModuleFolder();
        ReadModuleSettings();
        if (QFileInfo::exists(PlatformLibraryName(ProgramPath + QStringLiteral("repcore.dll"))))
            reportLoaded = LoadReportLibrary(ProgramPath) != nullptr;

        DBName = database;
        DBUser = user;
        DBPassword = password;
        // Items count from 1: "401;2;1" is task 401, variant 2, read-only. The added semicolon
        // closes the last item. Task and variant must be numbers or the call ends in the error
        // box, while a missing third item means not read-only.
        const QString items = task + QLatin1Char(';');
        const int taskNumber = StrToInt(ExtractDelimitedItem(items, QStringLiteral(";"), 1));
        ES.ProductVariant = StrToInt(ExtractDelimitedItem(items, QStringLiteral(";"), 2));
        AppType = ES.ProductVariant == 2 ? 2 : 1;
        ReadOnlyMode = StrToIntDef(ExtractDelimitedItem(items, QStringLiteral(";"), 3), 0) == 1;

        // Runs after the window closes, and also while an exception unwinds, before the catch
        // block. The inner try is needed because an exception leaving a destructor would end the
        // program.
        const auto end = qScopeGuard([&] {
            WriteModuleSettings();
            try {
                endCall();
            } catch (...) {
                // the connection is gone either way
            }
        });
        TDM& dm = EnsureDataModule();
        dm.ConnectDatabase();
        AttachDataModuleView();
        dm.LoadSpisokName();
        ES.BaseYear = FindBaseYear();
        // Must come before Dispatch, because ShowTableTask asks the registry whether the command
        // has a window.
        RegisterPassportWindows();
        const int result = Dispatch(taskNumber);
        FreeMessageWindow();
        return result;
    } catch (const std::exception&) {
        // The text is taken before the clean-up, which may raise an error of its own. The second
        // endCall serves failures that came before the guard existed, such as a task that is not a
        // number.
        const QString message = ExceptionMessage(std::current_exception());
        FreeMessageWindow();
        try {
            endCall();
        } catch (...) {
            // the box below tells what went wrong first
        }
        QMessageBox::critical(nullptr, ModuleCaption, QStringLiteral("Ошибка: ") + message);
        return 1;
    }
}

}   // namespace naturecard
