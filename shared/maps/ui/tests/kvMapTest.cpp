/*
 * Exercises the map widget against a local HTTP stub, an unreachable address and sent mouse
 * events, so the tests need neither a real tile server nor the map on screen. The first two tests
 * build their own map; the panel tests share a fixture whose stub gives each level 2 tile a colour
 * computed from its column and row. A grabbed pixel can thus be checked by computing which tile
 * lies under it. Modal windows and the progress window are watched by timers, which fire while the
 * call under test runs an event loop.
 */
#include "shared/maps/ui/kvMap.h"
#include "shared/maps/ui/ProxyUnit.h"

#include "MapTestSupport.h"

#include "platform/files/UserConfig.h"
#include "platform/net/testing/HttpStub.h"

#include "platform/net/HttpClient.h"
#include "shared/forms/MesFormUnit.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Closes each modal window as it comes up and notes what it was.
class ModalCloser
{
public:
    // The timer must run before the call under test: a modal window blocks that call, and the
    // timer still fires in the window's own event loop. Without it the test would wait for a user.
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
            // The texts are noted before the click, which ends the box and lets its caller go on.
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
    map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"), stub.BaseUrl(), QString()};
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
    // One entry per change of level: SetZoom(4) moves the bar without a second announcement, and
    // for 18 the bar's stop at 17 is not fed back as a level.
    EXPECT_EQ(announced, (QList<int>{9, 4, 18}));
    EXPECT_TRUE(map.InternetAvailable());
}

TEST(kvMapTest, FailedCheckShowsBoxesWithoutCaptionAndOffersTheProxyWindowOnce)
{
    TestProfile profile;
    TkvMap map;
    const QString nowhere = UnreachableAddress();
    map.Addresses = {nowhere + QLatin1Char('/'), nowhere + QStringLiteral("/tiles/a"), nowhere, QString()};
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

// Level 2 from the stub, each tile of its own colour.
QColor paintedTileColour(int x, int y)
{
    // Columns and rows 0 to 3 give channels from 40 to 190, so tile (3, 1) is (190, 90, 120). With
    // blue fixed at 120 no tile can pass for the pure blue of the texts.
    return QColor(40 + 50 * x, 40 + 50 * y, 120);
}

void serveColouredTiles(THttpStub& stub)
{
    // Black is no tile's colour here, so a request for anything but the sixteen tiles shows up in
    // the pixel checks.
    stub.ServeAll({200, PngBytes(Qt::black), "image/png"});
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            stub.Serve(QStringLiteral("/2/%1/%2.png").arg(x).arg(y).toLatin1(),
                       {200, PngBytes(paintedTileColour(x, y)), "image/png"});
}

// QTest moves the cursor only over a window on screen; the map under test is not shown.
void moveMouse(TkvMap& map, QPoint to, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(to), map.mapToGlobal(QPointF(to)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&map, &move);
}

// The world pixel under a panel pixel.
QColor expectedAt(const TkvMap& map, QPoint panel)
{
    // Tiles are 256 pixels wide and high, so world pixel (600, 300) lies in tile (2, 1). The
    // result holds for level 2 and world pixels from 0 to 1023.
    const QPoint world = map.TopLeftPixel() + panel;
    return paintedTileColour(world.x() / 256, world.y() / 256);
}

class kvMapPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        serveColouredTiles(stub);
        map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"),
                         UnreachableAddress(), QStringLiteral("http://attribution.test/copyright")};
        map.CachePlace = cpFilePath;
        map.resize(500, 400);
        map.SetZoom(2);
    }

    // Members are destroyed in reverse order, so the map goes before the stub and the profile it
    // works with.
    TestProfile profile;
    THttpStub stub;
    TkvMap map;
};

TEST_F(kvMapPanelTest, ThePanelShowsEachTileWhereItsWorldPixelsAre)
{
    const QImage shown = map.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(500, 400));
    for (const QPoint at : {QPoint(5, 390), QPoint(250, 200), QPoint(480, 60), QPoint(300, 150)})
        EXPECT_EQ(shown.pixelColor(at), expectedAt(map, at)) << at.x() << "," << at.y();
    // The attribution in blue at the bottom right.
    bool blue = false;
    for (int x = 400; x < 500 && !blue; ++x)
        for (int y = 380; y < 400 && !blue; ++y)
            blue = shown.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_TRUE(blue);
}

TEST_F(kvMapPanelTest, DraggingMovesTheCentreByTheMouseTravel)
{
    const QPoint before(map.CenterMapX, map.CenterMapY);
    QList<QPoint> passedOn;
    map.OnMouseUp = [&](TkvMap& sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        EXPECT_EQ(&sender, &map);
        EXPECT_EQ(button, Qt::LeftButton);
        passedOn << QPoint(x, y);
    };
    QTest::mousePress(&map, Qt::LeftButton, Qt::NoModifier, QPoint(250, 200));
    moveMouse(map, QPoint(350, 170), Qt::LeftButton);
    EXPECT_TRUE(map.DragMode());
    QTest::mouseRelease(&map, Qt::LeftButton, Qt::NoModifier, QPoint(350, 170));
    EXPECT_FALSE(map.DragMode());
    // The mouse travels (100, -30) and the centre moves the opposite way, so the map follows the
    // cursor.
    EXPECT_EQ(QPoint(map.CenterMapX, map.CenterMapY), before + QPoint(-100, 30));
    EXPECT_EQ(passedOn, QList<QPoint>{QPoint(350, 170)});
    const QImage shown = map.grab().toImage();
    for (const QPoint at : {QPoint(5, 5), QPoint(250, 200), QPoint(495, 300)})
        EXPECT_EQ(shown.pixelColor(at), expectedAt(map, at)) << at.x() << "," << at.y();
}

TEST_F(kvMapPanelTest, TheCornerPressStepsTheReadoutWhichPutsBackWhatLayUnderIt)
{
    // Five pixels from the left edge is already outside the corner; two pixels is inside, and each
    // of the two clicks there adds one step.
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(5, 399));
    EXPECT_EQ(map.ShowKoord, 0);
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(2, 399));
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(2, 399));
    EXPECT_EQ(map.ShowKoord, 2);
    const QImage clean = map.grab().toImage();
    const auto countBlue = [](const QImage& image) {
        int count = 0;
        for (int x = 10; x < 200; ++x)
            for (int y = 378; y < 400; ++y)
                count += image.pixelColor(x, y) == QColor(Qt::blue);
        return count;
    };
    moveMouse(map, QPoint(120, 45), Qt::NoButton);
    const int shown = countBlue(map.grab().toImage());
    EXPECT_GT(shown, 0);
    moveMouse(map, QPoint(1, 1), Qt::NoButton);   // a shorter text: the rest of the longer one is gone
    EXPECT_LT(countBlue(map.grab().toImage()), shown);
    map.ShowKoord = 0;
    map.DrawMap();
    EXPECT_EQ(map.grab().toImage(), clean);
}

// setUrlHandler calls the slot by its name through the meta-object system, hence Q_OBJECT and the
// moc include at the end.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> Opened;

public slots:
    void open(const QUrl& url) { Opened << url; }
};

TEST_F(kvMapPanelTest, AClickOnTheAttributionOpensItsPageAndClicksOnPointsReachTheOwner)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    const QFontMetrics metrics = map.fontMetrics();
    // The text sits against the bottom right corner, so half its width and height back from there
    // is its middle: a 100 by 16 text gives (450, 392).
    const QPoint onText(500 - metrics.horizontalAdvance(QStringLiteral("© OpenStreetMap")) / 2,
                        400 - metrics.height() / 2);
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier, onText);
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    // The handler is global and the recorder is local, so it must be withdrawn before the test
    // ends.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    EXPECT_EQ(recorder.Opened, QList<QUrl>{QUrl(QStringLiteral("http://attribution.test/copyright"))});

    TGeoDot dot;
    const TGeoDot at = map.ScreenToGeo(300, 100, -1);
    dot.Lat = at.Lat;
    dot.Lon = at.Lon;
    dot.Diameter = 12;
    map.AddDot(dot);
    QList<int> clicked;
    map.onObjClick = [&](int, int index) { clicked << index; };
    // The offset from the dot is (4, -3), a distance of 5 and inside the radius of 6; the next
    // click is 20 pixels to the right and misses.
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(304, 97));
    QTest::mouseClick(&map, Qt::LeftButton, Qt::NoModifier, QPoint(320, 97));
    EXPECT_EQ(clicked, QList<int>{0});
}

TEST_F(kvMapPanelTest, TheAreaRenderingShowsItsProgressInAWaitWindow)
{
    QStringList seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (int slot = 1; slot <= ProgressWindowSlots; ++slot)
            if (TMesForm* form = ProgressWindow(slot))
                seen << QStringLiteral("%1 %2/%3").arg(form->Label1->text()).arg(form->Progress1->value())
                            .arg(form->Progress1->maximum());
    });
    // An interval of 0 fires at every pass of the event loop, which has to run during RenderArea
    // for the window to be seen.
    watcher.start(0);
    // World pixels 100 to 600 by 300 to 600 touch columns 0 to 2 and rows 1 and 2, hence the six
    // steps expected below.
    const TGeoDot topLeft = map.PixelToGeo(100, 300, 2);
    const TGeoDot bottomRight = map.PixelToGeo(600, 600, 2);
    QImage bitmap(500, 300, QImage::Format_RGB32);
    map.RenderArea(topLeft, bottomRight, bitmap, 2);
    watcher.stop();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen.contains(QStringLiteral("Формирование карты 3/6")));
    EXPECT_EQ(seen.last(), QStringLiteral("Формирование карты 6/6"));
    for (int slot = 1; slot <= ProgressWindowSlots; ++slot)
        EXPECT_EQ(ProgressWindow(slot), nullptr);
    const QPoint from = map.GeoToPixel(topLeft, 2);
    EXPECT_EQ(bitmap.pixelColor(0, 0), paintedTileColour(from.x() / 256, from.y() / 256));
    // With from at (100, 300) the last pixel is world (599, 599) in tile (2, 2), colour (140, 140,
    // 120).
    EXPECT_EQ(bitmap.pixelColor(499, 299), paintedTileColour((from.x() + 499) / 256, (from.y() + 299) / 256));
}

}   // namespace

#include "kvMapTest.moc"
