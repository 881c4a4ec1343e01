#pragma once
// The production reference's module state: what the exports set (enterprise, region, year, task,
// variant, read-only and picker flags, the settings list), the settings read when the library loads,
// and the windows left open in dock mode. One set per loaded library; every window reads it.

#include "shared/data/OlderModuleSettings.h"
#include "shared/data/TaskString.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace prodref {

struct TModuleState
{
    QString UserName;        // SetUser's, the navigator's User
    QString Factory;         // the current enterprise
    QString Region;
    int Year = 0;            // 0: the project year, the current calendar year where a year is needed
    int TaskNumber = 0;
    int AppType = 1;
    bool ReadOnly = false;
    bool Editable = true;
    bool CanSelect = false;  // picker mode: "Выбор", the window runs modally
    bool MultiSelect = false;
    QString IdWaste;
    QStringList Settings;    // Name=Value lines: the navigator's mark settings and CONST_DOK
    QList<QWidget*> DockedForms;
    bool DockMode = false;

    QString ProgramFolder;   // the library's folder, without a trailing delimiter
    QString IniFileName;
    int Village = 0;
    int MaxFetch = 5000;
    bool DoubleClickSelects = true;
    QString RegionFilter;
    QString WindowsUser = QStringLiteral("no name");
    QString ComputerName = QStringLiteral("no name");
    // [PARAMS] of the processes and material-balance windows
    bool HideStructureTable = false;   // the structure window opened from the table hides "Таблица"
    bool TableFromStructure = false;   // the table opened by the structure window's "Таблица"
    QString ProdrefFields, ProdrefWidths, ProdrefSection, ProdrefDecoding, ProdrefVariant, ProdrefBalance;

    // The year a window works in: Year, or the current calendar year for 0.
    int CalendarYear() const;
};

extern TModuleState MS;

// The tasks GetTaskNumbers lists, CR LF after all but the last.
QString TaskNumbersText();

// The window's table name for a reference task (the number modulo 1000 for 1000+N and 2000+N);
// empty for any other number. 408 alone opens the material balance.
QString ReferenceTableOfTask(int task);

// SetParam's edit of Settings: the first line of the name (case-sensitive) replaced, or removed for
// a null value; appended when missing. "ID_WASTE" in any case sets IdWaste instead.
void SetModuleParam(const QString& name, const std::optional<QString>& value);
// The value of the first Settings line of the name; none without one.
std::optional<QString> SettingValue(const QString& name);
// The navigator's four mark settings, when Settings is empty; TableName the mark table's spelling.
void AddDefaultMarkSettings(const QString& tableName);

// The place a CONST_DOK value gives: left, top, width and height separated by ","; items that are
// no integers raise EConvertError.
QRect DockPlacement(const QString& value);

// An initial code with a placement suffix "`left`top`width`height": the code before the first
// back-quote and the four numbers (0 for a missing or non-numeric one).
struct TInitialCode
{
    QString Code;
    QRect Placement;   // width 0: no placement
};
TInitialCode ReadInitialCode(const QString& text);

// When the library loads: the folder, the ini file and its keys, the user and computer names.
void InitializeModuleSettings();
// VILLAGE and MAXFETCH again from the ini file; nothing while it has no name.
void ReadNavigatorSettings();
// The navigator's region filter (per-user configuration, else the ini's REGIONS), kept in
// RegionFilter.
QString GetRegionFilter();

}   // namespace prodref
