#pragma once
// What the event-journal module keeps between the host's calls, one set per loaded library. The
// account (DBUser, DBPassword), database (DBName), enterprise (CurKODP), region (CurRegion), year
// (CurYear), module folder (ProgramPath) and the enterprise's short name (PredprName) live in the
// suite's module settings (shared/data/ModuleSettings.h).

#include "platform/files/UserName.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace tattler {


struct TTattlerState
{
    int TaskNumber = 0;          // item 1 of the task string
    int AppType = 0;             // item 2: the product variant
    QString WinUser = JournalNoName;    // PUSER of the journal rows the module writes
    QString Computer = JournalNoName;   // PCOMPUTER
    // SetParam's Name=Value lines, names upper-cased; none until the first SetParam or ShowKl,
    // forgotten at the end of every ShowKl.
    std::optional<QStringList> ParamList;
    // ---- what the journal's print hands to its template ----
    QDate ReportPeriodStart, ReportPeriodEnd;
    int ReportType = 0;          // TTYPE and ADTYPE
    QString MainKodp;            // MAINKODP: the task filter
    QString ReportPid, ReportPidm;   // PID, PIDM: the user and workstation filters
};

extern TTattlerState Tattler;

// Replaces the line of Name (upper-cased) by Name=Value.
void SetParam(const QString& name, const QString& value);
// The value SetParam stored under Name; empty without one.
QString GetParamValue(const QString& name);

}   // namespace tattler
