#pragma once
// Printing a window's data set through a template of the templates folder: the data set goes to a
// new report as its table 1 with the standard variables, the report is shown modally, and
// "Подождите, идет обработка данных..." stands meanwhile. Errors are shown in an error box.

#include <QString>

class TDataSet;

// Opens Data (closed again afterwards) and prints TemplateName with it.
void PrintDataSetTemplate(TDataSet* data, const QString& templateName);
