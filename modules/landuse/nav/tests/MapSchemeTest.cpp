// The older modules' navigator with the map scheme of the demo region: the picture, the pins of
// the listed enterprises with their legend, and a click on a district that chooses it.
//
// The picture docs/navigator-map.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/landuse_nav_tests --gtest_filter='MapScheme*'

#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"

#include "shared/nav/tests/NavTestSupport.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/VestraForm.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using MapSchemeTest = DemoDatabase;

QPoint OnImage(TRegionMapScheme* map, QPoint mapPoint)
{
    return QPoint(qRound(mapPoint.x() * map->Scale()), qRound(mapPoint.y() * map->Scale()));
}

}   // namespace

TEST_F(MapSchemeTest, TheMapDrawsTheDemoRegionWithItsLegendsAndAClickChoosesADistrict)
{
    THostForm form;
    landuse::TRFormObj navigator(&form);
    navigator.Transaction = &db.Transaction();
    navigator.Region = QStringLiteral("50");
    navigator.Year = QStringLiteral("2024");
    navigator.Context = 1;
    navigator.TaskNumber = 1;
    navigator.ShowMap = true;
    navigator.Style = fsOld;   // the pins follow the flat list
    QStringList opened;
    navigator.OnOpenBase = [&] { opened << navigator.Region + QLatin1Char('/') + navigator.Factory; };
    bool ran = false;
    navigator.OnBeforeShow = [&](::TRFormObj*) {
        QTimer::singleShot(0, &navigator, [&] {
            TRF* window = navigator.Window();
            const auto closing = qScopeGuard([window] { window->close(); });
            form.ManualDock(window->Panel70);
            window->resize(1000, 700);
            QApplication::processEvents();
            TRegionMapScheme* map = navigator.Map();
            ASSERT_NE(map, nullptr);
            map->Draw();
            EXPECT_TRUE(map->HasPicture());
            EXPECT_TRUE(map->Image->isVisibleTo(window));
            EXPECT_EQ(map->Outlines().size(), 4);
            EXPECT_EQ(map->KVGrid1->rowCount(), 2);
            EXPECT_EQ(map->KVGrid1->item(0, 1)->text(), QStringLiteral("Промышленное предприятие"));
            EXPECT_FALSE(map->Panel13->isHidden());
            EXPECT_EQ(map->KVGrid2->rowCount(), 2);
            ASSERT_EQ(map->Pins().size(), 3);

            // Without a colour handler the current enterprise's pin is red, the others black.
            const QImage shown = map->Image->grab().toImage();
            EXPECT_FALSE(shown.isNull());
            EXPECT_EQ(map->HintAt(OnImage(map, {205, 150})), QStringLiteral("АО \"Демохимзавод\""));
            EXPECT_EQ(map->HintAt(OnImage(map, {60, 100})), QStringLiteral("Одинцовский район"));
            if (!qEnvironmentVariableIsEmpty("VESTRA_SCREENSHOTS")) {
                QApplication::processEvents();
                window->grab().save(qEnvironmentVariable("VESTRA_SCREENSHOTS") + QStringLiteral("/navigator-map.png"));
            }

            // A pin chooses its enterprise; a district outside any pin chooses the district.
            QTest::mouseClick(map->Image, Qt::LeftButton, {}, OnImage(map, {230, 60}));
            EXPECT_EQ(opened.back(), QStringLiteral("50/0000003"));
            QTest::mouseClick(map->Image, Qt::LeftButton, {}, OnImage(map, {60, 100}));
            EXPECT_EQ(window->Region, QStringLiteral("50202"));
            EXPECT_EQ(window->SubjView->currentItem()->text(0), QStringLiteral("Одинцовский район"));
            EXPECT_EQ(window->RowCount, 1);
            EXPECT_FALSE(map->HasPicture());   // the district has no picture of its own
            QTest::mouseClick(map->ToolButton6, Qt::LeftButton);   // back to the region
            EXPECT_EQ(window->Region, QStringLiteral("50"));
            EXPECT_TRUE(map->HasPicture());

            // The map floats in a window of its own; closing that window switches the map off.
            QTest::mouseClick(map->ToolButton10, Qt::LeftButton);
            ASSERT_NE(navigator.Map(), nullptr);
            QWidget* frame = map->window();
            EXPECT_EQ(frame->windowTitle(), QStringLiteral("Карта-схема"));
            EXPECT_NE(frame, window);
            auto* mapButton = window->findChild<QToolButton*>(QStringLiteral("SpeedButton13"));
            int handled = 0;
            QObject::connect(mapButton, &QToolButton::toggled, [&handled] { ++handled; });
            frame->close();
            frame->close();   // a second close runs the navigator's handler no more
            EXPECT_EQ(handled, 1);
            EXPECT_EQ(navigator.Map(), nullptr);
            EXPECT_FALSE(window->findChild<QToolButton*>(QStringLiteral("SpeedButton13"))->isChecked());
            ran = true;
        });
    };
    navigator.Execute();
    EXPECT_TRUE(ran);
}

TEST_F(MapSchemeTest, ZoomingInAndOutTwiceRestoresTheScale)
{
    TRegionMapScheme map(&db.Transaction(), 1, 0);
    map.resize(600, 400);
    map.show();
    map.SetRegion(QStringLiteral("50"), {}, false);
    const double scale = map.Scale();
    map.Zoom(1.2);
    map.Zoom(1.2);
    map.Zoom(1 / 1.2);
    map.Zoom(1 / 1.2);
    EXPECT_NEAR(map.Scale(), scale, 1e-12);
    EXPECT_TRUE(map.Panel13->isHidden());   // no task, no colour legend

    map.SetRegion(QStringLiteral("50204"), {}, true);
    EXPECT_FALSE(map.HasPicture());
    EXPECT_TRUE(map.Image->isHidden());
}

TEST_F(MapSchemeTest, EditingKeepsPicturesPinsAndLegendsInTheDatabase)
{
    TRegionMapScheme map(&db.Transaction(), 7, 0);
    map.resize(600, 400);
    map.show();
    map.SetRegion(QStringLiteral("50204"), {}, true);
    EXPECT_FALSE(map.HasPicture());

    QTemporaryDir dir;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, 0);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("map.BMP"))));
    EXPECT_EQ(map.LoadPictureFile(dir.filePath(QStringLiteral("map.png"))),
              QStringLiteral("Данный формат файла не поддерживается программой."));
    EXPECT_EQ(map.LoadPictureFile(dir.filePath(QStringLiteral("map.BMP"))), QString());
    EXPECT_TRUE(map.HasPicture());
    EXPECT_EQ(db.FirstValue(QStringLiteral("select MAPTYPE from MAPORG where REG = '50204'")), QStringLiteral("BMP"));

    // The context's first legend gets number 1.
    EXPECT_EQ(map.AddLegend(picture), 1);
    EXPECT_EQ(map.AddLegend(picture), 2);
    EXPECT_EQ(map.KVGrid1->rowCount(), 2);
    EXPECT_EQ(map.KVGrid1->item(0, 1)->text(), QStringLiteral("Легенда 1"));

    map.LoadPins(QStringLiteral("select KOD from B0002 where OWNERID is null"), {});
    EXPECT_TRUE(map.Pins().isEmpty());
    map.PlacePin(QStringLiteral("0000003"), {5, 6}, 2);
    map.PlacePin(QStringLiteral("0000003"), {7, 8}, 2);   // moved, not doubled
    ASSERT_EQ(map.Pins().size(), 1);
    EXPECT_EQ(map.Pins()[0].Position, QPoint(7, 8));
    map.RemovePin(QStringLiteral("0000003"));
    EXPECT_TRUE(map.Pins().isEmpty());
    map.DeleteLegend(1);
    EXPECT_EQ(map.KVGrid1->rowCount(), 1);
}

TEST_F(MapSchemeTest, AnOutlineIsDrawnStepByStepAndStoredWhenClosedByAClickInPlace)
{
    db.Exec(QStringLiteral("insert into MAPORG (REG, MAPTYPE) values ('50204', 'BMP')"));
    TRegionMapScheme map(&db.Transaction(), 1, 0);
    map.resize(600, 400);
    map.show();
    map.SetRegion(QStringLiteral("50"), {{QStringLiteral("50202"), QStringLiteral("Одинцовский район")},
                                         {QStringLiteral("50204"), QStringLiteral("Сергиево-Посадский район")}},
                  false);
    ASSERT_TRUE(map.HasPicture());
    const QList<QAction*> children = map.PopupMenu2->actions();
    ASSERT_EQ(children.size(), 2);
    EXPECT_FALSE(children[0]->isEnabled());   // no picture of its own
    EXPECT_TRUE(children[1]->isEnabled());

    children[1]->trigger();
    EXPECT_EQ(map.OutlineChild(), 1);
    EXPECT_TRUE(map.Outlines()[1].isEmpty());
    const QList<QPoint> steps{{20, 20}, {60, 20}, {60, 50}};
    QList<QPoint> expected;
    QTest::mousePress(map.Image, Qt::LeftButton, {}, OnImage(&map, steps[0]));
    expected << map.MapPoint(OnImage(&map, steps[0]));
    map.MouseDrag(OnImage(&map, steps[1]));   // the rubber line follows the pointer
    for (int i = 1; i < steps.size(); ++i) {
        QTest::mouseRelease(map.Image, Qt::LeftButton, {}, OnImage(&map, steps[i]));
        expected << map.MapPoint(OnImage(&map, steps[i]));
        QTest::mousePress(map.Image, Qt::LeftButton, {}, OnImage(&map, steps[i]));
    }
    EXPECT_EQ(db.FirstValue(QStringLiteral("select count(*) from MAPREG where REG = '50204'")), QStringLiteral("0"));
    QTest::mouseRelease(map.Image, Qt::LeftButton, {}, OnImage(&map, steps.last()));   // a click in place closes it
    EXPECT_EQ(map.OutlineChild(), -1);
    QStringList stored, wanted;
    for (int i = 0; i < expected.size(); ++i)
        wanted << QStringLiteral("%1:%2,%3").arg(i).arg(expected[i].x()).arg(expected[i].y());
    stored = db.FirstValue(QStringLiteral("select list(NUM || ':' || X || ',' || Y, ' ') from "
                                          "(select NUM, X, Y from MAPREG where REG = '50204' order by NUM)"))
                 .split(QLatin1Char(' '));
    EXPECT_EQ(stored, wanted);
}

TEST_F(MapSchemeTest, LegendNamesGlyphsAndSideAreEditedInPlace)
{
    TRegionMapScheme map(&db.Transaction(), 1, 0);
    map.show();
    ASSERT_EQ(map.KVGrid1->rowCount(), 2);
    const QString before = db.FirstValue(QStringLiteral("select PICT from MAPLEG where CONTEXT = 1 and TYP = 1"));
    map.KVGrid1->item(0, 1)->setText(QStringLiteral("Склад"));
    EXPECT_EQ(db.FirstValue(QStringLiteral("select NAME from MAPLEG where CONTEXT = 1 and TYP = 1")),
              QStringLiteral("Склад"));

    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(3, 0, 0);
    map.ReplaceLegendGlyph(1, picture);
    EXPECT_NE(db.FirstValue(QStringLiteral("select PICT from MAPLEG where CONTEXT = 1 and TYP = 1")), before);
    EXPECT_EQ(map.KVGrid1->item(0, 1)->text(), QStringLiteral("Склад"));

    EXPECT_EQ(map.ToolButton14->toolTip(), QStringLiteral("Легенда справа"));
    QTest::mouseClick(map.ToolButton14, Qt::LeftButton);
    EXPECT_TRUE(map.LegendOnLeft());
    EXPECT_EQ(map.ToolButton14->toolTip(), QStringLiteral("Легенда слева"));
    QApplication::processEvents();   // the layout places the column anew
    EXPECT_LT(map.KVGrid1->mapTo(&map, QPoint()).x(), map.ImagePanel->mapTo(&map, QPoint()).x());
}
