#pragma once
// Printing a report template that carries its own queries, the way the modules do it: the module
// names the template of its templates folder, hands over the standard variables of its context and
// answers the engine's query for every data set of the template with a data set on its own
// connection, whose parameters come from the context.

#include "report/repcore/RepcoreExports.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TParam;

// Binds the engine when needed; nothing more for an empty name. Otherwise a report form is made
// (the engine's own message when it is missing), Queries answers the template's queries while
// AddVariables and the loading run, and the report is shown modally and freed. Errors are shown in
// a box captioned ErrorCaption, not raised: as their message, or with a FailureText as that text
// followed by the template's full path (a missing file then also, before the engine makes a form).
// A sheet index from 0 loads only that sheet.
void PrintReportTemplate(const QString& templateName, TQueryCallback queries,
                         const std::function<void()>& addVariables,
                         const QString& errorCaption = QStringLiteral("Сообщение"), int sheetIndex = -1,
                         const QString& failureText = QString());
// "_Предприятие" = Enterprise, "_Год", "KODP", "YEAR_" and "REG" of the module's context, then the
// Name=Value lines of Variables. With RegionZeroEmpty the region "0" (none) gives an empty "REG".
void AddContextReportVariables(const QString& enterprise, const QStringList* variables, bool regionZeroEmpty = false);
// A template query's parameter from the module's context (YEAR_, KODP, REG), for any other name
// the report's variable of that name when it is not empty.
void FillTemplateParameter(TParam& param);
// What an older module's template queries are given, by parameter name.
struct TReportQueryValues
{
    int Year = 0;                           // YEAR_
    QString Kodp, MainKodp, Region;         // KODP, MAINKODP, REG
    int ReportYear = 0;                     // GOD
    int ReportType = 0;                     // TTYPE and ADTYPE
    QString Pid, Pidm;                      // PID, PIDM
    QDate PeriodStart, PeriodEnd;           // BDATE, EDATE
    std::optional<QString> WindowsUser;     // PUSER; none leaves it unset
};
// Sets the parameter whose upper-cased name is one of the values' names; false for any other name
// (the parameter stays unset).
bool FillReportQueryParameter(TParam& param, const TReportQueryValues& values);

// The standard variables of a module's print: with a region "_Регион", "_РегионРайон" (the name
// RegionFullName reads; the five are left out together when that fails), "Day", "Month" and "YEAR"
// of the period's start; then "_Период", "_Дата1", "_Дата2", "_Предприятие", "_Год", "_ТипОтчета".
QStringList StandardReportVariables(const QString& region, const std::function<QString()>& regionFullName,
                                    const QDate& start, const QDate& end, const QString& enterprise, int year,
                                    int reportType);

// The lines of a text with any line breaks, empty lines left out.
QStringList ReportTextLines(const QString& text);
