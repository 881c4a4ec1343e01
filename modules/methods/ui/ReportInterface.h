#pragma once
// A report the window builds itself through the report engine: opened with the library's standard
// variables while "Формирование отчета..." shows, and dropped in every case.

class IReportWindow;
class TDataSet;

namespace methodbook {

// Raises when the engine is missing or makes no report.
IReportWindow* OpenReportInterface();
// Frees the report (none: nothing) and closes the waiting window.
void DropReportInterface(IReportWindow*& report);
// The data set as the report's next data set (the report reads it through a cover; it stays the caller's).
void AddReportDataSet(IReportWindow& report, TDataSet* dataSet);

}   // namespace methodbook
