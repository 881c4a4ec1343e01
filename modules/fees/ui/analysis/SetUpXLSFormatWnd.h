#pragma once
// "Настройка формата загрузки расчета платы из XLS-файлов": the format descriptions of payers'
// calculation sheets (formats 1 to 99) and the rules of the current one, filled from the default
// description and adapted to a payer's layout; formats 1 and 2 keep their rules as shipped.

#include "shared/forms/VestraForm.h"

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace feecalc {

class TSetUpXLSFormatWnd : public TVestraForm
{
    Q_OBJECT

public:
    TSetUpXLSFormatWnd();
    ~TSetUpXLSFormatWnd() override;

    TkvIBDataSet* Formats;
    TkvIBDataSet* Rules;
    TDataSource* FormatsSource;
    TDataSource* RulesSource;
    TKVGrid* FormatsGrid;
    TKVGrid* RulesGrid;
    QAction* AddAct;
    QAction* LoadDefaultAct;
    QAction* DelAct;
    QAction* FindAct;
    QAction* CloseAct;

    // The grid the commands act on (the focused one).
    TKVGrid* ActiveGrid = nullptr;
    void SetActiveGrid(TKVGrid* grid);

    void UpdateData();
    int CurrentFormat() const;
    void AddFormat();
    // Asks when the format has rules, then copies the default description under it.
    void LoadDefault();
    void DeleteCurrent();
    void UpdateActions();

private:
    void openRules();
};

int ShowXLSFormatSetupWindow();

}   // namespace feecalc
