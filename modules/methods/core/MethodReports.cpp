/*
 * Produces the method list packet and prints Java reports. For a report, JReportShowList sorts
 * mixed items into variables and data sets, and JReportShow completes the variables, joins them
 * into one parameter text, registers the data sets and calls the bridge. The standard variables
 * come from the current enterprise, year and region settings at the time of the call.
 */
#include "modules/methods/core/MethodReports.h"

#include "modules/methods/core/MDM.h"

#include "shared/data/DSToXML.h"
#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/kvIBDataSet.h"

#include <QScopeGuard>

namespace methodbook {

namespace {

// Compares the part before the first "=" without regard to case; a line without "=" counts as a
// name as a whole.
bool hasVariable(const QStringList& variables, const QString& name)
{
    for (const QString& line : variables)
        if (line.section(QLatin1Char('='), 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}   // namespace

QByteArray ListMethodsPacket(int group)
{
    TkvIBDataSet& methods = DM->NormDok;
    DM->MainTR.EnsureStarted();
    methods.Params().ParamByName(QStringLiteral("IDSH")).SetAsInteger(group);
    // Closes the shared query on every exit, also when opening or saving throws.
    auto close = qScopeGuard([&methods] { methods.Close(); });
    methods.Open();
    return SaveDataSetAsXmlPacket(&methods, QString(), false, xpeWin1251, false, false);
}

QStringList JavaReportVariables(const QStringList& variables)
{
    QStringList all = variables;
    QList<std::pair<QString, QString>> standard;
    // The region names are added with empty values, and only when a region is set; REG below is
    // added in either case.
    if (!CurRegion.isEmpty())
        standard = {{QStringLiteral("_Регион"), QString()}, {QStringLiteral("_Район"), QString()},
                    {QStringLiteral("_РегионРайон"), QString()}};
    standard += {{QStringLiteral("_Предприятие"), PredprName},
                 {QStringLiteral("_Год"), QString::number(CurYear)},
                 {QStringLiteral("KODP"), CurKODP},
                 {QStringLiteral("YEAR_"), QString::number(CurYear)},
                 {QStringLiteral("REG"), CurRegion}};
    // The caller's value wins: a line "reg=5" keeps the standard REG out.
    for (const auto& [name, value] : standard)
        if (!hasVariable(all, name))
            all.push_back(name + QLatin1Char('=') + value);
    return all;
}

// The lines "A=1" and "B=2" become "~A=1~B=2"; no lines give an empty text.
QString JavaReportParams(const QStringList& variables)
{
    QString text;
    for (const QString& line : variables)
        text += QLatin1Char('~') + line;
    return text;
}

bool JReportShow(const QString& templateName, const QStringList& variables,
                 const std::vector<std::pair<QString, TDataSet*>>& dataSets)
{
    TraceLog(QStringLiteral("JReportShow  ") + templateName);
    try {
        const QString params = JavaReportParams(JavaReportVariables(variables));
        // The data sets must be registered before the template is printed, as the print call
        // itself passes only the name and the parameters.
        for (const auto& [name, dataSet] : dataSets)
            AddJavaReportDataSet(name, dataSet);
        TraceLog(QStringLiteral("Call print(") + templateName + QLatin1Char(' ') + params);
        return PrintJavaTemplate(templateName, params, false) == 1;
    } catch (...) {
        return false;
    }
}

bool JReportShowList(const QString& templateName, const std::vector<std::pair<QString, TDataSet*>>& items)
{
    QStringList variables;
    std::vector<std::pair<QString, TDataSet*>> dataSets;
    for (const auto& item : items) {
        // A null data set marks the item as a variable, whose text must then already be a
        // "name=value" line.
        if (item.second)
            dataSets.push_back(item);
        else
            variables.push_back(item.first);
    }
    return JReportShow(templateName, variables, dataSets);
}

void LogInfo(const QString& text)
{
    WriteJavaLog(QStringLiteral("info"), text);
}

}   // namespace methodbook
