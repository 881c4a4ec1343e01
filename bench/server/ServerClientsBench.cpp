// Eight client processes each post 1,000 rows through TkvIBDataSet into one table of a database on
// a Firebird server, all at the same time, committing after every row as the data-entry windows do.
// Prints the rows per second over all clients and the count read back, which must be 8,000 (the
// exit code is 1 when it is not). The server is the tests' own:
//   scripts/firebird-test-server.sh start /tmp/fbs
//   VESTRA_TEST_FBSERVER=/tmp/fbs <build>/bench/bench_server_clients
//   scripts/firebird-test-server.sh stop /tmp/fbs

#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TestServer.h"
#include "platform/text/DateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int ClientCount = 8;
constexpr int RowsPerClient = 1000;
constexpr int ClientTimeoutMs = 600000;

void login(TIBDatabase& database, const TTestServer& server, const QString& name)
{
    database.DatabaseName = name;
    database.UserName = server.UserName;
    database.Password = server.Password;
}

void exec(TIBDatabase& database, const QString& text)
{
    TIBSQL sql(&database);
    sql.SetSQL(text);
    sql.ExecQuery();
    database.DefaultTransaction()->Commit();
}

int runClient(const TTestServer& server, const QString& databaseName, int client)
{
    TIBDatabase database;
    TIBTransaction transaction(&database);
    database.SetDefaultTransaction(&transaction);
    login(database, server, databaseName);
    database.Open();

    TkvIBDataSet rows(&database, &transaction);
    rows.SetTablename(QStringLiteral("BENCH_ROWS"));
    rows.AutoGen = true;
    rows.SelectSQL().SetText(QStringLiteral("select * from BENCH_ROWS where CLIENT = :CLIENT"));
    rows.Params().ParamByName(QStringLiteral("CLIENT")).SetValue(client);
    rows.Open();
    const TDateTime day = EncodeDate(2026, 1, 1);
    for (int i = 0; i < RowsPerClient; ++i) {
        rows.Append();
        rows.FieldByName(QStringLiteral("ID"))->SetAsInteger(client * RowsPerClient + i);
        rows.FieldByName(QStringLiteral("CLIENT"))->SetAsInteger(client);
        rows.FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Клиент %1, строка %2").arg(client).arg(i));
        rows.FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(i * 1.25);
        rows.FieldByName(QStringLiteral("DAY_"))->SetAsDateTime(day + i % 365);
        rows.Post();
        transaction.CommitRetaining();
    }
    transaction.Commit();
    return 0;
}

int runBenchmark(const TTestServer& server)
{
    QTemporaryDir folder(QDir(server.DataFolder).filePath(QStringLiteral("bench-XXXXXX")));
    if (!folder.isValid())
        throw EIBError(QStringLiteral("no folder in ") + server.DataFolder);
    const QString databaseName = server.DatabaseName(folder.filePath(QStringLiteral("bench.fdb")));
    TIBDatabase database;
    TIBTransaction transaction(&database);
    database.SetDefaultTransaction(&transaction);
    login(database, server, databaseName);
    database.CreateDatabase();
    exec(database, QStringLiteral("create table BENCH_ROWS (ID integer not null primary key, "
                                  "CLIENT integer not null, NAME varchar(60), AMOUNT numeric(15,2), DAY_ date)"));

    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QProcess>> clients;
    for (int client = 0; client < ClientCount; ++client) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--client"), QString::number(client), databaseName});
        clients.push_back(std::move(process));
    }
    int failed = 0;
    for (auto& process : clients) {
        if (!process->waitForFinished(ClientTimeoutMs)) {
            process->kill();
            process->waitForFinished();
        }
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            ++failed;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;

    TIBSQL count(&database);
    count.SetSQL(QStringLiteral("select count(*) from BENCH_ROWS"));
    count.ExecQuery();
    const int readBack = count.Fields(0).AsInteger();
    transaction.Commit();
    database.DropDatabase();

    const int expected = ClientCount * RowsPerClient;
    std::printf("%d client processes x %d rows through TkvIBDataSet, a commit after each row\n",
                ClientCount, RowsPerClient);
    std::printf("time: %.2f s, %.0f rows per second\n", seconds, expected / seconds);
    std::printf("rows read back: %d (expected %d)%s\n", readBack, expected,
                readBack == expected ? "" : " MISMATCH");
    if (failed > 0)
        std::printf("client processes failed: %d\n", failed);
    return readBack == expected && failed == 0 ? 0 : 1;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        const std::optional<TTestServer> server = TTestServer::FromEnvironment();
        if (!server) {
            std::fputs("VESTRA_TEST_FBSERVER must name a running test server "
                       "(scripts/firebird-test-server.sh start <state>)\n", stderr);
            return 2;
        }
        if (arguments.size() == 4 && arguments[1] == QLatin1String("--client"))
            return runClient(*server, arguments[3], arguments[2].toInt());
        return runBenchmark(*server);
    } catch (const EIBError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
}
