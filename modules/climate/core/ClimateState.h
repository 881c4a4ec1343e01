#pragma once
// What the climate module keeps between the host's calls, one set per loaded library. The
// connection (DBName, DBUser, DBPassword), enterprise (CurKODP), region (CurRegion), year (CurYear),
// module folder (ProgramPath), host user (HostUserName) and enterprise name (PredprName) live in the
// suite's module settings (shared/data/ModuleSettings.h).

#include <QDateTime>
#include <QString>

namespace climate {

struct TClimateState
{
    QString MainKodp;            // bound as MAINKODP; cleared by Show
    int Task = 0;                // item 1 of Show's task string
    int Variant = 0;             // item 2
    QDateTime PeriodStart;       // the report period: 1 January 00:00 ...
    QDateTime PeriodEnd;         // ... to the end of 31 December
    int ReportYear = 0;          // bound as GOD
    int ReportType = 0;          // bound as TTYPE and ADTYPE; nothing in the module sets it
    QString Pid, Pidm;           // bound as PID and PIDM; stay empty

    // ---- the settings file ----
    int Village = 0;
    QString Regions;
    int Project = 0;
    int AppType = 0;
    int NotifyPort = 30009;

    // ---- the monitoring journal ----
    bool PickerReadOnly = false;   // ShowKl's journal without adding and deleting
    bool DayMode = false;          // the journal shows one day ...
    QString DayText;               // ... this one (dd.mm.yyyy)

    // ---- the unattended processing: the defaults of later interactive runs ----
    QString ProcessInterval;
    int ProcessMode = 0;
};

extern TClimateState Climate;

// The year's report period (1 January 00:00 to 31 December at the end of the day).
void SetYearPeriod(int year);

}   // namespace climate
