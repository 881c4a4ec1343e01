#pragma once
// "Настройка пакетного начисления платы из Excel": the layout a workbook loader of the accrual
// list keeps in PAYMENT_XLS_RULES under its number: the first sheet row and the worksheet of its
// main row, and the rules that send a sheet column into a field of the list.

#include "shared/forms/VestraForm.h"

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace feecalc {

class TPacketXLSLoasSettingsWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TPacketXLSLoasSettingsWnd(int loader);
    ~TPacketXLSLoasSettingsWnd() override;

    int Loader;
    TkvIBDataSet* MainRow;
    TkvIBDataSet* Rules;
    TDataSource* MainSource;
    TDataSource* RulesSource;
    TKVGrid* Grid;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* FindAct;
    QAction* BackAct;

    void DeleteRule();
    // Posts what is being edited and closes.
    void Back();
};

// Nothing below loader 100; else the window modally.
void ShowExcelLoadSettingsWindow(int loader);

}   // namespace feecalc
