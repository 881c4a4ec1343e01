// The map picture viewer's scroll and mark rules over an offscreen picture, and its import of
// picture files into the enterprise's picture folder.

#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/core/ZemGraf.h"

#include "shared/data/ModuleSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace landuse;

namespace {

class ZemGrafTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LS = TLanduseState();
        LS.DataFolder = data.path();
        CurKODP = QStringLiteral("0000001001");
        graf = std::make_unique<TZemGraf>();
    }

    // A picture of the size in a host panel of the client size (no frame).
    void Show(QSize picture, QSize panel, QColor colour = Qt::green)
    {
        graf->Picture = QImage(picture, QImage::Format_RGB32);
        graf->Picture.fill(colour);
        graf->ImageVisible = true;
        graf->HostSize = graf->HostClientSize = panel;
        graf->UpdateScrollBars();
    }

    QTemporaryDir data;
    std::unique_ptr<TZemGraf> graf;
};

TEST_F(ZemGrafTest, ThePictureFolderIsMadeUnderTheDataFolder)
{
    EXPECT_EQ(graf->Folder(), data.path() + QStringLiteral("/Полигоны/0000001001"));
    EXPECT_TRUE(QFileInfo(graf->Folder()).isDir());
    graf->LoadPicture(QStringLiteral("нет.jpg"));
    EXPECT_TRUE(graf->PicturePath.isEmpty());
    EXPECT_FALSE(graf->ImageVisible);
    EXPECT_EQ(graf->PanelColor, QColor(Qt::white));
}

TEST_F(ZemGrafTest, APointIsBroughtTenPixelsIntoView)
{
    Show(QSize(1000, 400), QSize(300, 400));
    EXPECT_EQ(graf->HorzBar.Max, 88);   // 700 / 8 rounded up
    EXPECT_EQ(graf->HorzBar.LargeChange, 11);
    EXPECT_TRUE(graf->HorzBar.Enabled);
    EXPECT_FALSE(graf->VertBar.Enabled);
    const struct
    {
        int left, x, expected;
    } cases[] = {{-100, 15, -5}, {-100, 3, -100}, {0, 980, -700}, {0, 990, 0}, {0, 995, 0}};
    for (const auto& c : cases) {
        graf->ImageOffset = QPoint(c.left, 0);
        graf->ShowPointMark(c.x, 50);
        EXPECT_EQ(graf->ImageOffset.x(), c.expected) << c.left << " " << c.x;
        graf->HidePointMark(c.x, 50);
    }
    graf->ImageOffset = QPoint(0, 0);
    graf->ShowPointMark(980, 50);
    EXPECT_EQ(graf->HorzBar.Position, 87);
}

TEST_F(ZemGrafTest, MarksAreDrawnOnThePictureAndTheirBackgroundRestored)
{
    Show(QSize(200, 200), QSize(300, 300));
    const QImage before = graf->Picture;
    graf->HidePointMark(50, 50);   // no mark drawn: nothing changes
    EXPECT_EQ(graf->Picture, before);
    for (const QPoint& unplaced : {QPoint(0, 40), QPoint(40, 0), QPoint(-3, 40)}) {
        graf->ShowPointMark(unplaced.x(), unplaced.y());
        EXPECT_FALSE(graf->MarkDrawn());
        EXPECT_EQ(graf->Picture, before);
    }
    graf->ShowPointMark(50, 50);
    EXPECT_TRUE(graf->MarkDrawn());
    EXPECT_EQ(graf->Picture.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(graf->Picture.pixelColor(45, 45), QColor(Qt::white));   // the square's corner
    graf->HidePointMark(50, 50);
    EXPECT_EQ(graf->Picture, before);

    graf->ShowLineMark(60, 70, 0, 0);   // a line ending at 0, 0 is a point at its first end
    EXPECT_EQ(graf->Picture.pixelColor(60, 70), QColor(Qt::red));
    EXPECT_EQ(graf->Picture.pixelColor(55, 65), QColor(Qt::white));
    graf->HideLineMark(60, 70, 0, 0);
    EXPECT_EQ(graf->Picture, before);
    graf->ShowLineMark(20, 20, 120, 80);
    EXPECT_EQ(graf->Picture.pixelColor(70, 50), QColor(Qt::red));
    graf->HideLineMark(20, 20, 120, 80);
    EXPECT_EQ(graf->Picture, before);
}

TEST_F(ZemGrafTest, ScrollingMovesEightPixelsAPositionUpToTheRangeLimit)
{
    Show(QSize(1000, 1000), QSize(300, 300));
    graf->ScrollHorz(10);
    graf->ScrollVert(3);
    EXPECT_EQ(graf->ImageOffset, QPoint(-80, -24));
    graf->HorzBar.Max = 65536;
    graf->ScrollHorz(20);
    EXPECT_EQ(graf->ImageOffset.x(), -80);
}

TEST_F(ZemGrafTest, ImportStoresJpegsInThePictureFolder)
{
    QTemporaryDir source;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(source.filePath(QStringLiteral("план.jpg")), "JPEG"));
    ASSERT_TRUE(picture.save(source.filePath(QStringLiteral("схема.bmp")), "BMP"));
    ASSERT_TRUE(picture.save(source.filePath(QStringLiteral("фото.png")), "PNG"));
    int loads = 0;
    graf->OnPictureLoaded = [&] { ++loads; };

    ASSERT_TRUE(graf->ImportPicture(source.filePath(QStringLiteral("план")), JpgFilter));
    EXPECT_EQ(graf->PicturePath, graf->Folder() + QStringLiteral("/план.jpg"));
    EXPECT_TRUE(graf->ImageVisible);
    EXPECT_EQ(graf->Picture.size(), QSize(40, 30));

    ASSERT_TRUE(graf->ImportPicture(source.filePath(QStringLiteral("схема.bmp")), AllFilesFilter));
    const QString stored = graf->Folder() + QStringLiteral("/схема.jpg");
    EXPECT_EQ(graf->PicturePath, stored);
    QImage reread;
    EXPECT_TRUE(reread.load(stored, "JPEG"));   // a JPEG, whatever the name says

    ASSERT_TRUE(graf->ImportPicture(stored, JpgFilter));   // already there: nothing is copied
    EXPECT_EQ(graf->PicturePath, stored);

    EXPECT_FALSE(graf->ImportPicture(source.filePath(QStringLiteral("фото.png")), AllFilesFilter));
    EXPECT_EQ(graf->PicturePath, stored);
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(QFileInfo::exists(graf->Folder() + QStringLiteral("/фото.jpg")));
}

}   // namespace

#include "LanduseFixture.h"

#include "modules/landuse/ui/ZemGrafView.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QLabel>
#include <QScrollBar>

namespace {

class ZemGrafViewTest : public LanduseFixture
{
protected:
    void SetUp() override
    {
        LanduseFixture::SetUp();
        LS.DataFolder = data.path();
        panel.resize(300, 200);
        horz.setParent(&panel);
        vert.setParent(&panel);
    }

    QTemporaryDir data;
    QWidget panel;
    QLabel* image = new QLabel(&panel);
    QScrollBar horz{Qt::Horizontal};
    QScrollBar vert{Qt::Vertical};
};

TEST_F(ZemGrafViewTest, ThePanelShowsThePictureAtItsOffsetAndAnUnsupportedFileIsRefused)
{
    QTemporaryDir source;
    QImage picture(1000, 150, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(source.filePath(QStringLiteral("план.jpg")), "JPEG"));
    ASSERT_TRUE(picture.save(source.filePath(QStringLiteral("фото.png")), "PNG"));
    TZemGrafView view(&panel, image, &horz, &vert);
    view.ImportFile(source.filePath(QStringLiteral("план.jpg")), JpgFilter);
    EXPECT_EQ(image->size(), QSize(1000, 150));
    EXPECT_TRUE(horz.isEnabled());
    EXPECT_FALSE(vert.isEnabled());
    horz.setValue(10);
    EXPECT_EQ(image->pos(), QPoint(-80, 0));

    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    view.ImportFile(source.filePath(QStringLiteral("фото.png")), AllFilesFilter);
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(seen.Text, QStringLiteral("Данный формат файла не поддерживается программой."));
    EXPECT_EQ(view.Graf.PicturePath, view.Graf.Folder() + QStringLiteral("/план.jpg"));
}

TEST_F(ZemGrafViewTest, APickedPointIsStoredInTheRecordAndMarked)
{
    TZemGrafView view(&panel, image, &horz, &vert);
    view.Graf.Picture = QImage(200, 200, QImage::Format_RGB32);
    view.Graf.Picture.fill(Qt::green);
    view.Graf.PickMode = true;
    TkvIBDataSet map(&DM->MainDB, &DM->MainTR);
    map.SetTablename(QStringLiteral("zemkart"));
    map.AutoGen = true;
    map.SelectSQL().SetText(QStringLiteral("select id, masht, lshirm from zemkart where id = 1"));
    map.Open();
    view.Graf.StorePoint(map, QStringLiteral("masht"), QStringLiteral("lshirm"), 40, 60);
    EXPECT_FALSE(view.Graf.PickMode);
    EXPECT_TRUE(view.Graf.MarkDrawn());
    EXPECT_EQ(view.Graf.Picture.pixelColor(40, 60), QColor(Qt::red));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select masht || ' ' || lshirm from zemkart where id = 1")),
              QStringLiteral("40 60"));
    view.Graf.StorePoint(map, QStringLiteral("masht"), QStringLiteral("lshirm"), 100, 100);
    EXPECT_EQ(view.Graf.Picture.pixelColor(40, 60), QColor(Qt::green));   // the old mark is gone
    map.Close();
}

}   // namespace
