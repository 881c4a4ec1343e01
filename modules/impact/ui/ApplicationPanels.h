#pragma once
// The building blocks of the application window's pages: buttons, form rows of bound edits and
// memos, titled groups, lists with their tool bars, grids of named columns and scrolled pages.

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <utility>

class QFormLayout;
class QGroupBox;
class QToolButton;
class QWidget;
class TDataSource;
class TDBEdit;
class TKVDBMemo;
class TKVGrid;
class TkvIBDataSet;
class TVestraForm;

namespace impactreg {

QToolButton* Button(QWidget* parent, const char* name, const QString& caption = QStringLiteral("..."));
// The select's parameter takes the value when the select has it.
void SetSelectParam(TkvIBDataSet* data, const char* name, const QVariant& value);
// A data set of the window on the data module's connection; given a table, its statements are
// written for the table from the stored columns (the computed names a select reads are not written).
TkvIBDataSet* WindowDataSet(TVestraForm* window, const char* name, const char* table);
// The window's data set of the shown object's register row (EREN16): a row typed where none is
// stored is the shown object's.
TkvIBDataSet* ObjectRegisterDataSet(TVestraForm* window, const char* name);
// The data set closed, given the select with its named values (AutoGen writing its table's
// statements), and opened.
void OpenWithSelect(TkvIBDataSet* data, const QString& sql, const QVariantMap& params, bool autoGen);
// An empty data set gets its row with the values at once (posted with a commit).
void EnsureRow(TkvIBDataSet* data, std::initializer_list<std::pair<const char*, QVariant>> values);
// A row of a form: an edit of the field with its buttons after it.
TDBEdit* EditRow(QFormLayout* form, TDataSource* source, const char* field, const QString& caption,
                 std::initializer_list<QWidget*> buttons = {}, bool readOnly = false);
TKVDBMemo* MemoRow(QFormLayout* form, TDataSource* source, const char* field, const QString& caption);
// A read-only memo of a few lines over the field (the "GDE" place of a row unless given).
TKVDBMemo* ReadOnlyMemo(QWidget* parent, TDataSource* source, const char* name, const char* field = "GDE");
QGroupBox* Group(QWidget* parent, const QString& caption, QFormLayout*& form);
// A list with its tool bar above it.
QWidget* ListPanel(QWidget* parent, const QString& caption, TKVGrid* grid, std::initializer_list<QToolButton*> buttons);
TKVGrid* Grid(const char* name, TDataSource* source, std::initializer_list<std::pair<const char*, const char*>> columns);
// The index of the grid's column; -1 when it is none of them.
int ColumnIndex(TKVGrid* grid, const void* column);
// Fit runs whenever the grid is resized.
void FitOnResize(TKVGrid* grid, std::function<void()> fit);
// The memo shows and edits the field of the grid's current column.
void BindMemoToSelectedColumn(TKVGrid* grid, TKVDBMemo* memo);
// The column takes the grid's free width (at least MinWidth) whenever the grid is resized; the
// columns of Twin then take the widths of the grid's.
void StretchColumnOnResize(TKVGrid* grid, int column, int minWidth, TKVGrid* twin = nullptr);
// The list's "Удалить": its current row deleted after the question, when it has one.
void ConnectDeleteButton(QToolButton* button, TkvIBDataSet* data);
// A button of a list's tool bar shown or hidden (through its tool bar action).
void SetBarButtonVisible(QToolButton* button, bool visible);
// The page shows the content in a scroll area; returns the content.
QWidget* Scrolled(QWidget* page, QWidget* content);

}   // namespace impactreg
