#pragma once
// The method library's data module: one connection for all its windows, opened and released in
// counted uses around every export, with the settings read on the way, the working values the
// windows read (beside the shared module values of ModuleSettings), and the SQL services the
// windows and methods use on it.

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>

namespace methodbook {

class TDM
{
public:
    TDM();
    ~TDM();   // closes the connection
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    TIBDatabase MainDB;
    TIBTransaction MainTR{&MainDB};
    TIBSQL ExecQuery{&MainDB, &MainTR};   // the shared statement

    // Connects with the stored database name, user name and password.
    void Connect();
    // Connects when not connected; reconnects when connected for another user or database.
    void EnsureConnected();

    // ---- SQL; values travel as parameters, in the order their names first appear ----
    // Runs the statement and commits retaining; a server error is traced and swallowed.
    void ExecSQL(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as text; empty without a row, for NULL and on any error.
    QString GetSQL(const QString& sql, const QVariantList& params = {});
    // The first column as an integer; Default without a row, for NULL and on a server error.
    int GetIntSQL(const QString& sql, int defaultValue, const QVariantList& params = {});
    // The first column read as a number whichever decimal separator it was written with; 0 without
    // a row, for NULL, for a text that is no number and on a server error.
    double GetFSQL(const QString& sql, const QVariantList& params = {});
    // Runs the statement on ExecQuery without committing; true when it touched a row. An empty
    // statement gives false; errors reach the caller.
    bool ExecQuerySQL(const QString& sql, const QVariantList& params = {});
    // The first column of the first row on ExecQuery, without committing; an empty statement leaves
    // Text as it was. Errors reach the caller.
    void GetQuerySQL(const QString& sql, QString& text, const QVariantList& params = {});

    QString NewId();
    QString GetNewId() { return NewId(); }
    // Whether the database has a table (or view) of that name.
    bool TableExists(const QString& name);

    // PredprName := the full name of CurKODP; empty when there is no such enterprise.
    void LoadEnterpriseName();
    // Inserts the enterprise (nothing for an empty code), commits retaining and makes it current.
    void InsertEnterprise(const QString& code, const QString& name, const QString& inn);
};

// ---- working values of the library beside ModuleSettings' (ProgramPath, DBName, DBUser,
// DBPassword, CurKODP, PredprName, CurRegion, CurYear, AppType, ReadOnlyMode) ----
extern TDM* DM;                        // while a use is open; none otherwise
extern int ModuleDataUseCount;
extern QString SettingsFileName;       // empty until ResolveSettingsFile
extern QString EnterpriseInn;          // "-INN" of the last call
extern std::int64_t TaskCalculationId; // the calculation a task string named

// What the windows' layer adds when the data module opens its first use and before it goes.
struct TModuleDataHooks
{
    std::function<void()> Opened;
    std::function<void()> Releasing;
};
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

}   // namespace methodbook
