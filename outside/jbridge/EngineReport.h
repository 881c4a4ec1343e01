#pragma once
// The stand-in lays out a Java report with the suite's report engine: the engine template of the Java
// template (FindEngineTemplate) is loaded, the report's parameters become report variables and each
// data set of the template is the module's registered data set whose name the data set's query text
// holds, or else the rows of the template's own select (TemplateQuery). The built report is shown in the engine's viewer or printed into a PDF file.

#include "outside/jbridge/BridgeReport.h"

#include <QString>
#include <memory>

class TDocRepForm;

// The Java template's file: the name as given when it exists, else in the bridge's own folder.
QString JavaTemplatePath(const QString& templateName);
// The engine template: the Java template itself when it is in the engine's format (a module's own
// layout of a Java report), else its base name with ".dbr", in the Java template's folder, else in
// the suite's templates folder; empty when none holds it.
QString FindEngineTemplate(const QString& templateName);

// The built report. Raises Exception with the Russian message to show when the engine template is
// missing or the engine cannot run (no window system in the process).
std::unique_ptr<TDocRepForm> BuildEngineReport(const QString& templateName, const QByteArray& params,
                                               const std::vector<TBridgeTable>& tables);
// Prints every sheet into FileName (".pdf"); true when the file was written.
bool PrintReportToPdf(TDocRepForm& report, const QString& fileName);
