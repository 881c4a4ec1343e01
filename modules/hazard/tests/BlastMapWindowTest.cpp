// The fuel-air explosion window offscreen: the first and a second opening, the pressure from the
// meteorological monitoring, the compass and the map scale, the calculation with its zones, zone
// texts and description lines, and the captions by kind. The picture of the window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraBlastMapWindow.*'
#include "MapWindowFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/explosion/BlastMapWnd.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QToolButton>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

namespace {

// Hands the next modal window to the handler and then closes it through CloseAct. Call it before
// the window is opened, because the opening call blocks until the window closes. A fatal assertion
// inside the handler returns from the handler alone, so the close still follows.
void WhenWindow(std::function<void(TBlastMapWnd&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* blast = qobject_cast<TBlastMapWnd*>(window);
        ASSERT_NE(blast, nullptr) << window->metaObject()->className();
        // Pins the resolution so that pixel distances don't depend on the screen: 100 m at 0.1 km
        // per cm is 1 cm, and 96 / 2.54 = 37.8 gives the 38 pixels checked below.
        blast->PixelsPerInch = 96;
        handle(*blast);
        blast->CloseAct->trigger();
    });
}

// Answers the next message box with OK and keeps its text.
void AnswerNextBox(QString* text = nullptr)
{
    // The pointer is written only when the box appears, so the caller's string must live until
    // then.
    WhenModal([text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        // Prefers Ok and falls back to Yes, which lets one helper answer both notices and
        // questions. The box has to offer one of the two.
        box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes)->click();
    });
}

}   // namespace

class HeldraBlastMapWindow : public MapWindowFixture
{
};

// The first opening goes through the registered entry by name, the second calls the function
// directly. Both must arrive at the same HELDRA_INFO row.
TEST_F(HeldraBlastMapWindow, FirstOpeningMakesTheRowASecondReusesIt)
{
    // The accident's SIGNS names this plan. With no stored point the window starts in its middle,
    // hence LEFT_ 250 and TOP_ 200 for 500 by 400 pixels.
    plan(QStringLiteral("B-1"), QSize(500, 400));
    // The accident and the combustible list share the code 0410 and the one-space sign. That match
    // is what brings class 2 into ComboBox3.
    ExecAndCommit({"insert into KLSV (KOD, NAME) values ('0410', 'Метан')",
                   "insert into HELDRA_COMBMAT (KOD, ZV_SIGN, CLASS) values ('0410', ' ', 2)",
                   "insert into HELDRA_FAILURE (ID, KODP, REG, KOD, ZV_SIGN, SIGNS) values "
                   "('B1', '0000001', '50', '0410', ' ', 'B-1')"});
    // Lives outside both handlers because the second opening compares its row with the one noted
    // in the first.
    QString rowId;
    WhenWindow([&](TBlastMapWnd& w) {
        ASSERT_EQ(w.HELDRA_INFO->RecordCount(), 1);
        rowId = w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
        for (const auto& [column, expected] : {std::pair{"V", 2000.0}, {"X", 500.0}, {"C0", 330.0}, {"METEO_PPA", 101325.0},
                                               {"LEFT_", 250.0}, {"TOP_", 200.0}, {"KATM", 2.0}, {"MAP_STEP", 0.1}})
            EXPECT_EQ(w.Value(QLatin1String(column)), expected) << column;
        EXPECT_EQ(w.ComboBox3->currentText(), QStringLiteral("Класс 2"));
        // A zero zone shows a dash.
        EXPECT_EQ(w.ZoneTexts[0]->text(), QStringLiteral("-"));
        // 100 m at 0.1 km per cm of a 96-dpi screen.
        EXPECT_EQ(w.MetresToMapPixels(100), 38);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Оценка последствий аварийных взрывов топливно-воздушных смесей"));
        EXPECT_TRUE(w.PrintScaleAct->isEnabled());
        // Narrow windows shorten two zone captions.
        w.setWindowState(Qt::WindowNoState);
        // The window state is reset first, since a maximised window would not keep the sizes asked
        // for. The caption changes somewhere between 800 and 1200 pixels of width.
        w.resize(800, 600);
        EXPECT_EQ(w.ZoneChecks[3]->text(), QStringLiteral("Разрушение оконных проемов, легких конструкций"));
        w.resize(1200, 800);
        EXPECT_EQ(w.ZoneChecks[3]->text(), QStringLiteral("Разрушение оконных проемов, легкосбрасываемых конструкций"));
    });
    // The entry has to be registered before OpenWindowEntry can find it by name.
    RegisterMapWindowEntries();
    TWindowCall call;
    call.AccidentId = QStringLiteral("B1");
    call.MethodCode = 1;
    OpenWindowEntry(QStringLiteral("ShowBlastMapWindow"), call);

    WhenWindow([&](TBlastMapWnd& w) {
        ASSERT_EQ(w.HELDRA_INFO->RecordCount(), 1);
        EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), rowId);
        // The compass: north at the top, 315° in the upper left corner, south at the bottom.
        for (const auto& [x, y, angle] : {std::tuple{49, 0, 0.0}, {0, 0, 315.0}, {49, 100, 180.0}}) {
            // Angles run clockwise from the top, so the upper left corner reads 315 and not -45.
            // The click is in the panel's own coordinates, and its result is read back from the
            // row.
            w.CompasPanelMouseUp(QPoint(x, y));
            EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), angle) << x << "," << y;
        }
    });
    ShowBlastMapWindow(nullptr, QStringLiteral("B1"), 1);
    // Two openings and still one row: the second added nothing.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='B1'")), QStringLiteral("1"));
    // The insert left KIND empty. It now holds the method code both calls passed.
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='B1'")), QStringLiteral("1"));
}

// The monitoring row gives its pressure in millimetres of mercury, and the window keeps it in both
// units: 760 × 133.322 = 101325 Pa.
TEST_F(HeldraBlastMapWindow, MonitoredPressureInPascalAndRecalculation)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('B2', '0000001', '50')",
                   "insert into CLIMATE_TMONITOR (ID, KODP, P) values ('T1', '0000001', 760)"});
    WhenWindow([&](TBlastMapWnd& w) {
        QString check;
        // Queued before ApplyMeteoRow, because the recalculation shows its message box inside that
        // call and would otherwise wait for an answer.
        AnswerNextBox(&check);
        ASSERT_TRUE(w.ApplyMeteoRow(QStringLiteral("T1")));
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 101325);
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PMM")), 760);
        EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("METEO_INFO"))->AsString(), QStringLiteral("T1"));
        // The recalculation found the inputs missing.
        EXPECT_TRUE(check.startsWith(QStringLiteral("Расчет не выполнен т.к.:\r\n- не выбрано агрегатное состояние ТВС;")))
            << qPrintable(check);
        // No answer is queued for this call, so an unknown id has to return false without bringing
        // up a box.
        EXPECT_FALSE(w.ApplyMeteoRow(QStringLiteral("none")));
    });
    ShowBlastMapWindow(nullptr, QStringLiteral("B2"), 1001);
}

TEST_F(HeldraBlastMapWindow, CalculationDrawsTheZonesAndWritesTheSummary)
{
    plan(QStringLiteral("B-3"), QSize(900, 700));
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, SIGNA) values ('B3', '0000001', '50', 'B-3', 'Г-3')"});
    WhenWindow([&](TBlastMapWnd& w) {
        // The inputs go straight into the row and must be there before CalcActExecute. With inputs
        // missing the calculation ends in a message box, as in the test above, and nothing here
        // would answer it.
        for (const auto& [column, number] : {std::pair{"CL01", 1.0}, {"K1", 0.08}, {"K2", 0.08}, {"K3", 1000.0}, {"Q0", 46e6},
                                             {"CL03", 1.0}, {"KATM", 1.0}, {"CL02", 0.0}, {"WIND_TEMP", 100.0}})
            w.SetValue(QLatin1String(column), number);
        w.CalcActExecute();
        // The heat of combustion goes in as 46e6 and comes out divided by a thousand.
        EXPECT_EQ(w.Value(QStringLiteral("QE1")), 46000);
        EXPECT_NEAR(w.Value(QStringLiteral("G1")), 3660, 1);   // at X = 500 m
        EXPECT_EQ(w.ExplosiveTypeLabel->text(), QStringLiteral("Детонация"));
        EXPECT_EQ(w.FlameSpeedLabel->text(), QStringLiteral(">500"));
        EXPECT_EQ(w.TerritoryLabel->text(), QStringLiteral("I класс загроможденности окружающего пространства"));
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 20);
        // This text carries a decimal comma. The same radius, 58.89 m, is used further down to
        // look for the drawn circle.
        EXPECT_EQ(w.ZoneTexts[0]->text(), QStringLiteral("58,89"));
        // The summary is read from the database and not from the window, which shows that the
        // calculation itself writes it, before the window closes.
        EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='B3' and ID=2")),
                  QStringLiteral("Тяжелые повреждения, здание подлежит сносу:"));
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='B3' and ID=5")), QStringLiteral("867,86"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='B3' and ID=1000 and IMG is not null")),
                  QStringLiteral("1"));

        // The zone circles: the first around the point in its colour, the sixth 2 pixels out.
        for (QCheckBox* check : w.ZoneChecks)
            check->click();
        const QPoint point(static_cast<int>(w.Value(QStringLiteral("LEFT_"))), static_cast<int>(w.Value(QStringLiteral("TOP_"))));
        // Converting through the window's own scale keeps the check in step with the drawing. At
        // 0.1 km per cm, 58.89 m comes to 22 pixels.
        const int r = w.MetresToMapPixels(58.89);
        // The colour compared with is that of the bare map, so a different pixel means something
        // was drawn there. The pixel six further out must be untouched, which limits how far the
        // circles spread.
        EXPECT_NE(w.MapCanvas().pixelColor(point.x() + r, point.y()), QColor(235, 240, 225));
        EXPECT_NE(w.MapCanvas().pixelColor(point.x() + r + 2, point.y()), QColor(235, 240, 225));
        EXPECT_EQ(w.MapCanvas().pixelColor(point.x() + r + 6, point.y()), QColor(235, 240, 225));

        // By the table the three nearest zones have no radius.
        w.ComboBox2->setCurrentIndex(1);
        // Setting the index in code doesn't emit the signal of a user's choice, so the handler is
        // called by hand.
        w.ComboBox2Change();
        EXPECT_EQ(w.ZoneTexts[0]->text(), QStringLiteral("-"));
        EXPECT_EQ(w.ZoneTexts[3]->text(), QStringLiteral("200,00"));
        // The choice is stored counting from one: index 1 becomes 2.
        EXPECT_EQ(w.Value(QStringLiteral("CL04")), 2);
        w.ComboBox2->setCurrentIndex(0);
        // Returns to the calculated zones, so that the isolines and the picture below start from
        // them.
        w.ComboBox2Change();

        // The isolines of a listed overpressure.
        w.ZoneComboBox->setCurrentIndex(3);
        // Here the connected slot is reached by emitting the signal itself. Index 3 swaps the zone
        // panel for the isolines, and index 0 swaps it back.
        w.ZoneComboBox->activated(3);
        // Visibility is asked relative to the window, so the answer doesn't depend on the window
        // itself being on screen.
        EXPECT_TRUE(w.IsolinePanel->isVisibleTo(&w));
        EXPECT_FALSE(w.ZonePanel->isVisibleTo(&w));
        w.ZoneComboBox->setCurrentIndex(0);
        w.ZoneComboBox->activated(0);

        // An ordinary run leaves the variable unset and writes no picture.
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1400, 900);
            w.PageControl->setCurrentWidget(w.MapPage);
            w.ClcPageControl->setCurrentIndex(0);
            // A few rounds of the event loop let the new size, the page change and the repaint
            // take effect before the window is grabbed.
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            w.grab().save(pictures + QStringLiteral("/hazard-fuel-air.png"));
        }
    });
    ShowBlastMapWindow(nullptr, QStringLiteral("B3"), 1);
}

// One accident is opened under several methods: 5 adds the standard to the title and sets a help
// topic, while 217 has the plain title and no topic.
TEST_F(HeldraBlastMapWindow, CaptionsByKindPrintModeAndEmptyAccident)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('B4', '0000001', '50')"});
    WhenWindow([&](TBlastMapWnd& w) {
        EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("(ГОСТ Р 12.3.047-2012)")));
        EXPECT_EQ(w.ZoneChecks[1]->text(), QStringLiteral("50 %-ное разрушение зданий"));
        EXPECT_EQ(w.Settings().HelpTopic, QStringLiteral("prikaz404_p3_4.htm"));
    });
    ShowBlastMapWindow(nullptr, QStringLiteral("B4"), 5);
    WhenWindow([&](TBlastMapWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Оценка последствий аварийных взрывов топливно-воздушных смесей"));
        EXPECT_TRUE(w.Settings().HelpTopic.isEmpty());
    });
    ShowBlastMapWindow(nullptr, QStringLiteral("B4"), 217);

    // The print mode shows no window; it prints the wave parameters.
    const QString savedPath = ProgramPath;
    // The trailing slash is needed because file names are appended to ProgramPath as plain text.
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    // A global switch, so it is set back right after the call; left on, it would reach the tests
    // that follow.
    Heldra.PrintMode = true;
    PrintShownReportInto(folder.filePath(QStringLiteral("print-mode.pdf")));
    ShowBlastMapWindow(nullptr, QStringLiteral("B4"), 1);
    Heldra.PrintMode = false;
    ProgramPath = savedPath;
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='B4' and PKIND=1")), QStringLiteral("1"));

    // No accident: the wait window goes and nothing opens.
    QPointer<QWidget> wait = new QWidget;
    // The QPointer turns null when its widget is destroyed, which proves that the call itself
    // deleted the wait window. No handler is queued, so a window opening here would block the
    // test.
    ShowBlastMapWindow(wait, QString(), 1);
    EXPECT_TRUE(wait.isNull());
    EXPECT_EQ(CalcBlastMapRiskField(nullptr, QString(), QStringLiteral("O"), 1), 0);
}

TEST_F(HeldraBlastMapWindow, ConcentrationAndHeatFromTheSubstanceReference)
{
    // The stored 1830 reaches K1 as 1.83, a thousandth of it, while the heat of 46353000 reaches
    // Q0 unchanged.
    ExecAndCommit({"insert into KLSV (KOD, NAME) values ('0415', 'Пропан')",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0415', 446, 101, '1=216;-5|2=402;760', 1830)",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0415', 541, 16, '1=216;-5|2=402;760', 46353000)",
                   "insert into HELDRA_FAILURE (ID, KODP, REG, KOD, ZV_SIGN) values ('B5', '0000001', '50', '0415', ' ')"});
    QTemporaryDir folder;
    // The copy comes before ProgramPath is changed, so a failed assertion here leaves no path to
    // restore.
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so"))));
    const QString savedPath = ProgramPath;
    // Must precede BindSiblingLibraries, so that the binding finds the copied library in this
    // folder.
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    // Triggers the menu item by its text without opening the menu. A text that matches no item
    // does nothing, and the value check after it then fails.
    auto pick = [](TBlastMapWnd& w, const char* button, const QString& item) {
        for (QAction* action : w.findChild<QToolButton*>(QLatin1String(button))->menu()->actions())
            if (action->text() == item)
                action->trigger();
    };
    WhenWindow([&](TBlastMapWnd& w) {
        pick(w, "GetKPRButton", QStringLiteral("Заполнить параметры"));
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("K1")), 1.83);
        pick(w, "Calc03Button", QStringLiteral("Из справочника веществ"));
        EXPECT_EQ(w.Value(QStringLiteral("Q0")), 46353000);
    });
    ShowBlastMapWindow(nullptr, QStringLiteral("B5"), 1);
    // The libraries are released while the temporary folder still exists; it is deleted at the end
    // of the test.
    FreeSiblingLibraries();
    ProgramPath = savedPath;
}
