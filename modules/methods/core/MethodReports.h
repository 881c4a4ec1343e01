#pragma once
// The library's method list for the host, its Java reports (the standard variables of a report and
// the report printed through the Java bridge) and its lines in the host's log.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TDataSet;

namespace methodbook {

// The methods of a group (0: all) as a Windows-1251 data packet of their NORMDOK rows.
QByteArray ListMethodsPacket(int group);

// The caller's "name=value" lines with the standard variables added where the caller has none of
// that name: the region's names (empty) when a region is set, "_Предприятие", "_Год", "KODP",
// "YEAR_" and "REG".
QStringList JavaReportVariables(const QStringList& variables);
// The parameter text of the bridge: each line introduced by "~".
QString JavaReportParams(const QStringList& variables);
// Registers the data sets under their names and prints the Java template with the variables;
// true when the bridge printed (answered 1). Any error gives false.
bool JReportShow(const QString& templateName, const QStringList& variables,
                 const std::vector<std::pair<QString, TDataSet*>>& dataSets);

// The items that carry a data set are registered under their text, the others are the variables.
bool JReportShowList(const QString& templateName, const std::vector<std::pair<QString, TDataSet*>>& items);

// A line into the host's log.
void LogInfo(const QString& text);

}   // namespace methodbook
