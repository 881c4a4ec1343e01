#include "shared/maps/ui/kvMap.h"
#include "shared/maps/ui/ProxyUnit.h"

#include "MapTestSupport.h"

#include "platform/net/testing/HttpStub.h"
#include "shared/data/UserConfig.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Closes each modal window as it comes up and notes what it was.
class ModalCloser
{
public:
    ModalCloser()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeActive(); });
        timer_.start();
    }
    QStringList Seen;

private:
    void closeActive()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Seen << QStringLiteral("box [%1] %2").arg(box->windowTitle(), box->text());
            box->button(QMessageBox::Ok)->click();
        } else if (auto* proxy = dynamic_cast<TProxyWindow*>(modal)) {
            Seen << QStringLiteral("proxy window");
            proxy->CancelButton->click();
        }
    }
    QTimer timer_;
};

TEST(kvMapTest, ZoomBarFollowsTheLevelAndSetsIt)
{
    TestProfile profile;
    THttpStub stub;
    stub.ServeAll({200, PngBytes(), "image/png"});
    TkvMap map;
    map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"), stub.BaseUrl()};
    map.resize(400, 300);
    EXPECT_EQ(map.ZoomBar->objectName(), QStringLiteral("ZoomBar"));
    EXPECT_EQ(map.ZoomBar->pos(), QPoint(10, 10));
    EXPECT_EQ(map.ZoomBar->minimum(), 1);
    EXPECT_EQ(map.ZoomBar->maximum(), 17);
    EXPECT_EQ(map.ZoomBar->value(), 1);

    QList<int> announced;
    map.OnChangeZoom = [&](int zoom) { announced << zoom; };
    map.ZoomBar->setValue(9);
    EXPECT_EQ(map.Zoom(), 9);
    map.SetZoom(4);
    EXPECT_EQ(map.ZoomBar->value(), 4);
    map.SetZoom(18);   // beyond the bar: the bar stops at its end, the level stays
    EXPECT_EQ(map.ZoomBar->value(), 17);
    EXPECT_EQ(map.Zoom(), 18);
    EXPECT_EQ(announced, (QList<int>{9, 4, 18}));
    EXPECT_TRUE(map.InternetAvailable());
}

TEST(kvMapTest, FailedCheckShowsBoxesWithoutCaptionAndOffersTheProxyWindowOnce)
{
    TestProfile profile;
    TkvMap map;
    const QString nowhere = UnreachableAddress();
    map.Addresses = {nowhere + QLatin1Char('/'), nowhere + QStringLiteral("/tiles/a"), nowhere};
    ModalCloser closer;
    map.DrawMap();
    ASSERT_EQ(closer.Seen.size(), 4);
    EXPECT_TRUE(closer.Seen[0].startsWith(QStringLiteral("box [] Проверка подключения: ")));
    EXPECT_TRUE(closer.Seen[1].startsWith(QStringLiteral("box [] Проверка подключения: ")));
    EXPECT_EQ(closer.Seen[2], QStringLiteral("proxy window"));
    EXPECT_TRUE(closer.Seen[3].startsWith(QStringLiteral("box [] Проверка подключения: ")));
    EXPECT_FALSE(map.InternetAvailable());
    EXPECT_EQ(ReadConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 0), 1);
}

}   // namespace
