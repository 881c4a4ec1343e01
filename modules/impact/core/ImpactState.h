#pragma once
// The impact register's module state: the task the host runs (enterprise, region, year, variant,
// read-only), the settings read when the library loads, and the task lists the exports answer. One
// set per loaded library; the exports fill it, the data module and every window read it.

#include "shared/data/TaskString.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace impactreg {

struct TImpactState
{
    QString User;                              // the host's user name (SetUser)
    QString glUser = QStringLiteral("no name");        // the system's login name
    QString ComputerName = QStringLiteral("no name");

    QString Factory;        // the current enterprise; the windows change it with the navigator
    QString StartFactory;   // the enterprise Show was given
    QString Region;
    QString RegionPrefix;   // the first two characters of Region
    int Year = 0;
    int AppType = 1;
    bool ReadOnly = false;

    // the reference of best available techniques as another module's picker
    bool RefEditable = false;
    bool RefSelect = false;
    int BatMode = 0;

    // settings
    QString ModuleFolder;   // the library's folder, without a trailing delimiter
    QString IniFileName;
    int VILLAGE = 0;
    int MaxFetch = 10000;
    QString RegionFilterStr;
    QStringList PickerSettings;   // name=value lines the pickers of sibling modules pass on
};

extern TImpactState IR;

// The tasks the module serves for the region, the enterprise and the variant, CR LF between them.
QString TaskNumberList(const QString& region, const QString& factory, int variant);
// The year before the date's and the date's year, each followed by CR LF.
QString TaskYearText(const QDate& today);

// Show's task context: Factory and StartFactory, Region and its prefix, Year (0 when no number).
void SetTaskContext(const QString& factory, const QString& region, const QString& year);

}   // namespace impactreg
