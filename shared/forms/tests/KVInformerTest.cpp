// Change notices between copies of the suite in separate processes (KVInformerPeer), and an
// informer's own switches.

#include "shared/forms/KVInformer.h"

#include "platform/testing/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString LoopbackBroadcast = QStringLiteral("127.255.255.255");

// A peer process with the lines it has told so far.
class Peer
{
public:
    Peer(quint16 port)
    {
        process_.start(BuildPath(QStringLiteral(TEST_KVINFORMER_PEER)),
                       {QString::number(port), LoopbackBroadcast});
    }
    ~Peer()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000))
            process_.kill();
    }

    // Waits up to Milliseconds for the line; true when it came.
    bool waitFor(const QString& line, int milliseconds = 2000)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!lines_.contains(line) && !deadline.hasExpired()) {
            process_.waitForReadyRead(50);
            while (process_.canReadLine())
                lines_ << QString::fromUtf8(process_.readLine()).trimmed();
        }
        return lines_.contains(line);
    }
    void command(const QString& line)
    {
        process_.write((line + QLatin1Char('\n')).toUtf8());
        ASSERT_TRUE(waitFor(QStringLiteral("done ") + line));
    }
    QStringList heard()
    {
        waitFor(QStringLiteral("-"), 200);   // whatever arrives meanwhile
        return lines_.filter(QRegularExpression(QStringLiteral("^heard ")));
    }

private:
    QProcess process_;
    QStringList lines_;
};

quint16 FreePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::AnyIPv4, 0);
    return probe.localPort();
}

TEST(KVInformerTest, TwoProcessesHearEachOtherButNotThemselves)
{
    const quint16 port = FreePort();
    auto first = std::make_unique<Peer>(port);
    Peer second(port);
    ASSERT_TRUE(first->waitFor(QStringLiteral("ready")));
    ASSERT_TRUE(second.waitFor(QStringLiteral("ready")));   // both listen on the one port

    first->command(QStringLiteral("send PLATA_OTX"));
    second.command(QStringLiteral("send B0002"));
    EXPECT_TRUE(second.waitFor(QStringLiteral("heard PLATA_OTX")));
    EXPECT_TRUE(first->waitFor(QStringLiteral("heard B0002")));
    EXPECT_EQ(first->heard(), QStringList{QStringLiteral("heard B0002")});
    EXPECT_EQ(second.heard(), QStringList{QStringLiteral("heard PLATA_OTX")});

    // The first copy stops and goes; a third sender still reaches the second.
    first->command(QStringLiteral("stop"));
    first.reset();
    TKVInformer third;
    third.Port = port;
    third.NoticeAddress = QHostAddress(LoopbackBroadcast);
    third.SendEvent(QStringLiteral("W0001"));
    EXPECT_TRUE(second.waitFor(QStringLiteral("heard W0001")));
}

// The datagram is the name's Windows-1251 bytes alone; a received one is read up to its first zero.
TEST(KVInformerTest, TheDatagramIsTheNameAlone)
{
    const quint16 port = FreePort();
    QUdpSocket raw;
    ASSERT_TRUE(raw.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    TKVInformer sender;
    sender.Port = port;
    sender.NoticeAddress = QHostAddress(LoopbackBroadcast);
    sender.SendEvent(QStringLiteral("ПЛАТА_OTX"));
    ASSERT_TRUE(raw.waitForReadyRead(2000));
    QByteArray datagram(int(raw.pendingDatagramSize()), '\0');
    raw.readDatagram(datagram.data(), datagram.size());
    // П Л А Т А in Windows-1251: CF CB C0 D2 C0
    EXPECT_EQ(datagram, QByteArray("\xCF\xCB\xC0\xD2\xC0_OTX"));

    TKVInformer listener;
    listener.Port = FreePort();
    QStringList heard;
    listener.OnEventAlert = [&heard](const QString& name) { heard << name; };
    listener.StartListener(0);
    ASSERT_TRUE(listener.EventServerState());
    QUdpSocket other;
    for (const QByteArray& bytes : {QByteArray("B0002\0rest", 10), QByteArray("\0B0002", 6)})
        other.writeDatagram(bytes, QHostAddress(LoopbackBroadcast), listener.Port);
    const QDeadlineTimer deadline(2000);
    while (heard.size() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("B0002"), QString()}));
}

TEST(KVInformerTest, PortZeroAndTheEventFilter)
{
    const quint16 port = FreePort();
    TKVInformer listener;
    listener.Port = port;
    listener.Events = {QStringLiteral("plata_otx")};
    QStringList heard;
    listener.OnEventAlert = [&heard](const QString& name) { heard << name; };
    listener.StartListener(0);
    ASSERT_TRUE(listener.EventServerState());

    TKVInformer sender;
    sender.NoticeAddress = QHostAddress(LoopbackBroadcast);
    sender.Port = 0;
    sender.SendEvent(QStringLiteral("PLATA_OTX"));   // switched off: nothing goes
    sender.Port = port;
    sender.SendEvent(QStringLiteral("B0002"));       // not a name the window cares about
    sender.SendEvent(QStringLiteral("PLATA_OTX"));
    const QDeadlineTimer deadline(1000);
    while (heard.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(heard, QStringList{QStringLiteral("PLATA_OTX")});

    TKVInformer off;
    off.Port = 0;
    off.StartListener(0);
    EXPECT_FALSE(off.EventServerState());
    listener.StopListener();
    EXPECT_FALSE(listener.EventServerState());
}

}   // namespace
