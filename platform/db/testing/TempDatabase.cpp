#include "platform/db/testing/TempDatabase.h"

#include "platform/db/testing/TestDatabases.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/testing/TestPaths.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// The server only opens files inside its data folder; a local database goes to the system's
// temporary folder.
QString folderTemplate(const std::optional<TTestServer>& server)
{
    const QString parent = server ? server->DataFolder : QDir::tempPath();
    return QDir(parent).filePath(QStringLiteral("vestra-test-XXXXXX"));
}

// Each database is a copy of a template made from the schema's scripts, which stays quick however many
// scripts the schema grows to. A local template is made once for the build (TestDatabases.h); on the
// server it is made once per test process through the server (so that its account owns it), in the
// folder the server may open.
QString schemaTemplate(const std::optional<TTestServer>& server, const std::function<void(TIBDatabase&)>& login)
{
    if (!server)
        return SchemaTemplateDatabase();
    static QTemporaryDir folder(folderTemplate(server));
    static QString file;
    if (file.isEmpty()) {
        if (!folder.isValid())
            throw EIBError(QStringLiteral("Не удалось создать временную папку"));
        const QString path = folder.filePath(QStringLiteral("schema.fdb"));
        TIBDatabase database;
        database.DatabaseName = server->DatabaseName(path);
        login(database);
        database.ForcedWrites = false;
        CreateDatabaseWithSchema(database, SourcePath(QStringLiteral("db")));
        database.Close();
        file = path;
    }
    return file;
}

}

TempDatabase::TempDatabase()
    : server_(TTestServer::FromEnvironment()), folder_(folderTemplate(server_))
{
    if (!folder_.isValid())
        throw EIBError(QStringLiteral("Не удалось создать временную папку"));
    const QString file = folder_.filePath(QStringLiteral("test.fdb"));
    path_ = server_ ? server_->DatabaseName(file) : file;
    main_.Database.DatabaseName = path_;
    login(main_.Database, QStringLiteral("SYSDBA"));
    const QString schema = schemaTemplate(server_, [this](TIBDatabase& database) { login(database, QStringLiteral("SYSDBA")); });
    if (!QFile::copy(schema, file) || !QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner))
        throw EIBError(QStringLiteral("Не удалось создать базу данных %1").arg(file));
    main_.Database.Open();
}

void TempDatabase::login(TIBDatabase& database, const QString& user) const
{
    if (!server_) {
        database.UserName = user;
        return;
    }
    const bool owner = user.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0;
    database.UserName = owner ? server_->UserName : user;
    database.Password = server_->PasswordOf(database.UserName);
}

std::unique_ptr<TempConnection> TempDatabase::Connect(const QString& user) const
{
    auto connection = std::make_unique<TempConnection>();
    connection->Database.DatabaseName = path_;
    login(connection->Database, user);
    connection->Database.Open();
    return connection;
}

QStringList TempDatabase::PrepareErrors(const QStringList& sqlTexts)
{
    QStringList errors;
    TIBSQL sql(&main_.Database, &main_.Transaction);
    for (const QString& text : sqlTexts) {
        try {
            sql.SetSQL(text);
            sql.Prepare();
        } catch (const EIBError& error) {
            errors << text + QStringLiteral("\n  ") + error.Message;
        }
    }
    return errors;
}

void TempDatabase::Exec(const QString& text, TIBDatabase* database)
{
    TIBSQL sql(database ? database : &main_.Database);
    sql.ParamCheck = false;
    sql.SetSQL(text);
    sql.ExecQuery();
}

QString TempDatabase::FirstValue(const QString& select)
{
    TIBSQL sql(&main_.Database);
    sql.SetSQL(select);
    sql.ExecQuery();
    return sql.Eof() ? QStringLiteral("<none>") : sql.Fields(0).AsString();
}
