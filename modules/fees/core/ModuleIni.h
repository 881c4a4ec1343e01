#pragma once
// The fee module's settings: the ini file of the module state ([PARAMS], [DBPARAMS], [APPPARAMS],
// [PAYMENT]) and the per-user configuration file, whose region lists override the ini's.

#include <QString>

namespace feecalc {

// Reads every setting with its default; an error leaves VillageLevel 0 and the rest as they were.
void ReadModuleSettings();
// Writes the [PAYMENT] values back; errors are ignored.
void WriteModuleSettings();
// ".korveco/mossgate.conf" (product variant 2) or ".korveco/vestra.conf" of the user's profile.
QString UserConfigFileName();
// "regions" and "okato-regions" of the per-user file, when it has them.
void ReadUserConfig();

}   // namespace feecalc
