// The risk-field window's field picture and prints over a stored grid: the levels, the plot laid over
// the map inside the area, the pointer's value, the reports through the Java bridge. Its picture:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraRiskPlotWindow.*'
#include "MapWindowTesting.h"
#include "RiskFieldFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/riskfield/MultiRiskWnd.h"
#include "modules/hazard/ui/riskfield/RiskFieldPlot.h"
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/riskfield/RiskMapView.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/ColorPlot.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace heldra;

class HeldraRiskPlotWindow : public RiskFieldFixture
{
protected:
    void SetUp() override
    {
        clearSite();
        CurRegion = QStringLiteral("50");
        RegisterRiskFieldEntries();
        DM->ExecSql(QStringLiteral("delete from FAILURE_CLCPARAMS"));
        DM->ExecSql(QStringLiteral("update or insert into HELDRA_ADDONS (ID, IDM, VAR2, VAR3, VAR6, VAR8, VAR9, VAR10, VAR11) "
                                   "values ('700', 'A700', 2, 20, 4, 100, 80, 404, 308) matching (ID)"));
        // P(a) falls away from the tank at (220, 135) over a grid of 76 pixels.
        for (int x = 100; x <= 404; x += 76)
            for (int y = 80; y <= 308; y += 76) {
                const double distance = std::hypot(x - 220, y - 135);
                DM->ExecSql(QStringLiteral("insert into FAILURE_FIELDS (IDM, XM, YM, X, Y, PA) values ('700', 0, 0, ?, ?, ?)"),
                            {x, y, 1e-4 * std::max(0.0, 1 - distance / 250)});
            }
    }
};

TEST_F(HeldraRiskPlotWindow, StoredFieldIsLaidOverTheMapInsideTheArea)
{
    TRiskFieldsWnd w(ParseRiskObjectList(QStringLiteral("700")), 0, -1);
    w.UpdateData();
    // Opening a site with nodes and no levels makes them.
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_CLCPARAMS where IDM='700'")), 4);
    EXPECT_EQ(w.ViewComboBox->currentIndex(), 1);   // "Области"
    w.DrawStoredFields();
    ASSERT_TRUE(w.PlotPage->OverlayReady);
    const QImage& picture = w.Map->Picture();
    const QImage& drawn = w.Map->Drawn();
    // Outside the area the map is untouched; at the tank the top level's red is ANDed with the map.
    EXPECT_EQ(drawn.pixel(50, 380), picture.pixel(50, 380));
    const QColor ground = picture.pixelColor(240, 150);
    EXPECT_EQ(drawn.pixelColor(240, 150), QColor(ground.red() & 255, 0, 0));
    // The lowest level is white and leaves the map as it is.
    EXPECT_EQ(drawn.pixel(402, 306), picture.pixel(402, 306));

    // The pointer over the plot tells the place in metres and the value there.
    w.PageControl->setCurrentWidget(w.PlotPage);
    w.show();
    QTest::mouseMove(w.PlotPage->PColor, QPoint(120, 55));
    EXPECT_TRUE(w.PlotPage->LegendLabel->text().startsWith(QStringLiteral("X (м): 44.731;  Y (м): 22.366;  P(a): 0.0000"))) <<
        w.PlotPage->LegendLabel->text().toStdString();

    // Rebuilding the levels stores the overlay with the site's map row.
    w.PlotPage->RecountLinesAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select RX1 || ',' || RY1 || ',' || RX2 || ',' || RY2 from OBJSTR where ID='700'")),
              QStringLiteral("100,80,404,308"));
    EXPECT_EQ(number(QStringLiteral("select octet_length(ISOLINES) from OBJSTR where ID='700'")) > 0, true);

    // Another kind of view is stored and drawn over the map at once.
    w.ViewComboBox->setCurrentIndex(3);
    w.PlotPage->ComboBoxIsolinesChange(3);
    EXPECT_EQ(number(QStringLiteral("select VAR2 from HELDRA_ADDONS where ID='700'")), 4);
    EXPECT_EQ(w.PlotPage->PColor->TypeImage, dtInterpContour);
    w.PageControl->setCurrentIndex(0);
    TakePicture(w, QStringLiteral("hazard-risk-isolines.png"));
}

TEST_F(HeldraRiskPlotWindow, PrintsReachTheBridgeWithTheirLines)
{
    const QString savedPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    TRiskFieldsWnd w(ParseRiskObjectList(QStringLiteral("700")), 0, -1);
    w.UpdateData();

    const QString fields = folder.filePath(QStringLiteral("fields.pdf"));
    PrintShownReportInto(fields);
    Heldra.ReportParentObject.clear();
    Heldra.ReportType = QStringLiteral("5");
    w.CheckBox1->setChecked(true);
    w.PrintItemClick(0);
    EXPECT_EQ(Heldra.ReportParentObject, QStringLiteral("700"));
    EXPECT_EQ(Heldra.ReportType, QStringLiteral("1"));
    w.CheckBox1->setChecked(false);
    const QStringList fieldLines = PdfTextLines(fields);
    EXPECT_TRUE(fieldLines.contains(QStringLiteral("Величина потенциального риска в узлах расчетной сетки")));
    EXPECT_TRUE(fieldLines.contains(QStringLiteral("Объект: 700"))) << fieldLines.join('\n').toStdString();

    const QString legend = folder.filePath(QStringLiteral("legend.pdf"));
    PrintShownReportInto(legend);
    w.PrintItemClick(1);
    EXPECT_TRUE(PdfTextLines(legend).contains(QStringLiteral("Легенда")));

    // "Контроль" without errors says so; with them it prints the protocol.
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w.ControlActExecute();
    EXPECT_EQ(seen.Text, QStringLiteral("Ошибок не обнаружено, либо расчет не выполнялся"));
    w.AppendError(QStringLiteral("- не задан шаг расчета"), QStringLiteral("0"), QStringLiteral("0"));
    const QString check = folder.filePath(QStringLiteral("check.pdf"));
    PrintShownReportInto(check);
    w.ControlActExecute();
    const QStringList checkLines = PdfTextLines(check);
    EXPECT_TRUE(checkLines.join(QLatin1Char(' ')).contains(QStringLiteral("- не задан шаг расчета"))) << checkLines.join('\n').toStdString();
    ProgramPath = savedPath;
}

TEST_F(HeldraRiskPlotWindow, PipelineSectionsGetTheirProfileBandsAndLegend)
{
    ExecAndCommit({
        "insert into B3009 (ID, FDIRECT) values ('955', 'Отвод')",
        "insert into B3009_AV (ID, VER) values ('955', 0.001)",
        "insert into OBJSTR (ID, ID1, TYP, MAPTYPE, NX, NY, KX, KY, MX) values (965, 955, 0, 1, 100, 200, 500, 200, 400000)",
        "insert into OBJSTR (ID, ID1, TYP, NAME, NUM) values (966, 965, 10, 'Дом', '1')",
        "insert into OBJKOOR (ID, NUM, X, Y) values (966, 0, 300, 150)",
        "insert into LARNDAT (ID, KODP, SHIFRA, SHIFRS) values ('DQ', '0000001', 'Т2', '2')",
        "insert into HELDRA_FAILURE (ID, KODP, KIND) values ('CQ', '0000001', 10)",
        "insert into HELDRA_INFO (ID, IDM, PKIND, K3, V, S2) values ('IQ', 'CQ', 10, 10000, 350, 60)",
        "insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('SQ', 'DQ', 'CQ', 955)",
    });
    DM->ExecSql(QStringLiteral("update OBJSTR set MAP=? where ID=965"), {RiskSitePicture()});
    EXPECT_EQ(ShowMultiRisk(nullptr, 4, QStringLiteral("955"), QString()), 0);
    // 50 m from the axis lies inside the fireball: certain for the scenario.
    EXPECT_EQ(number(QStringLiteral("select QDJ from FAILURE_PROBABILITY where IDM='966' and IDSC='SQ'")), 1);
    EXPECT_GT(number(QStringLiteral("select count(*) from FAILURE_FIELDS where IDM='955' and ID_LD='DQ'")), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_FIELDS where IDM='955' and X>=9000")), 0);
    EXPECT_GT(number(QStringLiteral("select count(*) from FAILURE_CLCPARAMS where IDM='965'")), 0);
    EXPECT_GT(number(QStringLiteral("select octet_length(ISOLINES) from OBJSTR where ID=965")), 0);
    EXPECT_TRUE(Heldra.Risk.RiskCalcStopped);   // the finished run closes through "Выход"
    Heldra.Risk.RiskCalcStopped = false;
}
