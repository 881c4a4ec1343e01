#pragma once
// A method window's print: a report of the engine made of the window's data sets and variables,
// a first template and the templates appended after it, shown modally and freed.

#include "modules/methods/core/ReportRows.h"

#include <QMap>
#include <QString>
#include <functional>
#include <memory>

class IReportWindow;
class QWidget;
class TDataSet;
class TkvMemoryData;

namespace methodbook {

class TMethodReport
{
public:
    explicit TMethodReport(IReportWindow& report) : report_(report) {}

    // The data set stays the window's; the report reads it under Id.
    void AddDataSet(TDataSet* dataSet, int id);
    void Var(const QString& name, const QString& value);
    // Numbers in the default float text.
    void Var(const QString& name, double value);
    void Vars(const QMap<QString, double>& values);
    // Templates of the templates folder: the first is the report, each further one is appended.
    void Template(const QString& name);
    // Forgets the data sets added so far: the next template sees only those added after it.
    void ClearDataSets();
    // The emission source and the object of the window's top panel as NIZ, NKIZ and NKOB (with
    // Prefix before each name).
    void SourceVars(const QWidget& window, const QString& prefix = QString());

private:
    IReportWindow& report_;
    bool loaded_ = false;
};

// The rows as an open data set on its first row: text columns as texts, the others as numbers.
std::unique_ptr<TkvMemoryData> MemoryTable(const TReportRows& rows);

// Builds the report through Build and shows it; an error is shown in an error box and the report
// is freed in every case.
void PrintMethodReport(const std::function<void(TMethodReport& report)>& build);

}   // namespace methodbook
