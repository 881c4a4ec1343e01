#pragma once
// The stand-in's reading of a report's data: every data set the module registered, read through the
// module's row callback as the Java side does: parameters (18, 19, 20), field names (2), the first row
// (22, 10), each field's value (8) and the next row (3). Texts stay Windows-1251 bytes.

#include "platform/host/JavaBridgeExports.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <vector>

struct TBridgeDataSet
{
    QByteArray Name;
    JavaRowCallbackFunc RowCallback = nullptr;
};

// One data set as read: its field names and its rows of values.
struct TBridgeTable
{
    QByteArray Name;
    QByteArrayList Fields;
    std::vector<QByteArrayList> Rows;
};

// The report's parameters "~NAME=value~..." as pairs, in order.
QList<QPair<QByteArray, QByteArray>> ReportParameters(const QByteArray& params);

// Reads each data set; a data-set parameter that Params names takes that value before it is read.
std::vector<TBridgeTable> ReadBridgeDataSets(const QByteArray& params, const std::vector<TBridgeDataSet>& dataSets);

// The plain-text record of a report: the template name and the parameter text on the first two lines;
// then for each data set a "[name]" line, its field names and its rows, values separated by ";" (a
// value holding ";", a quote or a line break is quoted, quotes doubled).
QByteArray ReportText(const QByteArray& templateName, const QByteArray& params, const std::vector<TBridgeTable>& tables);
QByteArray BuildReport(const QByteArray& templateName, const QByteArray& params,
                       const std::vector<TBridgeDataSet>& dataSets);
