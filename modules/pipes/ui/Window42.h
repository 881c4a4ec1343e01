#pragma once
// "Определение количества нефти вылившейся из НП при аварии": the oil that left a damaged trunk
// pipeline (method 62, 1062 for a calculation record) in stages: the holes and h*, V1 until the
// pumps stop, V2 over elementary intervals until the valves close, V3 after that (V'3 over L' and
// the additional drain ΔV3 by the profile next to the damage and the hole's position) and the
// totals of liquid and oil. The accident row (B3002) keeps the three moments; the section's segment
// rows (b3002hole of the section) the intervals.

#include "modules/pipes/core/OutflowExplanations.h"
#include "modules/pipes/ui/HoleCalcWnd.h"

#include <map>

class QGroupBox;
class QMenu;
class QTabWidget;
class TField;

namespace pipes {

class TWindow42 : public THoleCalcWnd
{
    Q_OBJECT

public:
    TWindow42(int methodCode, const QString& recordId, const QString& paramRowId, QWidget* parent = nullptr);
    ~TWindow42() override;

    // The "Расчет" menu of the page shows under its button.
    void CalcActExecute() override;
    // The full print.
    void PrintActExecute() override;

    // The stages.
    void CalcSquare();
    void CalcTime();
    void CalcTimeT2();
    void CalcV2();
    void CalcLength();
    void CalcV3();
    void CalcDV3();
    void CalcTotallV();
    // The ID of the largest hole flagged "X"; empty (with the warning) when there is none.
    QString SetMaxHole();
    // Makes the section's segment rows again.
    void GenTIActExecute();
    // τi by ±0.05 h; the first change after the list was filled asks to make it again.
    void StepInterval(double delta);
    // The picture n of the profile (1 to 6) or of the hole's position (1 to 9) with its factors.
    void SelectProfile(int profile);
    void SelectPosition(int position);
    void ShowV3Image();
    // The explanation page of a value (Parts' page numbers; 13 to 16 the segment columns).
    void ShowAddInfo(int page);
    // Switches the page and its sub-page, rebinding the tool buttons.
    void ShowPage(int page, int subPage = -1);
    // The numbers the texts read.
    TOutflowValues Values() const;
    // The hole list asks for the hole; the V2 page for making the segments again.
    void DelActExecute() override;
    void HelpActExecute() override;

    bool Docked = false;
    std::unique_ptr<TkvIBDataSet> kvIBDataSet3002;    // the accident row
    std::unique_ptr<TkvIBDataSet> kvIBDataSetTau;     // the section's segment rows
    std::unique_ptr<TDataSource> DataSource3002, DataSourceTau;
    QTabWidget *PageControl = nullptr, *SourcePages = nullptr, *V3Pages = nullptr;
    TKVGrid* TauGrid = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *ALFRad = nullptr;
    QLabel* FlowNote = nullptr;   // beside Q1 on "Расчет V1": why Q1 is not below Qo
    TMathLabel* V3Formul = nullptr;
    QAction *GenTIAct = nullptr, *SelectAct = nullptr;
    QMenu *CalcMenu = nullptr, *PrintMenu = nullptr;
    std::map<int, TKVDBEdit*> ExplainedEdits;   // by the button's tag
    double MaxMu = 0, MaxArea = 0;
    bool IntervalAsked = false;

protected:
    QString SectionColumns() const override;
    void OpenDetails() override;
    void SetDetailRights(bool allowed) override;
    void PostPending() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct TLine
    {
        int Tag;   // the explanation button's (0 none)
        TDataSource* Source;
        const char* Column;
        const char* Caption;
        bool ReadOnly;
    };
    // A box of captioned edits; a tag puts the explanation button beside its edit.
    QGroupBox* editBox(QWidget* parent, const QString& title, std::initializer_list<TLine> lines);
    void buildBody();
    QWidget* buildSourcePage();
    QWidget* buildV1Page();
    void showFlowNote();
    QWidget* buildV2Page();
    QWidget* buildV3Page();
    QWidget* buildTotalsPage();
    void bindFieldRules();
    void updateActions();
    void rebuildMenus();
    void openSegments();
    void readMaxHole(const QString& id);
    void checkMoment(TField* field);
    void recalcMoments(bool first, bool second);

    QWidget *holePanel_ = nullptr, *headPanel_ = nullptr, *pipePage_ = nullptr, *holePage_ = nullptr;
    QWidget *pipeColumn_ = nullptr;
    bool checking_ = false;
};

void RegisterWindow42Entry();

}   // namespace pipes
