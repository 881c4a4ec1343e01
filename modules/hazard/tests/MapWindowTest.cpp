// The crater fire window on the map calculation frame, offscreen: a new accident and the close
// question, loading and zooming the map, the compass, the calculation with its zones, description
// lines and picture, and printing through the Java bridge. The picture of the window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraMapWindow.*'
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/mapwindow/MapImage.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/mapwindow/TorchlightPipeWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/chart/ChartSeries.h"
#include "platform/chart/DBChart.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtEndian>

using namespace heldra;

namespace {

void WhenWindow(std::function<void(TTorchlightPipeWnd&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* map = qobject_cast<TTorchlightPipeWnd*>(window);
        ASSERT_NE(map, nullptr) << window->metaObject()->className();
        map->PixelsPerInch = 96;
        handle(*map);
        map->CloseAct->trigger();
    });
}

// Answers the next message box with the button.
void AnswerNextBox(QMessageBox::StandardButton answer, QString* text = nullptr)
{
    WhenModal([answer, text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        box->button(answer)->click();
    });
}

// A PNG of the size padded with trailing bytes to exactly Bytes.
QString MapFile(const QString& folder, const QString& name, qint64 bytes, QSize size = QSize(600, 500))
{
    const QString path = folder + QLatin1Char('/') + name;
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 220, 255));
    image.save(path, "PNG");
    QFile file(path);
    file.open(QIODevice::Append);
    if (bytes > file.size())
        file.write(QByteArray(bytes - file.size(), '\0'));
    return path;
}

}   // namespace

class HeldraMapWindow : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        Heldra.MapFolder = maps.path() + QLatin1Char('/');
    }
    void TearDown() override { Heldra.MapFolder.clear(); }
    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }

    QTemporaryDir maps;
};

TEST_F(HeldraMapWindow, NewAccidentGetsItsHeaderAndPointAndNoOnClosingDeletesThem)
{
    QString id;
    int top = 0;
    WhenWindow([&](TTorchlightPipeWnd& w) {
        id = w.AccidentId;
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID=?"), {id}), QStringLiteral("1"));
        top = static_cast<int>(w.Value(QStringLiteral("TOP_")));
        EXPECT_GT(top, 0);
        EXPECT_GT(w.Value(QStringLiteral("LEFT_")), 0);
        // A second method row of the accident is not made.
        w.HELDRA_INFO->Insert();
        EXPECT_EQ(w.HELDRA_INFO->State(), dsBrowse);
        AnswerNextBox(QMessageBox::No);
    });
    // The register opens the window by its entry's name.
    RegisterMapWindowEntries();
    TWindowCall call;
    call.MethodCode = 100;
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowTorchlightPipeWindow"), call), id);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID=?"), {id}), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM=?"), {id}), QStringLiteral("0"));
}

TEST_F(HeldraMapWindow, MapLoadsUpToThreeMegabytesZoomsBackAndTakesThePoint)
{
    const QString exact = MapFile(maps.path(), QStringLiteral("exact.png"), 3000000);
    const QString over = MapFile(maps.path(), QStringLiteral("over.png"), 3000001);
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('M1', '0000001', '50')"});
    WhenWindow([&](TTorchlightPipeWnd& w) {
        QString refused;
        AnswerNextBox(QMessageBox::Ok, &refused);
        w.LoadImageFile(over);
        EXPECT_EQ(refused, QStringLiteral("Размер загружаемого файла не может превышать 3 МБ"));
        EXPECT_FALSE(w.MapLoaded);
        w.LoadImageFile(exact);
        ASSERT_TRUE(w.MapLoaded);
        EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("FILENAME"))->AsString(),
                  w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString() + QStringLiteral(".png"));
        const QSize own(w.PictureWidth, w.PictureHeight);
        for (QAction* zoom : {w.ZoomOutAct, w.ZoomOutAct})
            zoom->trigger();
        EXPECT_EQ(w.MapDisplaySize(), QSize(480, 400));
        for (QAction* zoom : {w.ZoomInAct, w.ZoomInAct})
            zoom->trigger();
        EXPECT_EQ(w.MapDisplaySize(), own);

        // Outside placing mode a click does nothing; placed, the point is kept in picture pixels.
        w.ImageMapMouseUp(QPoint(10, 10));
        EXPECT_NE(w.Value(QStringLiteral("LEFT_")), 10);
        AnswerNextBox(QMessageBox::Ok);
        w.SetPointActExecute();
        ASSERT_TRUE(w.Placing());
        w.ImageMapMouseUp(QPoint(120, 340));
        EXPECT_EQ(w.Value(QStringLiteral("LEFT_")), 120);
        EXPECT_EQ(w.Value(QStringLiteral("TOP_")), 340);
        EXPECT_EQ(w.MapCanvas().pixelColor(120, 340), QColor(Qt::red));
    });
    ShowTorchlightPipeWindow(nullptr, 100, QStringLiteral("M1"), QString());
}

TEST_F(HeldraMapWindow, NewMethodRowTakesThePlanTheDeclaredObjectAndThePipeline)
{
    const QString plan = MapFile(maps.path(), QStringLiteral("plan.png"), 0, QSize(400, 300));
    Database->Exec(QStringLiteral("insert into LARNS (ID, KODP, SHIFR, PICTFILE, SCALE, PICTDEG) values "
                                  "('L1', '0000001', 'S-7', '%1', 0.25, 30)").arg(plan));
    ExecAndCommit({"insert into LARNDAT (ID, KODP, SHIFRA, SHIFRS, KOL) values ('D1', '0000001', 'A-1', 'S-7', 12.5)",
                   "insert into B3009 (ID, FDIAMETER, GL_FOPRESSURE) values ('P1', '1,42', 'нет')",
                   "insert into HELDRA_FAILURE (ID, KODP, REG, ID_DECL, SIGNS, ADD_ID) values "
                   "('M4', '0000001', '50', 'D1', 'S-7', 'P1')"});
    WhenWindow([&](TTorchlightPipeWnd& w) {
        ASSERT_TRUE(w.MapLoaded);
        EXPECT_EQ(w.Value(QStringLiteral("MAP_STEP")), 0.25);
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 30);
        EXPECT_EQ(w.Value(QStringLiteral("TOP_")), 150);
        EXPECT_EQ(w.Value(QStringLiteral("LEFT_")), 200);
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 12.5);
        EXPECT_EQ(w.Value(QStringLiteral("D")), 1.42);
        EXPECT_EQ(w.Value(QStringLiteral("P")), 0);   // not a number
        EXPECT_EQ(w.Value(QStringLiteral("K18")), 5);
        EXPECT_EQ(w.Value(QStringLiteral("WIND_DEGREE")), 0.5);
        EXPECT_TRUE(QFile::exists(maps.filePath(w.HELDRA_INFO->FieldByName(QStringLiteral("FILENAME"))->AsString())));
    });
    ShowTorchlightPipeWindow(nullptr, 1100, QStringLiteral("M4"), QStringLiteral("D1"));
}

TEST_F(HeldraMapWindow, CompassTurnsTheNorth)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('M2', '0000001', '50')"});
    WhenWindow([&](TTorchlightPipeWnd& w) {
        w.SetValue(QStringLiteral("ANGLE_DELTA"), 360);
        w.UpDownClick(true);
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 360);
        w.SetValue(QStringLiteral("ANGLE_DELTA"), 0);
        w.UpDownClick(false);
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 355);
        w.CompasPanelMouseUp(QPoint(49, 80));
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 180);

        // The detached map comes back to its page.
        w.CutMapAct->trigger();
        EXPECT_FALSE(w.MapPage->isAncestorOf(w.ScrollBox));
        w.CutMapAct->trigger();
        EXPECT_TRUE(w.MapPage->isAncestorOf(w.ScrollBox));
    });
    ShowTorchlightPipeWindow(nullptr, 100, QStringLiteral("M2"), QString());
}

TEST_F(HeldraMapWindow, CalculationDrawsZonesWritesItsLinesAndPrints)
{
    const QString map = MapFile(maps.path(), QStringLiteral("site.png"), 0, QSize(700, 560));
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('M3', '0000001', '50')"});
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("crater.pdf"));
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    WhenWindow([&](TTorchlightPipeWnd& w) {
        w.LoadImageFile(map);
        w.SetValue(QStringLiteral("MAP_STEP"), 0.1);
        w.SetValue(QStringLiteral("LEFT_"), 350);
        w.SetValue(QStringLiteral("TOP_"), 280);

        // Before the calculation: no zone columns give a picture of 200 m around the point, and zero
        // values are written as "-".
        w.AddDescriptor();
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='M3' and ID=1")), QStringLiteral("-"));
        const auto stored = DM->GetRows(QStringLiteral("select IMG from HELDRA_DESCR where IDM='M3' and ID=1000"));
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(QImage::fromData(stored.front().value(0).toByteArray()).size(), QSize(232, 232));

        for (const auto& [column, number] : {std::pair{"G1_1", 2.0}, {"G1_2", 5e7}, {"V", 80.0}, {"WIND_TEMP", 10.0},
                                             {"T", 100.0}, {"WIND_SPEED", 10.0}, {"WIND_DEGREE", 90.0}})
            w.SetValue(QLatin1String(column), number);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("G1")), 15.2, 1e-9);
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 10);
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='M3' and ID=2")), QStringLiteral("7,60"));

        // The heat-flux areas: the nearest zone (10 m, red) tints the map around the point.
        w.ZoneComboBox->setCurrentIndex(1);
        w.ComboBoxChange(0);
        const QColor near = w.MapCanvas().pixelColor(350 + 2, 280 + 2);
        EXPECT_EQ(near.green(), 0);
        EXPECT_EQ(w.MapCanvas().pixelColor(5, 5), QColor(200, 220, 255));

        w.ChartComboBox->setCurrentIndex(1);
        w.ComboBoxChange(1);
        EXPECT_EQ(w.Chart->Title,
                  QStringList{QStringLiteral("Условная вероятность поражения человека тепловым излучением при пожаре")});
        EXPECT_EQ(w.Chart->Series(0)->YValuesSource, QStringLiteral("VAR3"));

        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1200, 860);
            w.PageControl->setCurrentWidget(w.MapPage);
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            w.grab().save(pictures + QStringLiteral("/hazard-map-window.png"));
        }
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    ShowTorchlightPipeWindow(nullptr, 100, QStringLiteral("M3"), QString());
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='M3'")), QStringLiteral("100"));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("100000"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("15,2"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("7,6"))) << qPrintable(printed);
}

TEST(HeldraMapPictures, MetafilesHoldTheBitmap)
{
    QTemporaryDir folder;
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (const char* name : {"map.emf", "map.wmf", "map.bmp"})
        ASSERT_TRUE(SaveMapPicture(picture, folder.filePath(QLatin1String(name)))) << name;
    QFile emf(folder.filePath(QStringLiteral("map.emf")));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    const QByteArray bytes = emf.readAll();
    EXPECT_EQ(bytes.mid(40, 4), QByteArray(" EMF"));
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 48), quint32(bytes.size()));
    QFile wmf(folder.filePath(QStringLiteral("map.wmf")));
    ASSERT_TRUE(wmf.open(QIODevice::ReadOnly));
    EXPECT_EQ(wmf.read(4), QByteArray("\xD7\xCD\xC6\x9A", 4));
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("map.bmp"))).pixelColor(3, 3), QColor(Qt::green));
}
