#pragma once
// The land-use module's entries behind its exports: Show with its task dispatch, the module's wait
// window, the navigator settings a task's window takes, and the report engine's data sets and
// variables of the module's templates.

#include "shared/forms/OpenerTable.h"

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class TVestraForm;

namespace landuse {

class TRFormObj;

inline const QString ModuleCaption = QStringLiteral("Землепользование");

// The module's windows and prints by opener name; each window's unit registers its own. An opener
// is given the task number, the caption, the main window's first page and the task's extra text.
TOpenerTable& Openers();

struct TShowCall
{
    QString User, Password, Database, Kodp, Year, Region, Task;
};

// One task (nothing without a ';' in the task string): under the wait window the data module is
// taken (created and connected on first use), the context set and the task dispatched; the data
// module's use is given back also when the task fails. A task number that is no number raises
// EConvertError before anything opens.
void RunShow(const TShowCall& call);
// What a failed Show leaves: its message shown, the wait window closed.
void ReportFailedShow();

// "Подождите, идет чтение данных..." with the hourglass; an open wait window is closed first.
void ShowWaitWindow();
void HideWaitWindow();

// The navigator settings of the task Show runs now, on the window's navigator; its OnBeforeShow
// closes the wait window.
void ApplyTaskNavigator(TRFormObj& navigator);
// The navigator's enterprise, region and year (the module's context without a navigator) become
// the module's context.
void TakeNavigatorChoice(const TRFormObj* navigator, QString& kodp, QString& reg, int& year);
// The window docks into the navigator's panel as it shows (the wait window closing) and follows the
// panel's size; each enterprise or region chosen runs OpenBase, its errors shown over the window.
void DockWindowInNavigator(TVestraForm* window, TRFormObj& navigator, const std::function<void()>& openBase);

// Docks the window (DockWindowInNavigator), gives the navigator the window's "Сервис" menu and its
// has-data answer, and runs it until it closes.
void RunDockedNavigator(TVestraForm* window, TRFormObj& navigator, QMenu* menu, const std::function<void()>& openBase,
                        const std::function<void(const QString& region, const QString& factory, bool& has)>& hasData);
// "все" (All): the navigator's mark table is remembered (once) and cleared; the marked choice puts
// a remembered one back.
void ChooseMarkedOnly(TRFormObj& navigator, QString& saved, bool all);

// The engine's data set of a template's query on the module's connection: YEAR_, KODP and REG of
// the context, any other parameter from the report variable of its name; an empty or failing query
// registers none.
void SupplyReportDataSet(const char* queryText, std::int32_t linkId, std::int32_t crossTable);
// "_Предприятие" and "KODP" the enterprise, "_Год" and "YEAR_" the year, "REG" the region (empty
// for "0"), then the lines of Variables.
void SetReportVariables(const QStringList* variables = nullptr);

}   // namespace landuse
