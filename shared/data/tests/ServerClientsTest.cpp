// Several clients of one database on the tests' own Firebird server: rows two clients post to,
// events between client processes, and a client process killed in the middle of a transaction.

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBEvents.h"
#include "platform/db/IBSQL.h"
#include "platform/db/testing/ProcessEventsUntil.h"
#include "platform/db/testing/ServerTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace {

// Folds the table into one string in ID order, such as "1=a 2=b". The commit ends the reading
// transaction, so a later call starts a new one and sees what other clients have committed since.
QString rows(TempDatabase& db, const QString& table)
{
    TIBSQL sql(&db.Database());
    sql.SetSQL("select list(ID || '=' || V, ' ') from (select ID, V from " + table + " order by ID)");
    sql.ExecQuery();
    const QString result = sql.Fields(0).AsString();
    db.Transaction().Commit();
    return result;
}

// The data set is given pointers to the client's database and transaction, so the client has to
// outlive it.
std::unique_ptr<TkvIBDataSet> openTable(TempConnection& client, const QString& table)
{
    auto ds = std::make_unique<TkvIBDataSet>(&client.Database, &client.Transaction);
    ds->SetTablename(table);
    ds->AutoGen = true;
    ds->Open();
    return ds;
}

// Leaves the row in edit state without posting, so that the caller can test the Post itself,
// including a refused one.
void setName(TkvIBDataSet& ds, int id, const QString& value)
{
    ASSERT_TRUE(ds.Locate("ID", id, {}));
    ds.Edit();
    ds.FieldByName("V")->SetAsString(value);
}

// Posts at once but does not commit: the row stays in the client's open transaction.
void append(TkvIBDataSet& ds, int id, const QString& value)
{
    ds.Append();
    ds.FieldByName("ID")->SetAsInteger(id);
    ds.FieldByName("V")->SetAsString(value);
    ds.Post();
}

// The caller owns the process and waits for it. Its error output goes straight to that of the
// test, while standard output stays readable for the "holding" line.
QProcess* startClient(const QStringList& arguments)
{
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/server_test_client"), arguments);
    return process;
}

class ServerClientsTest : public ServerTest
{
protected:
    void SetUpOnServer() override
    {
        db->Exec("create table CLIENT_ROWS (ID integer not null primary key, V varchar(40))");
        // Other connections see the table only once its creation is committed.
        db->Transaction().Commit();
    }
};

TEST_F(ServerClientsTest, SecondClientIsRefusedALockedRowThenSeesTheFirstsCommitAndLosesNothing)
{
    db->Exec("insert into CLIENT_ROWS values (1, 'исходное')");
    db->Transaction().Commit();
    auto firstClient = db->Connect();
    auto secondClient = db->Connect();
    auto first = openTable(*firstClient, "CLIENT_ROWS");
    auto second = openTable(*secondClient, "CLIENT_ROWS");

    setName(*first, 1, "первый клиент");
    first->Post();
    append(*first, 2, "от первого");
    // Row 3 is not one the first client holds, so this post succeeds. It must also survive the
    // refused post below, as the final commit of the second client is expected to keep it.
    append(*second, 3, "от второго");

    // The first client has posted row 1 without committing, so its transaction still holds the
    // row.
    setName(*second, 1, "второй клиент");
    try {
        second->Post();
        FAIL() << "the second client changed a row the first one holds";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.IsLockConflict()) << e.what();
        EXPECT_EQ(GetIBErrorText(e.IBErrorCode), "Ошибка при совместном доступе");
    }
    // The refused change stays in the second client's buffer.
    EXPECT_EQ(second->State(), dsEdit);
    EXPECT_EQ(second->FieldByName("V")->AsString(), "второй клиент");

    // The commit releases row 1. The second client then drops its refused edit before it reads the
    // row afresh, and only after that can the same change be made again and posted.
    firstClient->Transaction.Commit();
    second->Cancel();
    second->Refresh();   // the current row again
    EXPECT_EQ(second->FieldByName("ID")->AsInteger(), 1);
    EXPECT_EQ(second->FieldByName("V")->AsString(), "первый клиент");
    second->ReQuery();   // and the rows the first client added
    EXPECT_TRUE(second->Locate("ID", 2, {}));

    setName(*second, 1, "второй клиент");
    second->Post();
    secondClient->Transaction.Commit();
    EXPECT_EQ(rows(*db, "CLIENT_ROWS"), "1=второй клиент 2=от первого 3=от второго");
}

TEST_F(ServerClientsTest, EventsOfAnotherClientProcessArrive)
{
    TIBEvents events(&db->Database());
    events.Events = QStringList{"CLIENT_POSTED"};
    QStringList received;
    events.OnEventAlert = [&](const QString& name, int count) { received << name + "=" + QString::number(count); };
    // Registration comes before the client process starts, so that its single event cannot be
    // missed.
    events.RegisterEvents();
    ProcessEventsUntil([] { return false; }, 200);   // the first report only sets the counts to start from

    std::unique_ptr<QProcess> client(startClient({"post", db->Path(), "CLIENT_POSTED"}));
    ASSERT_TRUE(client->waitForFinished(30000));
    EXPECT_EQ(client->exitCode(), 0);
    // The process has already ended, but the handler runs only while this thread processes its
    // events.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QStringList{"CLIENT_POSTED=1"});
}

TEST_F(ServerClientsTest, KilledClientLosesOnlyItsUncommittedRows)
{
    std::unique_ptr<QProcess> client(startClient({"hold", db->Path()}));
    // The client prints its line after changing row 1, so once the line arrives the lock is
    // certain to be in place.
    ASSERT_TRUE(client->waitForReadyRead(30000)) << "the client process did not get ready";
    ASSERT_EQ(client->readAllStandardOutput().trimmed(), "holding");

    const QString update = "update CLIENT_ROWS set V = 'after' where ID = 1";
    EXPECT_THROW(db->Exec(update), EIBError);   // the client holds row 1
    // Ends the transaction of the failed update, so that the attempts below start with a new one.
    db->Transaction().Rollback();

    client->kill();
    ASSERT_TRUE(client->waitForFinished(10000));
    // The server ends the dead client's transaction once it sees the connection gone.
    bool updated = false;
    QDeadlineTimer deadline(10000);
    // Tries again about every 100 ms for up to ten seconds. Only a lock conflict counts as a
    // reason to wait; any other error ends the test at once. Each failed attempt is rolled back
    // before the next.
    while (!updated && !deadline.hasExpired()) {
        try {
            db->Exec(update);
            updated = true;
        } catch (const EIBError& e) {
            ASSERT_TRUE(e.IsLockConflict()) << e.what();
            db->Transaction().Rollback();
            QThread::msleep(100);
        }
    }
    ASSERT_TRUE(updated) << "row 1 stayed locked after the client was killed";
    db->Transaction().Commit();
    // Rows 4 to 6 and the client's change to row 1 were never committed and are gone, while rows 2
    // and 3 were committed before the kill and remain.
    EXPECT_EQ(rows(*db, "CLIENT_ROWS"), "1=after 2=committed 3=committed");
}

}
