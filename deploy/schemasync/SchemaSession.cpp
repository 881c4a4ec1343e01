#include "deploy/schemasync/SchemaSession.h"

#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/text/Encoding.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtDebug>

namespace schemasync {

namespace {

const QString LogName = QStringLiteral("Update.log");
const QString ReportName = QStringLiteral("UpdateRep.log");

// Appends one line to an existing file; a missing file loses the line.
void appendLine(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::Append))
        return;
    file.write(ToWin1251(text + QLatin1Char('\r')));
}

void bind(TIBSQL& sql, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        sql.Params(i).SetAsVariant(values.at(i));
}

}

QString Quoted(const QString& name)
{
    QString inner = name;
    return QLatin1Char('"') + inner.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

TSchemaSession::TSchemaSession() : LogFolder(QDir::currentPath())
{
    Database.LcCtype = QStringLiteral("WIN1251");
    Database.SetDefaultTransaction(&Transaction);
    Transaction.DefaultAction = TTransactionAction::TACommit;
}

TSchemaSession::~TSchemaSession() = default;

void TSchemaSession::Connect()
{
    if (!Database.Connected())
        Database.Open();
    Transaction.EnsureStarted();
}

void TSchemaSession::Disconnect()
{
    statement_.reset();
    if (Transaction.InTransaction())
        Transaction.Commit();
    if (Database.Connected())
        Database.Close();
}

void TSchemaSession::Reconnect()
{
    Disconnect();
    Connect();
}

bool TSchemaSession::ExecSql(const QString& statement, long acceptedCode, const QVariantList& values)
{
    if (Options.Full && !LoggingPaused)
        WriteReport(statement);
    Connect();
    LastAccepted = false;
    try {
        if (!statement_ || statement_->SQL() != statement) {
            statement_ = std::make_unique<TIBSQL>(&Database, &Transaction);
            statement_->ParamCheck = false;
            statement_->SetSQL(statement);
        }
        if (!CommitEachStatement)
            execute(QStringLiteral("SAVEPOINT UPD_ROW"));
        bind(*statement_, values);
        statement_->ExecQuery();
        statement_->Close();
        if (CommitEachStatement)
            Transaction.CommitRetaining();
        return true;
    } catch (const EIBError& error) {
        statement_.reset();
        if (!error.FromServer())
            throw;
        if (!CommitEachStatement)
            execute(QStringLiteral("ROLLBACK TO SAVEPOINT UPD_ROW"));
        else if (Transaction.InTransaction())
            Transaction.RollbackRetaining();
        LastErrorMessage = error.Message;
        LastErrorCode = error.IBErrorCode;
        if (acceptedCode != 0 && error.HasErrorCode(acceptedCode)) {
            LastAccepted = true;
            return true;
        }
        ++Remarks;
        ++StepRemarks;
        WriteReport(QStringLiteral(" Except ExecSQL: ") + error.Message + QLatin1Char('\r') + statement);
        return false;
    }
}

QString TSchemaSession::QueryValue(const QString& query, const QVariantList& values)
{
    Connect();
    try {
        TIBSQL sql(&Database, &Transaction);
        sql.ParamCheck = false;
        sql.SetSQL(query);
        bind(sql, values);
        sql.ExecQuery();
        const QString value = sql.Eof() ? QString() : sql.Fields(0).AsString();
        sql.Close();
        return value;
    } catch (const EIBError& error) {
        if (!error.FromServer())
            throw;
        LastErrorMessage = error.Message;
        LastErrorCode = error.IBErrorCode;
        WriteReport(QStringLiteral(" Except GetSQL: ") + error.Message + QLatin1Char('\r') + query);
        return QString();
    }
}

void TSchemaSession::execute(const QString& statement)
{
    TIBSQL sql(&Database, &Transaction);
    sql.ParamCheck = false;
    sql.SetSQL(statement);
    sql.ExecQuery();
}

void TSchemaSession::CommitRows()
{
    if (Transaction.InTransaction())
        Transaction.CommitRetaining();
}

int TSchemaSession::QueryCount(const QString& query, const QVariantList& values)
{
    return QueryValue(query, values).trimmed().toInt();
}

std::vector<TRow> TSchemaSession::Rows(const QString& query, const QVariantList& values)
{
    Connect();
    TIBSQL sql(&Database, &Transaction);
    sql.ParamCheck = false;
    sql.SetSQL(query);
    bind(sql, values);
    sql.ExecQuery();
    QStringList names;
    for (int i = 0; i < sql.FieldCount(); ++i)
        names << sql.Fields(i).Name().toUpper();
    std::vector<TRow> rows;
    for (; !sql.Eof(); sql.Next()) {
        TRow row;
        row.Names = names;
        for (int i = 0; i < sql.FieldCount(); ++i) {
            const QVariant value = sql.Fields(i).IsNull() ? QVariant() : QVariant(sql.Fields(i).AsString());
            row.Values.insert(names.at(i), value);
            row.List << value;
        }
        rows.push_back(std::move(row));
    }
    sql.Close();
    return rows;
}

QString TSchemaSession::LogPath() const
{
    return QDir(LogFolder).filePath(LogName);
}

QString TSchemaSession::ReportPath() const
{
    return QDir(LogFolder).filePath(ReportName);
}

void TSchemaSession::CreateLogs()
{
    for (const QString& path : {LogPath(), ReportPath()}) {
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.close();
    }
}

void TSchemaSession::WriteLog(const QString& text)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = now.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ')
        + now.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("  ") + text;
    qDebug().noquote() << QStringLiteral("Log: ") + text;
    appendLine(LogPath(), line);
}

void TSchemaSession::WriteReport(const QString& text)
{
    qDebug().noquote() << QStringLiteral("Report: ") + text;
    appendLine(ReportPath(), text);
}

}
