#pragma once
// Plain routines for one-off database work on the module's connection: open a select into a data
// set variable, read one value or one row, close such a data set. Values travel as parameters:
// each routine takes them in the order their names first appear in the statement.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class TIBDatabase;
class TIBSQL;
class TkvIBDataSet;

// Writes the statements of OpenTab and GetSQL to the trace; a build switches it on with
// VESTRA_TRACE_SQL.
extern bool TabUtilTrace;

// Gives the statement (its text already set) the values in the order of its parameters; a count
// that differs from the statement's raises an error naming both.
void BindStatementParams(TIBSQL& statement, const QVariantList& params);

// The connection of all routines below (never connected or disconnected by them); none at first.
void SetSqlDatabase(TIBDatabase* database);
TIBDatabase* SqlDatabase();

// Opens the select into dataSet: a data set is created on the routines' database when there is
// none (generating its statements from tableName when one is given), an existing one is closed
// and reused. An empty select closes and frees the data set. Nothing happens while no database is
// set; database errors reach the caller.
void OpenTab(const QString& sql, const QString& tableName, std::unique_ptr<TkvIBDataSet>& dataSet,
             const QVariantList& params = {});
// Closes and frees the data set and leaves the variable empty.
void CloseTab(std::unique_ptr<TkvIBDataSet>& dataSet);

// The first column of the first row as text; empty without a row, for NULL and on any error
// (which is written to the trace).
QString GetSQL(const QString& sql, const QVariantList& params = {});
// The first column of the first row as an integer; def without a row, for NULL and on a server
// error (written to the trace). Other errors, such as no database set, reach the caller.
int GetIntSQL(const QString& sql, int def, const QVariantList& params = {});
// Runs a statement without result and commits retaining; false on a server error, which is written
// to the trace. Other errors, such as no database set, reach the caller.
bool ExecSQL(const QString& sql, const QVariantList& params = {});
// "NAME=value" for every column of the first row; empty without a row. On a server error (written
// to the trace) the lines read so far; other errors reach the caller.
QStringList GetFSQL(const QString& sql, const QVariantList& params = {});
