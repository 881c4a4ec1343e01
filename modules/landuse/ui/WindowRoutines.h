#pragma once
// What the land-use windows share about their grids, records and help: sorting by a click on a
// column title, the column that takes the rest of a grid's width, the confirmed deletion of a
// record and help links.

#include <QString>

#include <functional>

class QAction;
class QFormLayout;
class QTableWidget;
class QToolBar;
class QWidget;
class TDBLocateGrid;
class TDBEdit;
class TDataSet;
class TDataSource;

namespace landuse {

// Posts and commits what is pending, then reopens the grid's data set ordered by the column's
// field: ascending, the next click on the same column descending, the next ascending again.
void SortGridByColumn(TDBLocateGrid& grid, int columnIndex);
// The column takes the grid's client width less the other visible columns, at least MinWidth.
void FitGridColumnToWidth(TDBLocateGrid& grid, int columnIndex, int minWidth);
// The same for the grids of computed rows (the contamination page's indicators and degradation).
void FitGridColumnToWidth(QTableWidget& grid, int columnIndex, int minWidth);
// A pending insert is cancelled; otherwise, after OK to "Вы уверены в удалении данной записи?",
// the current record is deleted and the transaction committed retaining. Nothing when empty.
void ConfirmAndDeleteRecord(TDataSet& dataSet);
// The land-use classifier's picker on the field's code (edit flags Editable); a chosen code is
// stored and posted. False when nothing was chosen.
bool SelectLandUseKind(TDataSet& dataSet, const QString& fieldName, bool editable);
// A tool bar of text buttons, and an action of Owner on it with the object name.
QToolBar* NewTextBar(QWidget* parent);
QAction* AddBarAction(QWidget* owner, QToolBar* bar, const QString& text, const char* name);
// A text bar with "Ввод" and "Удалить" of Owner under the object names.
QToolBar* NewEntryBar(QWidget* owner, QWidget* parent, const char* inputName, const char* deleteName, QAction*& input,
                      QAction*& remove);
// A row of the form: the label and an edit of the field ("<field>Edit").
TDBEdit* AddEdit(QFormLayout* form, const QString& label, const char* field, TDataSource* source, bool readOnly);
// A question with "OK" and "Отмена"; true for OK.
bool ConfirmOkCancel(QWidget* owner, const QString& caption, const QString& text);
// The action runs each time the widget receives the focus.
void WhenFocused(QWidget* widget, std::function<void()> action);
// A help file, "`" and a topic, or the file alone (opened at its start); nothing for an empty link.
void ShowHelpLink(const QString& link);

}   // namespace landuse
