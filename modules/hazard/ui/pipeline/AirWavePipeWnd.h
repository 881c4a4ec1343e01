#pragma once
// "Воздушная волна сжатия при воспламенении газовоздушной смеси на открытом пространстве" on the
// shock-wave frame: the effective energy of the cloud, the expected regime and the flame speed, the
// wave by distance with the five damage probabilities, one ring per distance on the map.

#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

class QCheckBox;
class QStackedWidget;

namespace heldra {

class TAirWavePipeWnd final : public TShockWaveWnd
{
    Q_OBJECT

public:
    TAirWavePipeWnd();

    // "Расчет": the check first, so a refused calculation keeps the stored rows.
    void CalcActExecute() override;
    // The formula page of the regime, the texts of the regime and the space, the controls of the row.
    void ShowMethod() override;
    // The class of the surrounding space through the territory chooser.
    void Sel03ActExecute();
    // The combo boxes: tag 1 the type of mixture TR_TOP, tag 2 the class of the substance KATM.
    void ComboBoxChange(int tag, int index);
    void CheckBoxClick(bool checked);
    // The mass of an item's calculator (tags of the mass menu) or of an archived calculation (-1).
    void MassClick(int tag);
    // C from an earlier calculation of kind 1156.
    void N22Click();
    // C_ст by the calculators: 0 the atoms C, H, O, N, F, Cl, Br, J; 1 the extended set.
    void NFClBrJ1Click(int tag);
    // q: 0 the calculator of typical hydrocarbons, 31 to 33 earlier calculations, 3 the substance reference.
    void QClick(int tag);
    // q of the accident's substance from the classifier library, MJ/kg.
    void N21Click();

    QComboBox* ComboBox2 = nullptr;   // type of mixture
    QComboBox* ComboBox3 = nullptr;   // class of the substance
    QCheckBox* CheckBox = nullptr;
    QLabel* SpaceKindLabel = nullptr;
    QLabel* ExplosiveTypeLabel = nullptr;
    QStackedWidget* FormulaPages = nullptr;

protected:
    void BuildPages() override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    // The declared object's amount goes into K3 as on the frame; the calculation overwrites it.
    void DeclaredObjectDefaults(const QString& declaredObjectId) override { TMapCalcWnd::DeclaredObjectDefaults(declaredObjectId); }
    void MethodRowDefaults() override;
    void FormatColumns() override;
    void StoreReferenceValue(double value) override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
    void AfterCalculation() override;
    QImage DescriptorPicture() const override;

private:
    void buildFormulaPages(QWidget* page);
};

QString ShowAirWavePipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId);
// The headless risk run of the calculation of the accident's kind (1103 without one).
int CalcAirWavePipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
