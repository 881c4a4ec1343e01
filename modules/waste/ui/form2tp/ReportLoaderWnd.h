#pragma once
// The list of reports a loader reads from a folder before it writes them: ticks, colours, sorting,
// corrections of codes, regions and territory codes by INN, region or territory, a head
// organisation for subdivisions, and the rules of the page "Загрузка". The loaders of report
// packages and of small business files differ in their list's fields, their reading and writing.

#include "modules/waste/core/form2tp/Loader2tp.h"

#include "shared/forms/VestraForm.h"
#include "shared/grids/GridColumnSpecs.h"

#include <QList>
#include <QMessageBox>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace waste {

struct TReportLoaderLook
{
    QString Caption;
    QString TerritoryField;   // the list's territory code that its column, page and picker work on
    QString TerritoryLabel;   // of that code on the pages ("ОКАТО:")
    QString TerritoryPage;    // the page's title
    QString TerritoryRule;    // the rule's caption on the page "Загрузка"
    QString CardKeyField;     // a row is blue when B0002 has a card of this field's code
};

class TReportLoaderWnd : public TVestraForm
{
    Q_OBJECT

public:
    // The list is the caller's and holds the calculated fields of AddCalculatedFields.
    TReportLoaderWnd(TkvMemoryData* list, TReportLoaderLook look);
    ~TReportLoaderWnd() override;

    // NREG, NREGS (of REGS) and isValid, added to a list before it opens.
    static void AddCalculatedFields(TkvMemoryData& list);

    const TReportLoaderLook Look;
    QString HeadKodp;   // chosen by "Выбрать"

    TkvMemoryData* List;
    TKVGrid* Grid;
    QProgressBar* Progress;
    QLabel* StateLabel;
    QTabWidget* Processing;
    QLineEdit* InnEdit;
    QLineEdit* RecodeStartEdit;
    QLabel* HeadLabel;
    QLineEdit* RegionEdit;
    QLineEdit* ReplaceRegionEdit;
    QLineEdit* OkatoEdit;
    QLabel* OkatoName;
    QLineEdit* ReplaceOkatoEdit;
    QCheckBox* YearRule;
    QLineEdit* YearRuleEdit;
    QCheckBox* RegionRule;
    QLineEdit* RegionRuleEdit;
    QCheckBox* OkatoRule;
    QLineEdit* OkatoRuleEdit;
    QCheckBox* KeepCardsRule;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* CheckAct;
    QAction* CheckAllAct;
    QAction* SelAct;
    QAction* ShowInfoAct;
    QAction* ShowListAct;
    QAction* FindAct;
    QAction* GetAllAct;
    QAction* DelAct;
    QAction* HelpAct;
    QAction* CloseAct;

    // The folder to read; a dialog by default.
    std::function<QString()> ChooseFolder;

    void ToggleChecked();
    void CheckAll();
    // Shows the page of the processing panel (0 INN, 1 region, 2 territory, 3 loading rules).
    void ShowProcessingPage(int page);
    // The page's buttons over every row whose key field equals the page's value.
    void MarkRows(int page, int checked);
    void DeleteRows(int page);
    void Recode();
    void SetHead();
    void ReplaceRegion();
    void ReplaceOkato();
    TLoadRules Rules() const;
    // A click on a column title.
    void SortByColumn(int column);
    // The name column takes the width the other columns (hidden ones too) leave.
    void FitColumns();
    // Writes the ticked reports; the written rows leave the list, failed ones turn red.
    virtual void GetAll() = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Builds the window: the load actions lead the toolbar and the menu "Файл".
    void buildWindow(const QList<QAction*>& loadActions, std::initializer_list<TGridColumnSpec> columns);
    // Unhooks the window from the list; a subclass that owns the list calls it before the list goes.
    void detachList();
    // The reports of the list's row ("Список отчетов").
    virtual void showReports() = 0;
    // The question before a folder is read into a list with rows: false on Cancel; Yes empties it.
    bool prepareForReading(const std::function<void()>& emptyList);
    // After a folder: the state label, the list sorted by INN and the status bar.
    void finishReading();
    void updateStatus();
    // The window's wait window while Work runs, with the list's display updates suspended.
    void waiting(const std::function<void()>& work);
    // The window's question ("Вопрос...") and message ("Сообщение...").
    QMessageBox::StandardButton ask(const QString& text, QMessageBox::StandardButtons buttons);
    void inform(const QString& text);

private:
    QWidget* buildLegend(QWidget* parent);
    QWidget* buildProcessing();
    void calcFields();
    QString keyField(int page) const;
    QString keyValue(int page) const;
    void forEachKeyRow(int page, const std::function<void()>& step);
    QString sortField_;
    bool sortDescending_ = false;
    TDataSource* source_;
};

}   // namespace waste
