#pragma once
// "Плановые показатели по внесению платы за негативное воздействие на окружающую среду": the
// planned receipts of one territory for one year (total, the federal 20 % and the 80 % part, for
// the year and by quarter, in millions of roubles), typed in; a region tree chooses the territory.
// Opened by task 5008.

#include "shared/forms/VestraForm.h"

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class TDBEdit;
class TDataSource;
class TDataTree;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TPlaneWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPlaneWnd();
    ~TPlaneWnd() override;

    QLabel* NamePanel;
    QWidget* TreePanel;
    TDataTree* SubjView;
    QLineEdit* OkatoEdit;          // "ОКАТО/ ОКТМО:"
    QToolButton* OkatoButton;      // "..."
    std::array<TDBEdit*, 15> Edits{};   // TOTAL0-4, RF0-4, SB0-4
    TkvIBDataSet* PaymentPlane;
    TDataSource* PlaneSource;
    QStringList TreeCodes;

    void UpdateSpisok();
    void SubjViewChange();
    void SelectOKATOActExecute();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

int ShowPlaneWindow();
void RegisterPlaneWindow(TOpenerTable& openers);

}   // namespace feecalc
