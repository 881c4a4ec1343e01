#pragma once
// The report a call shows through the engine, printed into a PDF: its text lines.

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QTemporaryDir>
#include <functional>

inline QStringList CapturedReportLines(const std::function<void()>& show)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    show();
    UnloadReportLibrary();
    return PdfTextLines(pdf);
}
