#pragma once
// Runs a Firebird SQL script as isql would: statements end with the terminator (";" until a
// "SET TERM" changes it), comments and string literals are skipped over, COMMIT commits, and the
// isql settings "SET SQL DIALECT", "SET NAMES" and "SET AUTODDL" are ignored. Every DDL statement is
// committed at once, so later statements see its objects.

#include "platform/db/IBError.h"

#include <QString>
#include <vector>

class TIBDatabase;

struct TSqlScriptStatement
{
    QString Text;
    int Line = 0;   // line of the statement's first character, from 1
};

// A failed statement: the engine's error with where it happened.
class ESqlScriptError : public EIBError
{
public:
    ESqlScriptError(const EIBError& cause, QString source, int line, QString statement);

    QString Source;   // the script's name, may be empty
    int Line = 0;
    QString Statement;
};

class TSqlScript
{
public:
    explicit TSqlScript(TIBDatabase& database) : database_(database) {}

    static std::vector<TSqlScriptStatement> Split(const QString& script);

    // Runs the statements in order in a transaction of its own and commits at the end. The first
    // failure rolls back what is not committed yet and raises ESqlScriptError.
    void Execute(const QString& script, const QString& source = QString());
    // The file is read as UTF-8; its name is the source of errors.
    void ExecuteFile(const QString& path);

private:
    TIBDatabase& database_;
};
