#pragma once
// Two statement routines on one module-wide connection that never let a server error escape: one
// executes and commits, one reads a single value. The tile map creates its cache table through
// them. Server errors go to the trace; errors found before the server is asked are raised.

#include <QString>

class TIBDatabase;

// The connection of IBExecSQL and IBGetSQL (its default transaction); the map component sets it.
extern TIBDatabase* IBFuncDatabase;

// Runs the statement without parameter checking (colons in PSQL bodies stay as they are) and
// commits retaining.
void IBExecSQL(const QString& sql);
// Value := the first column of the first row as text (empty without a row or for NULL); on a
// server error Value keeps what the caller passed.
void IBGetSQL(const QString& sql, QString& value);
