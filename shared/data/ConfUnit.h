#pragma once
// Where a newer module's settings come from: the per-user configuration file (an XML document in
// the user's ".korveco" folder, its settings elements with an attribute "key" inside a section reached
// by a path of element names) and the suite's ini file in the module's folder. Every routine opens the
// file it needs and closes it again; nothing is cached.
//
// The source selector of each routine: 1 the ini only; 2 the per-user file only; any other value the
// per-user file when it exists (the ini is then not consulted, even for a setting the file lacks),
// else the ini.

#include <QString>
#include <QStringList>

// The per-user file of the product variant: mossgate.conf for variant 2, else vestra.conf.
QString GetUserConfigPath();
// Loads the per-user file when it exists; false when it does not.
bool OpenUserConfig();
void CloseUserConfig();
// Writes the loaded document back to the per-user file.
void SaveUserConfig();

// The ini's name: the text after the first "=" of the last parameter of the host's command line
// that contains "ini" (the whole parameter when it has no "="); otherwise vestra.ini for product
// variant 1 and tarvik.ini for any other. The program path itself never names it.
QString SettingsIniName(const QStringList& commandLine, int productVariant);
// ProgramPath followed by the name above for the running host.
QString GetSettingsIniPath();
// Opening never fails: a missing file reads as empty.
void OpenSettingsIni();
void CloseSettingsIni();

// The per-user readers raise EConvertError for a text that is no integer (no Boolean: a number,
// non-zero true, or "True"/"False" in any case); the ini readers give Default for a bad value.
int ReadSettingInteger(const QString& sectionPath, const QString& key, int source, int defaultValue);
bool ReadSettingBool(const QString& sectionPath, const QString& key, int source, bool defaultValue);
QString ReadSettingString(const QString& sectionPath, const QString& key, int source, const QString& defaultValue);

// The per-user file when the selector allows it and the file exists: the setting's element gets the
// value, or a new element "property" with key = Key is appended to the section (a missing section
// changes nothing), and the file is saved. Otherwise the ini when the selector is not 2.
void WriteSettingString(const QString& sectionPath, const QString& key, int source, const QString& value);
