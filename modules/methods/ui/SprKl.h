#pragma once
// The base of the library's reference books: tool bars with the navigator and the common actions,
// the status bar with the focused control's hint and the row count, the search, the information
// sources, and the rules every book follows: commit after each post and delete, ask before a
// deletion, post a pending row when the focus leaves a grid or the window closes.

#include "modules/methods/core/BookData.h"

#include <QDialog>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TDataSource;
class TDBNavigator;
class TKVGrid;
class TLookupList;

namespace methodbook {

// A grid column: field, title, the long caption shown as the hint, read only.
struct TBookColumn
{
    QString Field;
    QString Title;
    QString FullName = {};
    bool ReadOnly = false;
};

class TSprKlForm : public QDialog
{
public:
    explicit TSprKlForm(QWidget* owner);
    ~TSprKlForm() override;

    QStatusBar* StatusBar;
    QLabel* HintPanel;    // panel 1: the hint of the focused control
    QLabel* CountPanel;   // panel 3: the number of rows
    QToolBar* ToolBar1;
    TDBNavigator* DBNavigator1;
    QToolButton *VubButton, *AddButton, *DopInfButton, *CodeButton, *SortButton, *FindButton, *OsnObButton,
        *IstInfButton;
    QToolBar* ToolBar2;
    QToolButton *FileButton, *HelpButton, *CloseButton;
    QAction *CountRecAct, *HelpAct, *ReturnAct, *IstInfAct, *DelAct, *AddAct, *VubAct, *SortAct, *FindAct;
    QMenu* PopupMenu1;
    QMenu* FileItem;
    QAction *N1, *N2, *N3, *N5;
    TDataSource* DataSource;   // the main data source; a book points it at its main data set
    int IstInfCode = 0;

    // What a book does on "Ввод", "Удалить" and "Выбор"; an action without one stays disabled
    // disabled; a book may narrow when each is enabled.
    std::function<void()> OnAdd, OnDelete, OnChoose;
    std::function<bool()> AddEnabled, DelEnabled, VubEnabled;

    void ReturnActExecute();
    void IstInfActExecute();
    // The search window of the focused grid for its selected column.
    virtual void FindActExecute();
    void CountRecActUpdate();
    void ActionList1Update();

protected:
    QVBoxLayout* Content;   // the book's controls, between the tool bars and the status bar

    // A data set of the book on the library's connection; with a table name it writes its own
    // statements. Every post commits; so does every delete unless commitOnDelete is false.
    TkvIBDataSet* NewDataSet(const QString& select, const QString& table = {}, bool commitOnDelete = true);
    TDataSource* NewSource(TDataSet* dataSet);
    // A grid over source with the columns; leaving it posts its pending row (rule of the books).
    TKVGrid* NewGrid(QWidget* parent, const char* name, TDataSource* source, const std::vector<TBookColumn>& columns);
    // "Ввод" inserts (or appends) a row of the data set, "Удалить" asks the question and deletes its
    // current row, enabled while it has rows.
    void EditRows(TDataSet* dataSet, const QString& question, bool withCancel, bool append = false);
    // The grid that last had the focus (the first grid made until one had it).
    TKVGrid* FocusedGrid() const;
    // Enter in the grid (not while its cell is edited) opens its drop-down list when applies.
    void PickOnEnter(TKVGrid* grid, std::function<bool()> applies = {});
    // The keys on the widget (not on its cell editor) run the action when it applies.
    void OnKey(QWidget* widget, QList<QKeyCombination> keys, std::function<bool()> applies, std::function<void()> action);
    // The question box "Внимание"; true only for "Yes".
    bool AskDelete(const QString& question, bool withCancel);
    // Posts the pending rows in order when closing; a failed post cancels it and the rest.
    void PostPending(const std::vector<TDataSet*>& dataSets);
    // The data sets whose rows closing posts, in order; the main one by default.
    virtual std::vector<TDataSet*> PendingOnClose();
    // Fits the grids: the book's first (name) column takes the width the others leave.
    virtual void FitColumns() {}
    // The first column of the grid takes the width the others leave.
    static void FitFirstColumn(TKVGrid* grid);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QAction* newAction(const char* name, const QString& caption);
    QToolButton* newButton(QToolBar* bar, const char* name, const QString& caption, QAction* action);

    std::vector<std::unique_ptr<TkvIBDataSet>> dataSets_;
    std::vector<TKVGrid*> grids_;
    TKVGrid* focusedGrid_ = nullptr;
    std::vector<TDataSource*> sources_;
};

// Runs fit whenever the widget's size changes (a grid in a splitter or a tab page).
void OnResize(QWidget* widget, std::function<void()> fit);

// Lines of a data set joined to rows that may not exist yet: before a line is posted, isNew
// (which fills the new row's key) tells whether the row is missing; the data set's update
// statement is then swapped for its insert statement, so that the post creates the row, and put
// back for the other lines. Set before the data set opens.
void CreateRowOnFirstPost(TkvIBDataSet* dataSet, std::function<bool(TDataSet*)> isNew);

// The keys on the widget (not on its cell editor) run the action when it applies; an error of the
// action is shown.
void RunOnKeys(QWidget* widget, QList<QKeyCombination> keys, std::function<bool()> applies, std::function<void()> action);
// Enter on the grid (not while its cell is edited) opens its drop-down list when applies.
void PickOnEnterKey(TKVGrid* grid, std::function<bool()> applies = {});
// The module's picker for the target's field pair ("TARGET,SOURCE") over select, with the select's
// parameters bound by name.
TLookupList* PickerList(TDataSource* target, const QString& fieldPair, const QString& displayFields,
                        const QString& select, const QString& titles, const QVariantMap& params = {});
// The pollutant picker: KDZV of the target takes the chosen code.
TLookupList* PollutantPicker(TDataSource* target);

// Fills the list with the rows of a select of an identifier and a name (the identifier as each
// entry's data) and chooses the first entry.
void FillKindList(QListWidget* list, const QString& select);

// The book shown modally and freed.
template <class Book, class... Args>
void ShowBook(QWidget* owner, Args... args)
{
    Book book(owner, args...);
    book.exec();
}

}   // namespace methodbook
