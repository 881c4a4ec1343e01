#pragma once
// The stand-in's report: what the Java side would lay out from a template, as plain text. It reads
// every data set through the module's row callback as the Java side does: parameters (18, 19, 20),
// field names (2), the first row (22, 10), each field's value (8) and the next row (3).

#include "platform/host/JavaBridgeExports.h"

#include <QByteArray>
#include <vector>

struct TBridgeDataSet
{
    QByteArray Name;
    JavaRowCallbackFunc RowCallback = nullptr;
};

// The template name and the parameter text on the first two lines; then for each data set a
// "[name]" line, its field names and its rows, values separated by ";" (a value holding ";", a quote
// or a line break is quoted, quotes doubled). A data-set parameter that Params names ("~NAME=value")
// takes that value before the data set is read. Texts stay Windows-1251 bytes.
QByteArray BuildReport(const QByteArray& templateName, const QByteArray& params,
                       const std::vector<TBridgeDataSet>& dataSets);
