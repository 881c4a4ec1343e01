#pragma once
// "Пояснительная записка к форме 2-тп (воздух)": the explanatory note that accompanies an
// enterprise's 2-TP (air) — its title page, contents, analysis of the year's emissions against the
// year before and the sources used — kept per enterprise, year and region in ZAP_TITL and TEXT,
// with the prints of the title page, the list of emission sources and the emission totals.

#include "shared/forms/VestraForm.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDBEdit;
class TDBMemo;
class TDataSource;
class TRFormObj;
class TkvIBDataSet;

class TF2tpPSForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TF2tpPSForm(QObject* caller = nullptr);
    ~TF2tpPSForm() override;

    // The node's state index, which selects its action.
    enum TNode { TitleNode = 1, ContentsNode = 2, SourcesNode = 3, CountNode = 14, UsedSourcesNode = 15, AnalysisNode = 16 };

    TRFormObj* RF;
    QLabel* YearLabel;
    QTreeWidget* TreeView1;
    QStackedWidget* Pages;
    QCheckBox* AllRegionsCheck;   // "По всем"
    QComboBox* RegionCombo;
    QAction* PrintAct;
    QAction* SaveAct;
    QAction* OpenAct;
    QAction* HelpAct;
    QAction* NormDocAct;
    QAction* CloseAct;
    QLineEdit* CurrentYearEdit;    // emissions of the year, t/year
    QLineEdit* PreviousYearEdit;   // of the year before
    TkvIBDataSet* ZAPTIT;
    TkvIBDataSet* SodDataSet;
    TkvIBDataSet* AnalizDataSet;
    TkvIBDataSet* LitDataSet;

    // The navigator chose an enterprise: pending edits are posted and the note's rows re-opened; a
    // missing title row is made unless the module is read-only.
    void OpenBase();
    // Selects the node's page or runs its print.
    void SelectNode(TNode node);
    void PrintActExecute();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TNode currentNode() const;
    TkvIBDataSet* nodeDataSet(TNode node) const;
    void postPending(TNode node);
    void printTitlePage();
    void showAnalysis();
    QString enterpriseCode() const;
    QString regionCode() const;

    TDataSource* titleSource_;
    TDataSource* contentsSource_;
    TDataSource* analysisSource_;
    TDataSource* usedSource_;
    TDBMemo* textMemo_;
};

// The note in the enterprise navigator (task 338); returns when the navigator closes.
void ShowF2tpExplanatoryNote();
// Prints "ListIstVubr.dbr": the subdivisions with sources of the year in the region (LIST, only for
// an enterprise with subdivisions) and their total emission (SUMZV).
void PrintSourceListReport();
