#pragma once
// What every passport table window shares: printing a report template of the templates folder with
// the module's report variables and queries, and choosing a code in a classifier of catlib.

#include "modules/ecopassport/core/tables/StretchRule.h"

#include "platform/host/PluginExports.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QColor;
class QGridLayout;
class QWidget;
class TDBGrid;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace naturecard {

// Starts the data set's transaction when needed and binds those of KODP, REG and YEAR_ (or pYear)
// that its select has to the module's enterprise, region and current year.
void BindPassportContext(TDataSet* dataSet);
// A row without an ID gets a new one and the module's KODP, REG and YEAR_ where the table has them.
void FillNewPassportRow(TDataSet* dataSet);
// Opens the list's rows with the select, all fetched; in summary mode (or read-only mode) they
// cannot be changed and no change statements are made.
void OpenPassportList(TkvIBDataSet* dataSet, const QString& select, bool summary);
// Posts the data set when it is editing or inserting, or (AlsoModified) only marked modified.
void PostPending(TDataSet* dataSet, bool alsoModified = false);
// "Удалить <Name>?" in a box captioned "Внимание" with Yes, No and Cancel: true for Yes.
bool AskToDelete(QWidget* parent, const QString& name);
// Refills the list by Refill, asking first when it has rows ("Вопрос", owned by Parent, which may
// be none), and reads it again; true when it was refilled.
bool RefillAsking(QWidget* parent, TkvIBDataSet* rows, const std::function<void()>& refill);
// Refills the list from table 4.2 by COPY42_43 in the mode, asking first when it has rows; true
// when it was refilled.
bool RefillFromTable42(QWidget* parent, TkvIBDataSet* rows, int mode);
// The window's own tool bar and status bar show only while it is not docked.
void ShowUndockedBars(const QWidget* window, std::initializer_list<QWidget*> bars);
// A detail list of the table on the module's connection under the parent's current row (its select
// takes the parent's ID as :ID): a new row gets an ID and LinkColumn = the parent's ID, every change
// is committed, and the module's read-only mode holds.
std::unique_ptr<TkvIBDataSet> MakeDetailList(const QString& table, TDataSource* parent, const QString& select,
                                             const QString& linkColumn);
// Runs the copy statement (parameters: a new ID, the current row's ID), reads the rows again and
// makes the copy the current row.
void CopyRowAndShow(TkvIBDataSet* rows, const QString& copyStatement);
// Commits retaining what the data set's transaction holds.
void CommitRetaining(TkvIBDataSet* dataSet);
// The current row is a saved one: the list is open and not empty, not inserting, and the row has its ID.
bool RowSaved(const TDataSet* rows);
// "Удалить <NameField>?" for the current row of an open, non-empty list that takes deletes, and
// the row deleted on Yes.
void DeleteCurrentAsking(QWidget* parent, TkvIBDataSet* rows, const QString& nameField);
// The position among Controls of the one that has or holds the input focus; -1 for none.
int FocusedControl(std::initializer_list<const QWidget*> controls);
// The rules' columns take their widths from the grid's client width (the indicator included), now
// and whenever the grid's size changes; a header of panels over the grid (NewGroupedHeader)
// follows.
void StretchColumns(TKVGrid* grid, const QList<TStretchRule>& rules);
void StretchColumnsOnResize(TKVGrid* grid, QList<TStretchRule> rules, QWidget* header = nullptr);
// The columns share the grid's client width less Margin in equal rounded parts (EqualShares), now
// and whenever the grid's size changes; the header over the grid follows.
void ShareColumnsOnResize(TKVGrid* grid, QList<int> columns, int margin, QWidget* header = nullptr);
// Rows of a label and an edit of the source's field (label text UTF-8) in the layout's first two
// columns from row First; the row after the last.
int AddLabelledEdits(QGridLayout* layout, TDataSource* source, std::initializer_list<std::pair<const char*, const char*>> fields,
                     int first = 0);
// The control's text area takes the colour (a read-only edit in button face, a result in lime).
void SetBaseColour(QWidget* control, const QColor& colour);
// The hand shows over the columns of the grid (a picker's columns), the arrow elsewhere; with When,
// only while it holds.
void ShowHandOverColumns(TDBGrid* grid, std::initializer_list<int> columns, std::function<bool()> when = {});

// Prints the template of the templates folder; nothing for an empty name or without the report
// engine. AddData registers the window's own data sets and variables after the standard ones.
// Failures are shown under "Ошибка печати".
void PrintReportTemplate(const QString& templateName, const std::function<void()>& addData = {});
// The code chosen in the classifier (Mode and Filter as catlib takes them), empty when nothing was
// chosen; without catlib or its ShowKl the message "Ошибка при вызове классификатора".
// A code chosen in the classifier (no current code, Mode 1) stored into the field of the target's
// current row, or of a new row when the target is empty, and posted; false when nothing was chosen.
bool StoreClassifierCode(TDataSet* target, const QString& field, const QString& klName, int filterFlag = 0,
                         const QString& filter = QString());
// When set, SelectFromClassifier asks this picker instead of catlib's ShowKl (a test's scripted one).
extern ShowKlFunc ClassifierShowKl;
QString SelectFromClassifier(const QString& klName, const QString& currentCode, int filterFlag, int mode,
                             const QString& filter);

}   // namespace naturecard
