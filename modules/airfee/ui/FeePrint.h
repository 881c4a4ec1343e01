#pragma once
// Printing the module's report templates: each data set of the template reads over the module's
// connection with the year, enterprise and region of the context, and any other parameter from the
// report variable of its name.

#include <QString>

namespace emissionfee {

// Installs the data module's view for the shared windows and the report engine; every export that
// may open the data module calls it first (a second call changes nothing).
void InstallFeeModuleData();
void PrintReportByName(const QString& templateName);
// The same with Name=Value report variables, one a line.
void PrintReportByNameText(const QString& templateName, const QString& variablesText);

}   // namespace emissionfee
