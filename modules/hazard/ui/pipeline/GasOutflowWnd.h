#pragma once
// The windows of the gas outflow from a destroyed single pipeline, a strand of a multi-strand
// pipeline and a process line, on the map calculation frame: the inputs beside the scheme with the
// pickers of k, Z and ρ, the pages of the stages with their formulas, the chart selector over the time
// table and its grid, and the map with the accident point and the compass. They draw no zones and
// store no picture with their description lines.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

namespace heldra {

class TPipeOutflowMethod;

class TGasOutflowWnd : public TMapCalcWnd
{
    Q_OBJECT

public:
    void CalcActExecute() override;
    // k (tags 45, 46) or Z before the rupture (tags 61, 62) of an earlier gas-property calculation.
    void AdiabadClick(int tag);
    // ρ at normal conditions from the gas density calculator.
    void CalcPActExecute();

protected:
    TGasOutflowWnd(const TMapWindowSettings& settings, std::unique_ptr<TPipeOutflowMethod> method);

    const TPipeOutflowMethod& Outflow() const;
    // The windows of the multi-strand pipeline and the process line have no additional information.
    void HideInfoMenu();
    // A page of read-only edits of the results, each after its formula when it has one.
    struct TResultEdit
    {
        const char* Column;
        const char* Label;
        const char* Formula = nullptr;
    };
    QWidget* AddResultPage(const QString& title, const QList<TResultEdit>& results, int helpTag = -1);
    // The first stage's results of the trunk pipeline's two sections, with their formulas.
    static QList<TResultEdit> TrunkFirstStage();
    // The time table's columns of the two sections.
    void SetTrunkGridColumns();
    // Input edits of the columns after their labels.
    void AddInputs(QWidget* page, std::initializer_list<std::pair<const char*, const char*>> inputs);
    // The k, Z and ρ pickers after the edits of their columns.
    void AddGasPickers(QWidget* page);
    // The page of the chart selector, the chart and the grid of the time table.
    void AddChartPage();
    // "Схема": the pictures of the scheme with their captions.
    void AddSchemePage(const QStringList& captions, const QStringList& marks);

    QList<TMapZone> Zones(int) const override { return {}; }
    // Nothing to draw, so no picture with the description.
    QImage DescriptorPicture() const override { return QImage(); }
    // The declared object's amount is no input of these methods.
    void DeclaredObjectDefaults(const QString&) override {}
    // D of the pipeline object, kept there in mm.
    void PipelineObjectDefaults(const QString& pipelineId) override;
    void ResizeColumns() override;
    // The trunk methods' chart items: the four rates of the two sections.
    static TChartItem TrunkChartItem(int item);

    // The vura parameters handed before an archive pick: the temperature, and the pressure as well.
    bool HandPressure = false;
};

// "Расчет интенсивности истечения и количества выбрасываемого газа при разрушении одиночного
// трубопровода" (112, 1112).
class TMassConsumptionWnd final : public TGasOutflowWnd
{
    Q_OBJECT

public:
    TMassConsumptionWnd();

protected:
    void BuildPages() override;
    TChartItem ChartItem(int item) const override;
    QString PageHelpTopic(int tag) const override;
    void FormatColumns() override;
};

// "Расчет интенсивности истечения и количества выбрасываемого газа при разрушении многониточного
// трубопровода" (114, 1114).
class TMultistrandPipeWnd final : public TGasOutflowWnd
{
    Q_OBJECT

public:
    TMultistrandPipeWnd();

protected:
    void BuildPages() override;
    TChartItem ChartItem(int item) const override;
    QString PageHelpTopic(int tag) const override;
    void FormatColumns() override;
};

// "Расчет интенсивности истечения при разгерметизации технологической линии на площадочных
// сооружениях (на примере КС)" (115, 1115).
class TTechLinePipeWnd final : public TGasOutflowWnd
{
    Q_OBJECT

public:
    TTechLinePipeWnd();

protected:
    void BuildPages() override;
    TChartItem ChartItem(int item) const override;
    QString PageHelpTopic(int tag) const override;
    void FormatColumns() override;
    void ResizeColumns() override;
};

// The show entries: the wait window, the method code, the accident (empty for a new one) and its
// declaration, or the accident to copy when the first is empty; answer the accident id.
QString ShowMassConsumptionWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);
QString ShowMultistrandPipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);
QString ShowTechLinePipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);

}   // namespace heldra
