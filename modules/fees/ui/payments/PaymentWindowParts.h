#pragma once
// What the payment administration's list windows build alike: their data set on the module's
// connection, their grid, the statements they open it with, and the period they ask.

#include "modules/fees/core/payments/PersonalAccount.h"

#include "shared/grids/GridColumnSpecs.h"

#include <QDate>
#include <initializer_list>

class QWidget;
class TDataSource;
class TKVGrid;
class TVestraForm;
class TkvIBDataSet;

namespace feecalc {

// A data set of the form on the module's transaction, generating its statements for the table (none:
// read only); its rights follow the read-only mode.
TkvIBDataSet* CreateModuleDataSet(TVestraForm* form, const char* name, const QString& table);
// The grid "Grid" over the source with the columns, read-only in the read-only mode.
TKVGrid* CreateModuleGrid(QWidget* parent, TDataSource* source, std::initializer_list<TGridColumnSpec> columns);
// Closes the data set, clears its statements and opens it on the select with its parameters (and
// the update statement given in place of the generated one).
void OpenWithStatements(TkvIBDataSet* rows, const TAccountStatements& statements, const QString& update = {});
// The period dialog preset with the dates; after "ОК" the dates and the module's year (of the end)
// are taken and true is returned.
bool AskListPeriod(QDate& start, QDate& end);

}   // namespace feecalc
