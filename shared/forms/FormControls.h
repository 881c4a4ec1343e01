#pragma once
// Small builders of the modules' table windows: a grid column with its long caption, sorting a
// list by a clicked title, a window's action, a drop-down list that fills a coded column from a
// reference query, and an edit bound to a field.

#include <QKeySequence>
#include <QString>

class QAction;
class QToolBar;
class QToolButton;
class QMenu;
class QWidget;
class TDataSource;
class TDBEdit;
class TDBMemo;
class TKVGrid;
class TLookupList;
class TVestraForm;
class TkvColumn;
class TkvIBDataSet;

TkvColumn* AddGridColumn(TKVGrid* grid, const QString& field, const QString& title,
                         const QString& fullName = QString(), bool readOnly = false);

// The select's last line becomes "order by " and the field (" desc" when the same field is clicked
// twice in a row) and the data set opens again. Only fields of the select are taken; Sorted keeps
// the last sort line.
void SortByGridField(TkvIBDataSet* dataSet, const QString& field, QString& sorted);

// A drop-down list over Select (a data set of the window) writing into Target: FieldPair
// "TARGET,SOURCE", Titles the columns' titles, DisplayFields the shown fields separated by ";".
// The list lives on a picker window owned by the window; the caller opens its data set.
TLookupList* MakeLookupList(TVestraForm* owner, TDataSource* target, const QString& select, const QString& fieldPair,
                            const QString& titles, const QString& displayFields);

// An edit bound to the field of the source, named after the field ("NIZEdit"), read-only unless
// told; Width 0 leaves the width to the layout.
TDBEdit* BoundEdit(QWidget* parent, TDataSource* source, const QString& field, bool readOnly = true, int width = 0);
// A memo bound to the field of the source, named after the field ("NPOTRMemo"), read-only unless
// told; MaxHeight 0 leaves the height to the layout.
TDBMemo* BoundMemo(QWidget* parent, TDataSource* source, const QString& field, bool readOnly = true, int maxHeight = 0);

// An action of the window named Name, its hint Hint (the caption when empty), its key working
// anywhere in the window.
QAction* AddFormAction(QWidget* form, const char* name, const QString& caption, const QString& hint = QString(),
                       const QKeySequence& shortcut = QKeySequence());

// A text-only button named Name on the tool bar.
QToolButton* AddBarButton(QToolBar* bar, const char* name, const QString& caption);
// A button of its own on the tool bar for the action, taking its caption, hint and enabling; the
// bar's item it gives shows or hides the button alone, so the action stays in the window's menus and
// its key keeps working (hiding the action itself would take both away).
QAction* AddActionButton(QToolBar* bar, QAction* action);
// A menu dropped down by a button of the tool bar, owned by the window.
QMenu* AddMenuButton(QWidget* window, QToolBar* bar, const QString& title);
// Opens the menu under the bar's button of the action (its lower left corner), at the mouse when the
// bar shows no button for it.
void PopupUnderAction(QMenu* menu, QToolBar* bar, QAction* action);
// Puts the menu on the bar as a button that opens it at a click (a tool bar makes a menu's action a
// split button whose main part does nothing).
void AddMenuToBar(QToolBar* bar, QMenu* menu);

// Unbinds every data-aware edit, memo and grid of the window from its data source, so that the
// window's data sources may go before its controls.
void DetachDataControls(QWidget* window);
