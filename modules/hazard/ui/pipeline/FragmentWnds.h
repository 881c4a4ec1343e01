#pragma once
// The fragment windows of an accident of the register, on the map calculation frame: the scatter of
// primary fragments of a ruptured vessel or underground pipeline with its largest range drawn as a
// circle on the map, and the throw of a pipe fragment with its soil and its flight table. Both open
// an existing accident only, write nothing into its header and share the manual entry of the
// fragment's mass.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

namespace heldra {

class TFragmentMapWnd : public TMapCalcWnd
{
    Q_OBJECT

public:
    // Toggles the manual entry of the fragment's mass K5.
    void ManualEditActExecute();
    // Shows what depends on the method row's values; the entry runs it once the row is there.
    virtual void ShowRowState() {}

    QAction* ManualEditAct = nullptr;
    TKVDBEdit* MassEdit = nullptr;

protected:
    using TMapCalcWnd::TMapCalcWnd;

    // Neither window has charts or zone choices.
    void HideChartsAndZones();
    // The edit of K5 beside the manual-entry button, and its state by the action.
    void AddMassEdit(QWidget* page, const QString& label);
    void ShowMassState();
    // The accident's substance menu; the row's pipeline object gives D and the wall thickness N.
    void PipelineObjectDefaults(const QString& pipelineId) override;
    void DeclaredObjectDefaults(const QString&) override {}
    TChartItem ChartItem(int) const override { return {}; }
};

// "Расчет разлета осколков при разрушении газопроводов и сосудов с газом под давлением" (196 and 206).
class TSCFragmentsWnd final : public TFragmentMapWnd
{
    Q_OBJECT

public:
    TSCFragmentsWnd();

    void CalcActExecute() override;
    // The kind of the failing element from the combo box.
    void ComboBoxChange(int index);
    void SetCountMode();
    void ShowAngle();
    // ρ_o from the air density calculator, which writes no description of its own here.
    void LockalClc01ActExecute();
    void PrintActExecute();
    void ShowRowState() override;

    QComboBox* KindComboBox = nullptr;
    TMathLabel* MathLabel35 = nullptr;   // the velocity formula
    TMathLabel* MathLabel11 = nullptr;   // the largest range's angle

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    QString PageHelpTopic(int tag) const override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QImage DescriptorPicture() const override;
};

// "Разлет осколков и фрагментов трубы наземного газопровода" (97).
class TSplintersWnd final : public TFragmentMapWnd
{
    Q_OBJECT

public:
    TSplintersWnd();

    void CalcActExecute() override;
    // L_разр of the nominal diameter picked in STO_LD, starting at the class of D.
    void SelActExecute();
    // "Горюч. вещ-во" for an accident with a substance.
    void ShowRowState() override;
    // Draws nothing and writes no description lines.
    void DrowZones(bool) override {}
    void AddDescriptor() override {}

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int) const override { return {}; }
    QString PageHelpTopic(int tag) const override;
    void FormatColumns() override;
    void ResizeColumns() override;
};

// The entries: nothing for an empty accident; the window is modal and the wait window freed.
void ShowSCFragmentsWindow(QWidget* waitForm, const QString& accidentId, int methodCode);
void ShowSplintersWindow(QWidget* waitForm, const QString& accidentId, int methodCode);

}   // namespace heldra
