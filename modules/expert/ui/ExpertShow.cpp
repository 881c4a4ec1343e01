#include "modules/expert/ui/ExpertShow.h"

#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/core/TaskString.h"
#include "modules/expert/ui/ExpertModuleData.h"
#include "modules/expert/ui/ExpertPrint.h"
#include "modules/expert/ui/MainForm.h"
#include "modules/expert/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/WaitWindow.h"

#include "platform/files/UserName.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QMessageBox>
#include <QSysInfo>

namespace expert {

namespace {

void ShowError()
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("ГЭЭ "),
                    QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()), QMessageBox::Ok);
    box.exec();
}

void PrintPeriodReport(QPointer<QWidget>& wait)
{
    Expert.PeriodStart = QDate(CurYear, 1, 1);
    Expert.PeriodEnd = QDate(CurYear, 12, 31);
    FreeWaitForm(wait);
    TDateTime first = DateFromQt(Expert.PeriodStart);
    TDateTime last = DateFromQt(Expert.PeriodEnd);
    if (SelectPeriodWithPresets(first, last) != 0)
        return;
    Expert.PeriodStart = DateToQt(first);
    Expert.PeriodEnd = DateToQt(last);
    CurYear = Expert.PeriodEnd.year();
    ShowEngineReport(QStringLiteral("Форма_УТЭ_ЭЭ.dbr"));
}

void EndShow()
{
    FreeDM();
    FreeSiblingLibraries();
}

}   // namespace

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& taskText)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        Expert.MainKodp.clear();
        CurKODP = kodp;
        CurRegion = region;
        CurYear = StrToInt(year.trimmed());   // an empty text is refused; 0, no year chosen, is the current one
        InstallExpertModuleData();
        SetModuleFolder();
        BindSiblingLibraries();
        DBName = database;
        DBUser = user;
        DBPassword = password;
        Expert.WinUser = JournalName(SystemUserName());
        Expert.Computer = JournalName(QSysInfo::machineHostName());
        const TExpertTask task = ParseExpertTask(taskText);
        Expert.Variant = task.Variant;
        CreateDM();
        if (task.Number == RegisterTask)
            ShowRegisterWindow(wait);
        else if (task.Number == PeriodReportTask)
            PrintPeriodReport(wait);
        FreeWaitForm(wait);
        EndShow();
        Expert.Params.clear();
    } catch (...) {
        FreeWaitForm(wait);
        try {
            EndShow();
        } catch (...) {
            // the error shown below is the one that counts
        }
        ShowError();
    }
    return 1;
}

QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task)
{
    DBUser = user;
    DBPassword = password;
    DBName = database;
    CurKODP = kodp;
    CurRegion = region;
    if (!year.trimmed().isEmpty())
        CurYear = StrToIntDef(year.trimmed(), CurYear);
    SetModuleFolder();
    Expert.Variant = StrToIntDef(ExtractDelimitedItem(task + QLatin1Char(';'), QStringLiteral(";"), 2).trimmed(), 0);
    return QString::number(RegisterTask);
}

QString RunGetTaskYear()
{
    const bool own = DM == nullptr;
    try {
        InstallExpertModuleData();
        CreateDM();
    } catch (...) {
        // the answer does not depend on the database
    }
    if (own) {
        try {
            FreeDM();
        } catch (...) {
            // a connection that is gone already needs no closing
        }
    }
    return QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n");
}

}   // namespace expert
