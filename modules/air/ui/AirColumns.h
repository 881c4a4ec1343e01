#pragma once
// The air windows' own builders beside the shared ones (shared/forms/FormControls): totals under
// a grid, menu buttons, region boxes and the windows' read-only and posting helpers.

#include "shared/forms/FormControls.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class QAction;
class QComboBox;
class TDataSet;
class TDataSource;
class TDBEdit;
class QAction;
class QHBoxLayout;
class QKeySequence;
class QLabel;
class QWidget;
class TKVGrid;
class TLookupList;
class TVestraForm;
class TkvColumn;
class TKvForm;
class TkvIBDataSet;

// "Всего" and a label for each field's total, each as wide as the field's column of the grid, in a
// row of their own; the labels in the order of Fields.
std::vector<QLabel*> AddTotalLabels(QHBoxLayout* row, QWidget* parent, TKVGrid* grid, const QStringList& fields);

// A button of the tool bar named Name that drops down a menu of the actions.
class QToolBar;
class QToolButton;
QToolButton* AddMenuButton(QToolBar* bar, const char* name, const QString& caption, std::initializer_list<QAction*> items);


// Posts the edits still pending in the data sets, in their order; false after showing the error.
bool PostPendingEdits(QWidget* window, std::initializer_list<TDataSet*> dataSets);

// Fills Box with the regions (REG, NAME) of Regions, a data set over getregions(:KODP) opened for
// Kodp, and selects Current; answers the region selected: the first one when Current is not there.
QString FillRegionBox(QComboBox* box, TkvIBDataSet* regions, const QString& kodp, const QString& current);
// The form's region box filled for its enterprise, the form's region following the box.
void FillFormRegions(TKvForm* form, QComboBox* box, TkvIBDataSet* regions);
// FillFormRegions (an error shown), and the form's rows opened again in the region chosen in the box.
void BindFormRegions(TKvForm* form, QComboBox* box, TkvIBDataSet* regions);
// Points the form at another enterprise: its rows closed, its regions filled again, its rows opened.
void OpenFormEnterprise(TKvForm* form, QComboBox* box, TkvIBDataSet* regions, const QString& code);

// The form's list only shows its rows: no editing, and no insert, delete or copy offered.
void MakeListReadOnly(TKvForm* form);
