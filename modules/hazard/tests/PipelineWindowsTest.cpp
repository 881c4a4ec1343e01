// The jet-flame and heat-flux windows offscreen: the first calculation and the chosen jet, the
// person's speed, the wind speed beside the table step, the flame's projection and the rings, the
// model change over a table, η, the prints of both windows and the entries. The picture of the
// heat-flux window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraPipelineWindows.*'
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/LocalCalc05Wnd.h"
#include "modules/hazard/ui/pipeline/AirWavePipeWnd.h"
#include "modules/hazard/ui/pipeline/DeltaPPipeWnd.h"
#include "modules/hazard/ui/pipeline/FlameZones.h"
#include "modules/hazard/ui/pipeline/HRPipeWnd.h"
#include "modules/hazard/ui/pipeline/PipelineWindowEntries.h"
#include "modules/hazard/ui/pipeline/TorchlightPipeC2Wnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

namespace {

const QColor Ground(200, 220, 255);

// Answers the next message box with the button and keeps its text.
void AnswerNextBox(QMessageBox::StandardButton answer, QString* text = nullptr)
{
    WhenModal([answer, text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr) << window->metaObject()->className();
        if (text)
            *text = box->text();
        box->button(answer)->click();
    });
}

void setValues(TMapCalcWnd& w, std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [column, number] : values)
        w.SetValue(QLatin1String(column), number);
}

int detailRows(const TMapCalcWnd& w)
{
    return DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"),
                           {w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()})
        .toInt();
}

}   // namespace

class HeldraPipelineWindows : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        Heldra.MapFolder = maps.path() + QLatin1Char('/');
        Heldra.PrintMode = false;
        savedPath = ProgramPath;
    }
    void TearDown() override
    {
        Heldra.MapFolder.clear();
        ProgramPath = savedPath;
    }
    // An accident with a plain map of 700 by 560 at 0.1 km per cm, its point in the middle.
    void open(TMapCalcWnd& w, const QString& accident, int code)
    {
        ExecAndCommit({QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values ('%1', '0000001', '50')")
                           .arg(accident)
                           .toUtf8()
                           .constData()});
        w.PixelsPerInch = 96;
        w.OpenAccident(code, accident, QString());
        QImage image(700, 560, QImage::Format_RGB32);
        image.fill(Ground);
        const QString path = maps.filePath(accident + QStringLiteral("-site.png"));
        image.save(path, "PNG");
        w.LoadImageFile(path);
        setValues(w, {{"MAP_STEP", 0.1}, {"LEFT_", 350}, {"TOP_", 280}, {"ANGLE_DELTA", 0}});
    }
    static void jetInputs(TMapCalcWnd& w)
    {
        setValues(w, {{"G1_1", 1000}, {"G1_2", 800}, {"G2_1", 50e6}, {"QE1", 0.68}, {"G2_2", 1.31}, {"G1", 518}, {"T", 288},
                      {"D", 1}, {"METEO_PPA", 101325}, {"HISP", 1.205}, {"V", 200}, {"K18", 5}, {"X", 100},
                      {"WIND_TEMP", 100}, {"C0", 400}, {"WIND_SPEED", 50}, {"WIND_DEGREE", 90}});
    }
    static void heatInputs(TMapCalcWnd& w)
    {
        setValues(w, {{"K1", 40}, {"G2", 10}, {"G1", 500000}, {"SF", 500}, {"K2", 0.2}, {"WIND_TEMP", 100}, {"T", 300},
                      {"WIND_DEGREE", 100}, {"CL01", 4}, {"CL03", 3}, {"K5", 10}, {"K6", 10}, {"K10", 1000},
                      {"WIND_SPEED", 90}});
    }

    QTemporaryDir maps;
    QString savedPath;
};

TEST_F(HeldraPipelineWindows, ZoneOfAnInclinedFlame)
{
    // Upright, the projection is a circle; short of the width, it is drawn twice the width long.
    const struct
    {
        int Across, Along;
        double Alpha;
        int A;
    } cases[] = {{20, 50, 90, 20}, {20, 50, 30, 50}, {20, 5, 89, 40}, {20, 20, 0, 20}};
    for (const auto& c : cases) {
        const TMapZone zone = InclinedFlameZone(c.Across, c.Along, c.Alpha, Qt::red, true);
        EXPECT_EQ(zone.B, c.Across);
        EXPECT_EQ(zone.A, c.A) << c.Alpha;
    }
}

TEST_F(HeldraPipelineWindows, JetFlamesCalculationTableAndProjection)
{
    TTorchlightPipeC2Wnd w;
    open(w, QStringLiteral("PJ1"), 102);
    // A new row has no jet chosen yet.
    EXPECT_EQ(w.Value(QStringLiteral("CL01")), 0);
    jetInputs(w);

    // The person's speed stops both the calculation and the angular-coefficient page.
    w.SetValue(QStringLiteral("K18"), 0);
    QString text;
    AnswerNextBox(QMessageBox::Ok, &text);
    w.CalcActExecute();
    EXPECT_TRUE(text.contains(QStringLiteral("- скорость движения человека не может быть равна 0"))) << qPrintable(text);
    AnswerNextBox(QMessageBox::Ok, &text);
    w.CalcFq();
    EXPECT_EQ(text, QStringLiteral("Скорость движения человека не может быть равна 0"));
    EXPECT_EQ(detailRows(w), 0);

    w.SetValue(QStringLiteral("K18"), 5);
    w.CalcActExecute();
    EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
    EXPECT_EQ(w.JetComboBox->currentIndex(), 0);
    EXPECT_NEAR(w.Value(QStringLiteral("ZI")), 62.7888767, 1e-6);
    EXPECT_NEAR(w.Value(QStringLiteral("K17")), 34.14962, 1e-4);
    EXPECT_EQ(detailRows(w), 7);
    // Without a volume there is no equipment probit.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=? and VAR13 is not null"),
                              {w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()}),
              QStringLiteral("0"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select VAL from HELDRA_DESCR where IDM='PJ1' and ID=2")), QStringLiteral("195,38"));

    // The wind speed has its own column: typing it leaves the table's step.
    auto* wind = w.findChild<TKVDBEdit*>(QStringLiteral("WIND_UEdit"));
    auto* step = w.findChild<TKVDBEdit*>(QStringLiteral("WIND_SPEEDEdit"));
    ASSERT_TRUE(wind && step);
    w.SetValue(QStringLiteral("WIND_U"), 3);
    EXPECT_EQ(wind->text(), QStringLiteral("3"));
    EXPECT_EQ(step->text(), QStringLiteral("50"));
    EXPECT_EQ(w.Value(QStringLiteral("WIND_SPEED")), 50);

    // The second jet binds the page's diameter and length.
    w.JetComboBox->setCurrentIndex(1);
    emit w.JetComboBox->activated(1);
    EXPECT_EQ(w.Value(QStringLiteral("CL01")), 2);
    EXPECT_EQ(w.DiameterEdit->DataField(), QStringLiteral("ZI1"));
    EXPECT_EQ(w.LengthEdit->DataField(), QStringLiteral("G"));

    // Upright (α 90), the projection is a circle of the large base's width W₂ = 55.2 m (21 px).
    w.ZoneComboBox->setCurrentIndex(0);
    w.DrowZones(true);
    const int radius = w.MetresToMapPixels(w.Value(QStringLiteral("GMIN")));
    EXPECT_EQ(radius, 21);
    for (const QPoint& offset : {QPoint(radius, 0), QPoint(-radius, 0), QPoint(0, radius), QPoint(0, -radius)}) {
        bool ring = false;
        for (int d = -1; d <= 1 && !ring; ++d) {
            const QPoint at = QPoint(350, 280) + offset + (offset.x() != 0 ? QPoint(d, 0) : QPoint(0, d));
            ring = w.MapCanvas().pixelColor(at) != Ground;
        }
        EXPECT_TRUE(ring) << offset.x() << "," << offset.y();
    }
    EXPECT_EQ(w.MapCanvas().pixelColor(350 + radius / 2, 280), Ground);

    // The print hands the template and the row to the Java bridge.
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("jets.pdf"));
    PrintShownReportInto(pdf);
    w.PrintAct->trigger();
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Струевые пламена"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("400"))) << qPrintable(printed);
}

TEST_F(HeldraPipelineWindows, HeatFluxRingsModelChangeEtaAndPrint)
{
    THRPipeWnd w;
    open(w, QStringLiteral("PH1"), 104);
    // The new row's range and no model page.
    EXPECT_EQ(w.Value(QStringLiteral("T")), 50);
    EXPECT_EQ(w.Value(QStringLiteral("WIND_DEGREE")), 0.5);
    EXPECT_EQ(w.PageControlQXY->currentIndex(), 0);
    // The model's menu items give η.
    w.EtaClick(1);
    EXPECT_EQ(w.Value(QStringLiteral("K2")), 0.25);
    w.EtaClick(2);
    EXPECT_EQ(w.Value(QStringLiteral("K2")), 0.2);

    // The vapour density's calculator keeps its temperature apart from the last distance T.
    QString temperature;
    WhenModal([&temperature](QWidget* shown) {
        auto* calc = qobject_cast<TLocalCalc05Wnd*>(shown);
        ASSERT_NE(calc, nullptr) << shown->metaObject()->className();
        temperature = calc->TemperatureColumn;
        calc->close();
    });
    w.findChild<QPushButton*>(QStringLiteral("Calc05Act"))->click();
    EXPECT_EQ(temperature, QStringLiteral("GAS_TEMP"));

    heatInputs(w);
    w.ShowMethod();
    EXPECT_EQ(w.PageControlQXY->currentIndex(), 4);
    w.CalcActExecute();
    EXPECT_EQ(detailRows(w), 3);
    EXPECT_EQ(w.Value(QStringLiteral("Q0")), 200);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select VAL from HELDRA_DESCR where IDM='PH1' and ID=1")), QStringLiteral("200,00"));

    // θ 90: circles of a third of the distance; the 300 m ring is 38 px from the point.
    const int b = w.MetresToMapPixels(100);
    EXPECT_EQ(b, 38);
    auto tinted = [&w](int dx, int dy) { return w.MapCanvas().pixelColor(350 + dx, 280 + dy) != Ground; };
    // A ring's line crosses the ray from the point at Distance pixels (give or take its width).
    auto ringAt = [&tinted](int distance, int dx, int dy) {
        for (int d = distance - 2; d <= distance + 2; ++d)
            if (tinted(d * dx, d * dy))
                return true;
        return false;
    };
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        EXPECT_TRUE(ringAt(b, dx, dy)) << dx << "," << dy;
    EXPECT_FALSE(tinted(b + 5, 0));
    // θ 89: ellipses twice as long as wide along the flame's axis, here the map's vertical, their
    // rear end a width behind the point.
    w.SetValue(QStringLiteral("WIND_SPEED"), 89);
    w.DrowZones(true);
    EXPECT_TRUE(ringAt(3 * b, 0, 1) || ringAt(3 * b, 0, -1));
    EXPECT_TRUE(ringAt(b, 0, 1) || ringAt(b, 0, -1));
    EXPECT_FALSE(tinted(b + 5, 0));
    // No map scale, no rings.
    w.SetValue(QStringLiteral("MAP_STEP"), 0);
    w.LoadImage();
    w.DrowZones(false);
    EXPECT_FALSE(ringAt(b, 1, 0));
    w.SetValue(QStringLiteral("MAP_STEP"), 0.1);
    w.SetValue(QStringLiteral("WIND_SPEED"), 90);
    w.DrowZones(true);

    // A model change over a table asks; No keeps both, Yes clears the table.
    QString question;
    AnswerNextBox(QMessageBox::No, &question);
    w.QComboBoxChange(0, 0);
    EXPECT_TRUE(question.startsWith(QStringLiteral("При изменении метода расчета q(x,y)"))) << qPrintable(question);
    EXPECT_EQ(w.Value(QStringLiteral("CL01")), 4);
    EXPECT_EQ(detailRows(w), 3);
    AnswerNextBox(QMessageBox::Yes);
    w.QComboBoxChange(0, 3);
    EXPECT_EQ(detailRows(w), 0);
    EXPECT_EQ(w.Value(QStringLiteral("CL01")), 4);
    w.CalcActExecute();

    if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
        w.resize(1300, 860);
        w.show();
        w.PageControl->setCurrentWidget(w.MapPage);
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        w.grab().save(pictures + QStringLiteral("/hazard-heat-flux.png"));
        w.hide();
    }

    // The print of the upright cylinder without wind.
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("heat.pdf"));
    PrintShownReportInto(pdf);
    w.PrintItemClick();
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("при отсутствии ветрового воздействия"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("300"))) << qPrintable(printed);
    // A variant without a template is told.
    w.SetValue(QStringLiteral("CL01"), 3);
    w.SetValue(QStringLiteral("CL02"), 0);
    QString missing;
    AnswerNextBox(QMessageBox::Ok, &missing);
    w.PrintItemClick();
    EXPECT_EQ(missing, QStringLiteral("Отсутствует шаблон ") + ProgramPath + TemplatesFolderName);
}

// The pipeline wave windows keep the overpressure in megapascals; their factors print says so.
TEST_F(HeldraPipelineWindows, WaveFactorsPrintTheOverpressureInMegapascals)
{
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    TDeltaPPipeWnd rupture;
    open(rupture, QStringLiteral("PD1"), 98);
    setValues(rupture, {{"P", 5000}, {"METEO_PPA", 101}, {"D", 1000}, {"X", 10}, {"G2_1", 1.31}, {"QE1", 50}, {"N", 0.65},
                        {"WIND_TEMP", 1}, {"T", 50}, {"WIND_DEGREE", 1}});
    TAirWavePipeWnd cloud;
    open(cloud, QStringLiteral("PA1"), 103);
    setValues(cloud, {{"K1", 0.07}, {"K2", 0.07}, {"Q0", 50}, {"METEO_PPA", 101}, {"M", 100}, {"WIND_SPEED", 330},
                      {"CL03", 3}, {"KATM", 2}, {"TR_TOP", 1}, {"CL02", 0}, {"WIND_TEMP", 1}, {"T", 50}, {"WIND_DEGREE", 1}});
    for (TShockWaveWnd* w : {static_cast<TShockWaveWnd*>(&rupture), static_cast<TShockWaveWnd*>(&cloud)}) {
        w->CalcActExecute();
        ASSERT_EQ(w->PrintItems.size(), 1);
        const QString pdf = folder.filePath(w->AccidentId + QStringLiteral(".pdf"));
        PrintShownReportInto(pdf);
        w->PrintItems[0]->trigger();
        const QStringList lines = PdfTextLines(pdf);
        EXPECT_TRUE(lines.filter(QStringLiteral("R, м dP, МПа")).size() == 1) << qPrintable(lines.join(QLatin1Char('\n')));
        // A row: the distance, then a fraction of a megapascal.
        EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral("^10 0,\\d+ "))).isEmpty()) << qPrintable(lines.join(QLatin1Char('\n')));
    }
}

TEST_F(HeldraPipelineWindows, WaveWindowsOpenTheirFormulasHelp)
{
    TDeltaPPipeWnd rupture;
    open(rupture, QStringLiteral("PD2"), 98);
    TAirWavePipeWnd cloud;
    open(cloud, QStringLiteral("PA2"), 103);
    const struct
    {
        TShockWaveWnd* Window;
        const char* Button;
        const char* Topic;
    } cases[] = {{&rupture, "Hlp01Button", "gp2233512009.htm#pr07"}, {&rupture, "Hlp02Button", "gp2233512009.htm#Prilj3"},
                 {&cloud, "Hlp01Button", "gp2233512009.htm#pr10"},   {&cloud, "Hlp02Button", "gp2233512009.htm#pr11"},
                 {&cloud, "Hlp03Button", "gp2233512009.htm#pr12"}};
    for (const auto& c : cases) {
        QStringList traced;
        SetTraceSink([&traced](const QString& line) { traced << line; });
        c.Window->findChild<QPushButton*>(QLatin1String(c.Button))->click();
        SetTraceSink({});
        const QStringList help = traced.filter(QStringLiteral("ShowHelp("));
        EXPECT_TRUE(help.size() == 1 && help.front().contains(QLatin1String(c.Topic))) << c.Button << " " << c.Topic;
    }
    // The air wave's manual page and its standard.
    QStringList traced;
    SetTraceSink([&traced](const QString& line) { traced << line; });
    cloud.HelpAct->trigger();
    cloud.NmdAct->trigger();
    SetTraceSink({});
    const QStringList help = traced.filter(QStringLiteral("ShowHelp("));
    ASSERT_EQ(help.size(), 2) << qPrintable(traced.join(QLatin1Char('\n')));
    EXPECT_TRUE(help[0].contains(QStringLiteral("vozd_volna_szatia.htm"))) << qPrintable(help[0]);
    EXPECT_TRUE(help[1].contains(QStringLiteral("gp2233512009.htm#Pr10"))) << qPrintable(help[1]);
}

TEST_F(HeldraPipelineWindows, EntriesOpenTheWindows)
{
    RegisterPipelineWindowEntries();
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('PE1', '0000001', '50')"});
    for (const auto& [entry, code] : {std::pair{"ShowTorchlightPipeC2Window", 1102}, {"ShowHRPipeWindow", 1104}}) {
        QString caption;
        WhenModal([&caption](QWidget* window) {
            caption = window->windowTitle();
            window->close();
        });
        TWindowCall call;
        call.MethodCode = code;
        call.AccidentId = QStringLiteral("PE1");
        EXPECT_EQ(OpenWindowEntry(QLatin1String(entry), call), QStringLiteral("PE1"));
        EXPECT_FALSE(caption.isEmpty()) << entry;
        EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_INFO where IDM='PE1' and PKIND=?"), {code}),
                  QStringLiteral("1"));
    }
    // The risk entries of an empty accident run nothing.
    EXPECT_EQ(CalcTorchlightPipeC2RiskField(nullptr, QString(), QStringLiteral("O"), 1), 0);
    EXPECT_EQ(CalcHRPipeRiskField(nullptr, QString(), QStringLiteral("O"), 1), 0);
}
