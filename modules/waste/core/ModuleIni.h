#pragma once
// The waste module's settings: the ini file in the module folder (tarvik.ini for application type 2,
// else vestra.ini) and the per-user configuration file, whose region lists override the ini's.

#include <QString>

void ReadModuleIni();
// ".korveco/mossgate.conf" (application type 2) or ".korveco/vestra.conf" of the user's profile.
void ReadUserConfig();
// Writes ShowLimitQuestion back; errors are ignored.
void SaveModuleIni();
QString ModuleIniPath();
