#pragma once
// Creating the suite's database from the scripts of the db folder: db/schema/*.sql build the
// structure, db/reference/*.sql fill the classifiers, db/demo/*.sql the demo enterprise. Scripts run
// in name order.

#include <QString>
#include <functional>

class TIBDatabase;

// Told before each script of a creation runs: the scripts done so far, their total and the file's name.
using TScriptProgress = std::function<void(int done, int total, const QString& script)>;

// The db folder beside the program: <program folder>/db.
QString ProgramDatabaseFolder();

// Runs every *.sql of the folder in name order (TSqlScript); raises when the folder has none.
void RunScriptFolder(TIBDatabase& database, const QString& folder);
void ApplySchema(TIBDatabase& database, const QString& schemaFolder);

// Creates database.DatabaseName with the connection settings of database and applies
// dbFolder/schema; the connection stays open. A failure drops the half-made database and raises.
void CreateDatabaseWithSchema(TIBDatabase& database, const QString& dbFolder);

// The demo database for a first start: when no file exists at path, creates it with the schema,
// dbFolder/reference (when there is one) and dbFolder/demo, under a temporary name renamed when whole. An
// existing file is never touched. It is filled with forced writes off (the scripts commit thousands of
// times) and switched to forced writes on before the rename, so the finished file is durable. Returns
// an empty text on success, else the reason.
QString EnsureDemoDatabase(const QString& path, const QString& user, const QString& password,
                           const QString& dbFolder, const TScriptProgress& progress = {});

// Switches the forced writes of the database file at path (TIBDatabase::ForcedWrites); raises EIBError.
void SetForcedWrites(const QString& path, const QString& user, const QString& password, bool on);
