#include "modules/air/ui/AirShow.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/MethodLibrary.h"
#include "modules/air/ui/AirModuleData.h"
#include "modules/air/ui/F2tpForm.h"
#include "modules/air/ui/ImpXMLForm.h"
#include "modules/air/ui/ModuleCalls.h"
#include "modules/air/ui/TaskDispatch.h"
#include "modules/air/ui/TestForm.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"

#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>

std::function<bool()> ValidateF2tpAirForExport = CheckF2tpAirForExport;
std::function<void(const QString& folder)> ShowReferenceImport = ShowClassifierImport;

namespace {

constexpr int BringToFrontTask = 0;
constexpr int CloseTask = 99999;
constexpr int TestWindowTask = 3949;

bool IsModuleTask(int task)
{
    return task == 2800 || task == 2801;
}

// One use of the data module for the work; the use ends however the work ends.
template <typename Work>
auto WithModuleData(const QString& user, const QString& password, const QString& database, Work work)
{
    SetConnection(user, password, database);
    auto release = qScopeGuard(CloseModuleData);
    return work();
}

void CloseCurrentTaskWindow()
{
    if (!CurrentTaskWindow)
        return;
    for (QWidget* child : CurrentTaskWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            child->close();
    CurrentTaskWindow->raise();
    CurrentTaskWindow->close();
}

int RunTask(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task, int number)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет чтение данных..."));
    auto freeMessage = qScopeGuard(FreeMessageWindow);
    TakeShowArguments(kodp, year, region, task);
    if (number == TestWindowTask) {
        OpenTestWindow(kodp, region, ShowYear);
        return 0;
    }
    if (IsJavaTask(number)) {
        ShowJavaTaskForm(kodp, region, ShowYear, task);
        return 0;
    }
    if (IsModuleTask(number)) {
        CallModuleShow(QStringLiteral("heldra.dll"), task);
        return 0;
    }
    return WithModuleData(user, password, database, [&] {
        SetTaskPeriod(number);
        TaskText = task;
        TaskNumber = number;
        return DispatchTask(number / 10);
    });
}

}   // namespace

int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task)
{
    InstallAirModuleData();
    SetModuleFolder();
    const int number = TaskItemNumber(task, 1);
    if (number == BringToFrontTask) {
        if (CurrentTaskWindow) {
            CurrentTaskWindow->raise();
            CurrentTaskWindow->activateWindow();
        }
        return 0;
    }
    if (number == CloseTask) {
        CloseCurrentTaskWindow();
        return 0;
    }
    try {
        return RunTask(user, password, database, kodp, year, region, task, number);
    } catch (const Exception&) {
        ShowError(DatabaseErrorText(std::current_exception(), AirNotUniqueText));
        return 1;
    }
}

QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database,
                          const QString& kodp, const QString& year, const QString& region, const QString& task)
{
    SetCurrentRegion(region);
    CurKODP = kodp;
    DBUser = user;
    DBPassword = password;
    DBName = database;
    if (!year.isEmpty())
        ShowYear = year.toInt();
    return TaskNumberList(TaskItemNumber(task, 2));
}

bool RunGetTaskYear(const QString& kodp, const QString& region, int task, QString& years)
{
    if (DBName.isEmpty())
        return false;
    years.clear();
    if (task != 3000 && task > 0)
        return true;
    WithModuleData(DBUser, DBPassword, DBName, [&] {
        QString sql = QStringLiteral("select distinct year_ from b0302 where year_>0");
        QVariantList params;
        if (!kodp.isEmpty()) {
            sql += QStringLiteral(" and kodp=:KODP");
            params << kodp;
        }
        if (!region.isEmpty()) {
            sql += QStringLiteral(" and reg starting :REG");
            params << region;
        }
        sql += QStringLiteral(" order by 1");
        TIBSQL statement(&DM->MainDB, &DM->MainTR);
        statement.SetSQL(sql);
        for (int i = 0; i < params.size(); ++i)
            statement.Params(i).SetAsVariant(params[i]);
        statement.ExecQuery();
        int first = 0;
        int last = 0;
        for (; !statement.Eof(); statement.Next()) {
            last = statement.Fields(0).AsInteger();
            if (first == 0)
                first = last;
        }
        statement.Close();
        DM->MainTR.CommitRetaining();
        if (first == 0)
            first = last = QDate::currentDate().year();
        years = YearLines(first, last);
    });
    return true;
}

int RunExportData(const QString& user, const QString& password, const QString& database, const QString& task)
{
    if (TaskItem(task, 1).isEmpty() || TaskItem(task, 2).isEmpty() || TaskItemNumber(task, 1) != 35)
        return 0;
    if (CurKODP.isEmpty()) {
        QMessageBox::information(nullptr, QStringLiteral("Экспорт формы 2-тп (воздух)"),
                                 QStringLiteral("Выберите природопользователя"));
        return 1;
    }
    return WithModuleData(user, password, database,
                          [] { return !ValidateF2tpAirForExport || ValidateF2tpAirForExport() ? 0 : 1; });
}

bool RunImportData(const QString& user, const QString& password, const QString& database, const QString& task)
{
    const QString folder = TaskItem(task, 2);
    if (TaskItem(task, 1).isEmpty() || folder.isEmpty() || TaskItemNumber(task, 1) != 31)
        return true;
    if (CurKODP.isEmpty()) {
        QMessageBox::information(nullptr, QStringLiteral("Импорт справочника"),
                                 QStringLiteral("Выберите природопользователя"));
        return false;
    }
    WithModuleData(user, password, database, [&] {
        if (ShowReferenceImport)
            ShowReferenceImport(folder);
    });
    return false;
}

void ReleaseAirModule()
{
    while (ModuleDataUseCount > 0)
        CloseModuleData();
    ReleaseClassifierLibraries();
    FreeMethodLibrary();
}
