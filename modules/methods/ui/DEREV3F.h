#pragma once
// The window of the woodworking method: the panel of each technology (machining of wood, chipped
// waste, gluing with its sub-panel per production), what each choice re-reads and clears, the flying
// dust of equipment 10, 11 and 14, when the report is available, and the calculation and report
// over the woodworking tables; the summary print of the marked calculations.

#include "modules/methods/ui/OlderInputForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TKVGrid;

namespace methodbook {

class TDEREV3F final : public TOlderInputForm
{
public:
    TDEREV3F(QWidget* owner, int sourceNumber, int calculationNumber);
    ~TDEREV3F() override;

    std::unique_ptr<TkvIBDataSet> TAB_ZV;   // TABDER2: the flying dust of the input row
    TDataSource* ZvSource;

    QComboBox* DBComboBox1;   // technology
    QStackedWidget* Panels;   // 0 machining, 1 chipped waste, 2 gluing
    QWidget *Panel1, *Panel2, *Panel3;
    // Machining of wood.
    QComboBox *ProdCombo1, *EquipCombo1, *VlagCombo1;
    QCheckBox* NalCheck1;
    QLabel* GouName1;
    QPushButton* GouButton1;
    TDBEdit *KoefEdit1, *StepEdit1, *TgouEdit1;
    QGroupBox* DustPanel;
    TKVGrid* ZvGrid;
    QAction* ChooseDustAct;
    // Chipped waste.
    QComboBox *PorCombo, *TrrCombo, *EquipCombo2, *VlagCombo2;
    QCheckBox* NalCheck2;
    QLabel* GouName2;
    QPushButton* GouButton2;
    TDBEdit *KoefEdit2, *StepEdit2, *TgouEdit2;
    // Gluing.
    QComboBox *ProdCombo3, *SectionCombo, *IstCombo, *KsostCombo, *OriginCombo, *ResinCombo, *BrandCombo,
        *ContentCombo;
    QLabel *ResinLabel, *BrandLabel, *ContentLabel;
    QWidget *SectionRow, *IstRow, *KsostRow, *OriginRow, *ResinRow, *BrandRow, *ContentRow, *StirolRow;

    int Technology() const { return technology_; }
    int Production() const { return production_; }

    void TechnologyClick(int technology);
    void ProductionClick(int production);
    void EquipmentClick(int equipment);
    void Equipment2Click(int equipment);
    void ProcessClick(int process);
    void SectionClick(int section);
    void OriginClick(int origin);
    void KsostClick(int ksost);
    void ResinClick(int resin);
    void BrandClick(int brand);
    void ContentClick(int content);
    void NalClick(bool checked);
    void CollectorClick();
    // "Выбор " of the flying dust: the kinds of dust not yet among the calculation's rows.
    void ChooseDust();
    // Whether "Результаты расчета" is available, with the resin controls kept in step.
    bool OpActUpdate() override;

    bool Calculate() override;
    void PrintReport() override;

protected:
    void FillInputRow(TDataSet* row) override;

private:
    void showPanel();
    void showSubPanel();
    void fillLists();
    void fillResins();
    void prepareDust();
    void setLocalSuction();
    void setResinLabel(int origin);
    void setInputs(std::initializer_list<const char*> names, const QVariant& value);
    int inputInt(const char* name) const;

    int technology_ = 0, previousTechnology_ = 0;
    int production_ = 0, previousProduction_ = 0;
    int equipment_ = 0, previousEquipment_ = 0;
    int section_ = 0, previousSection_ = 0;
    int origin_ = 0, resin_ = 0;
};

QDialog* OpenWoodworkingWindow(int sourceNumber, int calculationNumber);
void PrintWoodworkingSummary();

}   // namespace methodbook
