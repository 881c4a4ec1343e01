#pragma once
// The method library's data module: one connection for all its windows, opened and released in
// counted uses around every export, with the settings read on the way, the working values the
// windows read (beside the shared module values of ModuleSettings), and the SQL services the
// windows and methods use on it.

#include "shared/data/ModuleData.h"
#include "shared/data/kvIBDataSet.h"

#include <QString>
#include <QVariantList>
#include <cstdint>

namespace methodbook {

class TDM : public TModuleData
{
public:
    TDM();
    ~TDM() override;   // closes the connection

    // The method registry: the methods (NORMDOK rows of ID 3) by number; rows are edited only,
    // each post committed retaining.
    TkvIBDataSet kvDataSet{&MainDB, &MainTR};
    // The methods of one group (:IDSH, 0 for all).
    TkvIBDataSet NormDok{&MainDB, &MainTR};

    void EnsureConnected() { EnsureCurrentConnection(); }

    // ---- SQL; values travel as parameters, in the order their names first appear ----
    // The first column of the first row as text; empty without a row, for NULL and on any error.
    QString GetSQL(const QString& sql, const QVariantList& params = {}) override;
    // The first column as an integer; Default without a row, for NULL and on a server error.
    int GetIntSQL(const QString& sql, int defaultValue, const QVariantList& params = {});
    QString GetNewId() { return NewId(); }
    // Whether the database has a table (or view) of that name.
    bool TableExists(const QString& name);

    // Inserts the enterprise (nothing for an empty code), commits retaining and makes it current.
    void InsertEnterprise(const QString& code, const QString& name, const QString& inn);

    // The last use commits and disconnects; errors reach the caller.
    void EndLastUse();
};

// ---- working values of the library beside ModuleSettings' (ProgramPath, DBName, DBUser,
// DBPassword, CurKODP, PredprName, CurRegion, CurYear, AppType, ReadOnlyMode) ----
extern TDM* DM;                        // while a use is open; none otherwise
extern int ModuleDataUseCount;
extern QString SettingsFileName;       // empty until ResolveSettingsFile
extern QString EnterpriseInn;          // "-INN" of the last call
extern std::int64_t TaskCalculationId; // the calculation a task string named

// What the windows' layer adds (the report engine binding).
extern TModuleDataHooks ModuleDataHooks;

// One more use; the first connects (reading the settings when no database name is known), starts
// the transaction and reads the enterprise's short name.
void OpenModuleData();
// One use fewer; the last commits, disconnects and frees the data module.
void CloseModuleData();
// With a database given (not nil at the export) the three values replace the stored ones; then one more use
// (a call made while a use is open only counts, so its release leaves the outer use open).
void ConnectModule(bool databaseGiven, const QString& user, const QString& password, const QString& database);
// The product variant, and the settings file: the suite's ini, else "metodics.ini" in the program
// folder.
void ResolveSettingsFile();
// Database name, user and password (each keeping its value when absent), the default enterprise
// and year from the settings file.
void ReadConnectionFromIni();
// DATA of the METODICS row of the calculation and list number; empty when there is none.
QString GetMethodStoredData(int num, std::int64_t calculationId);
// A 64-bit calculation identifier as a statement parameter.
QVariant IdParam(std::int64_t id);

}   // namespace methodbook
