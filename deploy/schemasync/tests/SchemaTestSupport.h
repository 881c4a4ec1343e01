#pragma once
// Small databases made from a script on the embedded engine, with the functions the update's
// queries call, and the catalogue lines that tell whether two databases have one structure.

#include "deploy/schemasync/SchemaSession.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace schemasync::testing {

// Creates file in the folder with db/schema/001-functions.sql and the script applied.
QString CreateScriptDatabase(const QTemporaryDir& folder, const QString& file, const QString& script);

// Opens the session on the database with its logs in the folder.
void OpenSession(TSchemaSession& session, const QString& database, const QString& logFolder);

// One line per column, key, index, procedure, trigger and exception of the user's objects,
// sorted; names the update gives itself (plain indices) are left out.
QStringList Catalogue(TSchemaSession& session);

QString ReadLog(const QString& path);

}
