#pragma once
// The air module's data module: the one connection of all its windows, opened and released in
// counted uses around every export that needs the database, with the settings read on the way,
// and the SQL services the windows use on it.

#include "shared/data/ModuleData.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class TDM : public TModuleData
{
public:
    TDM() { RefuseUnboundValues = true; }
    ~TDM() override;   // disconnects; an error on the way is shown and does not stop the release

    void EnsureConnection() { EnsureCurrentConnection(); }

    // ---- SQL on the module's connection; values travel as parameters, in the order their names
    // first appear in the statement ----
    // Runs the statement and commits retaining; a server error is traced and swallowed.
    void ExecSQL(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as text; empty without a row, for NULL and on any error.
    QString GetSQL(const QString& sql, const QVariantList& params = {}) override;
    // The first column as an integer; Default without a row, for NULL and on a server error.
    int GetIntSQL(const QString& sql, int defaultValue, const QVariantList& params = {});
    // The first columns of all rows joined by Separators: the rows before the last take them from
    // the first on (the second-to-last repeating), the last row the last one; NULL reads as a blank.
    QString GetMSQL(const QString& sql, const QStringList& separators, const QVariantList& params = {});
    // Whether some enterprise names Code as its owner.
    bool HasSubdivisions(const QString& code);
    bool CurrentHasSubdivisions();
    int SubdivisionsFlag() { return CurrentHasSubdivisions() ? 1 : 0; }

    // The last use commits; an error on the way is shown.
    void EndLastUse();

protected:
    bool ConnectionAlive() override { return MainDB.TestConnected(); }
};

// The data module while a use is open; none otherwise.
extern TDM* DM;
extern int ModuleDataUseCount;
// The settings file DetectApplicationType chose; empty until then.
extern QString SettingsFileName;

// What the windows' layer adds (the report engine binding, the shared windows' view of the
// connection).
extern TModuleDataHooks ModuleDataHooks;

// One more use of the data module; the first one connects (reading the connection from the
// settings when no database path is known) and reads the enterprise's short name.
void OpenModuleData();
// One use fewer; the last one commits, disconnects and frees the data module.
void CloseModuleData();
// Takes the export's connection details when a database is given and opens one use; a first use
// also reads the module settings.
void SetConnection(const QString& user, const QString& password, const QString& database);
// Application type from the host program and the settings file that goes with it.
void DetectApplicationType();
// The connection and work context from the settings file, while no database path is known.
void ReadConnectionFromIni();
// The work settings ([DBPARAMS] REGIONS, [PARAMS]) of the file the suite's settings name now.
void ReadAirModuleSettings();

// The air module's wording of the engine's error for a value that is not unique.
inline const QString AirNotUniqueText = QStringLiteral("Значение не уникально");
