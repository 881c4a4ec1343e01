// The fuel-air cloud explosion window and the gas-pipeline wave windows offscreen: their tables,
// zones, degrees of destruction, pickers, checks, entries and prints. The picture of the compression
// wave window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraCloudWaveWindows.*'
#include "MapWindowFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV3Wnd.h"
#include "modules/hazard/ui/pipeline/AirWavePipeWnd.h"
#include "modules/hazard/ui/pipeline/CloudWaveEntries.h"
#include "modules/hazard/ui/pipeline/DeltaPPipeWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace heldra;

namespace {

// Only queues the handler, so it must be called before the code that opens the window. The handler
// runs while that opening call is still waiting, and values it leaves in the caller's variables
// can be read once the call returns.
template <class Window>
void WhenWindow(std::function<void(Window&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* shown = qobject_cast<Window*>(window);
        ASSERT_NE(shown, nullptr) << window->metaObject()->className();
        // The pixel positions checked below depend on the resolution. Fixing it at 96 keeps them
        // the same on every screen.
        shown->PixelsPerInch = 96;
        handle(*shown);
        // Closing through the window's own action ends the modal call, so the test goes on after
        // the line that opened the window.
        shown->CloseAct->trigger();
    });
}

// Reads the stored table row rather than the open dataset, so it proves that the calculation
// reached the database. A missing row gives -1, but a null value reads as 0. The distance is
// matched by equality, which suits steps such as 0.5 that binary numbers hold exactly. The column
// name is put into the text because a placeholder can stand only for a value.
double Detail(const QString& infoId, const char* column, double distance)
{
    const auto rows = DM->GetRows(QStringLiteral("select %1 from HELDRA_ADDONS where IDM=? and VAR1=?").arg(QLatin1String(column)),
                                  {infoId, distance});
    return rows.empty() ? -1 : rows.front().value(0).toDouble();
}

// A phrase searched for in the result must lie on one line of the PDF, since the lines are joined
// by line breaks.
QString PdfOf(const QString& pdf)
{
    return PdfTextLines(pdf).join(QLatin1Char('\n'));
}

}   // namespace

// Points the global ProgramPath at the build's bin folder for the length of one test and gives
// each test its own temporary folder for printed PDFs.
class HeldraCloudWaveWindows : public MapWindowFixture
{
protected:
    void SetUp() override
    {
        MapWindowFixture::SetUp();
        savedPath = ProgramPath;
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    }
    void TearDown() override
    {
        // ProgramPath is shared by the whole test process, so it goes back before the base fixture
        // is torn down.
        ProgramPath = savedPath;
        MapWindowFixture::TearDown();
    }
    // The id of the calculation row, which keys HELDRA_ADDONS. HELDRA_DESCR is keyed by the
    // accident's id instead, so the two must not be swapped in queries.
    static QString infoId(TMapCalcWnd& w) { return w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(); }

    QString savedPath;
    QTemporaryDir folder;
};

TEST_F(HeldraCloudWaveWindows, PipelineWaveTablesZonesAndPrints)
{
    plan(QStringLiteral("P-1"), QSize(700, 500));
    // ADD_ID ties the accident to the pipeline object PP1. Its pressure is text with a decimal
    // comma: '5,0' MPa must arrive in the window as 5.0 * 1000 = 5000 kPa.
    ExecAndCommit({"insert into B3009 (ID, FDIAMETER, GL_FOPRESSURE) values ('PP1', '1000', '5,0')",
                   "insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, ADD_ID) values ('P1', '0000001', '50', 'P-1', 'PP1')"});
    const QString calcPdf = folder.filePath(QStringLiteral("calc.pdf"));
    const QString factorsPdf = folder.filePath(QStringLiteral("factors.pdf"));
    // The body runs inside OpenWindowEntry further down. It captures by reference, which holds
    // because the paths live until the end of the test.
    WhenWindow<TDeltaPPipeWnd>([&](TDeltaPPipeWnd& w) {
        // No additional information of the pipeline.
        for (QToolButton* button : w.findChildren<QToolButton*>())
            EXPECT_FALSE(button->text() == QStringLiteral("Доп. инф.") && button->isVisibleTo(&w));
        // The pipeline object's diameter and pressure (MPa in the register, kPa here) and the defaults.
        EXPECT_EQ(w.Value(QStringLiteral("D")), 1000);
        EXPECT_EQ(w.Value(QStringLiteral("P")), 5000);
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 101);
        EXPECT_EQ(w.Value(QStringLiteral("T")), 50);
        EXPECT_EQ(w.Value(QStringLiteral("WIND_DEGREE")), 0.5);

        // k 1 and no step: nothing is computed and every missing item is listed.
        w.SetValue(QStringLiteral("G2_1"), 1);
        w.SetValue(QStringLiteral("WIND_DEGREE"), 0);
        TMessageBoxSeen seen;
        // The refusal opens a modal box inside CalcActExecute, so its handler has to be in place
        // first.
        WhenMessageBox(seen);
        w.CalcActExecute();
        EXPECT_EQ(seen.Text, QStringLiteral("Расчет не выполнен т.к.:\r\n- показатель адиабаты не может принимать такого значения\r\n- шаг "
                                            "расчета"));
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 0);

        // LEFT_ and TOP_ put the accident at (350, 250), the middle of the 700 by 500 plan; the
        // pixel checks below count from there.
        for (const auto& [column, number] : {std::pair{"G2_1", 1.31}, {"WIND_DEGREE", 0.5}, {"X", 10.0}, {"QE1", 50.0}, {"N", 0.65},
                                             {"LEFT_", 350.0}, {"TOP_", 250.0}})
            w.SetValue(QLatin1String(column), number);
        // Replaces the 0.65 entered above with 0.8. The figures checked after the calculation
        // belong to the choice made by the second click, not to 0.8.
        w.EtaClick(1);
        EXPECT_EQ(w.Value(QStringLiteral("N")), 0.8);
        w.EtaClick(0);
        w.CalcActExecute();
        // The range of 50 m by 0.5 m gives 50 / 0.5 = 100 rows, the first at 0.5 m and the last at
        // 50 m.
        ASSERT_EQ(w.HELDRA_ADDONS->RecordCount(), 100);
        EXPECT_NEAR(w.Value(QStringLiteral("K3")), 36.15, 0.005);
        EXPECT_NEAR(Detail(infoId(w), "VAR4", 10), 0.08260, 5e-6);
        // Colours keep red in the lowest byte: 255 is pure red at the nearest row and 65280 = 255
        // * 256 is pure green at the farthest.
        EXPECT_EQ(Detail(infoId(w), "VAR2", 0.5), 255);
        EXPECT_EQ(Detail(infoId(w), "VAR2", 50), 65280);
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='P1' and ID between 1 and 3")), QStringLiteral("3"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='P1' and ID=1000")), QStringLiteral("1"));

        // The rings run from red at the point to green at 50 m: 19 pixels at 0.1 km per cm.
        const QColor map(235, 240, 225);
        // 50 m at 100 m per cm is 0.5 cm, or 0.5 / 2.54 * 96 = 18.9 pixels. The point 10 pixels
        // out (about 26 m) is therefore painted, while the one 40 pixels out (about 106 m) must
        // still show the bare map.
        EXPECT_NE(w.MapCanvas().pixelColor(350 + 10, 250), map);
        EXPECT_EQ(w.MapCanvas().pixelColor(350 + 40, 250), map);
        w.ChangeChart(1);
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR3"));

        // Runs only when the variable names a folder. It changes the map scale, so it has to stay
        // after the pixel checks above.
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            // A maximized window would not keep the size set next.
            w.setWindowState(Qt::WindowNoState);
            w.resize(1280, 860);
            w.PageControl->setCurrentWidget(w.MapPage);
            // At 0.02 km per cm the rings of 50 m fill the middle of the map.
            w.SetValue(QStringLiteral("MAP_STEP"), 0.02);
            // At 20 m per cm the 50 m ring has a radius of 2.5 cm, about 94 pixels.
            w.ResetZones();
            // Resizing and switching the page work through posted events, and handling those can
            // post more, so one turn may not settle the layout before the picture is taken.
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            w.grab().save(pictures + QStringLiteral("/hazard-pipeline-wave.png"));
        }
        // Has to come before the print action, which shows the report at once. Each print gets its
        // own call and its own file.
        PrintShownReportInto(calcPdf);
        w.PrintAct->trigger();
        ASSERT_EQ(w.PrintItems.size(), 1);
        PrintShownReportInto(factorsPdf);
        w.PrintItems[0]->trigger();
    });
    // OpenWindowEntry finds the window by name, so the entries must be registered first.
    RegisterCloudWaveEntries();
    TWindowCall call;
    call.MethodCode = 98;
    call.AccidentId = QStringLiteral("P1");
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowDeltaPPipeWindow"), call), QStringLiteral("P1"));
    // The accident was inserted without a KIND; the 98 comes from the call's method code.
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='P1'")), QStringLiteral("98"));
    const QString calc = PdfOf(calcPdf);
    EXPECT_TRUE(calc.contains(QStringLiteral("воздушной волны сжатия при разрыве"))) << qPrintable(calc);
    // K3 as printed, with two decimals and a decimal comma.
    EXPECT_TRUE(calc.contains(QStringLiteral("36,15"))) << qPrintable(calc);
    EXPECT_TRUE(PdfOf(factorsPdf).contains(QStringLiteral("Величины поражающих факторов")));
}

TEST_F(HeldraCloudWaveWindows, AirWaveRegimeArchiveMassAndPrint)
{
    // KOD together with ZV_SIGN leads from accident A1 to its substance. A9 serves only as the
    // archived calculation whose mass is taken over.
    ExecAndCommit({"insert into HELDRA_COMBMAT (KOD, ZV_SIGN, NAME, CLASS) values ('0777', ' ', 'Пропан', 3)",
                   "insert into HELDRA_FAILURE (ID, KODP, REG, KOD, ZV_SIGN) values ('A1', '0000001', '50', '0777', ' ')",
                   "insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('A9', '0000001', '50', 1110)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, M) values ('A9I', 'A9', 1110, 2.5)"});
    // Stands in for the accident register: it returns A9 at once, so no second window opens while
    // MassClick runs.
    RegisterWindowEntry(AccidentRegisterPickerEntry, [](TWindowCall&) { return QStringLiteral("A9"); });
    const QString pdf = folder.filePath(QStringLiteral("air.pdf"));
    WhenWindow<TAirWavePipeWnd>([&](TAirWavePipeWnd& w) {
        // The accident's substance is of class 3 in the reference of combustible substances.
        EXPECT_EQ(w.Value(QStringLiteral("KATM")), 3);
        EXPECT_EQ(w.Value(QStringLiteral("WIND_SPEED")), 330);
        // A natural gas calculation of 2.5 t from the archive.
        w.MassClick(-1);
        // The archive holds tonnes and this window kilograms: 2.5 * 1000 = 2500.
        EXPECT_EQ(w.Value(QStringLiteral("M")), 2500);

        for (const auto& [column, number] : {std::pair{"K1", 0.07}, {"K2", 0.07}, {"Q0", 46.0}, {"CL03", 3.0}})
            w.SetValue(QLatin1String(column), number);
        w.ComboBoxChange(2, 1);
        w.CalcActExecute();
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 3);
        EXPECT_EQ(w.Value(QStringLiteral("K4")), 300);
        // 2500 kg * 46 MJ/kg = 115000, the same number the description row below holds as text.
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 2500 * 46);
        EXPECT_EQ(w.ExplosiveTypeLabel->text(), QStringLiteral("Дефлаграция"));
        EXPECT_EQ(w.FormulaPages->currentIndex(), 1);
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 100);
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='A1' and ID=1")), QStringLiteral("115000,00"));

        // The table stands under the map, and under the chart on the chart page.
        EXPECT_EQ(w.KVGrid->parentWidget(), w.LegendPanel);
        w.PageControl->setCurrentWidget(w.ChartsPage);
        // One grid widget serves both pages and is moved to a new parent on each switch, so the
        // way back is checked as well.
        EXPECT_EQ(w.KVGrid->parentWidget(), w.ChartsPage);
        w.PageControl->setCurrentWidget(w.MapPage);
        EXPECT_EQ(w.KVGrid->parentWidget(), w.LegendPanel);
        // The probability chart and back to the pressure.
        w.ChangeChart(4);
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR13"));
        w.ChangeChart(0);
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR4"));
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    ShowAirWavePipeWindow(nullptr, 103, QStringLiteral("A1"), QString());
    UnregisterWindowEntry(AccidentRegisterPickerEntry);
    EXPECT_TRUE(PdfOf(pdf).contains(QStringLiteral("Дефлаграция"))) << qPrintable(PdfOf(pdf));
}

TEST_F(HeldraCloudWaveWindows, CloudExplosionZonesDegreesAndPrint)
{
    plan(QStringLiteral("C-1"), QSize(700, 500));
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS) values ('V1', '0000001', '50', 'C-1')"});
    const QString pdf = folder.filePath(QStringLiteral("cloud.pdf"));
    const QString factors = folder.filePath(QStringLiteral("cloud-factors.pdf"));
    WhenWindow<TMassAndRadiusCalcV3Wnd>([&](TMassAndRadiusCalcV3Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 0.101);
        EXPECT_EQ(w.ComboBox4->currentIndex(), 0);
        for (const auto& [column, number] : {std::pair{"M", 1000.0}, {"Q0", 46.0}, {"K1", 0.07}, {"K2", 0.07}, {"WIND_TEMP", 0.0},
                                             {"T", 100.0}, {"WIND_DEGREE", 10.0}, {"KATM", 2.0}, {"LEFT_", 350.0}, {"TOP_", 250.0}})
            w.SetValue(QLatin1String(column), number);
        // Doubles the energy: 1000 * 46 * 0.08 / 0.07 is not the case here, since both
        // concentrations are 0.07; 46000 becomes the 92000 expected below.
        w.CheckBox1Click(true);
        w.CalcActExecute();
        // 100 m by 10 m gives 10 rows.
        ASSERT_EQ(w.HELDRA_ADDONS->RecordCount(), 10);
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 92000);
        // The inputs and the user's class stay; the radii of zones 1 and 2 have their own columns.
        EXPECT_EQ(w.Value(QStringLiteral("K1")), 0.07);
        EXPECT_EQ(w.Value(QStringLiteral("KATM")), 2);
        EXPECT_GT(w.Value(QStringLiteral("G1")), 0);
        EXPECT_EQ(w.ZoneTexts[0]->text().isEmpty(), false);
        EXPECT_NE(w.ZoneTexts[0]->text(), QStringLiteral("-"));

        // The degrees of the type shown; another type recomputes them from the same table.
        w.BottomPageControl->setCurrentIndex(1);
        // Kept before the type changes, because the new radius overwrites G2_2. It must be above 0
        // for the later comparison to mean anything.
        const double complete = w.Value(QStringLiteral("G2_2"));
        EXPECT_GT(complete, 0);
        w.ComboBox4->setCurrentIndex(7);
        // Setting the index from code does not emit Qt's activated signal, so the handler is
        // called directly. CL04 counts from one: index 7 is stored as 8.
        w.ComboBox4Change(7);
        EXPECT_EQ(w.Value(QStringLiteral("CL04")), 8);
        EXPECT_LT(w.Value(QStringLiteral("G2_2")), complete);
        EXPECT_EQ(w.ZoneComboBox->currentIndex(), int(TCloudDrawing::Destruction));

        w.ChangeChart(8);
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR11"));
        EXPECT_EQ(w.ProbitLabel2->text(), QStringLiteral("V _5 \\ = \\ 7,38*10 ^3 / \\Delta P \\ + \\ 1,3*10^9 / \\Delta P * I"));
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
        ASSERT_EQ(w.PrintItems.size(), 1);
        PrintShownReportInto(factors);
        w.PrintItems[0]->trigger();
    });
    RegisterCloudWaveEntries();
    TWindowCall call;
    call.MethodCode = 152;
    call.AccidentId = QStringLiteral("V1");
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowMassAndRadiusCalcV3Window"), call), QStringLiteral("V1"));
    const QString text = PdfOf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("детонация облака газовой ТВС"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Подземные сети, трубопроводы"))) << qPrintable(text);
    // The factors print the table in the megapascals the window keeps.
    const QStringList table = PdfTextLines(factors);
    EXPECT_TRUE(table.join(QLatin1Char('\n')).contains(QStringLiteral("R, м ΔP, МПа I, МПа*с Qd1, % Qd2, %"))) << qPrintable(table.join(QLatin1Char('\n')));
    // The row at 100 m for E = 92000 and P0 = 0.101: Rx = 100 / (92000 / 0.101)^(1/3) = 1.0316,
    // and the gas detonation law gives 0.101 * 0.3087 = 0.031178 MPa. The anchor and the spaces
    // make the pattern match whole cells from the start of the line.
    EXPECT_EQ(table.filter(QRegularExpression(QStringLiteral("^100 0,031178 0,00094218 "))).size(), 1) << qPrintable(table.join(QLatin1Char('\n')));
    // The animation rows belong to the calculation row, so the subquery goes from the accident to
    // its id and needs V1 to have just one such row.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_ANIMATION where IDM=(select ID from HELDRA_INFO where IDM='V1')")),
              QStringLiteral("5"));
}
