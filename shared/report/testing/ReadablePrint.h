#pragma once
// A print through the report engine into a PDF, checked as a reader sees it: no words on top of each
// other or past the page, no empty page, a value under each column heading of the template.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include <gtest/gtest.h>

// The column headings of a template file in the engine's format: the fixed texts of the row above
// its first detail row (none when it has no detail row).
QStringList TemplateColumnHeadings(const QString& templateFile);

// Runs Print with the next report window it shows printed into Pdf, unloads the engine and gives the
// faults of the PDF's layout, the headings of TemplateFile checked (PdfLayoutFaults; none without a
// file). When Picture is named and VESTRA_SCREENSHOTS names a folder, the PDF's first page is saved
// there under that name. A faulty PDF is kept in the temporary folder under the template's name.
QStringList ReadablePrintFaults(const QString& pdf, const QString& templateFile, const std::function<void()>& print,
                                const QString& picture = {});

// The same for a print whose template the caller does not know: the headings checked are those of
// the file the shown report was loaded from, which Printed gets (empty when no report showed); the
// report's later sheets are checked too.
QStringList ShownPrintFaults(const QString& pdf, const std::function<void()>& print, QString& printed,
                             const QString& picture = {});

// Success for no faults, else a failure listing them.
::testing::AssertionResult Readable(const QStringList& faults);
// Readable, or for a print NotYetFitted lists by Name (with what still fails) only printed: a page there.
::testing::AssertionResult ReadableUnlessListed(const QString& name, const std::map<QString, const char*>& notYetFitted,
                                                const QStringList& faults);
