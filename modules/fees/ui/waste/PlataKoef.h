#pragma once
// "Процентные отчисления от платы": the shares of the fee that go to the federal, regional and local
// budgets for the module's region and year (plkoef). A district's shares are the subject's too.

#include "shared/forms/VestraForm.h"

class QPushButton;
class TDataSource;
class TDBEdit;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TFPlataKoef : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFPlataKoef(QWidget* owner);

    TkvIBDataSet* Koef;
    TDataSource* KoefSource;
    TDBEdit* FederalEdit;
    TDBEdit* SubjectEdit;
    TDBEdit* LocalEdit;
    QPushButton* SaveButton;
    QPushButton* CancelButton;

    // Opens the row of the module's region and year, inserting it when there is none (not read-only).
    void OpenPercentages();
    // Posts the row and brings the subject's row of a district in line with it.
    void Save();

protected:
    void done(int result) override;
};

// "ShowPlataKoefWindow": true after the window closes, false after a database error on opening.
void RegisterPlataKoefWindow(TOpenerTable& openers);

}   // namespace feecalc
