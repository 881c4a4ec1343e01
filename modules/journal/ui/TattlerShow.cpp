/*
 * Carries out the module's exported calls. RunShow parses the task, opens the call with OpenCall,
 * lets Dispatch show the window for the task number and ends with CloseCall; RunShowKl does the
 * same for the journal of one table. Both turn an error in that work into a message box, while
 * RunGetTaskNumbers and RunGetTaskYear return text and let errors reach the caller. The account,
 * year, region and nature user travel in globals, so they must be set before the code that reads
 * them.
 */
#include "modules/journal/ui/TattlerShow.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/TaskString.h"
#include "modules/journal/core/TattlerState.h"
#include "modules/journal/core/TerritoryLoaders.h"
#include "modules/journal/ui/GroroLoaderWnd.h"
#include "modules/journal/ui/JournalWnd.h"
#include "modules/journal/ui/KladrWindows.h"
#include "modules/journal/ui/LoadB0002Wnd.h"
#include "modules/journal/ui/PermitloadWnd.h"
#include "modules/journal/ui/RegManageWnd.h"
#include "modules/journal/ui/ScheduleLoaderWindows.h"
#include "modules/journal/ui/SiblingLibraries.h"
#include "modules/journal/ui/TattlerModuleData.h"
#include "modules/journal/ui/TerritoryLoaderWindows.h"
#include "modules/journal/ui/WorkbookLoaderWindows.h"
#include "modules/journal/ui/ZLoaderWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/WaitWindow.h"

#include "platform/files/UserName.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QDate>
#include <QMessageBox>
#include <QSysInfo>

namespace tattler {

namespace {

void ShowShellError(const QString& caption)
{
    // Must run inside a catch block, since the text comes from the exception being handled.
    QMessageBox box(QMessageBox::Critical, caption, QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()),
                    QMessageBox::Ok);
    box.exec();
}

// The module folder, the libraries, the account and the data module of one export.
void OpenCall(const QString& user, const QString& password, const QString& database)
{
    InstallTattlerModuleData();
    SetModuleFolder();
    BindSiblingLibraries();
    DBName = database;
    DBUser = user;
    DBPassword = password;
    // Comes last, after the account globals are in place and the hooks, folder and libraries are
    // set up.
    CreateDM();
}

void CloseCall()
{
    // The reverse of OpenCall: the data module goes before the libraries.
    FreeDM();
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

void Dispatch(int task, QPointer<QWidget>& wait)
{
    // 6001 and 6002 open the same journal with no condition, and an unknown number opens nothing.
    switch (task) {
    case 6001:
    case 6002: ShowJournalWindow(wait, QString()); break;
    case 6003: ShowImpKladrWindow(wait); break;
    case 6004: ShowLoadOkatoWindow(wait); break;
    case 6005: ShowLoadB0002Window(wait); break;
    case 6006: ShowXmlKladrWindow(wait); break;
    case 6007: ShowRegManageWindow(wait); break;
    case 6015: ShowOktmoLoaderWindow(wait); break;
    case 6016: ShowGroroLoaderWindow(wait); break;
    case 6017: ShowFkkoLoaderWindow(wait); break;
    case 6018: ShowAirSourcesLoader(wait); break;
    case 6019: ShowNatureUserLoader(wait); break;
    case 6020: ShowControlScheduleLoader(wait); break;
    case 6021: ShowPdvPlanLoader(wait); break;
    case 6022: ShowCommodityLoaderWindow(wait, TCommodityClassifier::Okpd2); break;
    case 6023: ShowTnvedLoaderWindow(wait, TTnvedKind::Sections); break;
    case 6024: ShowCommodityLoaderWindow(wait, TCommodityClassifier::GoodsList); break;
    case 6025: ShowCommodityLoaderWindow(wait, TCommodityClassifier::CollectionRates); break;
    case 6026: ShowCommodityLoaderWindow(wait, TCommodityClassifier::Ok0132014); break;
    case 6027: ShowRecodingLoaderWindow(wait); break;
    default: break;
    }
    FreeWaitForm(wait);
}

}   // namespace

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& taskText)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        Tattler.MainKodp.clear();
        CurKODP = kodp;
        CurRegion = region;
        // A blank year becomes 0, while " 2023 " is trimmed to 2023; text that is not a number
        // throws and ends in the catch below.
        CurYear = year.trimmed().isEmpty() ? 0 : StrToInt(year.trimmed());
        Tattler.WinUser = JournalName(SystemUserName());
        Tattler.Computer = JournalName(QSysInfo::machineHostName());
        const TTattlerTask task = ParseTattlerTask(taskText);
        Tattler.TaskNumber = task.Number;
        Tattler.AppType = task.AppType;
        OpenCall(user, password, database);
        Dispatch(task.Number, wait);
        CloseCall();
    } catch (...) {
        // The wait window goes first so it doesn't stand beside the error box, and the cleanup
        // runs even if OpenCall stopped halfway. The box still shows the original error, since one
        // caught inside CloseCallQuietly is finished by then.
        FreeWaitForm(wait);
        CloseCallQuietly();
        ShowShellError(QStringLiteral("Журнал событий "));
    }
    // 1 is returned after an error as well; the user has already seen the box.
    return 1;
}

void RunShowKl(const QString& user, const QString& password, const QString& database, const QString& table,
               const QString& condition)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        if (!Tattler.ParamList)
            Tattler.ParamList.emplace();
        CurRegion = GetParamValue(QStringLiteral("REG"));
        CurYear = StrToIntDef(GetParamValue(QStringLiteral("YEAR_")).trimmed(), QDate::currentDate().year());
        OpenCall(user, password, database);
        // The name is compared in upper case, so "rizozur_uvure" matches too; another table opens
        // no window.
        if (table.toUpper() == QLatin1String("RIZOZUR_UVURE"))
            ShowJournalWindow(wait, condition);
        FreeWaitForm(wait);
        CloseCall();
    } catch (...) {
        FreeWaitForm(wait);
        CloseCallQuietly();
        // Cleared on both ways out, so one call's parameters don't reach the next.
        Tattler.ParamList.reset();
        ShowShellError(QStringLiteral("Журнал регистрации "));
        return;
    }
    Tattler.ParamList.reset();
}

QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task)
{
    CurRegion = region;
    CurKODP = kodp;
    DBName = database;
    DBUser = user;
    DBPassword = password;
    // A blank or non-numeric year leaves CurYear as it was.
    if (!year.trimmed().isEmpty())
        CurYear = StrToIntDef(year.trimmed(), CurYear);
    SetModuleFolder();
    Tattler.AppType = StrToInt(ExtractDelimitedItem(task + QLatin1Char(';'), QStringLiteral(";"), 2).trimmed());
    return TattlerTaskNumbers(Tattler.AppType);
}

QString RunGetTaskYear()
{
    // Sets no account, so DBName, DBUser and DBPassword stand as an earlier call left them.
    InstallTattlerModuleData();
    QString years;
    CreateDM();
    try {
        // Years 2022 and 2023 come out as "2022\r\n2023\r\n", in the order the query gives them;
        // null years are skipped. With no years at all the answer is the current year.
        for (const QVariantList& row :
             DM->GetRows(QStringLiteral("select distinct extract(YEAR from PDATE) YEAR_ from RIZOZUR_UVURE")))
            if (!row.value(0).isNull())
                years += row.value(0).toString() + QStringLiteral("\r\n");
    } catch (...) {
        FreeDM();
        throw;
    }
    FreeDM();
    return years.isEmpty() ? QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n") : years;
}

}   // namespace tattler
