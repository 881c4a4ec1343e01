#pragma once
// Pieces the passport's list windows build their pages of: a caption over a list, an editing grid,
// labelled edits of the current row, a pick list that stores a coded column, the focused list, the
// name column that takes the width left over, and storing one value in the current row.

#include "shared/grids/GridColumnSpecs.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QToolBar;
class QToolButton;
class QWidget;
class TDBEdit;
class TDataSet;
class TDataSource;
class TKVGrid;
class TChildForm;
class TkvIBDataSet;

namespace naturecard {

class TPassportListForm;

QLabel* ListCaption(const QString& text, QWidget* parent);
// A grid named Name over the source with these columns, editing unless ReadOnly.
TKVGrid* ListGrid(const char* name, TDataSource* source, QWidget* parent, std::initializer_list<TGridColumnSpec> columns,
                  bool readOnly = false);
// Label and edit in the layout's row at the column pair (label at Column, edit beside it).
TDBEdit* AddFieldRow(QGridLayout* layout, int row, int column, const QString& label, TDataSource* source,
                     const QString& field, bool readOnly = false);
// A "..." button named Name.
QToolButton* PickerButton(const char* name, QWidget* parent);
// A drop-down list named Name of the items.
QComboBox* CodeList(const char* name, const QStringList& items, QWidget* parent);
// The list shows the row's 1-based code (nothing for an empty or unknown one).
void ShowListCode(QComboBox* list, const TDataSet* dataSet, const QString& field);

// The actions are enabled while the rows' current row is saved and Also holds (updated on every
// open, move, post and delete, and while idle; the rows' own handlers of those still run).
void EnableWithSavedRow(std::initializer_list<QAction*> actions, TDataSet* rows, std::function<bool()> also = {});
// The water supply tables' selects take the enterprise as pKODP, the region (a prefix) as pREG
// and the year as YEAR_.
void BindWaterSourceContext(TDataSet* dataSet);
// After every post and delete of the rows: commit, read again keeping the row, then Fit.
void RequeryAfterChanges(TkvIBDataSet* rows, const std::function<void()>& fit);
// The first, prior, next and last buttons over the source on the tool bar.
void AddNavigator(QToolBar* bar, TDataSource* source);

// A drop-down list named Name of the NAME of each row of the select (ID and NAME, read now), and
// showing the row's ID in the field.
QComboBox* ReferenceList(const char* name, const QString& select, QWidget* parent);
void ShowReference(QComboBox* list, const TDataSet* dataSet, const QString& field);

// The grid's column takes the grid's width less the other columns'.
void FitNameColumn(TKVGrid* grid, int column);
// The same whenever the grid's client area changes size: on resizing, and when rows come or go so
// that the scroll bar shows or hides.
void FitNameColumnOnResize(TKVGrid* grid, int column);
// Entering one of the columns while it offers an editable pick list drops the list down at once.
void DropDownOnColEnter(TKVGrid* grid, QList<int> columns);
// The window's top tool bar: the "Файл" menu with these actions (a null one is a separator) and
// "Помощь" (F1), disabled since the tables have no help topic of their own; that action.
QAction* SetFileMenu(TChildForm* window, std::initializer_list<QAction*> actions);
// The file menu and the window's tool bar with the same actions (the separators left out of the
// tool bar), after a navigator over the source when one is given.
void SetListBars(TPassportListForm* window, std::initializer_list<QAction*> actions, TDataSource* navigated = nullptr);
// The actions "по ГОСТ Р 17.0.0.06 - 2000" (Ctrl+P) and the second form, running Print with false
// and true, in a "Печать" menu of the tool bar.
std::pair<QAction*, QAction*> AddPrintMenu(TChildForm* window, QToolBar* bar, const QString& secondCaption,
                           const std::function<void(bool modified)>& print);

// "Печать" (Ctrl+P) running Print.
QAction* AddPrintAction(TChildForm* window, const std::function<void()>& print);
// Posts the parent row when it is pending, then, when it is saved, stores the code chosen in the
// classifier into the child's current row (a new one when it has none).
void PickChildCode(TDataSet* parent, TDataSet* child, const QString& field, const QString& klName, int filterFlag = 0,
                   const QString& filter = QString());

// One list of a window: its grid, its rows, the rows whose saved current row it needs for a new
// row (none for the main list) and the column that names a row in the delete question.
struct TListLevel
{
    const QWidget* Grid;
    TkvIBDataSet* Rows;
    const TkvIBDataSet* Parent;
    const char* NameField;
};
// "Ввод" (Ins) and "Удалить" (Ctrl+Del) of the window run these.
void BindRowActions(TChildForm* window, const std::function<void()>& add, const std::function<void()>& remove);
// Inserts into the focused list when it may take rows and its parent row is saved.
void InsertIntoFocusedList(const std::vector<TListLevel>& lists);
// Asks for the focused list's current row by its name and deletes it on Yes; nothing for an
// empty list, one that takes no changes, or while the main list's current row is not saved.
void DeleteFromFocusedList(QWidget* window, const std::vector<TListLevel>& lists, const TkvIBDataSet* main);

// Stores the value into the field of the current row (edit state first) and posts.
void StoreRowValue(TDataSet* dataSet, const QString& field, const QVariant& value);

}   // namespace naturecard
