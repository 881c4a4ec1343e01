#pragma once
// "Влияние ветра на параметры пламени горящего пролива": the tilt of a burning spill's flame in the
// wind, on the accident's own calculation row (method 1166). The simple dependency computes u*,
// cos θ and θ; the complex one shows only its formula. Leaving the window, by "Назад" or by its
// frame, saves the row and the accident's result line.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

#include <QPointer>

class QComboBox;
class QStackedWidget;

namespace heldra {

class TWindWnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TWindWnd();

    // Opens the accident's row of the method (a new one with the simple dependency when none) and
    // shows the substance.
    void UpdateData(const QString& accidentId, int methodCode);
    // The calculate button beside the results: only for the simple dependency with its inputs.
    void CalcActExecute();
    // The dependency chosen (0 simple, 1 complex): stored in CL01 and its page shown.
    void DependencyChange(int index);

    QComboBox* DependencyBox = nullptr;
    QStackedWidget* PageControl = nullptr;
    QPushButton* SelectButton = nullptr;

protected:
    void OkExecute() override;
    void CloseBoxExecute() override;
    void NewRowDefaults(TDataSet* data) override;

private:
    void save();
    void showPage();
};

// Opens the window for the accident (nothing for none) and frees the wait window once it shows.
// The result text is always empty: the results stay in the database.
QString ShowFlameTiltCalc(QPointer<QWidget> waitForm, const QString& accidentId, int methodCode, bool showSelect);

}   // namespace heldra
