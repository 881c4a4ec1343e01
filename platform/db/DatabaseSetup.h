#pragma once
// Creating the suite's database from the scripts of the db folder: db/schema/*.sql build the
// structure, db/reference/*.sql fill the classifiers, db/demo/*.sql the demo enterprise. Scripts run
// in name order.

#include <QString>

class TIBDatabase;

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
// existing file is never touched. Returns an empty text on success, else the
// reason.
QString EnsureDemoDatabase(const QString& path, const QString& user, const QString& password,
                           const QString& dbFolder);
