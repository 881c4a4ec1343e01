#pragma once
// The module's prints through the Java host's reports: the module's own variables in front of the
// caller's, catlib's classifier window closed first, and the foreground window brought back after
// when asked.

#include <QString>
#include <QStringList>

namespace pipes {

// The parameter text of the caller's variables with the module's in front.
QString PipesReportParams(const QStringList& variables);
// Prints the template with the variables: true when the bridge produced the report; false without
// the bridge or its print, or when the print failed.
bool PrintJavaReport(const QString& templatePath, const QStringList& variables, bool restoreForeground);

}   // namespace pipes
