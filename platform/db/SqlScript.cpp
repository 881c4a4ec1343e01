/*
 * Splits a script into statements and runs them one by one on a single connection. Split is a
 * single pass that tracks the terminator and line numbers; Execute then feeds its list to one
 * TIBSQL, restarting the transaction after each COMMIT or DDL statement. The first engine error
 * stops the run and is raised again with the script's name, line and statement text.
 */
#include "platform/db/SqlScript.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/SqlText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString scriptErrorMessage(const EIBError& cause, const QString& source, int line)
{
    const QString where = source.isEmpty() ? QStringLiteral("Строка %1").arg(line)
                                           : QStringLiteral("%1, строка %2").arg(source).arg(line);
    return where + QStringLiteral(": ") + cause.Message;
}

bool isCommit(const QString& statement)
{
    static const QRegularExpression commit(QStringLiteral(R"(^COMMIT(\s+WORK)?$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return commit.match(statement).hasMatch();
}

}

// The base class is initialised first, so the message is composed from source before the string is
// moved into its member.
ESqlScriptError::ESqlScriptError(const EIBError& cause, QString source, int line, QString statement)
    : EIBError(scriptErrorMessage(cause, source, line), cause.SQLCode, cause.ErrorCodes),
      Source(std::move(source)), Line(line), Statement(std::move(statement))
{
}

std::vector<TSqlScriptStatement> TSqlScript::Split(const QString& script)
{
    static const QRegularExpression setTerm(QStringLiteral(R"(^SET\s+TERM\s+(\S+)$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ignored(QStringLiteral(R"(^SET\s+(SQL\s+DIALECT|NAMES|AUTODDL)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<TSqlScriptStatement> statements;
    QString terminator = QStringLiteral(";");
    qsizetype start = -1;   // first character of the statement being read
    int startLine = 0;
    int line = 1;

    // Cuts the text from start up to end and marks that no statement is open. "SET TERM ^" only
    // changes the terminator and ignored settings vanish; the rest, COMMIT included, is listed.
    auto finish = [&](qsizetype end) {
        const QString text = script.mid(start, end - start).trimmed();
        start = -1;
        if (const auto match = setTerm.match(text); match.hasMatch())
            terminator = match.captured(1);
        else if (!text.isEmpty() && !ignored.match(text).hasMatch())
            statements.push_back({text, startLine});
    };

    qsizetype i = 0;
    while (i < script.size()) {
        // This test precedes the terminator test, so a ";" inside a comment or literal does not
        // end the statement.
        const qsizetype skipped = SkipSqlCommentOrLiteral(script, i);
        if (skipped != i) {
            const bool literal = script[i] == QLatin1Char('\'') || script[i] == QLatin1Char('"');
            // A literal may open a statement but a comment may not, so leading comments are left
            // out and startLine points at real code. Comments inside a statement stay in its text.
            if (start < 0 && literal) {
                start = i;
                startLine = line;
            }
            // The skipped stretch bypasses the counting below, so its line breaks are added here.
            line += static_cast<int>(QStringView(script).mid(i, skipped - i).count(QLatin1Char('\n')));
            i = skipped;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminator)) {
            if (start >= 0)
                finish(i);
            i += terminator.size();
            continue;
        }
        const QChar c = script[i];
        if (start < 0 && !c.isSpace()) {
            start = i;
            startLine = line;
        }
        if (c == QLatin1Char('\n'))
            ++line;
        ++i;
    }
    // The last statement may lack its terminator.
    if (start >= 0)
        finish(script.size());
    return statements;
}

void TSqlScript::Execute(const QString& script, const QString& source)
{
    // Declared before sql, so it is destroyed after it; leaving by an exception rolls back through
    // its destructor.
    TIBTransaction transaction(&database_);
    TIBSQL sql(&database_, &transaction);
    // Procedure and trigger bodies write their own variables as :name, which must reach the engine
    // unchanged.
    sql.ParamCheck = false;
    transaction.StartTransaction();
    for (const TSqlScriptStatement& statement : Split(script)) {
        try {
            if (isCommit(statement.Text)) {
                transaction.Commit();
                transaction.StartTransaction();
                continue;
            }
            sql.SetSQL(statement.Text);
            sql.ExecQuery();
            sql.Close();
            if (sql.SQLType() == TIBSQLTypes::SQLDDL) {
                transaction.Commit();
                transaction.StartTransaction();
            }
        } catch (const EIBError& error) {
            try {
                // EndTransaction does nothing when no transaction is active, as after a failed
                // restart. A rollback error is swallowed so that the original failure is the one
                // reported.
                transaction.EndTransaction(TTransactionAction::TARollback);
            } catch (const EIBError&) {
            }
            throw ESqlScriptError(error, source, statement.Line, statement.Text);
        }
    }
    // A failure here belongs to no single statement, so it leaves as the plain engine error
    // without a line.
    transaction.Commit();
}

void TSqlScript::ExecuteFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EIBError(QStringLiteral("Не удалось прочитать файл сценария %1").arg(path));
    // Only the file name, without its directory, appears in error messages.
    Execute(QString::fromUtf8(file.readAll()), QFileInfo(path).fileName());
}
