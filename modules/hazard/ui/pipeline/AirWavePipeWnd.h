#pragma once
// "Воздушная волна сжатия при воспламенении газовоздушной смеси на открытом пространстве" on the
// shock-wave frame: the effective energy of the cloud, the expected regime and the flame speed, the
// wave by distance with the five damage probabilities, one ring per distance on the map.

#include "modules/hazard/ui/explosion/CloudInputsWnd.h"

class QCheckBox;
class QStackedWidget;

namespace heldra {

class TAirWavePipeWnd final : public TCloudInputsWnd
{
    Q_OBJECT

public:
    TAirWavePipeWnd();

    // The formula page of the regime, the texts of the regime and the space, the controls of the row.
    void ShowMethod() override;
    // The combo boxes: tag 1 the type of mixture TR_TOP, tag 2 the class of the substance KATM.
    void ComboBoxChange(int tag, int index);
    void CheckBoxClick(bool checked);
    // C from an earlier calculation of kind 1156.
    void N22Click();
    // q of the accident's substance from the classifier library, MJ/kg.
    void N21Click();

    QComboBox* ComboBox2 = nullptr;   // type of mixture
    QComboBox* ComboBox3 = nullptr;   // class of the substance
    QCheckBox* CheckBox = nullptr;
    QLabel* ExplosiveTypeLabel = nullptr;
    QStackedWidget* FormulaPages = nullptr;

protected:
    void BuildPages() override;
    // Tag 0 beside C, 1 beside the class of the substance, 2 beside the regime.
    QString PageHelpTopic(int tag) const override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    // The declared object's amount goes into K3 as on the frame; the calculation overwrites it.
    void DeclaredObjectDefaults(const QString& declaredObjectId) override { TMapCalcWnd::DeclaredObjectDefaults(declaredObjectId); }
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
    void AfterCalculation() override;

private:
    void buildFormulaPages(QWidget* page);
};

QString ShowAirWavePipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId);
// The headless risk run of the calculation of the accident's kind (1103 without one).
int CalcAirWavePipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
