// The pool-fire, spill-fire and flame-shape windows offscreen through their entries: captions and
// defaults by code, the inputs from the calculators and the classifier, the layers under the map,
// the compass, the shape selector and printing. The pictures of the windows are written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraPoolFireWindows.*'
#include "MapWindowFixture.h"
#include "MapWindowTesting.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/fire/PoolFire.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/fire/FireSpillGostWnd.h"
#include "modules/hazard/ui/fire/FireSpillWnd.h"
#include "modules/hazard/ui/fire/HeatRadiationWnd.h"
#include "modules/hazard/ui/fire/PoolFireEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>

using namespace heldra;

namespace {

// Queues the handler for the next modal window, so it has to be called before the Entry that opens
// that window. The handler works while the Entry call is still running, and the helper closes the
// window itself; a test body leaves CloseAct alone.
template <class TWindow>
void WhenWindow(std::function<void(TWindow&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* shown = qobject_cast<TWindow*>(window);
        ASSERT_NE(shown, nullptr) << window->metaObject()->className();
        // Fixed before the handler runs, so that the pixel positions expected of the map do not
        // depend on the screen: 96 pixels per inch / 2.54 is about 38 pixels per cm.
        shown->PixelsPerInch = 96;
        handle(*shown);
        // A new accident asks whether to keep it.
        if (shown->SaveAct->isEnabled())
            AnswerNextBox(QMessageBox::Yes);
        // The question opens inside this trigger, so its answer has to be queued beforehand. An
        // answer is queued only while SaveAct is enabled.
        shown->CloseAct->trigger();
    });
}

const QColor MapColour(235, 240, 225);

// The map's colour tinted by a zone of the colour value.
QColor Tinted(int colour)
{
    // The colour value keeps red in its low byte, then green, then blue. Each channel is combined
    // by a bitwise AND: 255 (pure red) over the map gives (235, 0, 0), and 0xFFFFFF leaves the
    // map's colour as it is.
    return QColor(MapColour.red() & (colour & 0xFF), MapColour.green() & ((colour >> 8) & 0xFF),
                  MapColour.blue() & ((colour >> 16) & 0xFF));
}

}   // namespace

// Shared ground of the window tests. Each test stores its accident first, queues a handler with
// WhenWindow and then opens the window through its entry; what was printed or stored is checked
// after the entry returns.
class HeldraPoolFireWindows : public MapWindowFixture
{
protected:
    void SetUp() override
    {
        MapWindowFixture::SetUp();
        RegisterPoolFireEntries();
        // The path ends with a slash, and any test that points it elsewhere has to put it back in
        // the same form.
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
        // Heldra is global state that outlives a test, so the number is reset for each one.
        Heldra.TaskNumber = 0;
    }
    // An accident on the site plan of its cipher.
    void accident(const QString& id, const QString& cipher, const QString& extra = QString(), const QString& values = QString())
    {
        plan(cipher, QSize(500, 400));
        // The extra columns and their values go straight behind SIGNS, so both strings begin with
        // a comma and list their items in the same order. Left empty, they give the plain
        // four-column insert. The values are pasted as SQL text and bring their own quotes.
        Database->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS%3) values ('%1', '0000001', '50', '%2'%4)")
                           .arg(id, cipher, extra, values));
        Database->Transaction().Commit();
    }
    void setValues(TMapCalcWnd& w, std::initializer_list<std::pair<const char*, double>> values)
    {
        for (const auto& [column, number] : values)
            w.SetValue(QLatin1String(column), number);
    }
};

// Opens twelve windows, one for each of the six base codes and its partner 1000 higher. The
// captions follow the base code, apart from the time label, which also depends on the family; the
// numeric defaults are the same for all.
TEST_F(HeldraPoolFireWindows, PoolCodesOpenWithTheirCaptionsAndDefaults)
{
    for (const int base : {9, 22, 23, 28, 72, 220})
        for (const int code : {base, base + 1000}) {
            const QString id = QStringLiteral("PC%1").arg(code);
            Database->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values ('%1', '0000001', '50')").arg(id));
            Database->Transaction().Commit();
            // code and base are captured by value. Only 72 and 220 with their partners count as
            // wind codes: they show CalcTAct and a flame length L, where the others show a height
            // H.
            WhenWindow<THeatRadiationWnd>([code, base](THeatRadiationWnd& w) {
                const bool wind = base == 72 || base == 220;
                EXPECT_EQ(w.windowTitle(), QStringLiteral("Интенсивность теплового излучения. Пожар пролива"));
                // Code 220 already has the calculation number, though it is below 1000; the other
                // base codes show the time, and their partners the number.
                EXPECT_EQ(w.TimeLabel->text(), code > 1000 || base == 220 ? QStringLiteral("№ расч.") : QStringLiteral("Время:"))
                    << code;
                EXPECT_EQ(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.DegreePage)), base != 22 && base != 23) << code;
                EXPECT_EQ(w.CalcTAct->isVisible(), wind) << code;
                EXPECT_EQ(w.FlameResultLabel->text(), wind ? QStringLiteral("L, м:") : QStringLiteral("H, м:"));
                EXPECT_EQ(w.BurningRateLabel->text().left(2), base == 22 || base == 23 ? QStringLiteral("M ") : QStringLiteral("m'"));
                EXPECT_TRUE(w.FlameFormula->text().startsWith(wind ? QStringLiteral("L") : QStringLiteral("H"))) << code;
                EXPECT_EQ(w.Value(QStringLiteral("D")), 1.22);
                EXPECT_EQ(w.Value(QStringLiteral("G")), 5);
                EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1000);
                // isHidden reads the widget's own flag, so the check does not depend on which tab
                // is on top.
                EXPECT_TRUE(w.ComboBox3->isHidden());
                // No map to cut.
                EXPECT_FALSE(w.CuttingAct->isEnabled());
            });
            EXPECT_EQ(Entry(QStringLiteral("ShowHeatRadiationMap"), code, id), id);
        }
    // The accident keeps one parameter row of the code.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='PC9'")).toInt(), 1);

    // A declared scenario's calculation starts with the scenario's frequency.
    ExecAndCommit({"insert into LARNDAT (ID, SHIFRA) values ('9001', 'Д-1')",
                   "insert into RISKDO_DAT (ID, IDDAT, CHAST) values ('1', '9001', '1,5E-5')",
                   "insert into HELDRA_FAILURE (ID, KODP, REG, ID_DECL) values ('RD1', '0000001', '50', '9001')"});
    // CHAST is stored as text with a decimal comma, '1,5E-5', and has to arrive as the number
    // 1.5e-5.
    WhenWindow<THeatRadiationWnd>([](THeatRadiationWnd& w) { EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("CP")), 1.5e-5); });
    // The last argument is the ID of the scenario in LARNDAT, the same one the accident carries in
    // ID_DECL.
    Entry(QStringLiteral("ShowHeatRadiationMap"), 9, QStringLiteral("RD1"), QStringLiteral("9001"));
}

// The accident has two stored rates under other kinds, and the window must pick the one of its own
// family: code 9 takes 0.045 from kind 75, code 1009 takes 0.06 from kind 1075.
TEST_F(HeldraPoolFireWindows, OneComponentEfTakesTheBurningRateOfTheAccident)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('EF1', '0000001', '50')",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, ANGLE_DELTA) values ('EF1B', 'EF1', 75, 0.045)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, ANGLE_DELTA) values ('EF1P', 'EF1', 1075, 0.06)"});
    for (const auto& [code, rate] : {std::pair{9, 0.045}, {1009, 0.06}}) {
        // The rate is captured by an initializer because a structured binding cannot be captured
        // by its bare name before C++20.
        WhenWindow<THeatRadiationWnd>([rate = rate](THeatRadiationWnd& w) {
            // The zero beforehand shows that the value checked below comes from the click and was
            // not there when the window opened.
            EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 0);
            // The calculator is closed without a value.
            WhenModal([](QWidget* calculator) { calculator->close(); });
            // The calculator opens as a modal window inside this call, so the handler that closes
            // it is queued first.
            w.EfClick(1);
            EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), rate);
        });
        Entry(QStringLiteral("ShowHeatRadiationMap"), code, QStringLiteral("EF1"));
    }
}

// Follows one accident on a map from calculation through the layers and charts to the printed
// sheet. The order matters: the table must exist before its probabilities are overwritten, and
// they must be in place before the layer page is shown.
TEST_F(HeldraPoolFireWindows, PoolLayersChartsAndPrint)
{
    accident(QStringLiteral("PL1"), QStringLiteral("PF-1"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("pool.pdf"));
    WhenWindow<THeatRadiationWnd>([&](THeatRadiationWnd& w) {
        EXPECT_TRUE(w.MapLoaded);
        setValues(w, {{"TG", 300}, {"ANGLE_DELTA", 0.06}, {"V", 40}, {"X", 30}, {"WIND_TEMP", 20}, {"Z2", 100},
                      {"WIND_DEGREE", 10}, {"K10", 100}});
        w.CalcActExecute();
        EXPECT_GT(w.Value(QStringLiteral("S2")), 0);
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 9);
        // The tables use different keys: HELDRA_ANIMATION goes by the ID of the parameter row,
        // HELDRA_DESCR below by the ID of the accident.
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_ANIMATION where IDM=?"), {w.CurrentRow().Id}).toInt(), 12);
        EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='PL1' and ID=2")), QStringLiteral("Высота пламени"));

        // The probability circles by the person's probability of each row, smaller over larger.
        const QString row = w.CurrentRow().Id;
        // The probabilities are written by hand so that the expected colours do not hang on the
        // calculated values. By VAR1 the rows become 95 up to 30 m, 10 at 40 m, 10.01 at 50 m and
        // 0 beyond.
        DM->ExecSql(QStringLiteral("update HELDRA_ADDONS set VAR3=0 where IDM=? and VAR1>50"), {row});
        DM->ExecSql(QStringLiteral("update HELDRA_ADDONS set VAR3=95 where IDM=? and VAR1<=30"), {row});
        DM->ExecSql(QStringLiteral("update HELDRA_ADDONS set VAR3=10 where IDM=? and VAR1=40"), {row});
        DM->ExecSql(QStringLiteral("update HELDRA_ADDONS set VAR3=10.01 where IDM=? and VAR1=50"), {row});
        // The updates went past the open dataset, which would still hold the calculated rows
        // without this query.
        w.HELDRA_ADDONS->ReQueryAndRelocate(QString());
        w.PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(w.ComboBox3->isVisibleTo(&w));
        // 38 pixels per cm at 0.1 km/cm: 10 m are 3.8 pixels.
        const TPoolLegendColours legend;
        // The middle of the 500 by 400 plan made by accident(), where the source stands.
        const QPoint point(250, 200);
        // 9 pixels are about 24 m, inside the 30 m circle with 95 %, which takes the colour with
        // index 10.
        EXPECT_EQ(w.MapCanvas().pixelColor(point + QPoint(0, 9)), Tinted(legend.DP[10]));
        // 14 pixels are about 37 m, between the 30 m and 40 m circles. Exactly 10 % still belongs
        // to the first band.
        EXPECT_EQ(w.MapCanvas().pixelColor(point + QPoint(14, 0)), Tinted(legend.DP[1]));
        // 18 pixels are about 47 m, inside the 50 m circle. Its 10.01 % is just past the limit and
        // moves to the second band, so the upper limit of a band belongs to that band.
        EXPECT_EQ(w.MapCanvas().pixelColor(point + QPoint(18, 0)), Tinted(legend.DP[2]));
        // 25 pixels are about 66 m, where the rows hold 0 % and take the colour with index 0.
        EXPECT_EQ(w.MapCanvas().pixelColor(point + QPoint(25, 0)), Tinted(legend.DP[0]));
        TakePicture(w, QStringLiteral("hazard-pool-fire-window.png"));

        // The level rings: the grid shows the levels.
        w.PageControl1->setCurrentIndex(2);
        EXPECT_EQ(w.GridMode, 1);
        EXPECT_TRUE(w.ComboBox3->isHidden());
        w.PageControl1->setCurrentIndex(0);
        EXPECT_EQ(w.GridMode, 0);

        // The equipment chart has no wind legend.
        w.ChartComboBox->setCurrentIndex(2);
        w.PreparePoolCharts();
        EXPECT_TRUE(w.ChartLegend->isHidden());
        w.ChartComboBox->setCurrentIndex(1);
        w.PreparePoolCharts();
        EXPECT_FALSE(w.ChartLegend->isHidden());

        EXPECT_EQ(w.PrintTemplateName(), QStringLiteral("heldra_calc649_4.jdbr"));
        // The target file has to be set before the print action is triggered.
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowHeatRadiationMap"), 9, QStringLiteral("PL1")), QStringLiteral("PL1"));
    // The PDF is read after the entry has returned, because the handler that prints it runs inside
    // that call. The folder is declared outside the handler to keep the file until then.
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Интенсивность теплового излучения пожара пролива"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("PL1"))) << qPrintable(printed);
    // The sheet switch of code 9.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("Лист 1:\\s*1")))) << qPrintable(printed);
}

// Reaches the weak-wind branch by a wind speed of 0.5. TVE then falls below 1, and the formula
// label, the template and the printed text "u* менее 1" must all follow that same branch.
TEST_F(HeldraPoolFireWindows, WindCodeUnderWeakWindPrintsItsTemplate)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('W72', '0000001', '50')"});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("wind.pdf"));
    WhenWindow<THeatRadiationWnd>([&](THeatRadiationWnd& w) {
        setValues(w, {{"TG", 300}, {"ANGLE_DELTA", 0.06}, {"V", 40}, {"X", 30}, {"WIND_TEMP", 20}, {"Z2", 60},
                      {"WIND_DEGREE", 10}, {"HISP", 3}, {"WIND_SPEED", 0.5}});
        w.CalcActExecute();
        EXPECT_LT(w.Value(QStringLiteral("TVE")), 1);
        EXPECT_TRUE(w.FlameFormula->text().startsWith(QStringLiteral("L \\ = \\ 42")));
        EXPECT_EQ(w.PrintTemplateName(), QStringLiteral("heldra_calc649_2.jdbr"));
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    Entry(QStringLiteral("ShowHeatRadiationMap"), 72, QStringLiteral("W72"));
    EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char('\n')).contains(QStringLiteral("u* менее 1")));
}

// Opens the same accident twice. The first window shows which defaults come from the substance and
// pipe tables; the second enters its own inputs, calculates and prints.
TEST_F(HeldraPoolFireWindows, SpillRowsTakeTheirDefaultsAndTheVesselRelation)
{
    // Sources of the defaults checked below: parameter 908 gives G1_2 = 730, parameter 312 gives
    // K10 = 3.2, and the pipe gives D = 530 and P = 5.4 from text, the latter with a decimal
    // comma. The accident points to them by KOD and ADD_ID.
    ExecAndCommit({"insert into KLSV (KOD, NAME) values ('0777', 'Бензин')",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0777', 908, 107, '', 730)",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0777', 312, 107, '', 3.2)",
                   "insert into B3009 (ID, FDIAMETER, GL_FOPRESSURE) values ('PIPE1', '530', '5,4')"});
    accident(QStringLiteral("SP1"), QStringLiteral("SF-1"), QStringLiteral(", KOD, ZV_SIGN, ADD_ID"),
             QStringLiteral(", '0777', ' ', 'PIPE1'"));
    QTemporaryDir libraries;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), libraries.filePath(QStringLiteral("catlib.so"))));
    // The path is changed before the libraries are bound, and put back after they are freed.
    ProgramPath = libraries.path() + QLatin1Char('/');
    BindSiblingLibraries();
    WhenWindow<TFireSpillWnd>([](TFireSpillWnd& w) {
        for (const auto& [column, number] : {std::pair{"K9", 1.2754}, {"G1_2", 730.0}, {"K10", 3.2}, {"CL01", 1.0}, {"D", 530.0},
                                             {"P", 5.4}, {"METEO_PPA", 101.0}, {"WIND_TEMP", 0.0}, {"T", 50.0}, {"WIND_SPEED", 0.5}})
            EXPECT_DOUBLE_EQ(w.Value(QLatin1String(column)), number) << column;
        EXPECT_EQ(w.ModeComboBox->currentIndex(), 0);
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Назад"));
        w.SetValue(QStringLiteral("ANGLE_DELTA"), 0);
        w.UpDownClick(false);
        // One click turns by 5 degrees, and going down past zero wraps: 0 - 5 becomes 355.
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 355);
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowFireSpill"), 180, QStringLiteral("SP1")), QStringLiteral("SP1"));
    FreeSiblingLibraries();
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("spill.pdf"));
    WhenWindow<TFireSpillWnd>([&](TFireSpillWnd& w) {
        setValues(w, {{"G1_1", 1000}, {"G2_2", 5}, {"C0", 3}, {"K1", 0.05}, {"X", 20}, {"V", 40}, {"WIND_TEMP", 10}, {"T", 50},
                      {"WIND_SPEED", 10}, {"K17", 200}});
        w.EquipmentComboBox->setCurrentIndex(1);
        w.ModeChange();
        w.CalcActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("G2")), 10);
        // An ASSERT, because the field reads below need a current row.
        ASSERT_EQ(w.HELDRA_ADDONS->RecordCount(), 5);
        w.HELDRA_ADDONS->First();
        const double q = w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR5"))->AsFloat();
        // The probit is recomputed from the radiation q of the same row, with the 200 entered as
        // K17. Here 200^0.032 is about 1.1848, so the expression comes to roughly -6.79 + 1.749 ln
        // q.
        EXPECT_NEAR(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR13"))->AsFloat(),
                    12.54 - 1.847 * (-0.947 * std::log(q) + 8.835 * std::pow(200.0, 0.032)), 1e-9);
        EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='SP1' and ID=2")),
                  QStringLiteral("Эффективный диаметр очага пожара"));
        // The flame leans at 90° less its tilt.
        EXPECT_EQ(w.AngleToGroundEdit->text(), QString::number(90 - w.Value(QStringLiteral("WIND_DEGREE")), 'f', 2));
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    Entry(QStringLiteral("ShowFireSpill"), 180, QStringLiteral("SP1"));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Пожар разлития"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Если известен r-радиус разлива"))) << qPrintable(printed);
}

// Goes through the window as one chain of states: no shape, a calculated flat plate, a refused
// change of shape, an accepted one. Later steps rely on the earlier ones, so the blocks cannot be
// reordered freely.
TEST_F(HeldraPoolFireWindows, FlameShapeDefaultsCompassSelectorsAndPrints)
{
    accident(QStringLiteral("FS1"), QStringLiteral("FS-1"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("shape.pdf"));
    WhenWindow<TFireSpillGostWnd>([&](TFireSpillGostWnd& w) {
        // CL01 holds the chosen shape as the selector's index plus one, so 0 here means that no
        // shape is chosen yet.
        for (const auto& [column, number] : {std::pair{"K9", 1.2754}, {"METEO_PPA", 101.0}, {"WIND_TEMP", 0.0}, {"T", 50.0},
                                             {"WIND_DEGREE", 0.5}, {"CL05", 1.0}, {"CL06", 1.0}, {"CL01", 0.0}, {"CL02", 0.0},
                                             {"CL03", 0.0}, {"CL04", 0.0}})
            EXPECT_DOUBLE_EQ(w.Value(QLatin1String(column)), number) << column;
        EXPECT_EQ(w.Value(QStringLiteral("LEFT_")), 250);
        EXPECT_TRUE(w.PageControlQXY->isHidden());
        EXPECT_FALSE(w.LegendPanel->isHidden());
        EXPECT_TRUE(w.CuttingAct->isEnabled());
        EXPECT_TRUE(w.findChild<TKVDBEdit*>(QStringLiteral("PLACEEdit"))->isReadOnly());

        // The compass: arrows and clicks.
        w.SetValue(QStringLiteral("ANGLE_DELTA"), 358);
        w.UpDownClick(true);
        // Going up stops at the full turn: 358 + 5 would be 363, and the result is 360, not 3.
        // Going down wraps instead, as 3 - 5 gives 358 below.
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 360);
        w.SetValue(QStringLiteral("ANGLE_DELTA"), 3);
        w.UpDownClick(false);
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 358);
        // Angles run clockwise from the top. The expected values fit a centre at (49, 50): the
        // click at (78, 49) lies 29 pixels right and 1 up, atan(1/29) is about 2 degrees, hence 88
        // and not 90. The left click mirrors it at 272.
        for (const auto& [x, y, angle] : {std::tuple{49, 20, 0.0}, {78, 49, 88.0}, {49, 78, 180.0}, {20, 49, 272.0}}) {
            w.CompasPanelMouseUp(QPoint(x, y));
            EXPECT_NEAR(w.Value(QStringLiteral("ANGLE_DELTA")), angle, 0.1) << x << ',' << y;
        }

        // η of a pit fire and of a jet flame.
        w.EtaClick(1);
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 0.25);
        w.EtaClick(2);
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 0.2);

        // No shape prints nothing.
        w.PrintItemClick();

        // A flat plate, calculated.
        w.QComboBox_->setCurrentIndex(0);
        // The argument goes with the selector that changed: 0 with QComboBox_ here, 2 with
        // ComboBox2 at the end. No answer is queued, since there is no table to lose yet.
        w.QComboBoxChange(0);
        EXPECT_EQ(w.PageControlQXY->currentIndex(), 0);
        setValues(w, {{"K10", 50}, {"K11", 0.05}, {"G1_1", 0.05}, {"K1", 40}, {"G1", 20000}, {"SF", 500}, {"K5", 10}, {"K6", 10},
                      {"H", 5}, {"WIND_TEMP", 20}, {"T", 200}, {"WIND_DEGREE", 20}, {"WIND_SPEED", 5}, {"HISP", 3}});
        // The flame leans in the wind.
        w.ComboBox6->setCurrentIndex(1);
        w.ComboBox6Change();
        EXPECT_FALSE(w.UStarEdit->isHidden());
        w.CalcDekv();
        w.CalcActExecute();
        // Kept to show after the "No" below that the table was not touched.
        const int rows = w.HELDRA_ADDONS->RecordCount();
        EXPECT_EQ(rows, 10);
        EXPECT_GT(w.Value(QStringLiteral("K16")), 0);
        EXPECT_EQ(w.AngleToGroundEdit->text(), QString::number(90 - w.Value(QStringLiteral("K16")), 'f', 2));
        EXPECT_EQ(w.PrintTemplateName(), QStringLiteral("heldra_calcsto06.jdbr"));

        // "No" keeps the shape, the table and the selector.
        AnswerNextBox(QMessageBox::No);
        // The selector itself already moves to 3 here. The question comes in QComboBoxChange,
        // which on "No" has to bring the index back to 0 as well as leave CL01 at 1.
        w.QComboBox_->setCurrentIndex(3);
        w.QComboBoxChange(0);
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
        EXPECT_EQ(w.QComboBox_->currentIndex(), 0);
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), rows);
        w.PageControl->setCurrentIndex(w.PageControl->indexOf(w.MapPage));
        TakePicture(w, QStringLiteral("hazard-flame-shape-window.png"));
        // Printed while the flat plate is still the shape, as the text check after the entry
        // expects; the next block changes the shape and empties the table.
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();

        // "Yes" clears the table; the inclined cylinder needs its orientation.
        AnswerNextBox(QMessageBox::Yes);
        w.QComboBox_->setCurrentIndex(3);
        w.QComboBoxChange(0);
        // Index 3 is stored as 4, and this time the change goes through.
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 4);
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 0);
        QString message;
        // The box opens inside PrintItemClick, so both the answer and the place for its text are
        // handed over first. The message shows that printing was refused.
        AnswerNextBox(QMessageBox::Ok, &message);
        w.PrintItemClick();
        EXPECT_EQ(message, QStringLiteral("Не указана ориентация цилиндра относительно объекта"));
        w.ComboBox2->setCurrentIndex(1);
        w.QComboBoxChange(2);
        // With the orientation chosen the template can be named; it differs from the
        // heldra_calcsto06 of the leaning flat plate.
        EXPECT_EQ(w.PrintTemplateName(), QStringLiteral("heldra_calcsto11.jdbr"));
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowFireSpillGost"), 182, QStringLiteral("FS1")), QStringLiteral("FS1"));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("плоской пластины"))) << qPrintable(printed);
    EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='FS1' and ID=1")),
              QStringLiteral("Ef - интенсивность излучения с единицы поверхности пламени"));
}

// Opens the window with an empty accident ID, so the window has to supply one. The entry returns
// that ID, and the parameter row is stored under the code of the call.
TEST_F(HeldraPoolFireWindows, NewFlameShapeAccidentLeavesByExit)
{
    QString id;
    WhenWindow<TFireSpillGostWnd>([&](TFireSpillGostWnd& w) {
        id = w.AccidentId;
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Выход"));
        // An enabled SaveAct is what makes WhenWindow queue the "Yes" that keeps the new accident;
        // without it the row checked at the end would not be asked for.
        EXPECT_TRUE(w.SaveAct->isEnabled());
    });
    // id is still empty when this line is reached. The handler fills it while Entry runs, and the
    // comparison comes after that.
    EXPECT_EQ(Entry(QStringLiteral("ShowFireSpillGost"), 1182, QString()), id);
    EXPECT_EQ(value(QStringLiteral("select PKIND from HELDRA_INFO where IDM=?"), {id}).toInt(), 1182);
}
