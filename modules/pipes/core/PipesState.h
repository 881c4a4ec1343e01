#pragma once
// What the pipelines module keeps between the host's calls, one set per loaded library. The
// connection, enterprise (CurKODP), region (CurRegion), year (CurYear), module folder (ProgramPath)
// and enterprise name (PredprName) live in the suite's module settings (shared/data/ModuleSettings.h).

#include <QString>

namespace pipes {

// The register's filter; it outlives the register window and the entry call.
struct TFilterStr
{
    int PipeType = 0;   // KTT of KLTT; 0 none
    QString Owner;      // KOD of B0002
    QString Subject;    // KLCITY code
};

struct TPipesState
{
    int TaskVariant = 0;       // item 2 of the task string; 2 the second product variant
    QString RegionCondition;   // over the regions the installation serves; empty for all
    QString ImageFolder;       // folder of accident photographs
    TFilterStr CurrentFilter;
    bool RegisterOpen = false; // at most one register window at a time
};

extern TPipesState Pipes;

}   // namespace pipes
