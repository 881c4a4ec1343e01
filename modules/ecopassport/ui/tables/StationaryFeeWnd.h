#pragma once
// Table 6.4.8.1 of the passport: the fee for the stationary sources' emissions per pollutant, with
// the coefficients of ecological situation and indexation taken from table 2.4 when it opens.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

class TKVGrid;

namespace naturecard {

class TwT6481 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT6481(QWidget* parent = nullptr);
    ~TwT6481() override;

    TKVGrid* DBGrid;
    QAction *FillAct, *PrintAct;
    // The coefficients of ecological situation and of indexation of the passport year.
    double Kes = 1;
    double Kin = 1;

    // Asks when the list has rows, then fills it from table 6.4.6.
    void FillActExecute();
    void PickPollutant();
    void PrintActExecute();

private:
    // Reads the coefficients from table 2.4 and writes them into every row of the passport.
    void takeCoefficients();
};

}   // namespace naturecard
