#pragma once
// "Распределение опасных веществ по оборудованию": the hazardous materials an equipment unit holds
// (sprinvps): the raw material, aggregate state, pressure, temperature, the quantities in production
// and in storage and the consumption of the module's year (sprrsy). It follows the current unit of
// the equipment list it is given and is docked under that list.

#include "shared/forms/VestraForm.h"

class QLabel;
class QToolBar;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace prodref {

class TFProdrefVV : public TVestraForm
{
    Q_OBJECT

public:
    // Equipment: the equipment list whose current unit the window shows.
    explicit TFProdrefVV(TkvIBDataSet& equipment, QWidget* owner = nullptr);
    ~TFProdrefVV() override;

    TkvIBDataSet* vv;
    TDataSource* DSvv;
    TKVGrid* KVGrid1;
    TDBMemo* Memo1;   // the raw material's name by OKP (by OKPD2 from 2016)
    QLabel* Memo1Label;
    QLabel* NamePanel;
    QToolBar* ToolBar;
    QAction* EnterAct;        // "Ввод"
    QAction* DeleteAct;       // "Удалить"
    QAction* ClassifierAct;   // "Классификатор"
    QAction* InfoAct;         // "Доп.инф."
    QAction* CompositionAct;  // "Состав", hidden
    QAction* BackAct;         // "Назад"
    QAction* HelpAct;         // "Помощь"

    // Reads the materials of the equipment list's current unit; the caption panel names it.
    void OpenForUnit();
    QString InventoryNumber() const;

    void ToolButton14Click();   // "Ввод"
    void ToolButton17Click();   // "Удалить"
    void ToolButton8Click();    // "Классификатор"
    void ToolButton1Click();    // "Доп.инф."
    void ToolButton2Click();    // "Состав"

private:
    TkvIBDataSet& equipment_;
    // The year's consumption of the row into sprrsy, before the row itself is posted.
    void writeYearlyConsumption(TDataSet* row);
    void fitNameColumn();
};

}   // namespace prodref
