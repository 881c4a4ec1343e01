#pragma once
// The map window of the analytic rupture methods: a gas pipeline or a pressure vessel (the kind given
// at construction) with the inputs, the table of the wave, its charts and damage probabilities, and
// the isolines of the overpressures the user asks for, drawn as circles around the accident point.

#include "modules/hazard/core/shockwave/RuptureWave.h"
#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

class QCheckBox;

namespace heldra {

class TAnaliticMetWnd final : public TShockWaveWnd
{
    Q_OBJECT

public:
    explicit TAnaliticMetWnd(std::unique_ptr<TRuptureKind> kind);
    ~TAnaliticMetWnd() override;

    const TRuptureKind& Kind() const;
    // The caption of the kind for its own and its project code, "Основа" for any other.
    void SetCaptionForCode(int methodCode);

    // "Расчет": the check first, so a refused calculation keeps the stored results.
    void CalcActExecute() override;
    // The isolines: "Ввод", "Удалить" (asked), "Цвет".
    void LocalAddActExecute();
    void LocalDelActExecute();
    void SetcolorActExecute();
    // "Заполнить параметры расчета из ситуационного плана": asks its question and loads nothing.
    void FillFromSPActExecute();
    // The trestle box of the pipeline: checked, the soil share goes.
    void CheckBox1Click(bool checked);
    // The soil share is read-only on a trestle.
    void SetView();
    // Reopens the isolines of the method row.
    void OpenIsolines();
    // After opening: the caption of the code and the isolines.
    void ShowMethod() override
    {
        SetCaptionForCode(MethodCode);
        OpenIsolines();
    }

    std::unique_ptr<TkvIBDataSet> HELDRA_ADDITION;
    std::unique_ptr<TDataSource> DataSourceIso;
    TKVGrid* ParamsKVGrid = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QWidget* SadovskyPage = nullptr;
    QWidget* DimensionlessPage = nullptr;
    QAction *LocalAddAct = nullptr, *LocalDelAct = nullptr, *SetcolorAct = nullptr, *FillFromSPAct = nullptr;

protected:
    void BuildPages() override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
    void AfterCalculation() override;
    QList<TMapZone> Zones(int item) const override;
    QImage DescriptorPicture() const override;
    QStringList ExtraPrintVariables(const QString& templateName) const override;

private:
    void buildInputPage();
    // "Горюч. вещ-во" and "Доп. инф.": the substance, the accident's plan and the fill from it.
    void buildPlanMenu();
    void buildFormulaPages();
    void buildIsolinePanel();
    // Writes the isolines of a calculation: the radii of the user's overpressures, or one per
    // distance when the user asked for none.
    void writeIsolines(const TMethodRow& row, const TRuptureTable& table);
    QString infoId() const;
};

QString ShowGasPipelineRuptureWave(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& unused);
QString ShowPressureVesselRuptureWave(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& unused);
// The headless risk runs: 1 when the grid was computed, 0 when the check failed or no accident is given.
int CalcGasPipelineRuptureWaveRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId,
                                        double frequency);
int CalcPressureVesselRuptureWaveRiskField(QWidget* waitForm, int methodCode, const QString& accidentId,
                                           const QString& objectId, double frequency);

}   // namespace heldra
