#pragma once
// What the older modules (the production reference, land use) read and keep the same way: the ini
// file chosen when the library loads, the navigator's region filter, and the Name=Value settings
// list SetParam edits, with the navigator's four mark settings as its defaults.

#include <QString>
#include <QStringList>
#include <optional>

// The ini file at library load: the host program's name with ".ini" in the program folder, changed
// by the arguments "-tarvik", "-vestra" and "/ini=..." (which ends the scan).
QString StartupIniFileName(const QString& programFolder, const QString& hostProgramName, const QStringList& arguments);

// The navigator's region filter: the per-user configuration file (mossgate.conf for variant 2,
// else vestra.conf), else [DBPARAMS] REGIONS of the ini file an argument holding "ini" names (the
// last one; a bare name lies in the program folder), else of vestra.ini (variant 1) or tarvik.ini.
QString OlderModuleRegionFilter(int variant, const QString& programFolder, const QStringList& arguments);

// The first line of the name (case-sensitive) replaced by Name=Value, or removed for no value;
// appended when missing and a value is given. True when a line was appended.
bool SetSettingLine(QStringList& lines, const QString& name, const std::optional<QString>& value);
// The value of the first line of the name; none without one.
std::optional<QString> SettingLineValue(const QStringList& lines, const QString& name);
// The navigator's mark settings, when the list is empty: TableName (its spelling the module's own),
// BirdFac Kodp, BirdField flag, BirdUField username.
void AddMarkSettingDefaults(QStringList& lines, const QString& tableName);
