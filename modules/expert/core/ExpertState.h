#pragma once
// What the expertise module keeps between the host's calls, one set per loaded library. The
// connection, enterprise (CurKODP), region (CurRegion), year (CurYear), module folder (ProgramPath)
// and enterprise name (PredprName) live in the suite's module settings (shared/data/ModuleSettings.h).

#include "platform/files/UserName.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace expert {

inline constexpr int RegisterTask = 9200;
inline constexpr int PeriodReportTask = 9201;
inline const QString JournalTask = QStringLiteral("9200");

struct TExpertState
{
    QString MainKodp;              // bound as MAINKODP; cleared by Show
    int Variant = 0;               // item 2 of Show's task string: APPTYPE of the journal rows
    QString WinUser = JournalNoName;      // PUSER of the journal rows
    QString Computer = JournalNoName;     // PCOMPUTER
    QStringList Params;            // NAME=value lines of SetParam, names upper-cased
    QDate PeriodStart, PeriodEnd;  // the report period
    int ReportType = 0;            // "_ТипОтчета", bound as TTYPE and ADTYPE
    QString ReportCaseId;          // bound as PID
};

extern TExpertState Expert;

// Stores Value under the upper-cased Name, replacing an earlier value of that name.
void SetParam(const QString& name, const QString& value);
// The value stored under Name (any case); empty when there is none.
QString GetParamValue(const QString& name);

// "Январь" ... "Декабрь"; "???" for any other number.
QString GetMonthName(int month);

}   // namespace expert
