#pragma once
// "Состав сырья": the composition in hazardous substances (sprpsrs) of one raw material or of one
// hazardous material of a piece of equipment, shown by itself for the material its caller names.

#include "shared/forms/VestraForm.h"

class QLabel;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace prodref {

class TFProdrefS : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFProdrefS(QWidget* owner = nullptr);
    ~TFProdrefS() override;

    TkvIBDataSet* DS;
    TDataSource* DSComposition;
    QLabel* NamePanel;   // the material's name
    TKVGrid* KVGrid1;
    QToolBar* ToolBar;
    QAction* EnterAct;        // "Ввод"
    QAction* DeleteAct;       // "Удалить"
    QAction* ClassifierAct;   // "Классификатор"
    QAction* InfoAct;         // "Доп.инф"
    QAction* BackAct;         // "Назад"
    QAction* HelpAct;         // "Помощь"
    QString MasterKey;        // the material's raw-material id, which new rows take as id1

    // Opens the composition of the raw material MasterKey and fits the name column.
    void OpenComposition();

    void ToolButton1Click();   // "Ввод"
    void ToolButton2Click();   // "Удалить"
    void ToolButton3Click();   // "Классификатор"
    void ToolButton4Click();   // "Доп.инф"

private:
    void fitNameColumn();
};

// Shows the composition of the raw material modally, captioned with the material's name.
void ShowComposition(const QString& rawMaterialId, const QString& name);

}   // namespace prodref
