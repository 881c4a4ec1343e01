#pragma once
// The report a call shows through the engine, printed into a PDF: its text lines.

#include "modules/waste/core/WasteState.h"

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

inline QStringList CapturedReportLines(const std::function<void()>& show)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    show();
    StopPrintingShownReports();
    UnloadReportLibrary();
    return PdfTextLines(pdf);
}

// What the call prints with the module's templates (a module folder with the engine), as the lines
// of a PDF.
inline QStringList PrintedByModule(const std::function<void()>& print)
{
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/waste/templates")), folder.filePath(QStringLiteral("шаблоны")));
    WS.ModuleFolder = folder.path() + QLatin1Char('/');
    return CapturedReportLines(print);
}
