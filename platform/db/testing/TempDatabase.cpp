#include "platform/db/testing/TempDatabase.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/testing/TestPaths.h"

TempDatabase::TempDatabase()
{
    if (!folder_.isValid())
        throw EIBError(QStringLiteral("Не удалось создать временную папку"));
    path_ = folder_.filePath(QStringLiteral("test.fdb"));
    main_.Database.DatabaseName = path_;
    main_.Database.UserName = QStringLiteral("SYSDBA");
    CreateDatabaseWithSchema(main_.Database, SourcePath(QStringLiteral("db")));
}

std::unique_ptr<TempConnection> TempDatabase::Connect(const QString& user) const
{
    auto connection = std::make_unique<TempConnection>();
    connection->Database.DatabaseName = path_;
    connection->Database.UserName = user;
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
