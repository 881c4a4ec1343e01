#pragma once
// What the windows of the table-driven modules share: the module's wait window, the classifier
// picks through catlib, starting another module library's task and the print pattern of the
// indicator tables.

#include "modules/tables/core/ReportRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QAction;
class QToolBar;
class TDataSet;
class TKVGrid;
class TRFormObj;
class TVestraForm;
class QWidget;

namespace tables {

// "Подождите, идет чтение данных..." (a wait window still shown goes first); HideWaitWindow frees it.
void ShowWaitWindow();
void HideWaitWindow();

// A toolbar command of the window, shown as text, with its object name and hint.
QAction* AddToolAction(QWidget* owner, QToolBar* bar, const QString& text, const char* name, const QString& hint = {});

// Docks the window into the navigator's panel and gives the panel room where a splitter above it
// left it none (the navigator's enterprise list may take the whole width).
void DockIntoNavigator(TVestraForm* window, QWidget* panel);

// Runs the navigator with the window docked in its panel; OpenBase opens the navigator's choice.
// Returns when the navigator closes.
void RunDockedInNavigator(TVestraForm* window, TRFormObj* navigator, const std::function<void()>& openBase);

// Asks "Вы уверены в удалении данной записи?" ("Запрос на удаление", OK and Cancel) for the current
// row of a non-empty data set and on OK runs BeforeDelete, deletes the row and commits retaining; a
// pending insert is cancelled instead. True when a row was deleted.
bool ConfirmAndDeleteRecord(TDataSet* rows, QWidget* parent, const std::function<void()>& beforeDelete = {});

// Widens the column to the grid's client width less Margin and less the width (plus 1) of every
// other visible column, not below Minimum.
void FitGridColumnToWidth(TKVGrid* grid, int column, int minimum, int margin);

// The code the user picks in the catlib classifier, starting at Current; empty when nothing was
// picked or catlib is not loaded. WithRegion passes the region to catlib first (sludge).
QString SelectFromClassifier(const QString& classifier, const QString& filter, const QString& current,
                             bool flagA, bool flagB, bool withRegion);

// The code the user picks in another library's ShowKl (a bare name from the module folder), the
// library told the module's enterprise and region first; empty when nothing was picked or the
// library does not load, empty after "Ошибка в DLL" when it has no ShowKl.
QString SelectFromModule(const QString& library, const QString& table, const QString& filter, const QString& current,
                         bool flagA, bool flagB);

// Loads the library (a bare name from the module folder), gives it the application window and calls
// its Show with the connection, enterprise, year, region and "task;variant;0|1"; a library without
// Show gives "Ошибка в DLL". Nothing happens when it does not load.
void StartModuleTask(const QString& library, int task);

// A printed indicator table: fields P1... (the sizes given: 2000 for names and units, else 20) filled
// from the rows, the variables, the template of the templates folder. Any failure releases the
// report form and is shown under "Сообщение" with the table code, the section and the template's path.
struct TIndicatorPrint
{
    QString TableCode;
    QStringList Variables;     // Name=Value
    QList<int> FieldSizes;
    QString TemplateName;
    std::function<TReportRows()> Rows;
    // A second data set (2) with its own fields P1..., when sizes are given.
    QList<int> TotalsFieldSizes;
    std::function<TReportRows()> Totals;
};
void PrintIndicatorTable(const TIndicatorPrint& print);

}   // namespace tables
