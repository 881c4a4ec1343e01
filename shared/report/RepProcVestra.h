#pragma once
// How a module prints a report template: through the Java bridge when a Java template of that name
// exists, else through the report engine, whose report window the user sees modally. A window may also
// build an engine report itself: OpenReportIntf, its variables and data sets, LoadFile, ShowModal, and
// in every case DropReportIntf.

#include "report/repcore/RepcoreExports.h"

#include <QString>
#include <QStringList>

class TDataSet;

// The module's answer to the engine's query for a data set of a template; it registers one data set.
extern IReportWindow::TQueryCallbackIntf ReportIntfQueryCallback;

// Prints TemplateName (relative to the templates folder) with the standard variables and then the
// caller's lines "name=value". Errors after the report window is made are shown, not raised.
void PrintReportByName(const QString& templateName, const QStringList* variables = nullptr);
void PrintReportByNameText(const QString& templateName, const QString& variables);
// Raises "Библиотека Repcore.DLL не найдена" or "Форма отчета не создана".
IReportWindow* OpenReportIntf();
void DropReportIntf(IReportWindow*& report);
void AddStandardReportVars(IReportWindow& report, const QStringList* variables);
void AddReportVarList(IReportWindow& report, const QStringList* variables);
// The engine reads the data set through a cover (freed by the engine; the data set too with OwnsDataSet).
void AddCoverDataSetToReport(IReportWindow& report, TDataSet* dataSet, int id, bool ownsDataSet);
// The standard variables, "name=value", in the order the reports expect them.
QStringList StandardReportVariables();
// ProgramPath + "templates/" + the template's name with the extension ".jdbr"; empty when no such file.
QString FindJavaTemplate(const QString& templateName);
// True only when the Java bridge printed the report.
bool PrintThroughJavaBridge(const QString& templateName, const QStringList* variables);
