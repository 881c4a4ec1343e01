/*
 * Carries out the module's calls from outside: arguments go into module-wide variables, settings
 * are read, and where data is needed the libraries and data modules are opened for that call and
 * released at its end. RunShow and RunShowKl open windows and report errors in a box, while
 * RunExportData and RunImportData clean up and rethrow. Because the state is shared, each call
 * overwrites what the previous one left.
 */
#include "modules/docflow/ui/PaperflowShow.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/ModuleIni.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/core/TaskString.h"
#include "modules/docflow/core/Tasks.h"
#include "modules/docflow/ui/DocsByModeWnd.h"
#include "modules/docflow/ui/DocsWnd.h"
#include "modules/docflow/ui/ExpImpWnd.h"
#include "modules/docflow/ui/MainDockWnd.h"
#include "modules/docflow/ui/PaperflowModuleData.h"
#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/WaitWindow.h"

#include "platform/files/UserName.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QMessageBox>
#include <QSysInfo>

namespace paperflow {

namespace {

const QString Separator = QStringLiteral(";");
const QString ErrorCaption = QStringLiteral("Администрирование документооборота ");

// Works only inside a catch block, since std::current_exception is null elsewhere. Calling
// CloseCallQuietly first does no harm: once its inner catch ends, the original exception is
// current again.
void ShowError()
{
    QMessageBox box(QMessageBox::Critical, ErrorCaption,
                    QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()), QMessageBox::Ok);
    box.exec();
}

void ShowNoEnterprise()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ошибка"),
                    QStringLiteral("Выберите природопользователя и субъект РФ"), QMessageBox::Ok);
    box.exec();
}

void ReadProcessNames()
{
    Paperflow.WinUser = JournalName(SystemUserName());
    Paperflow.Computer = JournalName(QSysInfo::machineHostName());
}

void StoreAccount(const QString& user, const QString& password, const QString& database)
{
    DBName = database;
    DBUser = user;
    DBPassword = password;
}

// The module folder and both settings files.
void ReadSettings()
{
    SetModuleFolder();
    ReadModuleSettings();
}

// Libraries and data modules of one export.
void OpenCall(const QString& user, const QString& password, const QString& database)
{
    InstallPaperflowModuleData();
    BindSiblingLibraries();
    StoreAccount(user, password, database);
    CreateDataModules();
}

void CloseCall()
{
    // Released in the reverse order of OpenCall, with the data modules going before the libraries.
    FreeDataModules();
    FreeSiblingLibraries();
}

// Frees what a failed call made; the error that ended it is the one the caller sees.
void CloseCallQuietly()
{
    try {
        CloseCall();
    } catch (...) {
    }
}

// The window of enterprises (view 0) or of documents by kind (view 1) until the user leaves one
// without switching.
void RunViewLoop(QPointer<QWidget>& wait, int section)
{
    // Each window returns the view wanted next, and its own number means leave. From view 0 a
    // result of 1 stores 1 in ViewMode and opens the documents by kind; a result of 0 ends the
    // loop. A switch needs a new wait window because the earlier one was freed when the last view
    // opened.
    while (true) {
        const int next = Paperflow.ViewMode == 1 ? ShowDocsByMode(wait, section) : ShowEnterpriseMainWindow(wait, section, 2);
        if (next == Paperflow.ViewMode)
            return;
        Paperflow.ViewMode = next;
        wait = BuildWaitWindow(SearchingDataText);
    }
}

void RunTask(QPointer<QWidget>& wait, int task)
{
    const std::optional<int> section = TaskSection(task);
    // A task number without a section opens nothing.
    if (!section)
        return;
    if (TaskNeedsEnterprise(task) && (CurKODP.isEmpty() || CurRegion.isEmpty())) {
        FreeWaitForm(wait);
        ShowNoEnterprise();
        return;
    }
    // An enterprise without subdivisions leaves nothing to choose in a tree, so its card opens
    // directly. Testing CurKODP first avoids counting children for an empty code.
    if (TaskOpensCardForSingleEnterprise(task) && !CurKODP.isEmpty() && DM->CountChildFactories(CurKODP) == 0)
        ShowDocumentCard(wait, *section);
    else
        RunViewLoop(wait, *section);
}

void JournalTemplateExchange(const QString& note, int task)
{
    DM->WriteJournalRecord(note, QString::number(task), QString(), QString(), 5);
}

}   // namespace

// Returns 1 in each case: after the window closes, when no documents database is configured, and
// after an error has been shown.
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& taskText)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        Paperflow.MainKodp.clear();
        CurKODP = kodp;
        CurRegion = region;
        // A blank year is passed on as 0, leaving the choice of year to YearOrCurrent.
        CurYear = YearOrCurrent(year.trimmed().isEmpty() ? 0 : StrToInt(year.trimmed()));
        ReadSettings();
        // Nothing has been opened yet, so leaving here needs no CloseCall.
        if (Paperflow.DocsDatabasePath.isEmpty()) {
            FreeWaitForm(wait);
            return 1;
        }
        ReadProcessNames();
        const TPaperflowTask task = ParsePaperflowTask(taskText);
        Paperflow.TaskNumber = task.Number;
        Paperflow.AppType = task.AppType;
        Paperflow.ReadOnly = task.ReadOnly;
        OpenCall(user, password, database);
        RunTask(wait, task.Number);
        FreeWaitForm(wait);
        CloseCall();
        WritePaperflowIni();
    } catch (...) {
        FreeWaitForm(wait);
        CloseCallQuietly();
        ShowError();
    }
    return 1;
}

// params holds region, enterprise and section separated by semicolons: "45;12345678;3" sets
// CurRegion to "45", CurKODP to "12345678" and the section to 3. A section that is not a number
// becomes 0. An unknown table name, a missing enterprise or an error gives an empty result.
QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& table,
                  const QString& params, const QString& current)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    QString chosen;
    try {
        Paperflow.MainKodp.clear();
        CurRegion = ExtractDelimitedItem(params, Separator, 1);
        CurKODP = ExtractDelimitedItem(params, Separator, 2);
        CurYear = QDate::currentDate().year();
        Paperflow.AppType = 1;
        ReadProcessNames();
        ReadSettings();
        if (Paperflow.DocsDatabasePath.isEmpty()) {
            FreeWaitForm(wait);
            return chosen;
        }
        OpenCall(user, password, database);
        const QString name = table.toUpper();
        const int section = StrToIntDef(ExtractDelimitedItem(params, Separator, 3).trimmed(), 0);
        if ((name == QStringLiteral("DOCS_MAIN") || name == QStringLiteral("DOCS_MAIN_BY_KIND")) && CurKODP.isEmpty()) {
            FreeWaitForm(wait);
            ShowNoEnterprise();
        } else if (name == QStringLiteral("DOCS_MAIN")) {
            chosen = PickDocumentCase(wait, section, current);
        } else if (name == QStringLiteral("DOCS_MAIN_BY_KIND")) {
            chosen = PickDocByMode(wait, section, current);
        }
        FreeWaitForm(wait);
        WritePaperflowIni();
        CloseCall();
    } catch (...) {
        FreeWaitForm(wait);
        CloseCallQuietly();
        ShowError();
    }
    // The caller gets at most 255 characters; a longer choice is cut.
    return chosen.left(255);
}

// Opens no data modules: it stores the context, reads the settings and returns a fixed list of
// numbers, one per line.
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task)
{
    CurRegion = region;
    CurKODP = kodp;
    StoreAccount(user, password, database);
    // A blank year leaves CurYear as it was, unlike in RunShow.
    if (!year.trimmed().isEmpty())
        CurYear = YearOrCurrent(StrToInt(year.trimmed()));
    Paperflow.AppType = StrToInt(ExtractDelimitedItem(task + Separator, Separator, 2).trimmed());
    ReadSettings();
    return QStringLiteral("2001\r\n2002\r\n2003\r\n2004");
}

QString RunGetTaskYear()
{
    InstallPaperflowModuleData();
    CreateDataModules();
    FreeDataModules();
    return QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n");
}

int RunExportData(const QString& user, const QString& password, const QString& database, const QString& kodp,
                  const QString& year, const QString& region, const QString& taskText)
{
    CurKODP = kodp;
    CurRegion = region;
    // Text that is not a number gives year 0 here, not an error or the current year.
    CurYear = StrToIntDef(year.trimmed(), 0);
    ReadSettings();
    OpenCall(user, password, database);
    const int task = ClosedTaskNumber(taskText);
    int result = 0;
    try {
        // Other task numbers exchange nothing and return 0, yet they are journalled too.
        if (task == TemplateExchangeTask)
            result = RunTemplateExchange(0, QString());
        // The journal is written through DM, so this has to come before FreeDataModules.
        JournalTemplateExchange(QStringLiteral("Выгрузка шаблонов документов"), task);
    } catch (...) {
        // Cleanup swallows its own errors, so the bare throw passes the original one to the
        // caller.
        CloseCallQuietly();
        throw;
    }
    FreeDataModules();
    CloseClassifiers();
    FreeSiblingLibraries();
    return result;
}

// The result tells two outcomes apart: no value after a template import, and an empty string for
// any other task.
std::optional<QString> RunImportData(const QString& user, const QString& password, const QString& database,
                                     const QString& kodp, const QString& year, const QString& region,
                                     const QString& taskText)
{
    CurKODP = kodp;
    CurRegion = region;
    CurYear = StrToIntDef(year.trimmed(), 0);
    ReadSettings();
    OpenCall(user, password, database);
    std::optional<QString> result = QString();
    try {
        const int task = StrToInt(ExtractDelimitedItem(taskText, Separator, 1).trimmed());
        if (task == TemplateExchangeTask) {
            // The added separator guarantees a second item: a text with only the task number then
            // yields an empty one.
            RunTemplateExchange(1, ExtractDelimitedItem(taskText + Separator, Separator, 2));
            result.reset();
        }
        JournalTemplateExchange(QStringLiteral("Загрузка шаблонов документов"), task);
    } catch (...) {
        CloseCallQuietly();
        throw;
    }
    FreeDataModules();
    CloseClassifiers();
    FreeSiblingLibraries();
    return result;
}

}   // namespace paperflow
