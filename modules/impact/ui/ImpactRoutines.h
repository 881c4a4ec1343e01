#pragma once
// The record, grid, help and report routines every window of the impact register uses.

#include <QString>
#include <QStringList>
#include <cstdint>

class TDataSet;
class TDBLocateGrid;
class QWidget;

namespace impactreg {

struct TFilterText;

// Cancels an insert unasked; otherwise deletes the current record after the user's OK to
// "Вы уверены в удалении данной записи?" and commits retaining.
void ConfirmAndDeleteRecord(TDataSet& dataSet);
// A warning box of the module over Parent.
void TellWarning(QWidget* parent, const QString& text);
// "Вы уверены, что желаете отменить регистрацию ?" under the caption, OK and Cancel, task-modal.
bool ConfirmCancellation(QWidget* parent, const QString& caption);
// The column takes the grid's client width less 13 pixels and less every other visible column (and
// one pixel each), at least MinWidth.
void FitGridColumnToWidth(TDBLocateGrid& grid, int columnIndex, int minWidth);
// The column fitted as above, then every column of Twin as wide as the same column of the grid (a
// totals grid lined up under its list).
void FitGridAndCopyWidths(TDBLocateGrid& grid, TDBLocateGrid& twin, int columnIndex, int minWidth);
// ExpandFilterParameters over the module state; its message is shown.
TFilterText ExpandModuleFilter(const QString& text);

// The help file HelpName (".chm" added) of the module's help folder at the topic; nothing for an
// empty name.
void ShowHelpTopic(const QString& helpName, const QString& topic);

// The report engine's standard variables of the module state, then the Name=Value lines given.
void SetReportVariables(const QStringList* variables);
// The engine's query of a template: a data set on the module's connection with the module's values.
void OpenReportQuery(const char* sql, std::int32_t linkId, std::int32_t crossTab);

}   // namespace impactreg
