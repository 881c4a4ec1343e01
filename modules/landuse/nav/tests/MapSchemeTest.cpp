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

#include <QApplication>
#include <QScopeGuard>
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
