#pragma once
// Rows a calculation computed for its print, as one data set of the report.

#include <QStringList>
#include <QVariantMap>
#include <set>
#include <vector>

namespace methodbook {

// A data set of the print made of rows the calculation computed; Texts names its text columns.
struct TReportRows
{
    int Id = 0;
    QStringList Columns;
    std::set<QString> Texts;
    std::vector<QVariantMap> Rows;
};

}   // namespace methodbook
