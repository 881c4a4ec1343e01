// The rupture windows offscreen: the pipeline window's isolines, compass, zoom, charts and prints, the
// vessel window's isolines over two calculations and its report picture, and the headless runs'
// entries. The picture of the pipeline window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraRuptureWindows.*'
#include "MapWindowFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/mapwindow/MapImage.h"
#include "modules/hazard/ui/register/ColourLabel.h"
#include "modules/hazard/ui/shockwave/RuptureWnd.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/chart/DBChart.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace heldra;

namespace {

void WhenWindow(std::function<void(TAnaliticMetWnd&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* wave = qobject_cast<TAnaliticMetWnd*>(window);
        ASSERT_NE(wave, nullptr) << window->metaObject()->className();
        wave->PixelsPerInch = 96;
        handle(*wave);
        wave->CloseAct->trigger();
    });
}

void SetInputs(TAnaliticMetWnd& w, std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [column, number] : values)
        w.SetValue(QLatin1String(column), number);
}

int IsolineCount(const TAnaliticMetWnd& w)
{
    return DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDITION where IDM=?"),
                           {w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()})
        .toInt();
}

}   // namespace

class HeldraRuptureWindows : public MapWindowFixture
{
};

TEST_F(HeldraRuptureWindows, PipelineIsolinesCompassZoomAndPrints)
{
    plan(QStringLiteral("G-1"), QSize(640, 500));
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, SIGNA, ZV_NAME) "
                   "values ('G1', '0000001', '50', 'G-1', 'МГ-1', 'Метан')"});
    QTemporaryDir folder;
    const QString scalePdf = folder.filePath(QStringLiteral("scale.pdf"));
    const QString factorsPdf = folder.filePath(QStringLiteral("factors.pdf"));
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    WhenWindow([&](TAnaliticMetWnd& w) {
        EXPECT_EQ(w.windowTitle(),
                  QStringLiteral("Аналитическая методика для расчета параметров воздушной ударной волны при разрыве газопроводов"));
        EXPECT_FALSE(w.InputPages->isTabVisible(w.InputPages->indexOf(w.SadovskyPage)));
        EXPECT_TRUE(w.InputPages->isTabVisible(w.InputPages->indexOf(w.DimensionlessPage)));
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 101.325);
        SetInputs(w, {{"P", 7.5}, {"D", 1.4}, {"G2_1", 1.31}, {"V", 0.65}, {"C0", 30}, {"T", 100}, {"WIND_DEGREE", 30},
                      {"LEFT_", 320}, {"TOP_", 250}});

        // The trestle clears the soil share.
        w.CheckBox1->click();
        EXPECT_EQ(w.Value(QStringLiteral("CL02")), 1);
        EXPECT_TRUE(w.HELDRA_INFO->FieldByName(QStringLiteral("C0"))->IsNull());
        w.CheckBox1->click();
        EXPECT_EQ(w.Value(QStringLiteral("CL02")), 0);

        // Without isolines of the user's, one per distance with the table's colours; a second
        // calculation replaces them.
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("QE2")), 10.848, 5e-4);
        ASSERT_EQ(w.HELDRA_ADDONS->RecordCount(), 3);
        w.CalcActExecute();
        ASSERT_EQ(IsolineCount(w), 3);
        const QString id = w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
        EXPECT_EQ(value(QStringLiteral("select COLOR from HELDRA_ADDITION where IDM=? and VAL01=60"), {id}), QStringLiteral("10008"));
        // At 0.1 km per cm a circle of 60 m has a radius of 23 pixels.
        const QColor map(235, 240, 225);
        const QColor ring = ColourOfLabel(10008);
        EXPECT_EQ(w.MapCanvas().pixelColor(320 + 23, 250),
                  QColor(map.red() & ring.red(), map.green() & ring.green(), map.blue() & ring.blue()));

        // The user's overpressure keeps its row and gets its radius; a tabulated one the row's distance.
        const double at60 = DM->GetRows(QStringLiteral("select VAR8 from HELDRA_ADDONS where IDM=? and VAR1=60"), {id}).front().value(0).toDouble();
        w.LocalAddActExecute();
        w.HELDRA_ADDITION->FieldByName(QStringLiteral("VAL03"))->SetAsFloat(at60);
        w.HELDRA_ADDITION->Post();
        w.CalcActExecute();
        ASSERT_EQ(IsolineCount(w), 1);
        EXPECT_EQ(w.HELDRA_ADDITION->FieldByName(QStringLiteral("VAL01"))->AsFloat(), 60);

        // A refused calculation keeps the table.
        w.SetValue(QStringLiteral("G2_1"), 1);
        QString text;
        WhenModal([&text](QWidget* box) {
            text = static_cast<QMessageBox*>(box)->text();
            box->close();
        });
        w.CalcActExecute();
        EXPECT_TRUE(text.contains(QStringLiteral("- постоянная адиабаты не может быть равна 1"))) << qPrintable(text);
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 3);
        w.SetValue(QStringLiteral("G2_1"), 1.31);

        // The compass: north straight up at 0, angles from clicks.
        ASSERT_TRUE(w.CompasPanel->isVisibleTo(&w));
        w.SetValue(QStringLiteral("ANGLE_DELTA"), 0);
        w.DrowCompas();
        const QImage compass = w.CompasImage->grab().toImage();
        EXPECT_EQ(compass.pixelColor(49, 6), QColor(Qt::blue));
        EXPECT_EQ(compass.pixelColor(49, 92), QColor(Qt::red));
        for (const auto& [x, y, angle] : {std::tuple{49, 10, 0.0}, {90, 49, 88.603}, {49, 90, 180.0}}) {
            w.CompasPanelMouseUp(QPoint(x, y));
            EXPECT_NEAR(w.Value(QStringLiteral("ANGLE_DELTA")), angle, 1e-3) << x << ' ' << y;
        }
        // Two enlargements and "Исходный" restore the size.
        const QSize own(w.PictureWidth, w.PictureHeight);
        w.MActExecute(w.ZoomInAct);
        w.MActExecute(w.ZoomInAct);
        EXPECT_NE(w.MapDisplaySize(), own);
        w.MActExecute(w.ZoomResetAct);
        EXPECT_EQ(w.MapDisplaySize(), own);

        w.ChangeChart(3);
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR4"));

        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.SetValue(QStringLiteral("ANGLE_DELTA"), 20);
            w.DrowCompas();
            w.HELDRA_ADDITION->Delete();
            SetInputs(w, {{"T", 250}, {"WIND_DEGREE", 50}});
            w.CalcActExecute();
            w.setWindowState(Qt::WindowNoState);
            w.resize(1380, 900);
            w.PageControl->setCurrentWidget(w.MapPage);
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            w.grab().save(pictures + QStringLiteral("/hazard-gas-pipeline-rupture-window.png"));
        }
        // The analytic templates take the accident and the row, not the method code.
        EXPECT_EQ(w.PrintVariables(QStringLiteral("BlastMapRM.jdbr")),
                  (QStringList{QStringLiteral("PID=G1"), QStringLiteral("PIDM=") + w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()}));
        PrintShownReportInto(scalePdf);
        w.PrintAct->trigger();
        ASSERT_EQ(w.PrintItems.size(), 1);
        PrintShownReportInto(factorsPdf);
        w.PrintItems[0]->trigger();
    });
    EXPECT_EQ(ShowGasPipelineRuptureWave(nullptr, 209, QStringLiteral("G1"), QString()), QStringLiteral("G1"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='G1'")), QStringLiteral("209"));
    EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='G1' and ID=2")), QStringLiteral("10,85"));
    const QString scale = PdfTextLines(scalePdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(scale.contains(QStringLiteral("разрыве газопровода"))) << qPrintable(scale);
    const QString factors = PdfTextLines(factorsPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(factors.contains(QStringLiteral("Величины поражающих факторов"))) << qPrintable(factors);
}

TEST_F(HeldraRuptureWindows, VesselKeepsOneIsolineSetAndCropsItsPicture)
{
    plan(QStringLiteral("V-1"), QSize(600, 480));
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS) values ('V1', '0000001', '50', 'V-1')"});
    WhenWindow([&](TAnaliticMetWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Аналитическая методика для расчета параметров воздушной ударной волны при "
                                                  "разрыве емкости под давлением"));
        EXPECT_EQ(w.CheckBox1, nullptr);
        EXPECT_FALSE(w.InputPages->isTabVisible(w.InputPages->indexOf(w.DimensionlessPage)));
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 0.101325);
        EXPECT_EQ(w.Value(QStringLiteral("X")), 500);
        EXPECT_EQ(w.Value(QStringLiteral("C0")), 330);
        SetInputs(w, {{"LEFT_", 300}, {"TOP_", 240}, {"MAP_STEP", 0.1}});
        // No isolines: the report picture covers 200 m, 76 pixels and 40 of margin each side.
        w.AddDescriptor();
        const auto stored = DM->GetRows(QStringLiteral("select IMG from HELDRA_DESCR where IDM='V1' and ID=1000"));
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(QImage::fromData(stored.front().value(0).toByteArray()).size(), QSize(232, 232));

        // "Доп. инф." offers the situation plan and its fill, which only asks.
        auto* info = w.findChild<QMenu*>(QStringLiteral("InfoMenu"));
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->actions().size(), 2);
        EXPECT_EQ(info->actions().at(0)->text(), QStringLiteral("Показать схему аварии"));
        TMessageBoxSeen asked;
        WhenMessageBox(asked);
        info->actions().at(1)->trigger();
        EXPECT_EQ(asked.Caption, QStringLiteral("Вопрос..."));
        EXPECT_EQ(asked.Text, QStringLiteral("Загрузить карту схему и количество выброшенного\r\n(разлитого) вещества из ситуационного плана?"));

        SetInputs(w, {{"P", 1.6}, {"D", 10}, {"G2_1", 1.4}, {"V", 0.65}, {"T", 30}, {"WIND_DEGREE", 10}});
        w.CalcActExecute();
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("QE2")), 11.6509, 5e-5);
        EXPECT_EQ(IsolineCount(w), 3);
        w.HELDRA_ADDONS->Last();
        EXPECT_NEAR(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR8"))->AsFloat(), 0.008191, 5e-7);
    });
    EXPECT_EQ(ShowPressureVesselRuptureWave(nullptr, 210, QStringLiteral("V1"), QString()), QStringLiteral("V1"));
}

TEST_F(HeldraRuptureWindows, EntriesTitlesAndHeadlessRuns)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('E1', '0000001', '50')"});
    // Another code keeps the plain caption; the launch table's names reach the windows.
    WhenWindow([](TAnaliticMetWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Основа"));
        // "Доп. инф." holds the plan and the fill from it; the fill only asks.
        QMenu* plan = nullptr;
        for (auto* button : w.findChildren<QToolButton*>())
            if (button->text() == QStringLiteral("Доп. инф."))
                plan = button->menu();
        ASSERT_NE(plan, nullptr);
        EXPECT_NE(w.findChild<QToolButton*>(QStringLiteral("SubstanceButton")), nullptr);
        EXPECT_EQ(plan->actions(), (QList<QAction*>{w.ShowSignAct, w.FillFromSPAct}));
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        w.FillFromSPAct->trigger();
        EXPECT_EQ(seen.Caption, QStringLiteral("Вопрос..."));
        EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Загрузить карту схему")));
    });
    RegisterShockWaveEntries();
    TWindowCall call;
    call.AccidentId = QStringLiteral("E1");
    call.MethodCode = 209;
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowPressureVesselRuptureWave"), call), QStringLiteral("E1"));
    // An empty accident opens nothing and runs nothing.
    EXPECT_EQ(ShowGasPipelineRuptureWave(nullptr, 209, QString(), QString()), QString());
    EXPECT_EQ(CalcGasPipelineRuptureWaveRiskField(nullptr, 209, QString(), QStringLiteral("O1"), 1), 0);
    // The headless run of the saved vessel calculation.
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND, P, D, G2_1, V, METEO_PPA, T, WIND_DEGREE) "
                   "values ('E1V', 'E1', 1210, 1.6, 10, 1.4, 0.65, 0.101325, 30, 10)"});
    Heldra.Risk.HideMessageBoxes = true;
    EXPECT_EQ(CalcPressureVesselRuptureWaveRiskField(nullptr, 1210, QStringLiteral("E1"), QStringLiteral("O1"), 1), 1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='E1' and OS_ID='O1'")), QStringLiteral("1001"));
    Heldra.Risk.HideMessageBoxes = false;
}
