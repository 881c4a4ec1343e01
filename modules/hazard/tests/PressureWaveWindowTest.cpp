// The pressure-wave window offscreen: the calculation with its table, rings and summary, the pages
// and pickers by kind and opening, a copy, the ring scale and the legend colours, the calculators
// and the print of kind 30. The picture of the window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraPressureWaveWindow.*'
#include "MapWindowFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/PressureWave.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/explosion/TankBurstCalculators.h"
#include "modules/hazard/ui/explosion/WaveOfPressureMapWnd.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

namespace {

// Arms the handler for the modal window, so it must be called before the call that opens the
// window. When the handler returns, CloseAct ends the modal loop and the opening call can go on.
void WhenWindow(std::function<void(TWaveOfPressureMapWnd&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* wave = qobject_cast<TWaveOfPressureMapWnd*>(window);
        // A failed ASSERT here leaves the lambda at once, so neither the handler nor CloseAct runs
        // for a window of another class.
        ASSERT_NE(wave, nullptr) << window->metaObject()->className();
        // The pixel checks need a fixed density: 96 dpi are 96 / 2.54 = 37.8, rounded to 38 pixels
        // per cm, whatever the screen of the machine.
        wave->PixelsPerInch = 96;
        handle(*wave);
        wave->CloseAct->trigger();
    });
}

// Unlike WhenWindow it does not close the calculator. The handler has to click OK or Cancel
// itself, because the opening call's result depends on which one it was.
template <typename Window>
void WhenCalculator(std::function<void(Window&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* calculator = qobject_cast<Window*>(window);
        ASSERT_NE(calculator, nullptr) << window->metaObject()->className();
        handle(*calculator);
    });
}

// Compares the whole caption. A tab that was merely hidden would still be counted and found, so a
// false answer means that the page is not in the control at all.
bool hasInputPage(TWaveOfPressureMapWnd& w, const QString& title)
{
    for (int i = 0; i < w.PageControlCLC->count(); ++i)
        if (w.PageControlCLC->tabText(i) == title)
            return true;
    return false;
}

}   // namespace

class HeldraPressureWaveWindow : public MapWindowFixture
{
protected:
    // The cloud of the tests: 1000 kg at Z 0.1 and 46 MJ/kg, the table to 60 m by 10 m.
    static void fillCloud(TWaveOfPressureMapWnd& w)
    {
        for (const auto& [column, number] : {std::pair{"K3", 1000.0}, {"V", 0.1}, {"K4", 46e6}, {"WIND_DEGREE", 0.0},
                                             {"TG", 60.0}, {"WIND_TEMP", 10.0}, {"K8", 0.01}})
            w.SetValue(QLatin1String(column), number);
    }
};

TEST_F(HeldraPressureWaveWindow, CalculationDrawsRingsAndWritesTheSummary)
{
    // The accident row below names this plan in SIGNS. The other tests make no plan because they
    // check no pixels of the map.
    plan(QStringLiteral("W-1"), QSize(900, 700));
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS) values ('PW1', '0000001', '50', 'W-1')"});
    // The body is only stored here; it runs inside OpenWindowEntry at the end of the test, while
    // the window is shown.
    WhenWindow([&](TWaveOfPressureMapWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Условная вероятность поражения человека избыточным давлением при сгорании "
                                                  "газо-, паро-, пылевоздушных смесей"));
        // Read before fillCloud, so these are the values the window gives to an accident that has
        // no calculation yet.
        for (const auto& [column, expected] : {std::pair{"METEO_PPA", 101.0}, {"V", 0.1}, {"K5", 4520000.0}, {"CL01", 1000.0},
                                               {"MAP_STEP", 0.1}})
            EXPECT_EQ(w.Value(QLatin1String(column)), expected) << column;
        // 100 m at 0.1 km per cm of a 96-dpi screen.
        EXPECT_EQ(w.MetresToMapPixels(100), 38);
        EXPECT_FALSE(w.PageControl1->isTabVisible(TWaveOfPressureMapWnd::DegreePage));
        EXPECT_FALSE(hasInputPage(w, QStringLiteral("п. И.2 - испарение")));
        // Without a declaration the header can be picked.
        EXPECT_TRUE(w.Sel01Act->isEnabled());
        EXPECT_TRUE(w.Sel02Act->isVisible());

        fillCloud(w);
        w.CalcActExecute();
        // The number can be worked out by hand: the reduced mass is 46e6 / 4.52e6 · 1000 · 0.1 =
        // 1017.7 kg, and at 30 m the overpressure is 101 kPa · (0.262 + 0.322 + 0.188), about
        // 78.03 kPa.
        EXPECT_NEAR(w.Value(QStringLiteral("K6")), 78034, 1);
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 7);
        EXPECT_EQ(w.Value(QStringLiteral("C0")), 70);
        // The ruler over the map selects the row of the distance: 23 pixels are 60.5 m.
        w.GetInfoFromMapAct->setChecked(true);
        w.ImageMapMouseMove(QPoint(static_cast<int>(w.Value(QStringLiteral("LEFT_"))) + 23,
                                   static_cast<int>(w.Value(QStringLiteral("TOP_")))));
        EXPECT_EQ(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR1"))->AsFloat(), 60);
        w.GetInfoFromMapAct->setChecked(false);
        EXPECT_EQ(w.PageControl1->currentIndex(), TWaveOfPressureMapWnd::PressurePage);
        // Read from the database while the window is still open, so the calculation itself has to
        // write the summary. The value is kept as text with a decimal comma, hence the comparison
        // with a string.
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='PW1' and ID=1")), QStringLiteral("78033,69"));
        EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='PW1' and ID=4")), QStringLiteral("Пожарный риск"));
        // The summary keeps the chart's picture.
        const auto picture = DM->GetRows(QStringLiteral("select IMG from HELDRA_DESCR where IDM='PW1' and ID=1000"));
        // The check guards the front() below. When it fails, only this handler returns, and
        // WhenWindow still closes the window.
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_EQ(QImage::fromData(picture.front().value(0).toByteArray()).size(), w.Chart->size());
        // The probabilities have a page of their own: the ear drums, then the conditional
        // probability, each with its probit; the diagrams' page takes the chart back to the pressure.
        w.PageControl->setCurrentWidget(w.ProbabilityPage);
        EXPECT_EQ(w.Chart->parentWidget(), w.ChartPanel);
        // There is one chart for both pages: its panel is moved to the page that is shown, so the
        // parent tells where the chart is now.
        EXPECT_EQ(w.ChartPanel->parentWidget(), w.ProbabilityPage);
        for (const auto& [item, column, probit] : {std::tuple{4, "VAR14", "P_r4"}, {0, "VAR3", "P_r1"}}) {
            w.ProbabilityComboBox->setCurrentIndex(item);
            // QComboBox emits activated only for a user's choice and not for setCurrentIndex, so
            // the signal is sent by hand to make the window react.
            emit w.ProbabilityComboBox->activated(item);
            EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QLatin1String(column));
            EXPECT_TRUE(w.ProbitFormula->text().startsWith(QLatin1String(probit))) << probit;
            // isVisibleTo asks whether the widget would show together with the window, so the
            // answer does not depend on the state of the window itself.
            EXPECT_TRUE(w.ProbitFormula->isVisibleTo(&w));
        }
        EXPECT_EQ(w.ChartComboBox->count(), 2);
        w.PageControl->setCurrentWidget(w.ChartsPage);
        EXPECT_EQ(w.ChartPanel->parentWidget(), w.ChartsPage);
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR4"));
        EXPECT_FALSE(w.ProbitFormula->isVisibleTo(&w));
        w.PageControl->setCurrentWidget(w.MapPage);

        // The 60 m ring is green at 23 pixels, nothing lies beyond it.
        const QPoint point(static_cast<int>(w.Value(QStringLiteral("LEFT_"))), static_cast<int>(w.Value(QStringLiteral("TOP_"))));
        // The radius is 60 m · 38 pixels / 100 m = 22.8, drawn at 23. The pixel at 30 would be
        // about 79 m away and keeps the background colour of the plan.
        EXPECT_EQ(w.MapCanvas().pixelColor(point.x() + 23, point.y()), QColor(0, 240, 0));
        EXPECT_EQ(w.MapCanvas().pixelColor(point.x() + 30, point.y()), QColor(235, 240, 225));
        // The probability page colours the rings by the legend.
        w.PageControl1Change(TWaveOfPressureMapWnd::DangerPage);
        EXPECT_TRUE(w.DangerLegend->isVisibleTo(&w));
        // The exact legend colour is left open: these two checks ask that a ring is drawn there
        // and that it is no longer the green of the pressure page.
        EXPECT_NE(w.MapCanvas().pixelColor(point.x() + 23, point.y()), QColor(235, 240, 225));
        EXPECT_NE(w.MapCanvas().pixelColor(point.x() + 23, point.y()), QColor(0, 240, 0));

        // The listed overpressures: the isolines panel, 10 kPa found between the table's rows.
        w.ZoneComboBox->setCurrentIndex(2);
        w.ZoneComboBox->activated(2);
        w.PageControl1Change(TWaveOfPressureMapWnd::PressurePage);
        EXPECT_TRUE(w.DPPanel->isVisibleTo(&w));
        EXPECT_FALSE(w.RangePanel->isVisibleTo(&w));
        w.HELDRA_ADDITION->Append();
        w.HELDRA_ADDITION->FieldByName(QStringLiteral("VAL04"))->SetAsFloat(100);
        // The listed pressure has to be posted before the calculation, which then fills DELTAT of
        // the same row. The 27 expected there is no multiple of the 10 m step, so it cannot be
        // copied from a row of the table.
        w.HELDRA_ADDITION->Post();
        w.CalcActExecute();
        EXPECT_EQ(value(QStringLiteral("select DELTAT from HELDRA_ADDITION where VAL04=100")), QStringLiteral("27"));
        // Back to the first item, so that the picture and the last pixel check do not run with the
        // listed pressures.
        w.ZoneComboBox->setCurrentIndex(0);
        w.ZoneComboBox->activated(0);

        // Runs only with the variable set, and it replaces the table's range and step with 400 and
        // 40. Checks placed after this block must hold with either set of inputs.
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1400, 900);
            w.SetValue(QStringLiteral("TG"), 400);
            w.SetValue(QStringLiteral("WIND_TEMP"), 40);
            w.CalcActExecute();
            w.PageControl1Change(TWaveOfPressureMapWnd::DangerPage);
            // Lets the queued resize and repaint events run before the window is grabbed.
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            w.grab().save(pictures + QStringLiteral("/hazard-pressure-wave.png"));
        }

        // No scale, no ring.
        w.SetValue(QStringLiteral("MAP_STEP"), 0);
        // The radius in pixels comes from dividing by MAP_STEP, so a zero scale gives no finite
        // ring. The plan is loaded again before the zones are drawn, and the pixel that was
        // coloured must show the background.
        w.LoadImage();
        w.DrowZones(true);
        EXPECT_EQ(w.MapCanvas().pixelColor(point.x() + 23, point.y()), QColor(235, 240, 225));
    });
    // OpenWindowEntry finds the window by its name, so the entries have to be registered before
    // the call.
    RegisterMapWindowEntries();
    TWindowCall call;
    call.AccidentId = QStringLiteral("PW1");
    call.MethodCode = 20;
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowWaveOfPressureMapWindow"), call), QStringLiteral("PW1"));
}

TEST_F(HeldraPressureWaveWindow, LegendColoursAndTemplates)
{
    // 38 pixels at 0.1 km per cm of 38 pixels are 100 m.
    EXPECT_DOUBLE_EQ(RulerMetres(38, 0, 0.1, 38), 100);
    // The offsets 30 and 40 make a straight distance of 50 pixels, which is about 131.6 m at this
    // scale.
    EXPECT_DOUBLE_EQ(RulerMetres(30, 40, 0.1, 38), 0.1 * 50 * 1000 / 38);
    // Panel 0 stands for no probability; above it each panel takes ten percent with its upper
    // bound included, so 10 is still panel 1, 10.01 is panel 2 and 90.5 is panel 10.
    EXPECT_EQ(DangerPanelOf(0), 0);
    EXPECT_EQ(DangerPanelOf(10), 1);
    EXPECT_EQ(DangerPanelOf(10.01), 2);
    EXPECT_EQ(DangerPanelOf(90.5), 10);
    EXPECT_EQ(DangerPanelColour(1), QColor(159, 228, 7));
    EXPECT_EQ(DangerPanelColour(10), QColor(255, 0, 0));
    EXPECT_EQ(DamageLevelColour(28000), QColor(255, 128, 64));
    EXPECT_EQ(DamageLevelColour(1), QColor(Qt::black));
    EXPECT_EQ(PressureWaveTemplate(1030), QStringLiteral("heldra_calc123047_01.jdbr"));
    EXPECT_EQ(PressureWaveTemplate(197), QStringLiteral("heldra_calc40401.jdbr"));
}

TEST_F(HeldraPressureWaveWindow, PagesByKindAndACopyKeepsItsInputs)
{
    // The openings below share this accident and depend on their order: the first, of kind 1197,
    // leaves the input that the copy at the end has to find.
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('PW2', '0000001', '50')"});
    WhenWindow([&](TWaveOfPressureMapWnd& w) {
        EXPECT_TRUE(hasInputPage(w, QStringLiteral("п. И.2 - испарение")));
        EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Параметры волны давления при взрыве резервуара")));
        // A marker value, typed without calculating. Closing the window has to keep it, because
        // the copy is checked for the same 1234.
        w.SetValue(QStringLiteral("K3"), 1234);
        // The probits' help: harm to people by the kind's standard, the walls by the task, the rest.
        EXPECT_EQ(w.ProbitHelpTopic(0), QStringLiteral("182.htm#sub_4002"));
        Heldra.TaskNumber = 5053;
        EXPECT_EQ(w.ProbitHelpTopic(1), QStringLiteral("GOST047_12.htm#p14"));
        // Heldra outlives this window, so the task number must not stay at 5053 for later code;
        // zero also selects the other topic for the walls.
        Heldra.TaskNumber = 0;
        EXPECT_EQ(w.ProbitHelpTopic(1), QStringLiteral("404_649.htm#sub_14100"));
        EXPECT_EQ(w.ProbitHelpTopic(4), QStringLiteral("pr387_20052025.htm#pr01"));
    });
    ShowWaveOfPressureMapWindow(nullptr, 1197, QStringLiteral("PW2"), QString());
    WhenWindow([&](TWaveOfPressureMapWnd& w) {
        EXPECT_TRUE(w.PageControl1->isTabVisible(TWaveOfPressureMapWnd::DegreePage));
        EXPECT_FALSE(hasInputPage(w, QStringLiteral("п. И.2 - испарение")));
        EXPECT_EQ(w.ProbitHelpTopic(0), QStringLiteral("GOST047_12.htm#pr500"));
        // A declaration fixes the header.
        EXPECT_FALSE(w.Sel01Act->isEnabled());
        EXPECT_FALSE(w.Sel02Act->isVisible());
    });
    ShowWaveOfPressureMapWindow(nullptr, 30, QStringLiteral("PW2"), QStringLiteral("DECL-1"));

    // The copy opens a new accident with the calculation of its kind and its inputs.
    QString copyId;
    WhenModal([&](QWidget* window) {
        auto& w = *qobject_cast<TWaveOfPressureMapWnd*>(window);
        copyId = w.AccidentId;
        EXPECT_NE(copyId, QStringLiteral("PW2"));
        EXPECT_TRUE(w.SaveAct->isEnabled());
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 1234);
        EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->AsInteger(), 1197);
        // Closing the unsaved copy asks a question, and trigger() does not return until it is
        // answered. The answer therefore has to be armed before the action is triggered.
        WhenModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
        w.CloseAct->trigger();
    });
    // With an empty accident id the last argument is the accident to copy from; in the call above,
    // where the id was given, it was the declaration.
    ShowWaveOfPressureMapWindow(nullptr, 1197, QString(), QStringLiteral("PW2"));
    // Also proves that the handler ran; otherwise its checks would be passed over in silence.
    EXPECT_FALSE(copyId.isEmpty());
}

TEST_F(HeldraPressureWaveWindow, CalculatorsOfTheTankBurst)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('PW3', '0000001', '50')",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, G1_1, G1_2, G2_1, G2_2) values ('PW3i', 'PW3', 7, 100, 6, 1000, 50)"});
    TkvIBDataSet row(&DM->MainDB, &DM->MainTR);
    row.SetTablename(QStringLiteral("HELDRA_INFO"));
    row.AutoGen = true;
    row.SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    row.Params().ParamByName(QStringLiteral("ID")).SetAsString(QStringLiteral("PW3i"));
    row.Open();
    TDataSource source(&row);
    // ProgramPath is shared by the whole process, so it is saved here and put back once the
    // calculator has printed.
    const QString savedPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("temperature.pdf"));
    WhenCalculator<TLocalCalc12Wnd>([&pdf](TLocalCalc12Wnd& w) {
        w.CalcActExecute();
        // Armed before the click, since the report window opens inside it.
        PrintShownReportInto(pdf);
        w.PrintButton->click();
        w.OkButton->click();
    });
    // The row's numbers give this by the Antoine equation: 1000 / (6 − lg 100) − 50 = 200 °C,
    // which is 473.15 K. OK returns the temperature, while Cancel returns 0.
    EXPECT_NEAR(ShowLiquidPhaseTemperatureCalc(&source), 473.15, 1e-9);
    ProgramPath = savedPath;
    EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char('\n')).contains(QStringLiteral("473,15")));
    WhenCalculator<TLocalCalc12Wnd>([](TLocalCalc12Wnd& w) { w.CancelButton->click(); });
    EXPECT_EQ(ShowLiquidPhaseTemperatureCalc(&source), 0);

    // The flash fraction: T equal to Tb gives 0; Cancel gives -1; the pressure-wave kind leaves the
    // accident's summary alone.
    WhenCalculator<TLocalCalc14Wnd>([](TLocalCalc14Wnd& w) {
        for (const auto& [column, number] : {std::pair{"N", 231.0}, {"T", 231.0}, {"CP", 2500.0}, {"G", 426000.0}})
            w.SetValue(QLatin1String(column), number);
        w.CalcActExecute();
        EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("0"));
        w.OkButton->click();
    });
    EXPECT_EQ(ShowLocalCalc14Window(QStringLiteral("PW3i"), QStringLiteral("PW3"), 197), 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='PW3'")), QStringLiteral("0"));
    WhenCalculator<TLocalCalc14Wnd>([](TLocalCalc14Wnd& w) { w.CancelButton->click(); });
    // Zero is a real fraction here, as the case above shows, so a cancelled calculator needs a
    // value outside the range.
    EXPECT_EQ(ShowLocalCalc14Window(QStringLiteral("PW3i"), QStringLiteral("PW3"), 197), -1);

    // The register's method 39 makes the row under the accident's id and writes its summary.
    WhenCalculator<TLocalCalc14Wnd>([](TLocalCalc14Wnd& w) {
        for (const auto& [column, number] : {std::pair{"N", 231.0}, {"T", 293.0}, {"CP", 2500.0}, {"G", 426000.0}})
            w.SetValue(QLatin1String(column), number);
        w.CalcActExecute();
        w.OkButton->click();
    });
    RegisterTankBurstCalculatorEntries();
    TWindowCall call;
    call.AccidentId = QStringLiteral("PW3");
    call.MethodCode = 39;
    const double delta = OpenWindowEntry(QStringLiteral("ShowLocalCalc14Window"), call).toDouble();
    // The heat ratio 2500 · (293 − 231) / 426000 is about 0.364 and 1 − exp(−0.364) is about
    // 0.305, so the fraction lies between the bounds in either form.
    EXPECT_GT(delta, 0.3);
    EXPECT_LT(delta, 0.4);
    // The row inserted at the start has the ID PW3i, so finding one under PW3 shows that the entry
    // has made its own.
    EXPECT_EQ(value(QStringLiteral("select PKIND from HELDRA_INFO where ID='PW3'")), QStringLiteral("39"));
    EXPECT_EQ(value(QStringLiteral("select IDM from HELDRA_INFO where ID='PW3'")), QStringLiteral("PW3"));
    EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='PW3' and ID=1")),
              QStringLiteral("Массовая доля мгновенно испарившейся жидкости:"));
}

TEST_F(HeldraPressureWaveWindow, KindThirtyPrintsTheWaveAtThirtyMetres)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('PW4', '0000001', '50')"});
    const QString savedPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("wave.pdf"));
    const QString factors = folder.filePath(QStringLiteral("factors.pdf"));
    WhenWindow([&](TWaveOfPressureMapWnd& w) {
        fillCloud(w);
        w.CalcActExecute();
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_ANIMATION where IDM=?"),
                        {w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()}),
                  QStringLiteral("6"));
        // The damage page lists the levels by name and back on the pressure page the distances.
        w.PageControl1Change(TWaveOfPressureMapWnd::DegreePage);
        EXPECT_TRUE(w.DegreeNote->isVisibleTo(&w));
        // One grid serves both pages: changing the page swaps its data set and its columns, which
        // is why the column indexes are checked again after going back.
        EXPECT_EQ(w.KVGrid->DataSource()->DataSet(), w.HELDRA_ANIMATION.get());
        EXPECT_EQ(w.KVGrid->Columns()[2]->FieldName(), QStringLiteral("NAME"));
        EXPECT_FALSE(w.KVGrid->Columns()[5]->Visible());
        // Relies on the order of the rows: the last of the six levels is the complete destruction
        // of buildings.
        w.HELDRA_ANIMATION->Last();
        EXPECT_EQ(w.HELDRA_ANIMATION->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Полное разрушение зданий"));
        w.PageControl1Change(TWaveOfPressureMapWnd::PressurePage);
        EXPECT_FALSE(w.DegreeNote->isVisibleTo(&w));
        EXPECT_EQ(w.KVGrid->Columns()[1]->FieldName(), QStringLiteral("VAR1"));
        EXPECT_TRUE(w.KVGrid->isVisibleTo(&w));
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
        // Each print gets its own arming and its own file, so the second report does not overwrite
        // the first.
        PrintShownReportInto(factors);
        w.ProbhitClick();
    });
    ShowWaveOfPressureMapWindow(nullptr, 30, QStringLiteral("PW4"), QString());
    ProgramPath = savedPath;
    const QString text = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Расчет параметров волны давления"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("78033"))) << qPrintable(text);
    // The factors print the distance table with its units (the probabilities of damage follow on a
    // page of their own).
    const QStringList table = PdfTextLines(factors);
    EXPECT_TRUE(table.join(QLatin1Char('\n')).contains(QStringLiteral("R, м ΔP, Па I, Па*с Pr Qd, %"))) << qPrintable(table.join(QLatin1Char('\n')));
    // The last two columns confirm each other: a probit of 5.754 lies 0.754 above 5, and the
    // normal distribution gives 77.46 % for it.
    EXPECT_TRUE(table.join(QLatin1Char('\n')).contains(QStringLiteral("30,00 78033,69 396,11 5,754 77,46"))) << qPrintable(table.join(QLatin1Char('\n')));
}
