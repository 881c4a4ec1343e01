#pragma once
// Module-wide settings and small routines. Each module library links its own copy of this code,
// so every loaded module keeps its own set of these variables. The module's data module and its
// Show export fill them (ReadModuleSettings, DetectProductVariant, SetModuleFolder and the task
// arguments); windows, data sets and bindings read them.

#include "platform/host/Library.h"
#include "platform/text/DateTime.h"

#include <QString>
#include <cstdint>

// The host's access test for an enterprise (zero-terminated Windows-1251 code): non-zero shows it.
using THostCallback = std::uint8_t (*)(const char* enterpriseCode);

inline const QString TemplatesFolderName = QStringLiteral("шаблоны/");

extern QString ProgramPath;       // folder of the module file, with a trailing delimiter
extern QString SecondPath;        // searched after ProgramPath; empty unless a module sets it
extern std::uint8_t AppType;      // product variant: 1 the suite, 2 the second variant (tarvik.ini)
// The product variant a newer module's Show takes from field 2 of its task string; -1 before the
// first Show. It chooses the files of the settings sources (ConfUnit).
extern std::int32_t ProductVariant;
extern QString DBName;
extern QString DBUser;            // initially "SYSDBA"
extern QString DBPassword;        // no built-in value: it comes from Show or the settings file
extern QString TemplatesDir;      // report templates sub-folder of ProgramPath
extern QString CurKODP;           // current enterprise code
extern QString CurRegion;         // current region code (SetCurrentRegion)
extern QString CurRegionName;
extern std::int32_t CurYear;      // 0: project data (SetYearPR)
extern QString PredprName;        // full name of the current enterprise
extern QString HostUserName;
extern bool ReadOnlyMode;
extern bool ShowYearInCaption;    // initially true
extern QString Regions;           // region codes the installation serves
extern bool VillageLevel;         // region trees go down to settlements
extern std::int32_t Village;
extern std::int32_t MaxFetch;
extern QString RegionFilter;
extern std::int16_t KVDefault;    // -2 until set; the settings file fills it only while it is -2
extern TDateTime DefDate;
extern std::int16_t TaskMode;     // last digit of the task number of the current Show
extern TDateTime WorkDate, PeriodBegin, PeriodEnd;
extern THostCallback HostCallback;
extern LibraryHandle JbridgeHandle;

// ---- settings file ----
// vestra.ini (tarvik.ini for AppType 2) in the module's folder, else in SecondPath, else the host
// program's name with ".ini" whether or not that exists.
QString GetIniFileName();
// The module file's folder; the environment value VESTRA_MODULE_FOLDER, when set, stands in for it
// (a development tree or a test keeps its settings elsewhere).
QString GetProgramFolder();
QString GetDatabasePath();
QString GetTemplatesFolder();
// The first existing of ProgramPath, SecondPath and the current folder's "шаблоны/"; empty when none.
QString FindTemplatesFolder();

// GetIniFileName when that file exists, else the module folder's "metodics.ini".
QString GetSettingsFileName();
// From the file: the connection ([DBPARAMS] DBNAME, USER, PASSWORD; the current value stays where a
// key is missing) and the work context ([DEFPARAMS] KODP, YEAR).
void ReadConnectionSettings(const QString& fileName);
// From the file: [DBPARAMS] REGIONS, [PARAMS] VILLAGE, KVDEF (only while it is -2) and DEFDATE (now
// when missing).
void ReadWorkSettings(const QString& fileName);
// Both of the above from GetIniFileName; a missing file or key leaves the defaults.
void ReadModuleSettings();
// AppType from the host program's name ("tarvik" 2, "vestra" 1), else from the first "-vestra" or
// "-tarvik" argument; nothing found leaves it unchanged.
void DetectProductVariant();
// The same decision over a given program path and arguments (without the program itself).
std::uint8_t ProductVariantOf(const QString& programPath, const QStringList& arguments, std::uint8_t current);
// ProgramPath := the module's folder; run at the start of every Show.
void SetModuleFolder();

// ---- work context ----
void SetCurrentRegion(const QString& region);
// Stores CurYear and writes it (with the variable's address) to the trace.
void SetYearPR(int year);
std::int16_t GetRegionCodeMaxLength();
// "<code>    <name>    Данные за <year> год", "...    Проектные данные", or "<code>    <name>".
QString GetModuleCaption();
// The Russian text of a database engine error code, empty for a code without one. Modules word the
// error of a value that is not unique differently.
inline const QString NotUniqueFieldText = QStringLiteral("Значение поля не уникально");
QString GetIBErrorText(std::int32_t code, const QString& notUniqueText = NotUniqueFieldText);

// ---- host and bridge ----
// Stores the host's callback (the body of each module's FindCallPr export) and returns it.
THostCallback SetHostCallback(THostCallback callback);
// Whether the host lets the user see this enterprise's data; true when the host set no callback.
bool HostAllowsEnterprise(const QString& enterpriseCode);
// ProgramPath's Java bridge library file.
QString JavaBridgeLibraryPath();
// The Java bridge in JbridgeHandle, loaded from JavaBridgeLibraryPath on first use and kept until the
// module unloads; every binding of the bridge goes through here. Null while it cannot be loaded.
LibraryHandle LoadJavaBridgeLibrary();
// Calls the Java bridge's CallService(DBUser, DBPassword, DBName, Service, Params); a missing
// library or export is reported and skipped.
void CallJavaService(const QString& service, const QString& params);
