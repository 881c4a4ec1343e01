#pragma once
// The text of the PDF into which a window test's print goes.

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <functional>

// Runs the print with its report window printed into Pdf, unloads the report engine and gives the
// PDF's lines joined by blanks.
inline QString PrintedText(const QString& pdf, const std::function<void()>& print)
{
    QFile::remove(pdf);
    PrintShownReportInto(pdf);
    print();
    StopPrintingShownReports();
    UnloadReportLibrary();
    return PdfTextLines(pdf).join(QLatin1Char(' '));
}
