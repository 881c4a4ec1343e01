#pragma once
// "Нормативы выбросов": the project's emissions by sources or by pollutants over the plan period,
// each year in g/s, t/year and mg/m3 of the gas-air mixture, with the totals of the gross emission
// by years.

#include "shared/forms/Templ.h"

class QLabel;
class QLineEdit;

class TNorm5YearsForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TNorm5YearsForm(QObject* caller = nullptr);
    ~TNorm5YearsForm() override;

    TkvIBDataSet* ZvDS;
    TKVGrid* ZVGrid;
    QLineEdit* YearEdit;
    QLabel* YearLabels[7];        // six years and "ПДВ"
    QLineEdit* TotalEdits[7];     // RSG, MOG1 to MOG5, PDG
    QAction* IstAct;              // "По источникам"
    QAction* ZVAct;               // "По веществам"
    QAction* PrintAct;
    QAction* PrintAct2;
    int BaseYear = 0;             // GODRASPDV of the enterprise, read at creation

    void ShowBySources(bool bySources);
    void ShowTotals();
    void RFOpenBase();

private:
    TDataSource* zvSource_;
};
