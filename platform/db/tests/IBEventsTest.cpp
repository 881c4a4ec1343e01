#include "platform/db/IBEvents.h"
#include "platform/db/IBSQL.h"
#include "platform/db/testing/ProcessEventsUntil.h"
#include "platform/db/testing/TempDatabase.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

void post(TempConnection& connection, const QString& name)
{
    TIBSQL sql(&connection.Database);
    sql.ParamCheck = false;
    sql.SetSQL("execute block as begin post_event '" + name + "'; end");
    sql.ExecQuery();
    connection.Transaction.Commit();
}

TEST(IBEvents, PostsFromAnotherConnectionArriveOnTheMainThread)
{
    TempDatabase db;
    TIBEvents events(&db.Database());
    events.Events = QStringList{"ROWS_CHANGED", "OTHER"};
    QStringList received;
    events.OnEventAlert = [&](const QString& name, int count) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        received << name + "=" + QString::number(count);
    };
    events.RegisterEvents();
    ProcessEventsUntil([] { return false; }, 200);   // the first report only sets the counts to start from

    auto poster = db.Connect();
    post(*poster, "ROWS_CHANGED");
    ASSERT_TRUE(ProcessEventsUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QStringList{"ROWS_CHANGED=1"});

    post(*poster, "OTHER");
    post(*poster, "UNLISTENED");
    ASSERT_TRUE(ProcessEventsUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received.last(), "OTHER=1");

    db.Database().Close();   // unregisters before the attachment goes
    EXPECT_FALSE(events.Registered());
}

}
