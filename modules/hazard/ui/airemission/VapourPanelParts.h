#pragma once
// What the panels of the vapour-emission methods build alike: an input row of the main row with an
// optional "..." button, a button with a menu of values, toolbar actions of the method, the grid's
// columns, and the calculators they open on the window's rows.

#include "modules/hazard/ui/airemission/AirEmissionWnd.h"
#include "modules/hazard/ui/airemission/ValueCalcDialog.h"

#include <functional>
#include <utility>
#include <vector>

class QMenu;

namespace heldra {

struct TInputRow
{
    QLabel* Label = nullptr;
    TKVDBEdit* Edit = nullptr;
    int Row = 0;
};
// A label and an edit of the main row's Field on the next row of the panel's grid.
TInputRow AddInputRow(TAirEmissionWnd& window, QWidget* panel, const char* field);
// A "..." button in the third column of Row running Work guarded.
QToolButton* AddPickButton(TAirEmissionWnd& window, QWidget* panel, int row, std::function<void()> work);
// A "..." button in the third column of Row that drops Menu down.
QToolButton* AddMenuPickButton(TAirEmissionWnd& window, QWidget* panel, int row, QMenu* menu);

// A menu of captions each writing its value into the main row's Field.
using TChoices = std::vector<std::pair<QString, double>>;
QMenu* NewChoiceMenu(TAirEmissionWnd& window, QWidget* panel, const TChoices& choices, const char* field);
// The leak coefficient menu: 0.05, 0.10 or the calculator's mean of the coefficients before and
// after repair (kept in G1 and G2), into Field.
QMenu* NewLeakCoefficientMenu(TAirEmissionWnd& window, QWidget* panel, const char* field);
// The columns the leak coefficient calculator keeps its two coefficients in.
const TFieldMap& LeakCoefficientFields();

// An action of the method on the window's tool bar, before "Расчет".
QAction* AddToolAction(TAirEmissionWnd& window, const char* name, const QString& caption, std::function<void()> work);

struct TGridColumn
{
    const char* Field;
    QString Title;
    int Width;
    QString LongName;
};
// Replaces the pollutant grid's columns.
void SetGridColumns(TAirEmissionWnd& window, const std::vector<TGridColumn>& columns);
void SetColumnVisible(TAirEmissionWnd& window, const char* field, bool visible);

// Ki of the current pollutant (K2) from its vapour pressure, when the calculator gives one.
void CalculateEquilibriumConstant(TAirEmissionWnd& window);
// yi of the current pollutant (K1) from the vapour-phase calculator over Fields, when it gives one.
void CalculateVapourPhaseFraction(TAirEmissionWnd& window, const TFieldMap& fields = {});
// Writes Value into the main row's Field unless it is 0.
void SetMainUnlessZero(TAirEmissionWnd& window, const char* field, double value);

}   // namespace heldra
