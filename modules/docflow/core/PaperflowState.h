#pragma once
// What the document-flow module keeps between the host's calls, one set per loaded library. The
// account (DBUser, DBPassword), main database (DBName), enterprise (CurKODP), region (CurRegion),
// year (CurYear), module folder (ProgramPath) and the enterprise's short name (PredprName) live in
// the suite's module settings (shared/data/ModuleSettings.h).

#include "platform/files/UserName.h"

#include <QDate>
#include <QString>

namespace paperflow {


struct TPaperflowState
{
    QString DocsDatabasePath;    // the document store, paperflow.ini [DBPARAMS] DBNAME
    int TaskNumber = 0;          // item 1 of the task string
    int AppType = 0;             // item 2: the product variant (2 reads tarvik.ini)
    bool ReadOnly = false;       // item 3 is "1": no adding, deleting or classifier choice
    int ViewMode = 0;            // 0 the window of enterprises, 1 the documents by direction
    QString WinUser = JournalNoName;    // PUSER of the journal and history rows
    QString Computer = JournalNoName;   // PCOMPUTER
    QString RegionList;          // suite ini [DBPARAMS] REGIONS
    int VillageLevel = 0;        // suite ini [PARAMS] VILLAGE
    QString MainKodp;            // bound as MAINKODP; emptied by Show and ShowKl
    QDate ReportPeriodStart;     // the period of the report being printed
    QDate ReportPeriodEnd;
    int ReportType = 0;          // bound as TTYPE and ADTYPE; nothing in the module sets it
};

extern TPaperflowState Paperflow;

// The module's year: the one given, or the current year for 0 (no year chosen).
int YearOrCurrent(int year);

}   // namespace paperflow
