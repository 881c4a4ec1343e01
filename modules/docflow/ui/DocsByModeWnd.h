#pragma once
// The register of documents by direction («Документооборот»): the store's incoming, outgoing or
// other documents of a period, with the case of the current document under the list. The by-kind
// view of the module (view mode 1) and the picker of "DOCS_MAIN_BY_KIND".

#include "modules/docflow/core/CardFilters.h"
#include "modules/docflow/ui/AttachedFiles.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <QVariantMap>
#include <functional>
#include <memory>

class QAction;
class QToolBar;
class QLabel;
class QMenu;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace paperflow {

class TDocsByModeWnd : public TVestraForm
{
    Q_OBJECT

public:
    // SectionValue above 99 opens a picker of the section less 100; LocateId is returned to after
    // every reload.
    TDocsByModeWnd(int sectionValue, const QString& locateId);
    ~TDocsByModeWnd() override;

    // Grid columns the choices act on.
    static constexpr int StatusCol = 0, FileCol = 1, TypeCol = 4, OrganisationCol = 5;

    int ViewResult = 1;     // 0 when the user switched to the interface by enterprise
    QString SelectedId;
    int DocsType = 1;
    QDate PeriodStart, PeriodEnd;
    bool ByDocumentDate = false;
    TFilterList StorageFilter, CaseFilter;
    QList<QPair<QString, QImage>> StatusImages;
    QString LocateId;
    int Section = 0;
    QString SortOrder;

    std::unique_ptr<TkvIBDataSet> Documents;   // DOCS_STORAGE of the store
    std::unique_ptr<TDataSource> DocumentsSource;
    std::unique_ptr<TkvIBDataSet> Case;        // DOCS_MAIN of the current document
    std::unique_ptr<TDataSource> CaseSource;
    std::unique_ptr<TAttachedFiles> Files;     // the documents' attached files
    TKVGrid* DBGrid = nullptr;
    QLabel *TitlePanel, *StatusPanel;
    QList<QAction*> Directions;   // «Входящие», «Исходящие», «Прочие»
    QAction *SelectAct, *InsertAct, *DeleteAct, *FindAct, *InfoAct, *HistoryAct, *SwitchAct, *ExitAct, *RegDateAct,
        *DocDateAct, *ClassifierAct = nullptr, *LegendAct = nullptr, *ClearAct, *TemplatesAct;
    QAction *DocsAct = nullptr, *OpenAct = nullptr, *FillAct = nullptr;   // the attached file
    QToolButton* FilterButton;
    QMenu* FilterMenu;   // «Отбор»: status, action, executor, department, off
    // The "..." pickers of the case panel by their hints.
    QList<QToolButton*> PanelPickers;

    void UpdateData(bool showWait, const QString& sort);
    // Direction 0, 1 or 2: the list again by NPP.
    void SetDirection(int direction);
    // A title click: the stored columns order by their field, the others by NPP; the same column
    // again turns the order round.
    void SortByTitle(int column);
    // «Ввод»: a document with its case.
    void InsertDocument();
    // «Удалить»: the document and its case.
    void DeleteDocument();
    // A period item (on the document date or not); a cancelled dialog changes nothing.
    void ChoosePeriod(bool byDocumentDate);
    void SwitchInterface();
    // Posts the case, then the document, when edited.
    void SaveAll();
    void FillIcons();
    void ResizeColumns();

    // «Отбор»: a status or an action of the documents, an executor or a department of their cases;
    // a cancelled choice adds nothing.
    void FilterByStatus();
    void FilterByAction();
    void FilterByCase(TCardFilter filter);
    void FilterOff();
    // «Классификатор» for the grid's column: status, document type, organisation, counterpart.
    bool ClassifierEnabled() const;
    void RunClassifier();
    // The organisation of the current document's case, among the enterprise's.
    void ChooseOrganisation();
    // «Очистить»: the value of the grid's column.
    void ClearColumnValue();
    // «Легенда»: the statuses, or the colours of the actions.
    bool LegendEnabled() const;
    void OpenLegend();
    // «Печать»: the register of the listed documents (incoming or outgoing), the documents under
    // control by executor (tag 1) or department (2), the overdue ones (3, 4), the count of incoming
    // and executed documents.
    void PrintDicsRegistry();
    void PrintDocsOnControl(int tag);
    void PrintInpReport();
    QMenu* PrintMenu;
    QAction* RegisterPrintAct;

    // «Открыть», «Заполнить» and «Документы» for the current document and the hand-over.
    void UpdateFileActions();
    // «Классификатор», «Легенда» and «История» by the grid's focus, cell and state.
    void UpdateChoiceActions();
    // «Настройка шаблонов документов»: the section's templates, then the «Документы» menu anew.
    void SetUpTemplates();

    // A history row of the current document.
    void WriteHistory(const QString& oldValue, const QString& newValue);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpData();
    void buildActions();
    void buildWindow();
    void retitle();
    void openCase();
    void buildChoices(QToolBar* bar);
    void buildPrints(QToolBar* bar);
    void buildFiles(QToolBar* bar);
    QList<QVariantMap> listedDocuments();
    void showPrint(const QString& templateName, const QList<QVariantMap>& rows, const QString& reportKind = {});
    QWidget* pickerRow(QWidget* parent, QWidget* field, const QString& hint, std::function<void()> pick);
    void afterFilter();
    void chooseStatus();
    void chooseDocumentType();
    void chooseCounterpart();
    bool pickIntoCase(const QString& table, const QString& current, const QString& column);
    void pickAction();
    void pickPerson();
    void pickContents();
    bool ensureCase();
    void returnToDocument(const QString& id);
    QString caseField(const char* name) const;
    bool caseRowAccepted(TDataSet* d);
    void documentCalc(TDataSet* d);
    QString documentField(const char* name) const;
    QString moduleKodp() const;
};

// The window modally for the section: 1 for a plain close, 0 for a switch to the interface by enterprise.
int ShowDocsByMode(QPointer<QWidget>& wait, int section);
// The window as a picker when SectionValue is above 99: the chosen document's ID, empty without one.
QString PickDocByMode(QPointer<QWidget>& wait, int sectionValue, const QString& currentId);

}   // namespace paperflow
