// The fire pictures and the flame-tilt window offscreen: the jet's flame sectors the risk run reads
// by colour, its zones ANDed onto the map at 96 ppi, and the tilt window's row, check, result line
// and saving by either way out. The tilt window's picture is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraFireWindows.*'
#include "CalculatorWindowTesting.h"
#include "HazardFixture.h"

#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/fire/FireWindowEntries.h"
#include "modules/hazard/ui/fire/JetFlameZones.h"
#include "modules/hazard/ui/fire/WindWnd.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <cmath>
#include <numbers>

using namespace heldra;

class HeldraFireWindows : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        ExecAndCommit({"delete from HELDRA_DESCR", "delete from HELDRA_INFO where PKIND=1166",
                       "update HELDRA_FAILURE set KIND=null where ID='103'"});
    }
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }

    // A horizontal torch of 31.4 m at bearing 10° at a scale of 0.01 km/cm.
    static TMethodRow torch(int code)
    {
        TMethodRow row;
        row.MethodCode = code;
        row.Set(QStringLiteral("CL01"), 1);
        row.Set(QStringLiteral("QE1"), 31.4);
        row.Set(QStringLiteral("QE2"), 4.71);
        row.Set(QStringLiteral("ANGLE_DELTA"), 10);
        row.Set(QStringLiteral("WIND_SPEED"), 0);
        row.Set(QStringLiteral("MAP_STEP"), 0.01);
        row.Set(QStringLiteral("LEFT_"), 200);
        row.Set(QStringLiteral("TOP_"), 200);
        return row;
    }
    // The pixel at Distance pixels from the point along the bearing.
    static QRgb along(const QImage& picture, const QPoint& point, double bearing, double distance)
    {
        const double f = bearing * std::numbers::pi / 180;
        return picture.pixel(point + QPoint(static_cast<int>(std::lround(distance * std::sin(f))),
                                            -static_cast<int>(std::lround(distance * std::cos(f)))));
    }
    static int count(const QImage& picture, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += picture.pixel(x, y) == colour;
        return n;
    }
};

TEST_F(HeldraFireWindows, JetSectorsOfTheRiskRunInExactColours)
{
    const int ppcm = PixelsPerCm(96);
    ASSERT_EQ(ppcm, 38);
    const QPoint point(150, 150);
    const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0), white = qRgb(255, 255, 255);
    // Lf = 31.4 m is 119 px; the 10 kW/m² zone reaches 1.5 Lf (179 px).
    ASSERT_EQ(MetresToPixels(31.4, 0.01, ppcm), 119);
    const QImage jet = GetTorchlightImg(torch(12), 300, 300, point.x(), point.y(), 1, ppcm);
    EXPECT_EQ(jet.size(), QSize(310, 310));
    EXPECT_EQ(jet.format(), QImage::Format_RGB32);
    // The red 30° sector from 355° to 25°, the yellow 45° one from 347.5° to 32.5° beneath it.
    for (const double bearing : {356.0, 0.0, 10.0, 24.0})
        EXPECT_EQ(along(jet, point, bearing, 60), red) << bearing;
    for (const double bearing : {350.0, 30.0})
        EXPECT_EQ(along(jet, point, bearing, 60), yellow) << bearing;
    EXPECT_EQ(along(jet, point, 10, 150), yellow);
    for (const double bearing : {340.0, 40.0, 190.0})
        EXPECT_EQ(along(jet, point, bearing, 60), white) << bearing;
    // Only the two colours and white: no antialiased shades.
    EXPECT_EQ(count(jet, red) + count(jet, yellow) + count(jet, white), jet.width() * jet.height());

    // Codes 222 and 33 have no 10 kW/m² zone; a StepX of 0 gives a blank picture.
    for (const int code : {222, 33}) {
        const QImage other = GetTorchlightImg(torch(code), 300, 300, point.x(), point.y(), 1, ppcm);
        EXPECT_EQ(count(other, yellow), 0) << code;
        EXPECT_EQ(along(other, point, 10, 60), red) << code;
    }
    EXPECT_EQ(count(GetTorchlightImg(torch(12), 300, 300, point.x(), point.y(), 0, ppcm), white), 310 * 310);
}

TEST_F(HeldraFireWindows, JetZonesAreAndedOntoTheMap)
{
    const int ppcm = PixelsPerCm(96);
    const QRgb grey = qRgb(192, 192, 192);
    QImage map(400, 400, QImage::Format_RGB32);
    const auto fresh = [&] {
        map.fill(grey);
        return &map;
    };
    // A horizontal torch of code 12: the flame in red and the 10 kW/m² zone in yellow tint the map.
    DrowJetZones(*fresh(), torch(12), ppcm, Qt::red);
    EXPECT_GT(count(map, qRgb(192, 0, 0)), 0);
    EXPECT_GT(count(map, qRgb(192, 192, 0)), 0);
    EXPECT_EQ(map.pixel(5, 395), grey);
    // Code 222 draws no yellow zone; a scale of 0 draws nothing.
    DrowJetZones(*fresh(), torch(222), ppcm, Qt::red);
    EXPECT_EQ(count(map, qRgb(192, 192, 0)), 0);
    EXPECT_GT(count(map, qRgb(192, 0, 0)), 0);
    TMethodRow unscaled = torch(12);
    unscaled.Set(QStringLiteral("MAP_STEP"), 0);
    DrowJetZones(*fresh(), unscaled, ppcm, Qt::red);
    EXPECT_EQ(count(map, grey), 400 * 400);

    // A vertical torch is a disc of radius Df (18 px) around the point.
    TMethodRow vertical = torch(12);
    vertical.Set(QStringLiteral("CL01"), 2);
    vertical.Set(QStringLiteral("WIND_SPEED"), 90);
    DrowJetZones(*fresh(), vertical, ppcm, Qt::red);
    const int radius = MetresToPixels(4.71, 0.01, ppcm);
    ASSERT_EQ(radius, 18);
    int farthest = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (map.pixel(x, y) == qRgb(192, 0, 0))
                farthest = std::max(farthest, static_cast<int>(std::lround(std::hypot(x - 200, y - 200))));
    EXPECT_NEAR(farthest, radius, 2);

    // The isolines: the largest distance first, the nearer circles over it.
    TMethodRow lines = torch(12);
    lines.Set(QStringLiteral("CL03"), 1000);
    map.fill(Qt::white);
    DrowJetLines(map, lines, {10, 20, 30}, ppcm, Qt::red, Qt::black);
    EXPECT_NE(map.pixel(200 + MetresToPixels(25, 0.01, ppcm), 200), map.pixel(200 + MetresToPixels(15, 0.01, ppcm), 200));
    EXPECT_EQ(map.pixel(395, 395), qRgb(255, 255, 255));
}

TEST_F(HeldraFireWindows, FlameTiltOnTheAccidentsRowSavedOnClosing)
{
    RegisterFireWindowEntries();
    QStringList texts;
    WhenCalculator<TWindWnd>([&texts](TWindWnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);   // a new row starts with the simple dependency
        EXPECT_EQ(w.PageControl->currentIndex(), 0);
        EXPECT_FALSE(w.SelectButton->isVisible());
        TMessageBoxSeen missing;
        WhenMessageBox(missing);
        w.CalcActExecute();
        texts << missing.Caption << missing.Text;
        w.SetValue(QStringLiteral("WIND_SPEED"), 4);
        w.SetValue(QStringLiteral("K1"), 1);
        w.SetValue(QStringLiteral("K2"), 9.81);
        w.SetValue(QStringLiteral("D"), 1);
        w.PostRow();
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("K3")), 4, 1e-12);
        EXPECT_NEAR(w.Value(QStringLiteral("K4")), 0.5, 1e-12);
        EXPECT_NEAR(w.Value(QStringLiteral("ANGLE_DELTA")), 60, 1e-9);
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
            w.grab().save(pictures + QStringLiteral("/hazard-flame-tilt.png"));
        // The complex dependency shows its page and calculates nothing.
        w.DependencyChange(1);
        EXPECT_EQ(w.PageControl->currentIndex(), 1);
        w.SetValue(QStringLiteral("WIND_SPEED"), 1);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("ANGLE_DELTA")), 60, 1e-9);
        w.close();   // the frame's close box saves too
    });
    TWindowCall call;
    call.AccidentId = QStringLiteral("103");
    call.MethodCode = 1166;
    EXPECT_TRUE(OpenWindowEntry(QStringLiteral("ShowFlameTiltCalc"), call).isEmpty());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Предупреждение..."),
                                  QStringLiteral("Расчет не выполнен т.к.:\r\n- не указана массовая скорость выгорания\r\n"
                                                 "- не указана плотность насыщенных паров топлива при температуре кипения\r\n"
                                                 "- не указан диаметр пролива")}));
    EXPECT_EQ(value(QStringLiteral("select NAME||'|'||EINAME||'|'||VAL||'|'||COLOR from HELDRA_DESCR where IDM='103'")),
              QStringLiteral("Угол наклона пламени|градусы|60,00|255"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("1166"));
    EXPECT_EQ(value(QStringLiteral("select CL01 from HELDRA_INFO where IDM='103' and PKIND=1166")), QStringLiteral("2"));

    // u* of 1 gives no tilt: the line shows "-" after "Назад".
    WhenCalculator<TWindWnd>([](TWindWnd& w) {
        w.DependencyChange(0);
        w.SetValue(QStringLiteral("WIND_SPEED"), 1);
        w.CalcActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 0);
        w.OkButton->click();
    });
    ShowFlameTiltCalc(nullptr, QStringLiteral("103"), 1166, true);
    EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='103'")), QStringLiteral("-"));

    QPointer<QWidget> wait = new QWidget;
    EXPECT_TRUE(ShowFlameTiltCalc(wait, QString(), 1166, false).isEmpty());
    EXPECT_TRUE(wait.isNull());
}
