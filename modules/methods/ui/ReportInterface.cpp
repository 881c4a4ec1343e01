/*
 * Pairs the report's lifetime with a waiting window: opening shows it and dropping closes it.
 */
#include "modules/methods/ui/ReportInterface.h"


#include "shared/forms/MessageForm.h"
#include "shared/report/RepProcVestra.h"

namespace methodbook {

IReportWindow* OpenReportInterface()
{
    ShowMessageWindow(QStringLiteral("Формирование отчета..."));
    try {
        IReportWindow* report = OpenReportIntf();
        AddStandardReportVars(*report, nullptr);
        return report;
    } catch (...) {
        // A caller that gets an exception has no report to drop, so the waiting window must be
        // closed here before rethrowing.
        FreeMessageWindow();
        throw;
    }
}

void DropReportInterface(IReportWindow*& report)
{
    DropReportIntf(report);
    FreeMessageWindow();
}

void AddReportDataSet(IReportWindow& report, TDataSet* dataSet)
{
    AddCoverDataSetToReport(report, dataSet, 1, false);
}

}   // namespace methodbook
