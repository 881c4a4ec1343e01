#pragma once
// The register of state ecological expertise cases: the list of cases of a period (by the date the
// materials were received or the expertise approved), narrowed by the selection rules and the
// module's enterprise and coloured by the state of the materials; below it the card of the current
// case and its detail tables on tabs.

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class TDocumentHandOver;
class QComboBox;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QTabWidget;
class QToolBar;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace expert {

// A captioned edit of a case's field on a tab (a caption of its own without a field).
struct TCaseFieldSpec
{
    const char* Caption;   // UTF-8
    const char* Field;
    bool ReadOnly;
};

class TMainForm : public TVestraForm
{
    Q_OBJECT

public:
    TMainForm();
    ~TMainForm() override;

    // Tags of the data sets, as the common handlers tell them apart.
    enum TTag { CasesTag = 0, PaymentsTag, MaterialsTag, MissingTag, OrdersTag, MembersTag, PlanTag, ConclusionsTag };

    QDate PeriodFirst, PeriodLast;
    int PeriodMode = 0;             // 0 BDATE, 1 EDATE
    QString RegionOkato;
    int ColorCriterion = 0;
    int OrderKind = 0;              // the pressed order-kind button of the commission tab

    std::unique_ptr<TkvIBDataSet> Cases;
    std::unique_ptr<TDataSource> CasesSource;
    std::unique_ptr<TkvIBDataSet> Customer;
    std::unique_ptr<TDataSource> CustomerSource;
    // The detail data sets by tag (index 0 unused) and their sources.
    std::vector<std::unique_ptr<TkvIBDataSet>> Details;
    std::vector<std::unique_ptr<TDataSource>> DetailSources;

    TKVGrid* CaseGrid = nullptr;
    std::vector<TKVGrid*> DetailGrids;   // by tag
    TKVGrid* FinalDocumentsGrid = nullptr;   // the materials of mode 3 on the conclusion tab
    QTabWidget* PageControl = nullptr;
    QLabel* CaptionPanel = nullptr;
    QLabel* ColumnNamePanel = nullptr;
    QComboBox* ConclusionBox = nullptr;
    QCheckBox* ComplFlagBox = nullptr;
    QList<QLabel*> LegendLabels;

    QAction *InsertAct, *DeleteAct, *FindAct, *SelectAct, *FilterOnAct, *FilterOffAct, *PeriodBDateAct, *PeriodEDateAct,
        *ColorSetupAct, *ColorClearAct, *CostAct, *CustomerInfoAct, *DesignerInfoAct, *PlanFromSampleAct, *PlanAsSampleAct, *ExitAct, *HelpAct,
        *TemplatesAct;   // the templates' window for editing, enabled on «Материалы» only

    // Reloads the list ordered by OrderField (" DESC" when the grid's sort value is negative).
    void UpdateData(const QString& orderField, bool showWait);
    // The grid's title click: the same column again sorts descending, else ascending.
    void SortByColumn(int index);
    // The command of the focused grid.
    void InsertRow();
    void DeleteRow();
    // "Выбор" on the focused detail grid.
    void SelectForRow();
    // "Выбор" serves the focused materials or conclusions grid on a current row, or the focused
    // members grid of a current case.
    void UpdateSelectAction();
    // Period commands: the mode, then the dialog; on OK the list is reloaded.
    void ChoosePeriod(int mode);
    void FilterOn();
    void FilterOff();
    void SetUpColors();
    void ClearColors();
    void PaintLegend();
    void ShowCostEstimate();
    void FillPlanFromSample();
    void SavePlanAsSample();
    // Tab switching: every detail closes, the tab's own open.
    void OpenTab(int tab);
    // Clearing and picking the card's fields.
    void PickField(const QString& field);
    void ClearField(const QString& field);
    void SetConclusion(int index);
    void SetCompleteness(bool complete);
    // Stores the colours, posts pending edits and closes.
    void Exit();

    // The state of the focused grid: its data set's tag, or -1.
    int FocusedTag() const;

    // ---- the case's Word documents (CaseDocuments.cpp) ----
    // The row whose document is in the editor: table, ID and, for a material, its mode.
    struct TOpenedDocument
    {
        QString Table, Id, Mode;
    };
    std::unique_ptr<TDocumentHandOver> HandOver;
    TOpenedDocument OpenedDocument;
    QAction *OpenDocAct, *FillDocAct;
    // The template IDs of the items of the print menu built last, by item.
    QStringList PrintTemplateIds;
    // The Word file «Готовый документ Word» stores; the open-file dialog unless replaced.
    std::function<QString()> ChooseWordFile;

    // "Ввод" on the materials: one item per template, then «Готовый документ Word».
    QMenu* AddMaterialMenu();
    void MenuAddClick(const QString& templateId, const QString& caption);
    void MenuWordClick();
    // «Открыть» on the focused materials, final-conclusion documents or experts' conclusions.
    void OpenDocument();
    // «Заполнить»: the material's document made afresh from its template and opened filled.
    void FillWordDoc();
    void OpenWordDoc(bool fill);
    void OpenWordDocN(bool fill, const QString& table, const QString& field, const QString& id, const QString& caption);
    // The Word print list of the mode, ending with «Настройка».
    QMenu* PrintListMenu(int mode);
    void PrintItemClick(int mode, const QString& templateId, const QString& caption);
    void UpdateDocumentActions();
    // Ends the hand-over (a saved document goes back).
    void CloseWord();

    // ---- the report-engine prints (CasePrints.cpp) ----
    QAction *PrintAct, *PlanPrintAct;
    // The «Печать» menu of the tab: none where the tab prints nothing.
    QMenu* PrintMenu();
    void UpdatePrintAction();
    // «Состав экспертной комиссии» of the current case (report type 1).
    void PrintCommission();
    // «Календ. план» → «Печать» of the current case.
    void PrintPlan();
    // Appendix 6 over the register's period.
    void PrintAppendix6();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ends the hand-over of a document.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildDocumentActions();
    // Focus moves while the window's children go: the watch ends first.
    QMetaObject::Connection focusWatch_;
    void buildPrintActions();
    TkvIBDataSet* focusedDocuments() const;
    QString memberAddId() const;
    void openStored(const QByteArray& stored, bool fill);
    void storeDocumentBack(const TOpenedDocument& opened, const QString& path);
    // The column of each open grid that takes the width the others leave.
    void fitColumns();
    void buildActions();
    void buildWindow();
    QWidget* buildCard();
    QWidget* buildDetailTab(int tab);
    QHBoxLayout* caseFields(QWidget* page, std::initializer_list<TCaseFieldSpec> fields);
    void setUpCases();
    void setUpDetails();
    void postAll();
    void postCase();
    void journalCase(TDataSet* d, bool deleting);
    void caseMoved();
    QString caseId() const;
};

// A toolbar button whose menu Build makes afresh on each press, shown under the button.
void AddFreshMenuButton(QToolBar* bar, const QString& caption, const char* name, const std::function<QMenu*()>& build);

// Opens the register modally for Show; the wait window goes once the list is read.
void ShowRegisterWindow(QPointer<QWidget>& wait);

}   // namespace expert
