// The shock-wave windows offscreen: the detonation window's calculation, zones, charts and prints,
// a copied accident, the map rules of the frame on the underground tank window, and the gas-cloud
// window's fuel pick. The picture of the detonation window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraShockWaveWindows.*'
#include "MapWindowFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/register/ColourLabel.h"
#include "modules/hazard/ui/shockwave/DetonationWnd.h"
#include "modules/hazard/ui/shockwave/ExplosionEstimateWnd.h"
#include "modules/hazard/ui/shockwave/GasCloudWnd.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"
#include "modules/hazard/ui/shockwave/UndergroundTankWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace heldra;

namespace {

template <class Window>
void WhenWindow(std::function<void(Window&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* wave = qobject_cast<Window*>(window);
        ASSERT_NE(wave, nullptr) << window->metaObject()->className();
        wave->PixelsPerInch = 96;
        handle(*wave);
        wave->CloseAct->trigger();
    });
}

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

// A PNG padded with trailing bytes to exactly Bytes.
QString MapFile(const QString& folder, const QString& name, qint64 bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    QImage image(QSize(400, 300), QImage::Format_RGB32);
    image.fill(QColor(200, 220, 255));
    image.save(path, "PNG");
    QFile file(path);
    file.open(QIODevice::Append);
    file.write(QByteArray(bytes - file.size(), '\0'));
    return path;
}

QColor Anded(QColor map, QColor zone)
{
    return QColor(map.red() & zone.red(), map.green() & zone.green(), map.blue() & zone.blue());
}

}   // namespace

class HeldraShockWaveWindows : public MapWindowFixture
{
};

TEST_F(HeldraShockWaveWindows, DetonationDrawsItsZonesChartsAndPrints)
{
    plan(QStringLiteral("S-1"), QSize(700, 500));
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, SIGNA) values ('S1', '0000001', '50', 'S-1', 'Д-1')"});
    QTemporaryDir folder;
    const QString scalePdf = folder.filePath(QStringLiteral("scale.pdf"));
    const QString factorsPdf = folder.filePath(QStringLiteral("factors.pdf"));
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    WhenWindow<TRGB05039Form02Wnd>([&](TRGB05039Form02Wnd& w) {
        EXPECT_FALSE(w.CompasPanel->isVisible());
        EXPECT_FALSE(w.CuttingAct->isVisible());
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 101.325);
        for (const auto& [column, number] : {std::pair{"K1", 0.0}, {"K2", 1.0}, {"K3", 1000.0}, {"TG", 0.0},
                                             {"WIND_TEMP", 100.0}, {"WIND_DEGREE", 10.0}, {"LEFT_", 350.0}, {"TOP_", 250.0}})
            w.SetValue(QLatin1String(column), number);

        // Without a scale the table is made but no zone is drawn.
        w.SetValue(QStringLiteral("MAP_STEP"), 0);
        w.CalcActExecute();
        ASSERT_EQ(w.HELDRA_ADDONS->RecordCount(), 10);
        // The map page's grid shows the same rows: the colour, R, ΔP, τ+ and I+.
        ASSERT_NE(w.MapGrid, nullptr);
        EXPECT_EQ(w.MapGrid->DataSource(), w.KVGrid->DataSource());
        EXPECT_EQ(w.MapGrid->Columns().Count(), 5);
        EXPECT_TRUE(w.MapGrid->isVisibleTo(w.MapPage));
        EXPECT_TRUE(w.PrintVariables(QStringLiteral("RGB05039_02.jdbr")).contains(QStringLiteral("TTYPE=%1").arg(w.MethodCode)));
        const QColor map(235, 240, 225);
        EXPECT_EQ(w.MapCanvas().pixelColor(350 + 20, 250), map);

        // At 0.1 km per cm the zone of 60 m has a radius of 23 pixels; its colour is ANDed onto the map.
        w.SetValue(QStringLiteral("MAP_STEP"), 0.1);
        w.ResetZones();
        const int colour = static_cast<int>(
            std::lround(DM->GetSqlValue(QStringLiteral("select VAR2 from HELDRA_ADDONS where IDM=? and VAR1=60"),
                                        {w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()})
                            .toDouble()));
        EXPECT_EQ(w.MapCanvas().pixelColor(350 + 23, 250), Anded(map, ColourOfLabel(colour)));
        // The near zone (10 m) has no colour: black.
        EXPECT_EQ(w.MapCanvas().pixelColor(350 + 1, 250), QColor(Qt::black));
        EXPECT_EQ(w.MapCanvas().pixelColor(5, 5), map);

        // The knockdown chart: its column, second title line and probit formulas.
        w.ChangeChart(6);
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR5"));
        EXPECT_EQ(w.Chart->Title.value(1), QStringLiteral("Расчет для человека массой 80 кг."));
        EXPECT_EQ(w.ProbitLabel1->text(), QStringLiteral("P_r3 \\ = \\ 5 \\ - \\ 5,74 ln(V_3 )"));

        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1280, 860);
            w.PageControl->setCurrentWidget(w.MapPage);
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            w.grab().save(pictures + QStringLiteral("/hazard-detonation-window.png"));
        }
        PrintShownReportInto(scalePdf);
        w.PrintAct->trigger();
        ASSERT_EQ(w.PrintItems.size(), 1);
        PrintShownReportInto(factorsPdf);
        w.PrintItems[0]->trigger();
        EXPECT_EQ(Heldra.ReportType, QStringLiteral("124"));
    });
    ShowDetonationShockWaveMap(nullptr, 124, QStringLiteral("S1"), QString());
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='S1'")), QStringLiteral("124"));
    // The wave at 50 m: ΔP 40.88 and i+ 700 in the scale report, the probabilities in the other.
    const QString scale = PdfTextLines(scalePdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(scale.contains(QStringLiteral("40,88"))) << qPrintable(scale);
    EXPECT_TRUE(scale.contains(QStringLiteral("700"))) << qPrintable(scale);
    const QString factors = PdfTextLines(factorsPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(factors.contains(QStringLiteral("Величины поражающих факторов"))) << qPrintable(factors);
}

TEST_F(HeldraShockWaveWindows, CopyKeepsTheInputsUnderItsMethodCode)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, PLACE, KIND) values ('C0', '0000001', '50', 'Склад ВВ', 124)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, K2, K3, METEO_PPA) values ('C0I', 'C0', 124, 1.3, 500, 100)"});
    QString copy;
    WhenWindow<TRGB05039Form02Wnd>([&](TRGB05039Form02Wnd& w) {
        copy = w.AccidentId;
        EXPECT_NE(copy, QStringLiteral("C0"));
        ASSERT_EQ(w.HELDRA_INFO->RecordCount(), 1);
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 500);
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 1.3);
        EXPECT_EQ(w.HELDRA_FAILURE->FieldByName(QStringLiteral("PLACE"))->AsString(), QStringLiteral("Склад ВВ"));
        AnswerNextBox(QMessageBox::Yes);
    });
    RegisterShockWaveEntries();
    TWindowCall call;
    call.MethodCode = 124;
    call.ExtraFilter = QStringLiteral("C0");
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowDetonationShockWaveMap"), call), copy);
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {copy}), QStringLiteral("124"));
    EXPECT_EQ(value(QStringLiteral("select PKIND from HELDRA_INFO where IDM=?"), {copy}), QStringLiteral("124"));
}

TEST_F(HeldraShockWaveWindows, UndergroundTankMapRulesAndItsTable)
{
    const QString exact = MapFile(maps.path(), QStringLiteral("exact.png"), 3000000);
    const QString over = MapFile(maps.path(), QStringLiteral("over.png"), 3000001);
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('U1', '0000001', '50')"});
    WhenWindow<TRGB05039Form05Wnd>([&](TRGB05039Form05Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("K4")), 3.46);
        EXPECT_EQ(w.MapGrid, nullptr);
        QString text;
        AnswerNextBox(QMessageBox::Ok, &text);
        w.SetPointActExecute();
        EXPECT_EQ(text, QStringLiteral("Для расположения точки аварии необходимо загрузить карту-схему"));
        AnswerNextBox(QMessageBox::Ok, &text);
        w.LoadImageFile(over);
        EXPECT_EQ(text, QStringLiteral("Размер загружаемого файла не может превышать 3 МБ"));
        EXPECT_FALSE(w.MapLoaded);
        // A file that cannot be copied is not chosen; a picture that cannot be read says why.
        AnswerNextBox(QMessageBox::Ok, &text);
        w.LoadImageFile(maps.filePath(QStringLiteral("missing.png")));
        EXPECT_EQ(text, QStringLiteral("Файл не выбран"));
        QFile broken(maps.filePath(QStringLiteral("broken.png")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        w.MapFileName = QStringLiteral("broken.png");
        AnswerNextBox(QMessageBox::Ok, &text);
        w.LoadImage();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Изображение не может быть отображено по причине\n\r"))) << text.toStdString();
        EXPECT_GT(text.size(), QStringLiteral("Изображение не может быть отображено по причине\n\r").size());
        EXPECT_FALSE(w.MapLoaded);
        w.LoadImageFile(exact);
        EXPECT_TRUE(w.MapLoaded);

        for (const auto& [column, number] : {std::pair{"V", 50.0}, {"H", 2.0}, {"K1", 0.01}, {"K2", 1800.0}, {"K3", 7800.0},
                                             {"K5", 1.3}, {"WIND_TEMP", 20.0}, {"WIND_DEGREE", 20.0}, {"MAP_STEP", 0.1}})
            w.SetValue(QLatin1String(column), number);
        AnswerNextBox(QMessageBox::Ok, &text);
        w.CalcActExecute();
        EXPECT_EQ(text, QStringLiteral("Расчет не выполнен т.к.:\r\n- граница расчета должна быть больше шага расчета"));
        w.SetValue(QStringLiteral("WIND_DEGREE"), 5);
        w.CalcActExecute();
        ASSERT_EQ(w.HELDRA_ADDONS->RecordCount(), 4);
        w.HELDRA_ADDONS->First();
        EXPECT_EQ(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR1"))->AsFloat(), 2);
        EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='U1' and ID=1")),
                  QStringLiteral("Максимальное избыточное давление:"));
        EXPECT_EQ(value(QStringLiteral("select COLOR from HELDRA_DESCR where IDM='U1' and ID=1")), QStringLiteral("-2147483643"));
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='U1' and ID=1000")), QStringLiteral("1"));
    });
    ShowUndergroundTankShockWave(nullptr, 129, QStringLiteral("U1"), QString());
}

TEST_F(HeldraShockWaveWindows, GasCloudFuelPickFillsFiveInputs)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('G1', '0000001', '50')"});
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so"))));
    const QString savedPath = ProgramPath;
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    WhenWindow<TRGB05039Form03Wnd>([&](TRGB05039Form03Wnd& w) {
        EXPECT_EQ(w.ZoneComboBox->currentIndex(), 1);
        // The third fuel of the reference: propane.
        WhenModal([](QWidget* dialog) {
            auto* grid = dialog->findChild<QTableView*>();
            ASSERT_NE(grid, nullptr);
            grid->selectRow(2);
            static_cast<QDialog*>(dialog)->accept();
        });
        w.findChild<QToolButton*>(QStringLiteral("Sel03Button"))->menu()->actions().value(0)->trigger();
        for (const auto& [column, expected] : {std::pair{"K4", 44.0}, {"K5", 4.03}, {"K6", 1.257}, {"K7", 2801.0}, {"K8", 3676.0}})
            EXPECT_DOUBLE_EQ(w.Value(QLatin1String(column)), expected) << column;
    });
    ShowGasCloudShockWaveMap(nullptr, 125, QStringLiteral("G1"), QString());
    FreeSiblingLibraries();
    ProgramPath = savedPath;
}

TEST_F(HeldraShockWaveWindows, EstimateSwitchesModesAndFindsTheDistance)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('E1', '0000001', '50')"});
    WhenWindow<TRGB05039Form01Wnd>([&](TRGB05039Form01Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
        EXPECT_FALSE(w.GivenInputs->isVisibleTo(&w));
        // The inputs are captioned by their formula labels.
        auto* pressure = w.findChild<QWidget*>(QStringLiteral("METEO_PPAEdit"));
        auto* caption = qobject_cast<TMathLabel*>(static_cast<QFormLayout*>(w.InputPanel->layout())->labelForField(pressure));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QStringLiteral("P _o , \\ кПа "));
        for (const auto& [column, number] : {std::pair{"Q0", 2763.0}, {"K3", 100.0}, {"WIND_TEMP", 35.0}, {"WIND_DEGREE", 10.0}})
            w.SetValue(QLatin1String(column), number);
        w.CalcActExecute();
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 3);

        // Mode 2 is kept at once; a pressure above the one at 1 m cannot be reached.
        w.ComboBoxChange(1);
        EXPECT_EQ(value(QStringLiteral("select CL01 from HELDRA_INFO where IDM='E1'")), QStringLiteral("2"));
        EXPECT_TRUE(w.GivenInputs->isVisibleTo(&w));
        w.SetValue(QStringLiteral("K1"), 1e8);
        w.CalcActExecute();
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 0);
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 0);
        EXPECT_EQ(w.NoteLabel->text(), QStringLiteral("Заданная величина избыточного давления не может быть получена при "
                                                      "взрыве такого количества вещества"));
        w.SetValue(QStringLiteral("K1"), 10);
        w.CalcActExecute();
        EXPECT_GT(w.Value(QStringLiteral("K2")), 1);
        EXPECT_TRUE(w.NoteLabel->text().isEmpty());
    });
    ShowExplosionHazardEstimate(nullptr, 122, QStringLiteral("E1"), QString());
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='E1'")), QStringLiteral("122"));
}
