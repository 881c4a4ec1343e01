// The explosion-hazard zone window and the underwater release windows offscreen through their
// entries: screen modes by kind, the calculation with its circles, lines and picture, the entry
// results, the archive question and the printed reports. The picture of the zone window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraDangerZoneWindows.*'
#include "MapWindowFixture.h"
#include "MapWindowTesting.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/zones/DangerZoneReport.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/releases/UnderWaterWnds.h"
#include "modules/hazard/ui/zones/DangerZonesMapWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

namespace {

const QColor MapColour(235, 240, 225);

bool Drawn(const QImage& map, QPoint at)
{
    return map.pixelColor(at) != MapColour;
}

}   // namespace

class HeldraDangerZoneWindows : public MapWindowFixture
{
protected:
    void SetUp() override
    {
        MapWindowFixture::SetUp();
        RegisterDangerZoneEntries();
        RegisterUnderWaterEntries();
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    }
    // An accident on a 500 by 400 site plan at 0.1 km per cm.
    void accident(const QString& id, const QString& date = QStringLiteral("2012-01-01"))
    {
        plan(id + QStringLiteral("-plan"), QSize(500, 400));
        Database->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, FDATE) values ('%1', '0000001', '50', "
                                      "'%1-plan', '%2')")
                           .arg(id, date));
        Database->Transaction().Commit();
    }
    static void gasInputs(TMapCalcWnd& w, double mass)
    {
        w.SetValue(QStringLiteral("G1_1"), mass);
        w.SetValue(QStringLiteral("G1_2"), 2);
        w.SetValue(QStringLiteral("G2_1"), 2);
    }
};

TEST_F(HeldraDangerZoneWindows, KindsShowTheirPagesAndCircles)
{
    struct Case
    {
        int kind;
        bool flashPage, cylinderPage, flashLegend, zoneLegend, secondCircle;
        const char* radiusHelp;   // the help of the radius page shown
    } cases[] = {{11, true, false, true, true, true, "P404.htm#sub_13700"},
                 {105, true, false, false, true, false, "p649.htm#sub_13010"},
                 {27, false, true, true, false, true, "GOST047_12.htm#p08"},
                 {1008, false, false, false, true, false, "P404.htm#sub_13700"}};
    for (const Case& c : cases) {
        const QString id = QStringLiteral("Z%1").arg(c.kind);
        accident(id);
        WhenMapWindow<TDangerZonesMapWnd>([&](TDangerZonesMapWnd& w) {
            EXPECT_EQ(w.ClcPageControl->isTabVisible(w.ClcPageControl->indexOf(w.FlashPage)), c.flashPage) << c.kind;
            EXPECT_EQ(w.ClcPageControl->isTabVisible(w.ClcPageControl->indexOf(w.CylinderPage)), c.cylinderPage) << c.kind;
            EXPECT_EQ(!w.FlashPanel->isHidden(), c.flashLegend) << c.kind;
            EXPECT_EQ(!w.ZonePanel->isHidden(), c.zoneLegend) << c.kind;
            EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
            QStringList traced;
            SetTraceSink([&traced](const QString& line) { traced << line; });
            w.findChild<QPushButton*>(c.kind == 27 ? QStringLiteral("Hlp03Button") : QStringLiteral("Hlp02Button"))->click();
            SetTraceSink({});
            const QStringList help = traced.filter(QStringLiteral("ShowHelp("));
            EXPECT_TRUE(help.size() == 1 && help.front().contains(QLatin1String(c.radiusHelp))) << c.kind;
            gasInputs(w, 100);
            w.CalcAct->trigger();
            // R_нкпр 22.56 m is 9 pixels at 0.1 km/cm; R_f (R_б) 27.08 m (22.56 m for kind 27) 10 pixels.
            const QPoint point(static_cast<int>(w.Value(QStringLiteral("LEFT_"))),
                               static_cast<int>(w.Value(QStringLiteral("TOP_"))));
            const double r = w.Value(QStringLiteral("QE1"));
            const double second = w.Value(QStringLiteral("Q0"));
            EXPECT_GT(r, 0);
            EXPECT_TRUE(Drawn(w.MapCanvas(), point + QPoint(w.MetresToMapPixels(r), 0))) << c.kind;
            if (c.kind != 27) {
                EXPECT_EQ(Drawn(w.MapCanvas(), point + QPoint(0, w.MetresToMapPixels(second))), c.secondCircle) << c.kind;
            }
            EXPECT_EQ(w.windowTitle().isEmpty(), false);
        });
        EXPECT_EQ(Entry(QStringLiteral("ShowDangerZonesMapWindow"), c.kind, id), id);
        const int lines = value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM=? and ID<1000"), {id}).toInt();
        EXPECT_EQ(lines, c.kind == 11 ? 3 : 2) << c.kind;
    }
}

TEST_F(HeldraDangerZoneWindows, ZeroRadiiGiveThe200MetrePicture)
{
    accident(QStringLiteral("ZP"));
    WhenMapWindow<TDangerZonesMapWnd>([&](TDangerZonesMapWnd& w) {
        w.CalcAct->trigger();   // nothing to compute: the check warns and the lines are written
    });
    AnswerNextBox(QMessageBox::Ok);
    // The box of the check comes first, inside the window.
    EXPECT_EQ(Entry(QStringLiteral("ShowDangerZonesMapWindow"), 8, QStringLiteral("ZP")), QStringLiteral("ZP"));
    const auto rows = DM->GetRows(QStringLiteral("select IMG from HELDRA_DESCR where IDM='ZP' and ID=1000"));
    ASSERT_EQ(rows.size(), 1u);
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(rows.front().value(0).toByteArray(), "BMP"));
    // 200 m at 0.1 km/cm and 38 pixels per cm: a radius of 76 pixels and 40 on each side.
    EXPECT_EQ(picture.size(), QSize(232, 232));
    EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='ZP' and ID=1")), QStringLiteral("-"));
}

TEST_F(HeldraDangerZoneWindows, NewAccidentsAskTheArchiveQuestionAndTheArchiveMarksTheResult)
{
    QString discarded;
    QString question;
    WhenMapWindow<TDangerZonesMapWnd>(
        [&](TDangerZonesMapWnd& w) {
            discarded = w.AccidentId;
            EXPECT_TRUE(w.SaveAct->isVisible());
            EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Выход"));
            AnswerNextBox(QMessageBox::No, &question);
            w.CloseAct->trigger();
        },
        false);
    EXPECT_EQ(Entry(QStringLiteral("ShowDangerZonesMapWindow"), 11, QString()), discarded);
    EXPECT_EQ(question, QStringLiteral("Сохранить результаты расчета в архив?"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID=?"), {discarded}), QStringLiteral("0"));

    QString kept;
    WhenMapWindow<TDangerZonesMapWnd>(
        [&](TDangerZonesMapWnd& w) {
            kept = w.AccidentId;
            w.ShowArchAct->trigger();
        },
        false);
    EXPECT_EQ(Entry(QStringLiteral("ShowDangerZonesMapWindow"), 1027, QString()), kept + QStringLiteral(";1027;1002"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM=? and PKIND=1027"), {kept}), QStringLiteral("1"));
}

TEST_F(HeldraDangerZoneWindows, SaveOfANewCalculationStoresItsRowAndStampsTheAccident)
{
    QString before, after;
    WhenMapWindow<TDangerZonesMapWnd>(
        [&](TDangerZonesMapWnd& w) {
            const QString stamp = QStringLiteral("select f.KIND || '/' || i.PKIND from HELDRA_FAILURE f "
                                                 "join HELDRA_INFO i on i.IDM = f.ID where f.ID=?");
            gasInputs(w, 100);
            before = value(stamp, {w.AccidentId});
            w.SaveAct->trigger();
            after = value(stamp, {w.AccidentId});
            AnswerNextBox(QMessageBox::No);
            w.CloseAct->trigger();
        },
        false);
    Entry(QStringLiteral("ShowDangerZonesMapWindow"), 11, QString());
    EXPECT_NE(before, after);
    const QStringList parts = after.split(QLatin1Char('/'));
    ASSERT_EQ(parts.size(), 2) << qPrintable(after);
    EXPECT_EQ(parts[0], parts[1]);
}

TEST_F(HeldraDangerZoneWindows, ReportsCarryTheSheetOfTheKind)
{
    accident(QStringLiteral("ZR"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("zones.pdf"));
    WhenMapWindow<TDangerZonesMapWnd>([&](TDangerZonesMapWnd& w) {
        gasInputs(w, 100);
        w.CalcAct->trigger();
        TakePicture(w, QStringLiteral("hazard-danger-zones.png"));
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowDangerZonesMapWindow"), 105, QStringLiteral("ZR")), QStringLiteral("ZR"));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("пожара-вспышки"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("22,56"))) << qPrintable(printed);

    // The variables: kind 105 on sheet 03 with kind 11's heading and no R_f lines; kind 26 of an
    // older accident with its coefficient and "---"; no type gives the results only.
    TMethodRow row;
    row.Values = {{QStringLiteral("QE1"), 22.5}, {QStringLiteral("QE2"), 0.75}, {QStringLiteral("Q0"), 27.0}};
    TDangerZoneReportInput input{105, QStringLiteral("A"), QStringLiteral("Пропан"), QDate(2012, 1, 1), 1};
    const QStringList kind105 = DangerZoneReportVariables(input, row);
    EXPECT_TRUE(kind105.contains(QStringLiteral("_Лист03=1")));
    EXPECT_TRUE(kind105.contains(QStringLiteral("_Лист01=0")));
    EXPECT_TRUE(kind105.contains(QStringLiteral("_Заголовок=Определение радиуса воздействия продуктов сгорания паровоздушного "
                                                "облака в случае пожара-вспышки")));
    EXPECT_FALSE(kind105.join(QLatin1Char('\n')).contains(QStringLiteral("_Стр19=")));
    input.Kind = 11;
    EXPECT_TRUE(DangerZoneReportVariables(input, row).contains(QStringLiteral("_Стр19=27 м")));
    input.Kind = 1026;
    input.AccidentDate = QDate(2011, 1, 31);
    const QString kind26 = DangerZoneReportVariables(input, row).join(QLatin1Char('\n'));
    EXPECT_TRUE(kind26.contains(QStringLiteral("_Стр16=---")));
    EXPECT_TRUE(kind26.contains(QStringLiteral("=14.5632*(m")));
    input.AccidentDate = QDate(2011, 2, 1);
    EXPECT_TRUE(DangerZoneReportVariables(input, row).join(QLatin1Char('\n')).contains(QStringLiteral("=7.8*(m")));
    input.SubstanceType = 0;
    const QStringList untyped = DangerZoneReportVariables(input, row);
    EXPECT_FALSE(untyped.join(QLatin1Char('\n')).contains(QStringLiteral("_Лист")));
    EXPECT_FALSE(untyped.join(QLatin1Char('\n')).contains(QStringLiteral("_Стр10")));
    EXPECT_TRUE(untyped.contains(QStringLiteral("_Стр15=22.5 м")) || untyped.contains(QStringLiteral("_Стр15=22,5 м")));
    EXPECT_TRUE(untyped.contains(QStringLiteral("_Стр03=")));
}

TEST_F(HeldraDangerZoneWindows, UnderwaterWindowsCalculateAndAnswerTheirCodes)
{
    accident(QStringLiteral("U1"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("salvo.pdf"));
    WhenMapWindow<TUnderWater01Wnd>([&](TUnderWater01Wnd& w) {
        EXPECT_TRUE(w.Value(QStringLiteral("K3")) == 0);
        for (const auto& [column, v] : {std::pair{"M", 1000.0}, {"K1", 0.001}, {"K3", 1000.0}, {"K2", 100.0}, {"SF", 10.0},
                                        {"K6", 0.001}, {"H", 0.1}, {"Z2", 1.0}, {"WIND_DEGREE", 0.2}})
            w.SetValue(QLatin1String(column), v);
        w.CalcAct->trigger();
        EXPECT_EQ(w.Value(QStringLiteral("CL04")), 0);
        EXPECT_NEAR(w.Value(QStringLiteral("TG")), 21.67, 0.005);
        EXPECT_EQ(w.RxEdit->text(), QStringLiteral("0.058"));
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 4);   // 0.258 to 0.858 km
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowUnderWater01Window"), 204, QStringLiteral("U1")), QStringLiteral("U1;204;204"));
    EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char('\n')).contains(QStringLiteral("0.058")));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='U1' and ID<1000")), QStringLiteral("3"));

    accident(QStringLiteral("U2"));
    WhenMapWindow<TUnderWater02Wnd>([&](TUnderWater02Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("Z2")), 3600);
        EXPECT_EQ(w.Value(QStringLiteral("WIND_DEGREE")), 60);
        for (const auto& [column, v] : {std::pair{"K3", 850.0}, {"K2", 1025.0}, {"V", 100.0}, {"K1", 1e-6}})
            w.SetValue(QLatin1String(column), v);
        w.CalcAct->trigger();
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 60);
        EXPECT_EQ(w.Value(QStringLiteral("K7")), 180);
        EXPECT_EQ(w.Value(QStringLiteral("Z2")), 3600);   // the container volume has its own column
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowUnderWater02Window"), 1205, QStringLiteral("U2")), QStringLiteral("U2;1205;1205"));
}

TEST_F(HeldraDangerZoneWindows, ReferenceValuesFillOnlyWhatTheWindowMeans)
{
    ExecAndCommit({"insert into KLSV (KOD, NAME) values ('0777', 'Нефть')",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0777', 308, 107, '1=216;-5|2=402;760', 850)",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0777', 49, 107, '1=216;-5|2=402;760', 0.05)",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0777', 445, 6, '1=216;-5|2=402;760', 1.4)"});
    for (const char* id : {"R1", "R2", "R3"}) {
        accident(QLatin1String(id));
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KOD='0777', ZV_SIGN=' ' where ID=?"), {QLatin1String(id)});
    }
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so"))));
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();

    WhenMapWindow<TUnderWater01Wnd>([](TUnderWater01Wnd& w) {
        w.GetZVParams();
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 850);
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 850);
        EXPECT_EQ(w.Value(QStringLiteral("K1")), 0.05);
    });
    Entry(QStringLiteral("ShowUnderWater01Window"), 204, QStringLiteral("R1"));
    // The oil window takes the oil density only: the water density and viscosity stay.
    WhenMapWindow<TUnderWater02Wnd>([](TUnderWater02Wnd& w) {
        w.SetValue(QStringLiteral("K2"), 1025);
        w.SetValue(QStringLiteral("K1"), 1e-6);
        w.GetZVParams();
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 850);
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 1025);
        EXPECT_EQ(w.Value(QStringLiteral("K1")), 1e-6);
    });
    Entry(QStringLiteral("ShowUnderWater02Window"), 205, QStringLiteral("R2"));
    WhenMapWindow<TDangerZonesMapWnd>([](TDangerZonesMapWnd& w) {
        w.LowerLimitItemClick(1);
        EXPECT_EQ(w.Value(QStringLiteral("G2_1")), 1.4);
    });
    Entry(QStringLiteral("ShowDangerZonesMapWindow"), 8, QStringLiteral("R3"));
    FreeSiblingLibraries();
}
