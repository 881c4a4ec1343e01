#include "platform/host/TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

TEST(TerminationSignals, EndTheEventLoop)
{
    QuitOnTerminationSignals();
    for (const int signal : {SIGTERM, SIGINT}) {
        QTimer unnoticed;   // ends the loop with a failure when the signal goes unnoticed
        unnoticed.setSingleShot(true);
        unnoticed.callOnTimeout([] { QCoreApplication::exit(1); });
        unnoticed.start(10000);
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        EXPECT_EQ(QCoreApplication::exec(), 0) << "signal " << signal;
    }
}
