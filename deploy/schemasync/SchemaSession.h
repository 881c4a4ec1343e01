#pragma once
// What the load, the update and the program share: the connection to the database being updated,
// statements that report their refusal instead of raising, the two log files, the run's counters and
// the reference the load keeps in memory.

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TIBSQL;

namespace schemasync {

// A row of a query: values by upper-case column name; an invalid value is null.
struct TRow
{
    QHash<QString, QVariant> Values;
    QStringList Names;   // in the query's order
    QVariantList List;   // the values in the query's order (also of columns sharing a name)

    bool IsNull(const QString& name) const { return !Values.value(name).isValid(); }
    QString Text(const QString& name) const { return Values.value(name).toString().trimmed(); }
    int Integer(const QString& name) const { return Values.value(name).toInt(); }
};

struct TSchemaOptions
{
    bool Full = false;             // every statement goes to UpdateRep.log first
    bool NoBody = false;           // a refused procedure or trigger is reported without its statement
    bool AllDeletedRows = false;   // "Полный": every deleted row is reported, however many
};

class TSchemaSession
{
public:
    TSchemaSession();
    ~TSchemaSession();

    TIBDatabase Database;
    TIBTransaction Transaction{&Database};
    QString LogFolder;             // where Update.log and UpdateRep.log are written
    TSchemaOptions Options;

    // Counters of the run.
    int Remarks = 0;
    int StepRemarks = 0;
    qint64 DeletedRows = 0;
    bool Failed = false;

    // The reference the load keeps for the update.
    QString ReferenceVersion;
    bool HasFieldPositions = false;
    QMap<QString, QString> ProcedureSources;   // procedure name -> source

    // What the window shows: the current action, a line of the step list, the steps' and rows'
    // progress (position, maximum).
    std::function<void(const QString&)> OnAction;
    std::function<void(const QString&)> OnStepLine;
    std::function<void(int, int)> OnStepProgress;
    std::function<void(int, int)> OnRowProgress;

    void Connect();                // connects and starts the transaction when needed
    void Disconnect();             // commits and disconnects
    void Reconnect();

    // Runs the statement and commits, keeping the context. A server refusal rolls back, and unless
    // its code is the accepted one, counts as a remark and is reported; false then.
    bool ExecSql(const QString& statement, long acceptedCode = 0, const QVariantList& values = {});
    // The first column of the first row as text (empty for null or no row); a server error is
    // reported and gives an empty text.
    QString QueryValue(const QString& query, const QVariantList& values = {});
    int QueryCount(const QString& query, const QVariantList& values = {});
    // Every row of the query; server errors pass on.
    std::vector<TRow> Rows(const QString& query, const QVariantList& values = {});

    QString LastErrorMessage;
    long LastErrorCode = 0;
    bool LastAccepted = false;     // the last ExecSql was refused with its accepted code
    bool LoggingPaused = false;    // "/FULL" is paused while the load runs
    // Off while the load inserts rows: each row then runs under a savepoint (a refused row is
    // undone alone) and CommitRows commits them, instead of a commit (a disk flush) per row.
    bool CommitEachStatement = true;
    void CommitRows();

    void WriteLog(const QString& text);
    void WriteReport(const QString& text);
    // Creates both log files when they are missing.
    void CreateLogs();
    QString LogPath() const;
    QString ReportPath() const;

private:
    void execute(const QString& statement);
    // The statement last run, kept prepared while the same text runs again (the rows of a load).
    std::unique_ptr<TIBSQL> statement_;

public:
    void Action(const QString& text) { if (OnAction) OnAction(text); }
    void StepLine(const QString& text) { if (OnStepLine) OnStepLine(text); }
    void RowProgress(int position, int maximum) { if (OnRowProgress) OnRowProgress(position, maximum); }
};

// An identifier as it goes into statement text: in double quotes, inner quotes doubled.
QString Quoted(const QString& name);

}
