#include "modules/climate/ui/ClimateShow.h"

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/DM.h"
#include "modules/climate/core/ModuleIni.h"
#include "modules/climate/core/TaskString.h"
#include "modules/climate/ui/ClimateModuleData.h"
#include "modules/climate/ui/ClimateOpeners.h"
#include "modules/climate/ui/ClimatePrint.h"
#include "modules/climate/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/WaitWindow.h"

#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QDate>
#include <QMessageBox>

namespace climate {

namespace {

const QString ErrorCaption = QStringLiteral("Блок Климат ");

void ShowError()
{
    QMessageBox box(QMessageBox::Critical, ErrorCaption, QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()),
                    QMessageBox::Ok);
    box.exec();
}

void RefuseWithoutEnterprise(QPointer<QWidget>& wait)
{
    FreeWaitForm(wait);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), QStringLiteral("Выберите природопользователя"),
                    QMessageBox::Ok);
    box.exec();
}

bool EnterprisePresent()
{
    return !CurKODP.isEmpty() && !CurRegion.isEmpty();
}

// The template a print task prints; empty for a task that prints nothing.
QString PrintTemplate(int task)
{
    int number = 0;
    if (task >= 5001 && task <= 5009)
        number = task - 4991 + 300;
    else if (task == 5010 || task == 5011)
        number = task - 5010 + 321;
    else if (task >= 5012 && task <= 5014)
        number = task - 5012 + 331;
    else if (task == 5015)
        number = 341;
    else if (task == 5016)
        number = 351;
    return number == 0 ? QString() : QStringLiteral("Климат_%1.dbr").arg(number);
}

// The steps every entry of Show and ShowKl takes before it opens a window.
void StartEntry(const QString& user, const QString& password, const QString& database)
{
    InstallClimateModuleData();
    SetModuleFolder();
    ReadModuleSettings();
    BindSiblingLibraries();
    DBName = database;
    DBUser = user;
    DBPassword = password;
    CreateDM();
}

void EndEntry()
{
    FreeDM();
    FreeSiblingLibraries();
}

int Dispatch(const TClimateTask& task, QPointer<QWidget>& wait)
{
    const QString printed = PrintTemplate(task.Number);
    switch (task.Number) {
    case 2001:
    case 2002:
        if (!EnterprisePresent()) {
            RefuseWithoutEnterprise(wait);
            return 1;
        }
        FreeWaitForm(wait);
        if (task.Number == 2001)
            ClimateOpeners().Run(MainWindowOpener, {task.SectionCmd});
        else
            ClimateOpeners().Run(JournalOpener, {task.Param.startsWith(QLatin1Char('#')) ? task.Param : QString()});
        return 1;
    case 2003: {
        FreeWaitForm(wait);
        if (!EnterprisePresent())
            return 1;
        bool number = false;
        const int result = ClimateOpeners().Run(BatchProcessingOpener, {task.Param}).toInt(&number);
        return number ? result : 1;
    }
    default:
        if (printed.isEmpty()) {
            FreeWaitForm(wait);
            return 1;
        }
        if (!EnterprisePresent()) {
            RefuseWithoutEnterprise(wait);
            return 1;
        }
        FreeWaitForm(wait);
        ShowEngineReport(printed);
        return 1;
    }
}

}   // namespace

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& taskText)
{
    int result = 1;
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        Climate.MainKodp.clear();
        CurKODP = kodp;
        CurRegion = region;
        const TClimateTask task = ParseClimateTask(taskText, year);
        CurYear = task.Year;
        if (task.Year != 0)
            SetYearPeriod(task.Year);
        Climate.PickerReadOnly = false;
        Climate.Task = task.Number;
        Climate.Variant = task.Variant;
        StartEntry(user, password, database);

        result = Dispatch(task, wait);

        WriteProcessingParamsHint();
        EndEntry();
    } catch (...) {
        FreeWaitForm(wait);
        try {
            EndEntry();
        } catch (...) {
            // the error shown below is the one that counts
        }
        ShowError();
    }
    return result;
}

QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& table,
                  bool readOnly, bool keepSize, const QString& params, const QString& current)
{
    QString chosen;
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    try {
        CurKODP = ExtractDelimitedItem(params, QStringLiteral(";"), 1);
        CurRegion = ExtractDelimitedItem(params, QStringLiteral(";"), 2);
        const QString year = ExtractDelimitedItem(params, QStringLiteral(";"), 3).trimmed();
        CurYear = year.isEmpty() ? 0 : StrToInt(year);
        if (CurYear != 0)
            SetYearPeriod(CurYear);
        const QString day = ExtractDelimitedItem(params, QStringLiteral(";"), 4).trimmed();
        StartEntry(user, password, database);

        if (table.trimmed().toUpper() == QLatin1String("CLIMATE_TMONITOR")) {
            if (EnterprisePresent()) {
                FreeWaitForm(wait);
                chosen = ClimateOpeners().Run(JournalPickerOpener, {readOnly, keepSize, day, current}).toString();
            } else {
                RefuseWithoutEnterprise(wait);
            }
        }
        FreeWaitForm(wait);
        EndEntry();
    } catch (...) {
        chosen.clear();
        FreeWaitForm(wait);
        try {
            EndEntry();
        } catch (...) {
            // the error shown below is the one that counts
        }
        ShowError();
    }
    return chosen.left(255);
}

QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task)
{
    CurRegion = region;
    CurKODP = kodp;
    DBName = database;
    DBUser = user;
    DBPassword = password;
    if (!year.trimmed().isEmpty())
        CurYear = StrToIntDef(year.trimmed(), CurYear);
    SetModuleFolder();
    Climate.Variant = StrToIntDef(ExtractDelimitedItem(task + QLatin1Char(';'), QStringLiteral(";"), 2).trimmed(), 0);
    ReadModuleSettings();
    return ClimateTaskNumbers(task, kodp);
}

QString RunGetTaskYear(const QString& region, int task)
{
    QString years;
    try {
        InstallClimateModuleData();
        CreateDM();
        if (task == 2001)
            for (const QVariantList& row :
                 DM->GetRows(QStringLiteral("select distinct extract(year from PDATE) from CLIMATE_TMONITOR "
                                            "where REG starting with ? and PDATE is not null order by 1"),
                             {region}))
                years += row.value(0).toString() + QStringLiteral("\r\n");
    } catch (...) {
        // without the database the current year stands
    }
    try {
        FreeDM();
    } catch (...) {
        // a connection that is gone already needs no closing
    }
    return years.isEmpty() ? QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n") : years;
}

}   // namespace climate
