#include "shared/forms/ChangeListener.h"

#include "shared/forms/ModuleDM.h"

#include "platform/text/Encoding.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

TEST(ChangeNoticeTest, OnlyAShortCleanTextWithTheSuiteWordFirstIsANotice)
{
    const struct
    {
        QByteArray datagram;
        std::optional<QStringList> items;
    } cases[] = {
        {"vestra;B0002;12;43;2015", QStringList{"vestra", "B0002", "12", "43", "2015"}},
        {"VESTRA", QStringList{"VESTRA"}},
        {"Vestra;;", QStringList{"Vestra", "", ""}},
        {QByteArray("Vestra;B0002\0;rm -rf", 20), QStringList{"Vestra", "B0002"}},   // up to the zero byte
        {"Vestra;" + ToWin1251(QStringLiteral("Таблица")), QStringList{"Vestra", QStringLiteral("Таблица")}},
        {"other;x", std::nullopt},
        {"", std::nullopt},
        {QByteArray("\0Vestra", 7), std::nullopt},
        {" Vestra;x", std::nullopt},
        {"Vestrax;x", std::nullopt},
        {"Vestra;a\nb", std::nullopt},
        {"Vestra;a\tb", std::nullopt},
        {"Vestra;" + QByteArray(249, 'a'), std::nullopt},   // 256 characters
    };
    for (const auto& expected : cases) {
        const std::optional<TChangeNotice> notice = ParseChangeNotice(expected.datagram);
        ASSERT_EQ(notice.has_value(), expected.items.has_value()) << expected.datagram.constData();
        if (notice) {
            EXPECT_EQ(notice->Items, *expected.items);
            EXPECT_EQ(notice->Text, expected.items->join(QLatin1Char(';')));
        }
    }
    EXPECT_TRUE(ParseChangeNotice("Vestra;" + QByteArray(248, 'a')));   // 255 characters

    EXPECT_EQ(FormatChangeNotice({"B0002", "12", "43", "2015"}), QByteArray("Vestra;B0002;12;43;2015"));
    EXPECT_EQ(FormatChangeNotice({"a;b"}), std::nullopt);
    EXPECT_EQ(FormatChangeNotice({"a\nb"}), std::nullopt);
    EXPECT_EQ(FormatChangeNotice({QString(249, QLatin1Char('a'))}), std::nullopt);
}

TEST(ChangeNoticeTest, LocalAddressIsTheFirstIPv4AddressOfTheName)
{
    EXPECT_EQ(GetLocalAddress(QStringLiteral("localhost")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(GetLocalAddress(QStringLiteral("no-such-host.invalid")), QString());
}

// Two copies of the suite on one computer: each listener on the same port, with the notices it hears.
class ChangeListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
        port = probe.localPort();
        probe.close();
        for (int i = 0; i < 2; ++i) {
            listeners[i].Port = port;
            listeners[i].OnNotice = [this, i](const TChangeNotice& notice) { heard[i] << notice.Text; };
        }
    }

    // Delivers datagrams until the listener heard Count notices or a second has passed.
    void waitFor(int listener, int count)
    {
        const QDeadlineTimer deadline(1000);
        while (heard[listener].size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    void sendRaw(const QByteArray& datagram)
    {
        QUdpSocket socket;
        ASSERT_EQ(socket.writeDatagram(datagram, loopbackBroadcast, port), datagram.size());
    }

    const QHostAddress loopbackBroadcast{QStringLiteral("127.255.255.255")};
    quint16 port = 0;
    TChangeListener listeners[2];
    QStringList heard[2];
};

TEST_F(ChangeListenerTest, ANoticeOfOneCopyReachesTheOtherAndMalformedDatagramsAreIgnored)
{
    listeners[0].Start();
    listeners[1].Start();
    ASSERT_TRUE(listeners[0].Running());
    ASSERT_TRUE(listeners[1].Running());   // the port is shared

    ASSERT_TRUE(listeners[0].Send({"B0002", "12", "43", "2015"}, loopbackBroadcast));
    waitFor(1, 1);
    EXPECT_EQ(heard[1], QStringList{"Vestra;B0002;12;43;2015"});

    for (const QByteArray& datagram : {QByteArray("other;x"), QByteArray(), QByteArray("Vestra;a\r\nb"),
                                       "Vestra;" + QByteArray(9000, 'a')})
        sendRaw(datagram);
    sendRaw("vestra;W0001;50;2024");
    waitFor(1, 2);
    waitFor(0, 1);
    EXPECT_EQ(heard[0], QStringList{"vestra;W0001;50;2024"});   // not its own notice
    EXPECT_EQ(heard[1], (QStringList{"Vestra;B0002;12;43;2015", "vestra;W0001;50;2024"}));

    listeners[1].Stop();
    EXPECT_FALSE(listeners[1].Running());
    sendRaw("Vestra;after");
    waitFor(0, 2);
    EXPECT_EQ(heard[0].size(), 2);
    EXPECT_EQ(heard[1].size(), 2);
}

TEST_F(ChangeListenerTest, PortZeroOrAPortHeldExclusivelyLeavesTheListenerStopped)
{
    QUdpSocket exclusive;
    ASSERT_TRUE(exclusive.bind(QHostAddress::AnyIPv4, port, QUdpSocket::DontShareAddress));
    listeners[0].Start();
    EXPECT_FALSE(listeners[0].Running());
    exclusive.close();
    listeners[0].Start();   // a later start tries again
    EXPECT_TRUE(listeners[0].Running());

    TModuleDM dm;
    dm.NoticePort = 0;
    dm.StartListener();
    EXPECT_FALSE(dm.ChangeListener().Running());
    EXPECT_FALSE(dm.ChangeListener().Send({"x"}));
    dm.NoticePort = port;
    dm.StartListener();
    EXPECT_TRUE(dm.ChangeListener().Running());
    dm.StopListener();
    EXPECT_FALSE(dm.ChangeListener().Running());
}

}   // namespace
