#pragma once
// What the hazard module keeps between the host's calls, one set per loaded library: the task of the
// running entry, the values its windows read, and the run context of risk calculations. The
// connection, enterprise, region, year, module folder and host user live in the suite's module
// settings (shared/data/ModuleSettings.h), which this library links its own copy of.

#include "modules/hazard/core/KindFilter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace heldra {

// The risk run of a calculation over many grid nodes or objects.
struct TRiskRun
{
    bool RiskCalcStopped = false;            // set by a risk window to stop the run, cleared before one
    bool HideMessageBoxes = false;           // multi-object runs show no warning boxes
    std::function<void(const QString&)> Progress;   // progress text of the open risk window, when any
};

struct THeldraState
{
    QString WindowsUser = QStringLiteral("no name");
    QString ComputerName = QStringLiteral("no name");
    int TaskNumber = 0;
    int ApplicationType = 0;
    bool TaskFlag = false;
    bool ProjectMode = false;        // the task number came with a leading "P"
    QString ObjectText;
    QString ListText;
    int Number = -1;
    int RiskMode = 0;
    bool Task777 = false;
    bool PrintMode = false;
    // The preset a new accident of the register takes (ShowKl's "#object,SIGNA,SIGNS").
    QString PresetObject, PresetSignA, PresetSignS;
    QString GroupCode;
    QString HelpFolder;
    QString MapFolder;               // IMG_FOLDER as set; empty: the default map folder
    bool LibraryArray = false;
    // Name=Value lines of SetParam, names in upper case; absent until the first SetParam.
    std::optional<QStringList> Params;
    TKindFilter KindFilter;
    int RegisterDepth = 0;
    QString ReportType, ReportObject, ReportParentObject;
    QDate ReportPeriodStart, ReportPeriodEnd;
    qint64 LastSiblingResult = 0;
    // All hazard windows share one accepted flag: a window that stored a calculation sets it.
    bool ModuleChanged = false;
    TRiskRun Risk;
};

extern THeldraState Heldra;

// The value of the first Name=Value line of the parameter list named Name in any case; empty
// when the list is absent or lacks it.
QString GetParamValue(const QString& name);
// Stores the value under the upper-cased name, replacing an earlier line of that name.
void SetParamValue(const QString& name, const QString& value);

// The folder maps are written to: IMG_FOLDER when set, else a "Failure" folder under the user's data
// folder (made when missing); with a trailing delimiter.
QString MapFolderPath();

}   // namespace heldra
