#pragma once
// The frame of every inventory window of a project's source data: the scope it selects by (project,
// period or year, a single waste, a group, the docked host's list), the period action and title,
// data sets that stamp their new rows, commit after each change and refuse inserts started in a
// grid, the waste directory's multiple choice, "Удалить в текущем периоде", the copy from another
// project and the journal. Each window adds its grids and its own actions.

#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include <QDate>
#include <QMessageBox>
#include <QToolButton>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QColor;
class QFormLayout;
class QLabel;
class TDataSource;

namespace waste {

class TInventoryWnd : public TProjectSectionWnd
{
    Q_OBJECT

public:
    // Kind: the WKIND of the window's waste rows.
    TInventoryWnd(QObject* owner, const QString& projectId, const QString& wasteId, const QString& ownTitle, int kind);
    ~TInventoryWnd() override;

    TInventoryScope Scope;
    int Kind;
    QString OwnTitle;
    bool InsertGuard = true;   // raised: an insert started in a grid is cancelled
    TkvIBDataSet* Wastes = nullptr;
    QAction* PeriodAct;
    QAction* FindAct;
    QLabel* StatusPanels[4];

    // A data set of the window over the table: stored columns only in its statements, no edits in a
    // read-only task or in host mode, a commit after each post and delete, then After. Guarded: rows
    // are inserted only through InsertRow.
    TkvIBDataSet* CreateInventoryDataSet(const QString& name, const QString& table,
                                         std::function<void(TDataSet*)> after = {}, bool guarded = true);
    // The processes (WASTE_TECHNO) of the current row of Wastes, shown through WasteSource: a new
    // process takes the waste, the project, a new ID and the module's enterprise.
    TkvIBDataSet* CreateTechnoDataSet(TDataSource* wasteSource, std::function<void(TDataSet*)> after = {});

    // Re-selects every data set of the window.
    virtual void UpdateData() = 0;
    // Runs the period dialog on the window's period; on "ОК" keeps it, sets the module's year to its
    // end's year and re-selects.
    void ChoosePeriod();
    // The period dialog on the window's period; the confirmed dates become the window's period.
    bool AskPeriod();
    // Opens Wastes by the scope (a single waste missing from the list is inserted at once): the
    // window's kind, or the kinds of the conditions inside a project and in period and year mode.
    void OpenWasteRows(const QString& projectKinds = {}, const QString& otherKinds = {});
    // The waste directory's multiple choice; the ids not yet listed are inserted by one statement
    // and one journal row is written. Listed, when given, hears of each chosen id already listed;
    // Refused, when given, drops each other id it answers true for. False when nothing was added.
    bool AddWastesFromDirectory(const QString& journalNote, const std::function<void(const QString&)>& listed = {},
                                const std::function<bool(const QString&)>& refused = {});
    // The same with the journal's note made of the ids inserted.
    bool AddWastesFromDirectory(const std::function<QString(const QStringList&)>& journalNote,
                                const std::function<void(const QString&)>& listed = {},
                                const std::function<bool(const QString&)>& refused = {});
    // The waste directory's single choice for the current waste row: a waste listed on another row is
    // refused with the duplicate warning; else the row takes it, is re-read and the journal gets the
    // note made then. False when nothing changed.
    bool ReplaceWasteFromDirectory(const std::function<QString()>& journalNote);
    // Sets DATEK of the current waste to the day before the period start after the question.
    void DeleteInCurrentPeriod();
    // The same for the current row of the data set, after the question; then re-selects.
    void CloseRowInPeriod(TDataSet* set, const QString& question);
    // The other projects of the enterprise as "Из другого ПНООЛР" items; choosing one asks the
    // question (with the item's caption) and copies the section, or outside a project, when a list
    // mode is given, builds the period's rows from that project (WASTE_MAKESTLIST in that mode).
    // Answers the projects' ids in item order.
    QStringList FillProjectMenu(QMenu* menu, const QString& question, int section, int listMode = 0);
    // The docked host moved to another enterprise.
    Q_INVOKABLE void HostRowChanged();
    bool HostMode() const;
    // "Ввод", "Удалить" and the other grid actions act on the active grid: the one that last took the
    // focus, or the one the window names.
    TKVGrid* ActiveGrid() const { return activeGrid_; }
    void SetActiveGrid(TKVGrid* grid);
    // One journal row (tasks "5033" changes, "5400" deletions).
    void Journal(const QString& note, const QString& table, const QString& rowId, bool deletion);
    // Yes/No/Cancel with the question icon under "Вопрос...".
    QMessageBox::StandardButton Ask(const QString& text);
    // Inserts a row of the data set through the window's own action: the guard is lowered meanwhile.
    void InsertRow(TkvIBDataSet* set);
    // A picked value into a new row (Insert, or an empty data set) or the current one, posted.
    void PostPickedValue(TkvIBDataSet* set, bool insert, const QString& field, const QString& value);
    // The purpose picked posted into KCP as PostPickedValue does, the purposes re-read on its row.
    void PostPickedPurpose(TkvIBDataSet* purposes, bool insert, const QString& code);
    // Picks an operation from the classifier of the current purpose's KCP and posts its CODE and
    // NAME into the operations (a new row for insert); false when none was picked.
    bool PickPurposeOperation(TDataSet* purposes, TkvIBDataSet* operations, bool insert);
    // Prints with the report context of the window (its project and period); without a current
    // enterprise the current waste row's KODP serves for the print and is cleared afterwards.
    void PrintForCurrentWaste(const std::function<void()>& print);
    // The current waste row's card in the waste directory of the module's enterprise (else the
    // row's), editable or not; the list is re-read afterwards, keeping the row by the key field.
    void ShowDirectoryCard(const QString& keyField, bool editable);
    // The current waste's name, its code by the federal catalogue and its unit with the unit button
    // (which runs ChangeUnit), read-only, as a form in the parent.
    QFormLayout* AddWasteHeader(QWidget* parent, TDataSource* source, QToolButton*& unitButton,
                                std::function<void()> changeUnit);

protected:
    void ShowTitle();
    // Host mode: the tools go onto the docked host's tool bar and the window's own bar hides.
    void MoveToolsToHost(std::initializer_list<QAction*> tools);
    // The status bar's panels: the focused grid's column caption and its number of rows.
    void UpdateStatus();
    // The menu "Файл" of the items (a null item is a separator) and the close action, and help, on
    // the file tool bar.
    void BuildFileMenu(std::initializer_list<QAction*> items);
    // The tool bar's "Удалить" for the delete action: shown while docked or in period mode (and only
    // where the action itself is), else deleting stays in "Файл" and on Ctrl+Del.
    QAction* AddDeleteTool(QAction* deleteAct);
    void DockedModeChanged(bool docked) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Fits the flexible column of every grid to its width.
    virtual void ResizeAll() {}
    // The actions' states for the active grid and the rows it shows.
    virtual void UpdateActions() {}
    // A grid (with this window as its event filter) that takes the focus becomes the active grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

    TKVGrid* activeGrid_ = nullptr;

private:
    void showDeleteTool(bool docked);

    QAction* deleteAct_ = nullptr;
    QAction* deleteTool_ = nullptr;
};

// Appends a row to a data set whose guard (raised) refuses rows a grid starts: lowered meanwhile.
void AppendWithGuardLowered(TDataSet* set, bool& guard);
// The data set is open and holds a row.
bool HasRows(TDataSet* set);
// Where a menu drops down under the widget (a tool bar's button); the cursor's place without a
// shown widget.
QPoint PointUnder(const QWidget* widget);
// The date of the current row's field; invalid when the field is empty or there is no row.
QDate FieldDate(TDataSet* set, const char* field);
// The field's text on every row of the data set; its position is kept.
QStringList ColumnTexts(TDataSet* set, const QString& field);
// The text of the data set's field.
QString FieldText(TDataSet* set, const char* field);
// The field's text on the current row; empty while the data set is closed or empty.
QString CurrentText(TDataSet* set, const char* field);
// True while the data set's row is being edited or inserted.
bool IsEditing(TDataSet* set);
// Puts the current row into edit mode unless it is being edited or inserted.
void EditUnlessEditing(TDataSet* set);

// The colours of the module's colour list for the current waste row's kind (WKIND); those the list
// leaves empty stay as they are.
void KindColours(TDataSet* wastes, QColor& font, QColor& background);
// The legend of the kinds under a waste list: other (2), secondary (3) and household (4) wastes; an
// empty colour is the window text on the button face.
void ColourKindLegend(QLabel* other, QLabel* second, QLabel* household);

// The classifier library's picker (catlib): the chosen code, empty when nothing was chosen.
QString PickClassifierCode(const QString& name, int flag1, int flag2, const QString& filter, const QString& current);
// The purposes' picker (KLCPO) offering those the data set's KCP column does not hold yet.
QString PickAbsentPurpose(TDataSet* purposes);
// The waste directory's multiple choice (wastecat) for the enterprise, positioned on the current
// waste: the chosen ids, one a line, in Answer; false when the choice was not confirmed. Key: the
// directory's key text, DirectoryKey of the module's enterprise when empty.
bool PickDirectoryWastes(const QString& current, QString& answer, const QString& key = QString());
// The waste directory's single choice (wastecat) for the enterprise, positioned on the current waste:
// the chosen id, empty when nothing was chosen.
QString PickDirectoryWaste(const QString& current, const QString& key = QString());
// The production reference library's picker (prodref) for the enterprise: the chosen value, empty
// when nothing was chosen; its multiple choice: the chosen values, none when not confirmed.
QString PickProdrefCode(const QString& name, const QString& filter, const QString& current);
QStringList PickProdrefCodes(const QString& name, const QString& filter, const QString& current);

// A grid of a window named Name whose focus the watcher's event filter follows.
TKVGrid* NewWatchedGrid(QWidget* parent, const char* name, QObject* watcher);
// An edit of the field named after it ("<field>Edit").
TDBEdit* NewFieldEdit(QWidget* parent, TDataSource* source, const char* field, bool readOnly);

// Gives the data set's select the values of the statement's parameters (every one of each name).
void BindNamedParams(TkvIBDataSet* set, const TNamedSql& sql);
// Opens a data set on the statement.
void OpenNamed(TkvIBDataSet* set, const TNamedSql& sql);
// The stand-alone life of an inventory window: centred, maximised or not, modal, then freed.
void ShowInventoryWindow(TInventoryWnd* window, bool maximised);

}   // namespace waste
