#pragma once
// What the land-use module keeps between the host's calls beside the shared module settings
// (CurKODP, CurRegion, CurYear, HostUserName, Village, MaxFetch, RegionFilter): the settings list
// SetParam edits, the task of the current Show (number, variant, read-only flag, extra text), the
// folders and ini file found when the library loads, and the Windows user and computer names.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace landuse {

struct TLanduseState
{
    QStringList Settings;    // Name=Value lines: the navigator's mark table and the host's values
    int TaskNumber = 0;      // 2: the projects mode of the main window
    int Variant = 1;         // 2: the second product variant (mossgate.conf)
    bool ReadOnly = false;
    QString Extra;           // the task string after its third ';' (task 3: a cadastral number)
    QString ModuleFolder;    // the library's folder, without a trailing delimiter
    QString IniFileName;
    QString DataFolder;      // writable: the map pictures lie under it ([PARAMS] DATAFOLDER)
    QString WindowsUser = QStringLiteral("no name");
    QString ComputerName = QStringLiteral("no name");
};

extern TLanduseState LS;

inline const QString ReadingDataText = QStringLiteral("Подождите, идет чтение данных...");
inline const QString MarkTableName = QStringLiteral("Zem_FactoryList");

// When the library loads: the folder, the ini file (StartupIniFileName), its keys, the user and
// computer names; any failure leaves no ini file and the village flag 0.
void ModuleStartup();
// [PARAMS] VILLAGE (0), MAXFETCH (5000) and DATAFOLDER (the profile's ".korveco" folder) of the ini
// file; nothing while it has no name.
void LoadIniParams();

// SetParam: the settings line of the name (case-sensitive) replaced, or removed for no value; a new
// line REG (any case) also sets the region, YEAR the year (0 for a text that is no whole number).
void SetLanduseParam(const QString& name, const std::optional<QString>& value);
// The value of the settings line of the name; none without one.
std::optional<QString> LanduseSetting(const QString& name);

// GetTaskNumbers: none without a ';' in the task string; otherwise the variant is kept and the
// fixed list of the module's tasks answered. A task number that is no number raises EConvertError.
std::optional<QString> TaskNumbersOf(const QString& task);
// The previous and the current calendar year of Today, each followed by CR LF.
QString TaskYearsText(const QDate& today);
// The navigator's region filter of the current variant, kept in RegionFilter.
QString GetRegionFilterString();

// Show's context: the enterprise and the region trimmed, the year as a whole number (0 when it is
// none).
void SetShowContext(const QString& kodp, const QString& year, const QString& region);

// The folder of the enterprise's map pictures: DataFolder, "Полигоны", the current enterprise.
QString PictureFolder();

}   // namespace landuse
