#pragma once
// The hazard module's calls into sibling module libraries and its two report paths: the Java bridge
// and the report engine with the module's report variables and template data sets.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace heldra {

// Runs LibraryFile's Show (from the module folder) with the module's connection and parameters; its
// answer becomes the last sibling result. An empty Kodp only hands over the parameters.
void ShowModuleWithParams(const QString& libraryFile, const QString& objectText, int taskNumber,
                          const QString& projectFlag, const QString& kodp);
// LibraryFile's ShowKl answer; empty when the library or its ShowKl is missing.
QString ShowSiblingPicker(const QString& libraryFile, const QString& mode, std::uint8_t flagA, const QString& initial,
                          const QString& source, std::uint8_t flagB);
// The image-cutting plug-in over the image file; 0 without it.
int ShowImageSlicer(const QString& imageFile);

// The Name=Value lines of a Java report: region names (only with a region), enterprise, year, codes,
// then Variables; a line with an empty value is left out.
QStringList JavaReportParams(const QStringList& variables);
// True when the bridge printed (its print answered 1).
bool PrintJavaReport(const QString& templateName, const QStringList& variables, bool restoreForeground);
// The template of the templates folder through the report engine; nothing for an empty name.
void PrintWithReportEngine(const QString& templateName);
// The report variables of the module, as Name=Value lines in the order the engine gets them.
QStringList ReportEngineVariables();
// The engine's question for a template's data set.
void QueryTemplateDataSet(const char* queryText, std::int32_t dataSetId, std::int32_t kind);

// A help topic "file.chm#anchor" in the platform's help viewer, which keeps one help window.
void OpenHelpTopic(const QString& fileAndAnchor);

}   // namespace heldra
