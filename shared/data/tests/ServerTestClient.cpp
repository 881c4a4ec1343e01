// Another client of the test server, as a process of its own, for the tests that need one:
//   server_test_client hold <database>          commits rows 1-3, then inserts rows 4-6 and changes
//                                                row 1 without committing, prints "holding" and
//                                                waits (at most a minute) to be killed
//   server_test_client post <database> <event>  posts the event and commits
// The account comes from the test server's settings (VESTRA_TEST_FBSERVER).

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TestServer.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

namespace {

void run(TIBDatabase& database, const QString& text)
{
    TIBSQL sql(&database);
    sql.ParamCheck = false;
    sql.SetSQL(text);
    sql.ExecQuery();
}

int hold(TIBDatabase& database)
{
    run(database, QStringLiteral("insert into CLIENT_ROWS select 1, 'committed' from rdb$database union all "
                                 "select 2, 'committed' from rdb$database union all "
                                 "select 3, 'committed' from rdb$database"));
    database.DefaultTransaction()->Commit();
    run(database, QStringLiteral("insert into CLIENT_ROWS select 4, 'uncommitted' from rdb$database union all "
                                 "select 5, 'uncommitted' from rdb$database union all "
                                 "select 6, 'uncommitted' from rdb$database"));
    run(database, QStringLiteral("update CLIENT_ROWS set V = 'uncommitted' where ID = 1"));
    std::puts("holding");
    std::fflush(stdout);
    QThread::sleep(60);
    return 1;
}

int post(TIBDatabase& database, const QString& event)
{
    run(database, QStringLiteral("execute block as begin post_event '%1'; end").arg(event));
    database.DefaultTransaction()->Commit();
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: server_test_client hold <database> | post <database> <event>\n", stderr);
        return 2;
    }
    try {
        const std::optional<TTestServer> server = TTestServer::FromEnvironment();
        if (!server)
            throw EIBError(QStringLiteral("VESTRA_TEST_FBSERVER is not set"));
        TIBDatabase database;
        TIBTransaction transaction(&database);
        database.SetDefaultTransaction(&transaction);
        database.DatabaseName = arguments[2];
        database.UserName = server->UserName;
        database.Password = server->Password;
        database.Open();
        if (arguments[1] == QLatin1String("hold"))
            return hold(database);
        if (arguments[1] == QLatin1String("post") && arguments.size() == 4)
            return post(database, arguments[3]);
        std::fputs("unknown command\n", stderr);
        return 2;
    } catch (const EIBError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
}
