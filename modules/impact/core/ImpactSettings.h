#pragma once
// Where the impact register's settings come from: the suite's ini file chosen by the host's command
// line, and the region filter of the navigator from the per-user configuration or the ini.

#include <QString>
#include <QStringList>

namespace impactreg {

// The suite's ini file: by default the module folder and the host program's name with ".ini";
// the arguments (without the program), from the first on, change it: "-tarvik" and "-vestra" (any
// case) name tarvik.ini and vestra.ini in the module folder (bare names without a folder), one
// that begins with "/ini=" (any case) names the file after it and ends the scan.
QString SettingsIniFileName(const QString& moduleFolder, const QString& hostProgramName,
                            const QStringList& arguments);

// When the library loads: ModuleFolder, IniFileName and from that file VILLAGE ([PARAMS], 0),
// MaxFetch ([PARAMS] MAXFETCH, 10000) and RegionFilterStr ([DBPARAMS] REGIONS, ";" closing it).
// A failure leaves VILLAGE 0 and the rest as far as it was read.
void ReadImpactSettings();

// The navigator's region filter, stored as RegionFilterStr: the per-user configuration's
// "okato-regions" when its "byOkato" is "true", else its "regions" ("," read as ";", closed by
// ";"); without one, the ini's [DBPARAMS] REGIONS with every item marked "*" ("45;46" gives
// "45*;46*;"). The per-user file and the ini follow the module's AppType.
QString ReadRegionFilter();

}   // namespace impactreg
