// The gas outflow windows and the fragment windows offscreen, opened from the register's entries:
// "Назад" without the save question, the pipeline object's diameter, the calculation with its table,
// charts and description lines, the compass, the refused checks, the circle of the largest scatter
// range, the nested air-density calculator, the flight table and the prints. The picture of the
// single-pipeline window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraOutflowWindows.*'
#include "MapWindowFixture.h"
#include "MapWindowTesting.h"

#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/core/pipeline/PipeSplinters.h"
#include "modules/hazard/ui/calculators/LocalCalc30Wnd.h"
#include "modules/hazard/ui/pipeline/FragmentWnds.h"
#include "modules/hazard/ui/pipeline/GasOutflowWnd.h"
#include "modules/hazard/ui/pipeline/OutflowWindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/ChartSeries.h"
#include "platform/chart/DBChart.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/DBGridColumns.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace heldra;

namespace {

// Goes through the window's own SetValue, column by column, so the values land in the record that
// the calculation reads.
void setValues(TMapCalcWnd& w, std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [column, number] : values)
        w.SetValue(QLatin1String(column), number);
}

// One set of inputs serves both the single-pipeline and the multistrand window. T of 10 goes with
// the 10 table rows both tests expect, so changing it here means changing those counts too.
void trunkInputs(TMapCalcWnd& w)
{
    setValues(w, {{"N", 0.01},   {"D", 1},      {"Q0", 100},   {"K1", 0.7},   {"V", 1.31},   {"K3", 500},  {"WIND_TEMP", 288},
                  {"GMIN", 0.9}, {"K14", 288},  {"X", 100000}, {"P", 7.4},    {"METEO_PPA", 5}, {"WIND_DEGREE", 1}, {"T", 10},
                  {"QE1", 6.5},  {"QE2", 5.5},  {"G1_1", 288}, {"G1_2", 288}, {"Z1", 30000}, {"Z2", 70000}, {"XI", 10000},
                  {"XJ", 10000}, {"XT", 60},    {"XT1", 60},   {"ZI", 60},    {"ZI1", 60},   {"KATM", 2}});
}

// Counts the stored rows in the database rather than those the window has loaded. The rows hang on
// the ID of the method's HELDRA_INFO record, not on the accident, so two methods of one accident
// keep separate tables.
int detailRows(const TMapCalcWnd& w)
{
    return DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"),
                           {w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()})
        .toInt();
}

}   // namespace

class HeldraOutflowWindows : public MapWindowFixture
{
protected:
    // ProgramPath is global and print() redirects it, so its value is kept here and put back in
    // TearDown, before the base fixture closes down.
    void SetUp() override
    {
        MapWindowFixture::SetUp();
        RegisterOutflowWindowEntries();
        savedPath = ProgramPath;
    }
    void TearDown() override
    {
        ProgramPath = savedPath;
        MapWindowFixture::TearDown();
    }
    // An accident on a site plan of 700 by 500 at 0.1 km per cm.
    void accident(const char* id, const char* plan, const char* pipeline = "")
    {
        // The parameter hides the fixture's method of the same name, hence this->.
        this->plan(QLatin1String(plan), QSize(700, 500));
        // Matching on KOD makes this repeatable: a substance already in the table is updated
        // instead of inserted twice.
        Database->Exec(QStringLiteral("update or insert into KLSV (KOD, NAME) values ('0700', 'Метан') matching (KOD)"));
        // ADD_ID links the accident to its pipeline object, which is where the single-pipeline
        // window finds the diameter.
        Database->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, ADD_ID, KOD, ZV_SIGN) values "
                                      "('%1', '0000001', '50', '%2', '%3', '0700', ' ')")
                           .arg(QLatin1String(id), QLatin1String(plan), QLatin1String(pipeline)));
        // Committed before a window opens, so that the rows can be seen from another transaction.
        Database->Transaction().Commit();
    }
    // Triggers the print action and returns the text of the resulting PDF, one line of text per
    // line. A phrase searched for in it must therefore fit on one printed line.
    QString print(QAction* act)
    {
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
        const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
        // Without the removal, a print that wrote nothing could pass on the text of an earlier
        // one.
        QFile::remove(pdf);
        // The target has to be set before the action is triggered, since the report is shown
        // during the trigger.
        PrintShownReportInto(pdf);
        act->trigger();
        return PdfTextLines(pdf).join(QLatin1Char('\n'));
    }

    QString savedPath;
    // Holds the PDF and is deleted together with the fixture.
    QTemporaryDir folder;
};

TEST_F(HeldraOutflowWindows, SinglePipelineFromTheRegister)
{
    ExecAndCommit({"insert into B3009 (ID, GL_FDIAMETER) values ('OP1', 1420)"});
    accident("O1", "O-1", "OP1");
    // The handler is only registered here; it runs while Entry, at the end of the test, has the
    // window open. The accident and its pipeline must be in the database by then.
    WhenMapWindow<TMassConsumptionWnd>([this](TMassConsumptionWnd& w) {
        // Opened from the register: back, nothing to save, the object's diameter in metres.
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Назад"));
        EXPECT_FALSE(w.SaveAct->isEnabled());
        EXPECT_EQ(w.Value(QStringLiteral("D")), 1.42);
        // An input that nobody gave stays null in the record instead of turning into 0.
        EXPECT_TRUE(w.HELDRA_INFO->FieldByName(QStringLiteral("K3"))->IsNull());

        // The check lists what is missing and computes nothing.
        QString text;
        // The answer is arranged before the calculation because the message box blocks until
        // somebody closes it.
        AnswerNextBox(QMessageBox::Ok, &text);
        w.CalcActExecute();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Расчет не выполнен т.к.:\r\n- не указана продолжительность расчета")));
        EXPECT_EQ(detailRows(w), 0);

        trunkInputs(w);
        w.CalcActExecute();
        // The tolerance is 50, which is half a unit in the fifth digit of 1.2303e6.
        EXPECT_NEAR(w.Value(QStringLiteral("G2_1")), 1.2303e6, 0.00005e6);
        EXPECT_EQ(detailRows(w), 10);
        // The stored rows and the window's own data set must agree, otherwise the grid and charts
        // would show another table than the one saved.
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 10);
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='O1'")), QStringLiteral("6"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='O1' and ID=1000")), QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("select EINAME from HELDRA_DESCR where IDM='O1' and ID=5")), QStringLiteral("кг."));

        // The chart selector's third and fourth items plot the rates after closing, titled by the item.
        for (const auto& [item, column] : {std::pair{2, "VAR3"}, {3, "VAR4"}, {0, "VAR8"}}) {
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the signal is emitted by hand. Item numbers do not follow column numbers:
            // item 0 plots VAR8.
            w.ChartComboBox->setCurrentIndex(item);
            emit w.ChartComboBox->activated(item);
            EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QLatin1String(column));
            EXPECT_EQ(w.Chart->Title.join(QString()), w.ChartComboBox->itemText(item));
        }
        EXPECT_EQ(w.Chart->BottomAxis.Title, QStringLiteral("Время, с"));

        // The compass: a release at (100, 0) turns the north by atan(51/49); at the centre, 0.
        w.CompasPanelMouseUp(QPoint(100, 0));
        // The centre is (49, 49), so the release lies 51 to the right and 49 up; atan(51 / 49) is
        // 46.15 degrees, within the tolerance of 46.1.
        EXPECT_NEAR(w.Value(QStringLiteral("ANGLE_DELTA")), 46.1, 0.05);
        w.CompasPanelMouseUp(QPoint(49, 49));
        // Both offsets are 0 at the centre, where no direction exists. The angle becomes 0 rather
        // than keeping the 46.1 of the previous release.
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 0);

        // The compass sits on the left up to 900 pixels, on the right beyond.
        w.setWindowState(Qt::WindowNoState);
        // The compass is measured on the map page, so that page must be the current one when the
        // sizes change.
        w.PageControl->setCurrentWidget(w.MapPage);
        for (const int width : {900, 901}) {
            w.resize(width, 700);
            // A resize can post further layout events, so the queue is run several times before
            // the position is read.
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            if (width == 900)
                EXPECT_EQ(w.CompasPanel->x(), 3);
            else
                EXPECT_GT(w.CompasPanel->x(), 3);
        }

        const QString printed = print(w.PrintAct);
        EXPECT_TRUE(printed.contains(QStringLiteral("Истечение газа при разрушении одиночного газопровода"))) << qPrintable(printed);
        // Either decimal separator is accepted, so the check does not depend on the locale of the
        // print.
        EXPECT_TRUE(printed.contains(QStringLiteral("9,1")) || printed.contains(QStringLiteral("9.1"))) << qPrintable(printed);

        w.PageControl->setCurrentIndex(3);
        TakePicture(w, QStringLiteral("hazard-gas-outflow.png"));
    });
    // The entry returns the ID of the accident it worked on, here the one it was given.
    EXPECT_EQ(Entry(QStringLiteral("ShowMassConsumptionWindow"), 112, QStringLiteral("O1")), QStringLiteral("O1"));
}

TEST_F(HeldraOutflowWindows, MultistrandAndProcessLine)
{
    // Both windows of this test work on the same accident, under method codes 114 and 1115.
    accident("O2", "O-2");
    WhenMapWindow<TMultistrandPipeWnd>([](TMultistrandPipeWnd& w) {
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Назад"));
        EXPECT_EQ(w.PageControl->tabText(0), QStringLiteral("Схема"));
        // The button may exist in the window, but must not be shown in it.
        for (QToolButton* button : w.findChildren<QToolButton*>())
            EXPECT_FALSE(button->text() == QStringLiteral("Доп. инф.") && button->isVisibleTo(&w));
        trunkInputs(w);
        w.SetValue(QStringLiteral("V"), 1);
        QString text;
        AnswerNextBox(QMessageBox::Ok, &text);
        w.CalcActExecute();
        // The whole text is compared, so the adiabatic exponent has to be the only fault listed.
        // An exponent of 1 would make the k - 1 of adiabatic formulas zero.
        EXPECT_EQ(text, QStringLiteral("Расчет не выполнен т.к.:\r\n- показатель адиабаты газа не может быть равен 1"));
        w.SetValue(QStringLiteral("V"), 1.31);
        w.CalcActExecute();
        EXPECT_EQ(detailRows(w), 10);
        // Compared without a tolerance: DT must hold the full double, not a value rounded for
        // display.
        EXPECT_EQ(w.Value(QStringLiteral("DT")), std::sqrt(2.0));
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='O2'")), QStringLiteral("2"));
        // A step whose result is not a number keeps the table of the last run.
        w.SetValue(QStringLiteral("X"), 10000);
        // Lowering X from 100000 to 10000 gets past the input check, as the different message
        // shows, and fails in a later step. K2 then ends at 0 while the 10 rows stay.
        AnswerNextBox(QMessageBox::Ok, &text);
        w.CalcActExecute();
        EXPECT_EQ(text, QStringLiteral("Проверьте данные для расчета Po"));
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 0);
        EXPECT_EQ(detailRows(w), 10);
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowMultistrandPipeWindow"), 114, QStringLiteral("O2")), QStringLiteral("O2"));

    WhenMapWindow<TTechLinePipeWnd>([this](TTechLinePipeWnd& w) {
        // This window has a method record of its own, so the inputs typed for the multistrand pipe
        // do not carry over and a full set is given. T of 60 goes with 60 rows.
        setValues(w, {{"N", 0.01}, {"D", 0.5}, {"V", 1.3}, {"K3", 500}, {"DT", 1.4}, {"ZI", 30}, {"Z1", 500}, {"GMIN", 0.9},
                      {"WIND_TEMP", 288}, {"K2", 5}, {"X", 20000}, {"WIND_DEGREE", 1}, {"T", 60}});
        w.CalcActExecute();
        EXPECT_EQ(detailRows(w), 60);
        EXPECT_EQ(w.KVGrid->Columns().Count(), 3);
        w.ChartComboBox->setCurrentIndex(1);
        emit w.ChartComboBox->activated(1);
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR3"));
        EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='O2' and ID=1")),
                  QStringLiteral("Масса газа истекающая в адиабатическом режиме на первом этапе истечения"));
        const QString printed = print(w.PrintAct);
        EXPECT_TRUE(printed.contains(QStringLiteral("технологической линии"))) << qPrintable(printed);
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowTechLinePipeWindow"), 1115, QStringLiteral("O2")), QStringLiteral("O2"));
    // One record for this method: the window has not added a second one for the same accident.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='O2' and PKIND=1115")), QStringLiteral("1"));
}

TEST_F(HeldraOutflowWindows, VesselFragmentsCircleAndAirDensity)
{
    accident("F1", "F-1");
    WhenMapWindow<TSCFragmentsWnd>([this](TSCFragmentsWnd& w) {
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Назад"));
        EXPECT_FALSE(w.SaveAct->isVisible());
        // CL01 is the chosen item plus one: item 0 gives 1 and item 2 gives 3.
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
        EXPECT_EQ(w.Value(QStringLiteral("GMIN")), 1.2754);
        // The pipeline's editors serve the underground pipeline only.
        EXPECT_FALSE(w.findChild<TKVDBEdit*>(QStringLiteral("DEdit"))->isEnabled());
        w.ComboBoxChange(2);
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 3);
        EXPECT_TRUE(w.findChild<TKVDBEdit*>(QStringLiteral("DEdit"))->isEnabled());
        EXPECT_TRUE(w.MathLabel35->text().startsWith(QStringLiteral("U _o \\ = \\ 7")));
        w.ComboBoxChange(0);

        // The calculator's Cancel leaves ρo; its OK sets ρo; neither touches the description lines.
        ExecAndCommit({"insert into HELDRA_DESCR (ID, IDM, NAME) values (7, 'F1', 'прежняя строка')"});
        // The line inserted above is a marker. Its count must stay 1 after both turns, whether the
        // calculator is cancelled or confirmed.
        for (const bool confirm : {false, true}) {
            // Registered anew in each turn, before the action that opens the calculator, because
            // that dialog is modal.
            WhenModal([confirm](QWidget* shown) {
                auto* calc = qobject_cast<TLocalCalc30Wnd*>(shown);
                // ASSERT leaves only this lambda, not the test, and keeps a null pointer from
                // being used when some other dialog comes up.
                ASSERT_NE(calc, nullptr) << shown->metaObject()->className();
                if (!confirm) {
                    calc->CancelButton->click();
                    return;
                }
                // OK hands over the calculated density, so the calculation has to run before the
                // button is clicked.
                calc->CalcActExecute();
                calc->OkButton->click();
            });
            w.LockalClc01ActExecute();
            EXPECT_NEAR(w.Value(QStringLiteral("GMIN")), confirm ? 1.293 : 1.2754, 1e-9);
            EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='F1'")), QStringLiteral("1"));
        }
        // Puts the default density back after the calculator set 1.293, since the results below
        // are worked out for 1.2754.
        w.SetValue(QStringLiteral("GMIN"), 1.2754);

        // LEFT_ and TOP_ place the accident at (350, 250), the middle of the 700 by 500 plan,
        // where the pixel checks expect the circle's centre.
        setValues(w, {{"P", 1000}, {"CP", 7800}, {"G1_1", 10}, {"M", 5000}, {"K5", 10}, {"X", 100}, {"T", 0.3},
                      {"WIND_TEMP", 1.8}, {"CL05", 5}, {"WIND_SPEED", 30}, {"LEFT_", 350}, {"TOP_", 250}});
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("K1")), 192.25, 0.005);
        EXPECT_NEAR(w.Value(QStringLiteral("TVE")), 5.23e-5, 0.005e-5);
        EXPECT_TRUE(w.MathLabel11->text().contains(QStringLiteral("arctan")));
        // The description holds text already formatted with a decimal comma, so it is compared as
        // a string.
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='F1' and ID=2")), QStringLiteral("192,25"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='F1' and ID=1000")), QStringLiteral("1"));

        // 500 m at 0.1 km per cm and 96 pixels per inch are 190 pixels; the circle of ΔRmax is red.
        EXPECT_EQ(MetresToPixels(500, 0.1, PixelsPerCm(96)), 190);
        // At 100 m per cm, 192.25 m is 1.9225 cm. The 190 pixels for 5 cm mean 38 pixels per cm,
        // and 1.9225 * 38 = 73.06 rounds to 73.
        const int radius = w.MetresToMapPixels(w.Value(QStringLiteral("K1")));
        EXPECT_EQ(radius, 73);
        const QColor ground(235, 240, 225);
        bool ring = false;
        // Looks along the horizontal to the right of the centre, two pixels either way, so that
        // line width and rounding do not decide the result.
        for (int d = radius - 2; d <= radius + 2; ++d)
            ring = ring || w.MapCanvas().pixelColor(350 + d, 250) != ground;
        EXPECT_TRUE(ring);
        // Half-way to the ring, at x = 350 + 36 = 386, the plan must show through: the circle is
        // an outline, not a filled disc.
        EXPECT_EQ(w.MapCanvas().pixelColor(350 + radius / 2, 250), ground);

        const QString printed = print(w.PrintAct);
        EXPECT_TRUE(printed.contains(QStringLiteral("Наземный цилиндрический сосуд из хрупких сталей"))) << qPrintable(printed);
        EXPECT_TRUE(printed.contains(QStringLiteral("192"))) << qPrintable(printed);
    });
    TWindowCall call;
    call.MethodCode = 1196;
    call.AccidentId = QStringLiteral("F1");
    OpenWindowEntry(QStringLiteral("ShowSCFragmentsWindow"), call);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='F1' and PKIND=1196")), QStringLiteral("1"));
    // No accident, no window.
    call.AccidentId.clear();
    // No handler is registered for this call, so nothing would answer a window if one opened.
    OpenWindowEntry(QStringLiteral("ShowSCFragmentsWindow"), call);
}

TEST_F(HeldraOutflowWindows, PipeFragmentFlight)
{
    accident("F2", "F-2");
    WhenMapWindow<TSplintersWnd>([this](TSplintersWnd& w) {
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Назад"));
        EXPECT_NE(w.findChild<QToolButton*>(QStringLiteral("SubstanceButton")), nullptr);
        // The mass is computed unless typed by hand.
        EXPECT_TRUE(w.MassEdit->isReadOnly());
        // The action is a toggle: the first call unlocks the mass, the second returns it to being
        // computed, as the calculation below needs.
        w.ManualEditActExecute();
        EXPECT_FALSE(w.MassEdit->isReadOnly());
        w.ManualEditActExecute();

        // Nothing to size a fragment with: the table goes and the calculation says why.
        setValues(w, {{"ASTATE", 4}, {"CP", 7850}, {"QE1", 50}, {"QE2", 1800}, {"H", 1.5}, {"WIND_DEGREE", 45}, {"G1_1", 2.2},
                      {"G1_2", 1.7}, {"P", 7500}, {"METEO_PPA", 101.3}});
        QString text;
        AnswerNextBox(QMessageBox::Ok, &text);
        w.CalcActExecute();
        EXPECT_EQ(text, FragmentSizeMissingText);
        // D, N and X are still missing at this point, so no fragment can be sized and no rows may
        // remain.
        EXPECT_EQ(detailRows(w), 0);

        // D is 1420 here, while the single-pipeline window holds the same column in metres as
        // 1.42.
        setValues(w, {{"D", 1420}, {"N", 20}, {"X", 10}});
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("G2")), 3.3536, 0.00005);
        // The expected count is not fixed: the flight table is built again from the window's own G
        // and GN, so both must have the same number of steps.
        EXPECT_EQ(detailRows(w), FlightTable(w.Value(QStringLiteral("G")), w.Value(QStringLiteral("GN"))).size());
        // The data set is moved to its last row before its count is compared with the database.
        w.HELDRA_ADDONS->Last();
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), detailRows(w));
        // Nothing drawn, no description lines.
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='F2'")), QStringLiteral("0"));

        const QString printed = print(w.PrintAct);
        EXPECT_TRUE(printed.contains(QStringLiteral("Разлет осколков и фрагментов трубы"))) << qPrintable(printed);
    });
    TWindowCall call;
    call.MethodCode = 97;
    call.AccidentId = QStringLiteral("F2");
    OpenWindowEntry(QStringLiteral("ShowSplintersWindow"), call);
}

TEST_F(HeldraOutflowWindows, CopiedAccidentAsksOnClose)
{
    accident("O3", "O-3");
    // Gives the source accident a method record with a recognisable KATM of 3, so the test can
    // tell that the inputs were copied too.
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND, KATM) values ('O3I', 'O3', 114, 3)"});
    QString copy;
    WhenMapWindow<TMultistrandPipeWnd>([&copy](TMultistrandPipeWnd& w) {
        // A copy of another accident is a new one: it may be saved and closing asks.
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Выход"));
        EXPECT_TRUE(w.SaveAct->isEnabled());
        EXPECT_EQ(w.Value(QStringLiteral("KATM")), 3);
        // The new ID is kept outside the handler, because the window is gone by the time the
        // database is checked.
        copy = w.AccidentId;
        // Arranged as the last step, for the question that comes up when the window closes after
        // this handler.
        AnswerNextBox(QMessageBox::No);
    });
    // No accident of its own is given, only the source as the last argument; that is what makes
    // the entry create a copy.
    Entry(QStringLiteral("ShowMultistrandPipeWindow"), 114, QString(), QStringLiteral("O3"));
    // Shows that the handler ran at all. With an empty ID the count of 0 below would prove
    // nothing.
    EXPECT_FALSE(copy.isEmpty());
    EXPECT_NE(copy, QStringLiteral("O3"));
    // "Нет" drops the copy; the source stays.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID=?"), {copy}), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='O3'")), QStringLiteral("1"));
}
