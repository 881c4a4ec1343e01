#include "deploy/patchkit/UpdateFolder.h"

#include "deploy/signing/UpdateManifest.h"

#include "platform/db/IBSQLParam.h"
#include "platform/files/FileMask.h"
#include "platform/files/FileNames.h"
#include "platform/text/Case.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace patchkit {

namespace {

// The word before Marker in Text (from the blank ahead of it).
QString wordBefore(const QString& text, qsizetype marker)
{
    const QString head = text.left(marker).trimmed();
    return head.mid(head.lastIndexOf(QLatin1Char(' ')) + 1);
}

}   // namespace

TUpdateFolder::TUpdateFolder(const TDatabaseLogin& login, const QString& folderName, const QString& baseFolder)
    : loginWarning_(login.Warning), folderName_(folderName),
      baseFolder_(IncludeTrailingPathDelimiter(baseFolder.isEmpty() ? QCoreApplication::applicationDirPath() : baseFolder))
{
    Database.DatabaseName = login.DbName;
    Database.UserName = login.User;
    Database.Password = login.Password;
    Database.SetDefaultTransaction(&Transaction);
    Sql.ParamCheck = false;   // script statements hold PSQL bodies with colons
    Database.Open();
    openUpdateTable();
    listPendingUpdates();
}

QString TUpdateFolder::FolderPath() const
{
    return baseFolder_ + folderName_ + PathDelimiter;
}

QStringList TUpdateFolder::PendingNames() const
{
    QStringList names;
    for (const TPendingUpdate& update : pending_)
        names << update.Name;
    return names;
}

// The library makes the table itself on a database that lacks it; UDATE, the time a script ran,
// joins a table an earlier version made with NUM alone.
void TUpdateFolder::openUpdateTable()
{
    Transaction.EnsureStarted();
    if (queryValue(QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$RELATION_NAME = ?"),
                   {QStringLiteral("UPDATEDS")})
            .isEmpty()) {
        Sql.SetSQL(QStringLiteral("create table UPDATEDS (NUM integer not null primary key, UDATE timestamp)"));
        Sql.ExecQuery();
        Transaction.Commit();
    } else if (queryValue(QStringLiteral("select RDB$FIELD_NAME from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? "
                                         "and RDB$FIELD_NAME = ?"),
                          {QStringLiteral("UPDATEDS"), QStringLiteral("UDATE")})
                   .isEmpty()) {
        Sql.SetSQL(QStringLiteral("alter table UPDATEDS add UDATE timestamp"));
        Sql.ExecQuery();
        Transaction.Commit();
    }
    Transaction.EnsureStarted();
}

QString TUpdateFolder::queryValue(const QString& select, const QStringList& values)
{
    TIBSQL query(&Database, &Transaction);
    query.SetSQL(select);
    for (int i = 0; i < values.size(); ++i)
        query.Params(i).SetAsString(values.at(i));
    query.ExecQuery();
    return query.Eof() ? QString() : query.Fields(0).AsString().trimmed();
}

// Scripts go by their numbers (as text 10 would come before 9), then the packages by name.
void TUpdateFolder::listPendingUpdates()
{
    pending_.clear();
    QList<int> applied;
    TIBSQL query(&Database, &Transaction);
    query.SetSQL(QStringLiteral("select NUM from UPDATEDS"));
    for (query.ExecQuery(); !query.Eof(); query.Next())
        applied << query.Fields(0).AsInteger();
    const QDir dir(FolderPath());
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    std::vector<TPendingUpdate> packages;
    for (const QFileInfo& file : files) {
        const QString name = file.completeBaseName();
        if (MatchesMask(file.fileName(), QStringLiteral("*.sql"))) {
            bool number = false;
            const int value = name.trimmed().toInt(&number);
            if (number && !applied.contains(value))
                pending_.push_back({name, value, true});
        } else if (MatchesMask(file.fileName(), QStringLiteral("*.vestra"))) {
            packages.push_back({name, 0, false});
        }
    }
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const TPendingUpdate& a, const TPendingUpdate& b) { return a.Number < b.Number; });
    pending_.insert(pending_.end(), packages.begin(), packages.end());
}

bool TUpdateFolder::RunUpdates(const QString& logPath, bool deleteAfter, const TImportPrompts& prompts)
{
    logPath_ = logPath.isEmpty() ? baseFolder_ + QStringLiteral("update.log") : logPath;
    if (!loginWarning_.isEmpty())
        WriteLog(loginWarning_);
    checkSignature();
    try {
        runScripts(deleteAfter);
        TImportData import(&Database, &Transaction, baseFolder_);
        import.Prompts = prompts;
        import.Log = [this](const QString& text) { WriteLog(text); };
        return import.ImportFolder(deleteAfter, FolderPath());
    } catch (const Exception& error) {
        if (Transaction.InTransaction())
            Transaction.Rollback();
        WriteLog(Sql.SQL() + QStringLiteral(" Error: ") + error.Message);
        throw;
    }
}

// The scripts and packages the folder has run are deleted from it in the window, so a file the
// manifest lists may be missing; an empty folder runs nothing and needs no manifest.
void TUpdateFolder::checkSignature()
{
    if (UpdateSetFiles(FolderPath()).isEmpty())
        return;
    const QString refusal = CheckUpdateSet(FolderPath(), UpdateKey, TAbsentFiles::Allowed);
    if (refusal.isEmpty())
        return;
    WriteLog(refusal);
    throw Exception(refusal);
}

void TUpdateFolder::runScripts(bool deleteAfter)
{
    while (!pending_.empty()) {
        const TPendingUpdate update = pending_.front();
        if (update.Script) {
            const QString path = FolderPath() + update.Name + QStringLiteral(".sql");
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw Exception(QStringLiteral("Не удается открыть файл ") + path);
            Transaction.EnsureStarted();
            currentNumber_ = update.Number;
            const QString text = FromWin1251(file.readAll());
            file.close();
            WriteLog(QStringLiteral("Загрузка скрипта ") + update.Name + QStringLiteral(".sql ..."));
            ExecuteScript(text);
            RecordScript(update.Number);
            WriteLog(QStringLiteral("Загрузка успешно завершена"));
            Transaction.Commit();
            if (deleteAfter)
                QFile::remove(path);
        }
        pending_.erase(pending_.begin());
    }
}

void TUpdateFolder::ExecuteScript(const QString& script)
{
    QString terminator = QStringLiteral("^");
    QString text = script;
    while (!text.isEmpty()) {
        QString statement;
        const qsizetype end = text.indexOf(terminator);
        if (end >= 0) {
            statement = text.left(end).trimmed();
            text.remove(0, end + terminator.size());
        } else {
            statement = text.trimmed();
            text.clear();
        }
        QString comment;
        for (qsizetype close; statement.startsWith(QLatin1String("/*")) && (close = statement.indexOf(QLatin1String("*/"), 2)) >= 0;) {
            comment += statement.left(close + 2);
            statement = statement.mid(close + 2).trimmed();
        }
        if (statement.isEmpty())
            continue;
        const QString upper = UpperCase(statement);
        if (upper.startsWith(QLatin1String("COMMIT WORK"))) {
            if (Transaction.InTransaction())
                Transaction.Commit();
            Transaction.StartTransaction();
            continue;
        }
        if (upper.startsWith(QLatin1String("CLOSE")) || upper.startsWith(QLatin1String("RECONNECT"))) {
            reconnect();
            continue;
        }
        if (upper.startsWith(QLatin1String("SET TERM "))) {
            terminator = statement.mid(8).trimmed();
            if (terminator.isEmpty())
                throw Exception(QStringLiteral("Пустой разделитель в SET TERM"));
            continue;
        }
        Transaction.EnsureStarted();
        try {
            Sql.SetSQL(statement);
            Sql.ExecQuery();
            Sql.Close();
        } catch (const EIBError&) {
            if (!dropDescribedConstraint(statement, comment))
                throw;
        }
        if (upper.startsWith(QLatin1String("ALTER")) || upper.startsWith(QLatin1String("CREATE"))
            || upper.startsWith(QLatin1String("DROP"))) {
            Transaction.Commit();
            Transaction.StartTransaction();
        }
    }
}

bool TUpdateFolder::dropDescribedConstraint(const QString& statement, const QString& comment)
{
    const QString upper = UpperCase(statement);
    const QString upperComment = UpperCase(comment);
    const qsizetype drop = upper.indexOf(QLatin1String(" DROP CONSTRAINT "));
    if (drop < 0)
        return false;
    const QString table = UpperCase(wordBefore(statement, drop));
    QString constraint;
    if (upperComment.contains(QLatin1String("PRIMARY KEY"))) {
        constraint = queryValue(QStringLiteral("select RDB$CONSTRAINT_NAME from RDB$RELATION_CONSTRAINTS "
                                               "where RDB$RELATION_NAME = ? and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                                {table});
    } else if (upperComment.contains(QLatin1String("FOREIGN KEY")) && upperComment.contains(QLatin1String(" REFERENCES "))) {
        QString referenced = upperComment.mid(upperComment.indexOf(QLatin1String(" REFERENCES ")) + 12).trimmed();
        const qsizetype stop = referenced.indexOf(QRegularExpression(QStringLiteral("[ (]")));
        referenced = referenced.left(stop).trimmed();
        constraint = queryValue(QStringLiteral("select A.RDB$CONSTRAINT_NAME from (RDB$RELATION_CONSTRAINTS A "
                                               "left join RDB$INDICES B on A.RDB$INDEX_NAME = B.RDB$INDEX_NAME) "
                                               "left join RDB$INDICES C on B.RDB$FOREIGN_KEY = C.RDB$INDEX_NAME "
                                               "where A.RDB$RELATION_NAME = ? and C.RDB$RELATION_NAME = ? "
                                               "and A.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"),
                                {table, referenced});
    } else {
        return false;
    }
    if (constraint.isEmpty())
        return true;
    // Both names are the database's own: the table's by the look-up that found its constraint.
    Sql.SetSQL(QStringLiteral("alter table \"") + table + QStringLiteral("\" drop constraint \"") + constraint + QLatin1Char('"'));
    Sql.ExecQuery();
    Sql.Close();
    return true;
}

void TUpdateFolder::reconnect()
{
    if (Transaction.InTransaction())
        Transaction.Commit();
    Database.Close();
    Database.Open();
    Transaction.StartTransaction();
}

void TUpdateFolder::RecordScript(int number)
{
    TIBSQL insert(&Database, &Transaction);
    insert.SetSQL(QStringLiteral("insert into UPDATEDS (NUM, UDATE) values (?, ?)"));
    insert.Params(0).SetAsInteger(number);
    insert.Params(1).SetAsVariant(QDateTime::currentDateTime());
    insert.ExecQuery();
}

// CONST has no key on ID: an update that finds the row, else an insert, keeps a single row 2.
void TUpdateFolder::WriteLibraryVersion(const QString& version)
{
    Transaction.EnsureStarted();
    TIBSQL sql(&Database, &Transaction);
    sql.SetSQL(QStringLiteral("update CONST set VAL = ? where ID = 2"));
    sql.Params(0).SetAsString(version);
    sql.ExecQuery();
    if (sql.RowsAffected() == 0) {
        sql.SetSQL(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (2, ?, ?)"));
        sql.Params(0).SetAsString(QStringLiteral("Версия библиотек"));
        sql.Params(1).SetAsString(version);
        sql.ExecQuery();
    }
    Transaction.Commit();
}

void TUpdateFolder::WriteLog(const QString& text)
{
    if (logPath_.isEmpty())
        return;
    QFile file(logPath_);
    if (!file.open(QIODevice::Append))
        return;
    const TFormatSettings& format = FormatSettings();
    file.write(ToWin1251(FormatDateTime(format.ShortDateFormat + QLatin1Char(' ') + format.LongTimeFormat, Now()) + QStringLiteral(" NUM:")
                         + QString::number(currentNumber_) + QStringLiteral(" - ") + text + QStringLiteral("\r\n")));
}

}
