// The site map offscreen against the test database: which stored names load a picture, the zoom, and
// marks placed, kept at the picture's own size and removed.

#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/movement/MapsWnd.h"

#include "shared/data/kvIBDataSet.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

using namespace waste;

namespace {

class MapsWndTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, REG, KOVX, NOB, NAME) values (961, '0000001', '46', '1', '7', 'Площадка')",
                 "insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, ID_LIMIT, KODP, REG) values (951, 72, 961, 91, '0000001', '46')",
                 "insert into WASTE_MAPS (ID, ID_LIMIT, FNAME) values (981, 92, '0')",
                 "insert into WASTE_MAPS (ID, ID_LIMIT, FNAME) values (982, 93, ' ')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.ImageFolder = pictures.path();
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        picture = source.filePath(QStringLiteral("plan.png"));
        image.save(picture);
        image.save(pictures.filePath(QStringLiteral("0")), "PNG");
    }
    void TearDown() override { FreeDataModule(); }

    static QPoint markAt(TMapsWnd& window, const char* id)
    {
        QLabel* mark = window.Marks.value(QString::fromLatin1(id));
        return mark ? mark->pos() : QPoint(-1, -1);
    }

    QTemporaryDir pictures, source;
    QString picture;
};

TEST_F(MapsWndTest, AStoredZeroOrBlankNameLoadsNoPicture)
{
    for (const char* owner : {"92", "93"}) {
        TMapsWnd window(nullptr, QString::fromLatin1(owner), TMapKind::Project);
        EXPECT_FALSE(window.PictureLoaded()) << owner;
    }
}

TEST_F(MapsWndTest, TheListTakesHalfOfANarrowWindowAndAThirdOfAWideOne)
{
    TMapsWnd window(nullptr, QStringLiteral("91"), TMapKind::Project);
    window.show();
    window.showNormal();
    for (const auto& [width, list] : {std::pair{700, 350}, std::pair{1200, 400}}) {
        window.resize(width, 600);
        QCoreApplication::processEvents();
        ASSERT_EQ(window.width(), width);
        EXPECT_EQ(window.ListPanel->width(), list) << width;
    }
    window.close();
}

TEST_F(MapsWndTest, MarksKeepTheirSpotOfThePictureAtEveryZoom)
{
    {
        TMapsWnd window(nullptr, QStringLiteral("91"), TMapKind::Project);
        EXPECT_FALSE(window.InsertPointAct->isVisible());
        EXPECT_FALSE(window.DeletePointAct->isVisible());
        window.LoadPictureFrom(picture);
        ASSERT_TRUE(window.PictureLoaded());
        EXPECT_EQ(window.PictureName, QStringLiteral("map0_91.png"));
        ASSERT_EQ(window.Rows->RecordCount(), 1);
        window.StartPlacing();
        window.PlaceAt({50, 40});
        EXPECT_EQ(markAt(window, "961"), QPoint(50, 40));
        for (int i = 0; i < 3; ++i)
            window.ZoomInAct->trigger();
        EXPECT_EQ(window.Picture->size(), QSize(260, 130));
        EXPECT_EQ(markAt(window, "961"), QPoint(65, 52));
        window.ZoomResetAct->trigger();
        EXPECT_EQ(window.Picture->size(), QSize(200, 100));
        EXPECT_EQ(markAt(window, "961"), QPoint(50, 40));

        // Placed again while zoomed: kept at the picture's own size.
        window.ZoomInAct->trigger();
        MessageBoxWatch ok(QMessageBox::Ok);
        window.StartPlacing();
        window.PlaceAt({110, 55});
    }
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select LEFT_||','||TOP_ from WASTE_KLTEMPSTORE where ID=961")),
              QStringLiteral("100,50"));
    {
        TMapsWnd window(nullptr, QStringLiteral("91"), TMapKind::Project);
        EXPECT_TRUE(window.PictureLoaded());
        EXPECT_EQ(markAt(window, "961"), QPoint(100, 50));
        MessageBoxWatch ok(QMessageBox::Ok);
        window.RemovePosition(true);
    }
    TMapsWnd reopened(nullptr, QStringLiteral("91"), TMapKind::Project);
    EXPECT_TRUE(reopened.Marks.isEmpty());
}

TEST_F(MapsWndTest, OnlyASitesMapHasPointActions)
{
    TMapsWnd enterprise(nullptr, QString(), TMapKind::Enterprise);
    EXPECT_FALSE(enterprise.InsertPointAct->isVisible());
    TMapsWnd site(nullptr, QStringLiteral("961"), TMapKind::Site);
    EXPECT_TRUE(site.InsertPointAct->isVisible());
    EXPECT_TRUE(site.DeletePointAct->isVisible());
    // A picture for a site is kept under the site's own name.
    EXPECT_EQ(MapPictureName(TMapKind::Site, QStringLiteral("961"), QString(), QString(), picture),
              QStringLiteral("map2_961.png"));
    EXPECT_EQ(MapPictureName(TMapKind::Enterprise, QString(), QStringLiteral("0000001"), QStringLiteral("46"), picture),
              QStringLiteral("map1_0000001_46.png"));
}

}   // namespace
