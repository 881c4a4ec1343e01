#pragma once
// "Справочник сырья и материалов": the raw materials and materials of an enterprise (sprpsr) with
// their codes, unit, weight and the hazardous substance a material is, the yearly receipt and
// consumption (sprpsry) with the balances at the start and end of each year, and the composition in
// hazardous substances (sprpsrs). For an enterprise with subordinates the distinct raw materials of
// the group with their summed movement, read-only. A picker returns raw-material ids.

#include "modules/production/ui/ReferenceForm.h"

class QMenu;
class QToolButton;
class QWidget;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace prodref {

class TFProdrefSr : public TReferenceForm
{
    Q_OBJECT

public:
    explicit TFProdrefSr(QWidget* owner = nullptr);
    ~TFProdrefSr() override;

    TkvIBDataSet* sr;    // raw materials
    TkvIBDataSet* sry;   // yearly movement, with the balances ostn and ostk
    TkvIBDataSet* DS;    // composition
    TDataSource* DSRaw;
    TDataSource* DSYear;
    TDataSource* DSComposition;
    QWidget* DataPanel;          // raw materials and their years
    QWidget* CompositionPanel;   // "Состав сырья"
    TKVGrid* KVGrid1;   // raw materials
    TKVGrid* KVGrid2;   // years
    TKVGrid* KVGrid3;   // composition
    TDBMemo* Memo1;     // the name by OKP (by OKPD2 from 2016)
    TDBMemo* Memo2;     // the name by OKPD2 (by TN VED from 2016)
    QLabel* Memo1Label;
    QLabel* Memo2Label;
    QLabel* StartLabel;   // "Остаток на начало … года"
    QLabel* EndLabel;     // "Остаток на конец … года"
    TDBEdit* StartEdit;   // ostn of the year, or the stored balance while it is set
    TDBEdit* EndEdit;     // ostk of the year
    QToolButton* SpeedButton1;   // set the stored balance
    QToolButton* SpeedButton2;   // keep it
    QAction* EnterAct;          // "Ввод" of raw materials
    QAction* DeleteAct;         // "Удалить" of raw materials
    QAction* ClassifierAct;     // "Классификатор"
    QAction* InfoAct;           // "Доп.инф."
    QAction* CompositionAct;    // "Состав", hidden
    QMenu* PrintMenu;
    QToolBar* YearBar;
    QAction* YearEnterAct;      // "Ввод" of years
    QAction* YearDeleteAct;     // "Удалить" of years
    QAction* CompEnterAct;      // "Ввод" of the composition
    QAction* CompDeleteAct;     // "Удалить" of the composition
    QAction* CompClassifierAct; // "Классификатор" of the composition
    QAction* CompInfoAct;       // "Доп.инф" of the composition
    bool Leaf = true;             // editable: the enterprise has no subordinates
    bool SettingBalance = false;  // the stored balance is being set

    void OpenForFactory() override;
    void RFOpenBase() override;
    bool HasData(const QString& factory) override;
    QString HelpTopic() const override { return QStringLiteral("mat.htm"); }

    QString CurrentId() const;

    void ToolButton10Click();   // "Выбор"
    void ToolButton14Click();   // "Отметить"
    void ToolButton18Click();   // "Назад"
    void ToolButton15Click();   // "Ввод" of raw materials
    void ToolButton16Click();   // "Удалить" of raw materials
    void ToolButton17Click();   // "Классификатор"
    void ToolButton2Click();    // "Доп.инф."
    void ToolButton19Click();   // "Состав"
    void ToolButton22Click();   // "Ввод" of years
    void ToolButton23Click();   // "Удалить" of years
    void ToolButton40Click();   // "Ввод" of the composition
    void ToolButton41Click();   // "Удалить" of the composition
    void ToolButton3Click();    // "Классификатор" of the composition
    void ToolButton6Click();    // "Доп.инф" of the composition
    void ToolButton9Click();    // table 4.5, the applicability of raw materials
    void N3Click();             // table 6.7, the hazardous materials handled at the enterprise
    void N4Click();             // table 6.8, the hazardous substances used in production
    void N2Click();             // table 6.11, the distribution of hazardous substances
    void SpeedButton1Click();   // the stored balance becomes the opening balance of the year
    void SpeedButton2Click();   // the stored balance is posted

protected:
    void RepaintMarks() override;

private:
    void openRawMaterials();
    void srAfterScroll();
    void sryAfterScroll();
    void calcBalances(TDataSet* row);
    void postAll();
    void fitColumns();
    // The substance of the raw material (or of the composition row) as a classifier takes it.
    QString substanceRefOf(bool composition) const;
    // A substance a classifier returned into the raw material (or the composition row), posted.
    void writeSubstance(bool composition, const QString& chosen);
    // The own texts of the current raw material for table 4.5: code, standard, names, class, the
    // year's balances and movement, unit.
    QStringList applicabilityTexts();
};

// Registers the window with the dispatcher under "SPRPSR".
void RegisterRawMaterialsWindow();

}   // namespace prodref
