#pragma once
// The suite's way of running a statement whose failure on the server is only traced: the statement
// runs, its transaction commits retaining; an error the server raised goes to the trace log with the
// statement text and the run counts as failed, any other error passes on.

#include <QString>
#include <functional>

class TIBSQL;

// Run sets up and executes the statement (and reads what it needs); label names the routine in the
// trace. True when the statement ran and was committed.
bool RunTracedSql(TIBSQL& statement, const QString& sql, const QString& label, const std::function<void()>& run);
