/*
 * These tests drive the scheme window, its settings, reference-point and map area dialogs, and the
 * tile request to the Java bridge with simulated mouse input, then check pixels, labels and stored
 * rows. The MapFormTest cases share one demo database for the whole suite, while each case gets a
 * fresh window. What a case commits therefore outlives it, so cases that change demo rows put the
 * old values back at their end. Modal windows block the caller, so the code that operates them is
 * registered first, through WhenModal or WhenMessageBox, and runs while Execute, Save or a button
 * click is waiting.
 */
#include "shared/maps/ui/NMapUnit.h"
#include "shared/maps/ui/SelectColorForm.h"
#include "shared/maps/ui/SetNullPoint.h"
#include "shared/maps/ui/kvMapDialog.h"

#include "platform/files/FileNames.h"
#include "platform/gfx/CanvasTools.h"
#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"
#include "shared/maps/testing/SchemeDatabase.h"

#include "platform/text/Rounding.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace DemoPlan;

// The scheme window on the demo site plan at zoom factor 1, shown, with the save question answered
// by the test.
class MapFormTest : public ::testing::Test
{
protected:
    // Runs once before the first case of the suite; a case that leaves changed rows behind alters
    // the plan the following cases open.
    static void SetUpTestSuite() { db = new SchemeDatabase; }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override
    {
        form = std::make_unique<TMapForm>();
        // Replaces the modal save question: the text is recorded and the current value of answer
        // is returned, so ending an edit does not stop the test.
        form->AskYesNo = [this](const QString& text, const QString&) {
            questions << text;
            return answer;
        };
        form->SetTask(Task);
        form->resize(900, 700);
        form->show();
        form->OpenScheme(Scheme, false);
        // At factor 1 a mouse position on the picture equals the stored coordinate, which lets the
        // cases compare clicks and OBJKOOR values directly. If the assertion below fails,
        // GoogleTest skips the case body but still runs TearDown.
        form->ZoomStep(2, 0);
        form->ZoomStep(1, -1);   // back to zoom factor 1
        ASSERT_DOUBLE_EQ(form->GetZoom(), 1);
    }
    void TearDown() override
    {
        // The window is destroyed before the rows it may show are deleted. IDs from 3000 up are
        // reserved for objects the cases draw; demo objects have lower ones and are not cleaned up
        // here.
        form.reset();
        ExecSQL(QStringLiteral("delete from OBJKOOR where ID >= 3000"));
        ExecSQL(QStringLiteral("delete from OBJSTR where ID >= 3000"));
    }
    // A new object on the plan without points yet, made the current one and put in edit mode.
    void drawNew(const QString& id, int type)
    {
        // A failed ASSERT in this helper returns only from the helper, and the calling case goes
        // on. The ID passed in should be 3000 or more, or TearDown leaves the row in the shared
        // database.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, NUM, KODP) values (?, 1000, ?, 'Новый', 'Н', "
                                           "'0000001')"),
                            {id, type}));
        // The scheme is opened again so that the window reads the row just inserted; only then can
        // the object be made current and edited.
        form->OpenScheme(Scheme, false);
        form->SetCurrentObject(id);
        form->actSetEditExecute();
        ASSERT_TRUE(form->IsEditing());
        ASSERT_TRUE(form->EditImage->isVisible());
    }
    void click(QPoint at) { QTest::mouseClick(form->EditImage, Qt::LeftButton, Qt::NoModifier, at); }
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(form->EditImage, Qt::LeftButton, Qt::NoModifier, from);
        // The move event is built by hand to state that the left button is held: a move has
        // NoButton as its own button and lists the held ones separately. It is sent synchronously,
        // so it is handled before the release below.
        QMouseEvent move(QEvent::MouseMove, to, form->EditImage->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form->EditImage, &move);
        QTest::mouseRelease(form->EditImage, Qt::LeftButton, Qt::NoModifier, to);
    }
    QString stored(const QString& id)
    {
        // Gives the points as "x,y x,y" in NUM order; the inner select does the sorting because
        // list() has no order of its own. An object without points compares equal to an empty
        // QString.
        return GetSQL(QStringLiteral("select list(X || ',' || Y, ' ') from (select X, Y from OBJKOOR where ID = ? order by NUM)"),
                      {id});
    }

    static SchemeDatabase* db;
    std::unique_ptr<TMapForm> form;
    QStringList questions;
    // What the save question gets as its reply; a case sets it to false before ending an edit to
    // discard the changes.
    bool answer = true;
};

SchemeDatabase* MapFormTest::db = nullptr;

TEST_F(MapFormTest, APointIsAddedWithTheMouseAndSaved)
{
    drawNew(QStringLiteral("3000"), 10);
    click(QPoint(150, 120));
    click(QPoint(170, 120));   // a point takes one place: the second click finds it full
    EXPECT_EQ(form->EditLayer()->Dots.size(), 1u);
    // The action that started the edit also ends it, and the save question comes at that moment.
    // Comparing the whole list below also proves that it was asked exactly once.
    form->actSetEditExecute();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Сохранить графическое изображение объекта \"Новый\" ?")});
    EXPECT_FALSE(form->IsEditing());
    EXPECT_EQ(stored(QStringLiteral("3000")), QStringLiteral("150,120"));
    EXPECT_TRUE(PixelIs(form->TMapScheme::PlanImage, 150, 120, QColor(255, 0, 255)));   // current: selected colour
}

TEST_F(MapFormTest, APointIsDeletedFromTheRightButtonMenu)
{
    form->SetCurrentObject(BoilerStack);
    form->actSetEditExecute();
    QTest::mouseClick(form->EditImage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));   // makes it current
    QTest::mouseClick(form->EditImage, Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
    ASSERT_TRUE(form->RMenu->isVisible());
    ASSERT_TRUE(form->N2->isEnabled());
    form->N2->trigger();
    // The action was triggered from code, not by a click in the menu, so the popup has to be
    // closed here.
    form->RMenu->hide();
    EXPECT_TRUE(form->EditLayer()->Dots.empty());
    form->actSetEditExecute();
    EXPECT_EQ(stored(BoilerStack), QString());
    // The deletion was saved to the shared database, so the stack's point is inserted again and
    // committed for the cases that hover over or click on it.
    db->Exec(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (1001, 0, 300, 200, 150000, 100000)"));
    db->Transaction().Commit();
}

TEST_F(MapFormTest, HoveringNamesTheObjectsUnderTheMouse)
{
    QTest::mouseMove(form->PlanImage, QPoint(700, 100));
    EXPECT_EQ(form->PlanImage->toolTip(), QString());
    // The vent lies at 530,260, so this position is 2 pixels off on both axes and the next one is
    // 3 off in X. The building's area covers both, which is why its name remains when the vent's
    // drops out.
    QTest::mouseMove(form->PlanImage, QPoint(532, 262));   // a point is found 2 pixels off, not 3
    EXPECT_EQ(form->PlanImage->toolTip(),
              QStringLiteral("Источник выбросов: Вытяжка цеха аммиака\nЗдание: Цех производства аммиака"));
    // Metres are counted from the scheme's first reference point, 40,520. The references are 720
    // pixels and 360000 mm apart in X, so a pixel is 0.5 m: (532 - 40) * 0.5 = 246 and (262 - 520)
    // * 0.5 = -129.
    EXPECT_EQ(form->Label1->text(), QStringLiteral("X=246.00 м  Y=-129.00 м   Источник выбросов: Вытяжка цеха аммиака;"
                                                    "Здание: Цех производства аммиака;"));
    QTest::mouseMove(form->PlanImage, QPoint(533, 262));
    EXPECT_EQ(form->PlanImage->toolTip(), QStringLiteral("Здание: Цех производства аммиака"));
}

TEST_F(MapFormTest, ALineIsDrawnAndAPointDraggedOntoItsNeighbourMerges)
{
    drawNew(QStringLiteral("3001"), 15);
    for (const QPoint at : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 180)})
        click(at);
    ASSERT_EQ(form->EditLayer()->Dots.size(), 3u);
    drag(QPoint(200, 180), QPoint(200, 100));   // the third onto the second
    EXPECT_EQ(form->EditLayer()->Dots.size(), 2u);
    // No merge this time: the count stays at two and both points now lie at 200,100. The next drag
    // therefore has two candidates under the mouse; moving the later one leaves 200,100 first and
    // 120,60 second, as the stored text shows.
    drag(QPoint(100, 100), QPoint(200, 100));   // the first onto another stays
    EXPECT_EQ(form->EditLayer()->Dots.size(), 2u);
    drag(QPoint(200, 100), QPoint(120, 60));    // of two points under the mouse the later one moves
    form->actSetEditExecute();
    EXPECT_EQ(stored(QStringLiteral("3001")), QStringLiteral("200,100 120,60"));
}

TEST_F(MapFormTest, AnAreaIsDrawnClosedAndAPointDeleted)
{
    drawNew(QStringLiteral("3002"), 12);
    for (const QPoint at : {QPoint(60, 60), QPoint(160, 60), QPoint(160, 140), QPoint(110, 170), QPoint(60, 140)})
        click(at);
    ASSERT_EQ(form->EditLayer()->Dots.size(), 5u);
    // The point clicked last is the current one, index 4 of five, so the delete action below
    // removes 60,140.
    EXPECT_EQ(form->EditLayer()->CurrentIndex, 4);
    EXPECT_TRUE(form->actDelDot->isEnabled());
    form->actDelDot->trigger();   // the current point
    drag(QPoint(160, 140), QPoint(170, 150));
    form->actSetEditExecute();
    // Four points remain in the edit, but five rows are stored: saving an area repeats its first
    // point at the end to close the outline.
    EXPECT_EQ(stored(QStringLiteral("3002")), QStringLiteral("60,60 160,60 170,150 110,170 60,60"));
    EXPECT_EQ(form->ObjectsAt(110, 100), QStringLiteral("3002"));
}

TEST_F(MapFormTest, AMovedPointIsSavedOrUndoneByTheAnswer)
{
    form->SetCurrentObject(AmmoniaVent);
    form->actSetEditExecute();
    drag(QPoint(530, 260), QPoint(560, 280));
    EXPECT_EQ(form->EditLayer()->Dots[0].X, 560);
    answer = false;
    // With the answer "no" the database keeps the old point and the layer gets it back too, so the
    // layer has to be looked up afresh instead of being kept from before the edit.
    form->actSetEditExecute();
    EXPECT_EQ(stored(AmmoniaVent), QStringLiteral("530,260"));
    EXPECT_EQ(form->FindLayer(AmmoniaVent, false)->Dots[0].X, 530);   // read again: the move is undone

    answer = true;
    // The refused save also ended the edit, so edit mode is entered again before the same drag is
    // repeated.
    form->actSetEditExecute();
    drag(QPoint(530, 260), QPoint(560, 280));
    form->actSetEditExecute();
    EXPECT_EQ(stored(AmmoniaVent), QStringLiteral("560,280"));
    ExecSQL(QStringLiteral("update OBJKOOR set X = 530, Y = 260 where ID = 1002"));
}

TEST_F(MapFormTest, ZoomKeepsThePointUnderTheMouseInViewAtTheMiddle)
{
    QScrollBar* horizontal = form->MapBox->horizontalScrollBar();
    QScrollBar* vertical = form->MapBox->verticalScrollBar();
    const QSize box = form->MapBox->viewport()->size();
    // Turns a position in the viewport into picture coordinates at factor 1: scroll offset plus
    // position, divided by the zoom. With an offset of 200, a position of 400 and zoom 1.5 that is
    // 600 / 1.5 = 400.
    const auto pictureAt = [&](QPoint view) {
        return QPointF((horizontal->value() + view.x()) / form->GetZoom(), (vertical->value() + view.y()) / form->GetZoom());
    };
    const QPoint mouse(400, 300);   // far enough from the edges that no scroll position is clamped
    form->ZoomStep(0, +1, mouse);
    const QPointF under = pictureAt(mouse);
    form->ZoomStep(0, +1, mouse);
    // The second step should bring what was under the mouse to the middle of the viewport, not
    // keep it under the mouse. Scroll bars hold whole numbers, hence the tolerance of one picture
    // pixel below.
    const QPointF middle = pictureAt(QPoint(box.width() / 2, box.height() / 2));
    EXPECT_NEAR(middle.x(), under.x(), 1.0);
    EXPECT_NEAR(middle.y(), under.y(), 1.0);
    // The slider is the exponent shifted by 10, so position 10 means exponent 0. The check at the
    // slider's end uses the same shift in reverse.
    EXPECT_EQ(form->ZoomSlider->value(), 10 + form->ZoomExponent);
    EXPECT_EQ(form->TMapScheme::PlanImage.width(), TruncInt(800 * form->GetZoom()));

    form->ZoomStep(2, 0);   // back to the start: 1.5
    EXPECT_DOUBLE_EQ(form->GetZoom(), 1.5);

    // Zooming out at the slider's end lowers its minimum, so the next step out is possible.
    const int minimum = form->ZoomSlider->minimum();
    form->ZoomSlider->setValue(minimum);
    EXPECT_EQ(form->ZoomExponent, minimum - 10);
    EXPECT_EQ(form->ZoomSlider->minimum(), minimum - 1);
}

TEST_F(MapFormTest, AClickPicksTheObjectsUnderIt)
{
    QString picked;
    form->OnObjectPick = [&](const QString& ids) { picked = ids; };
    QTest::mouseClick(form->PlanImage, Qt::LeftButton, Qt::NoModifier, QPoint(530, 300));
    EXPECT_EQ(picked, AmmoniaWorkshop);

    // With picking from the menu on, a click over several objects lists them in a popup, and
    // choosing an entry reports that single ID.
    form->SetPickFromMenu(true);
    QTest::mouseClick(form->PlanImage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));   // stack in the house
    ASSERT_EQ(form->SelPopupMenu->actions().size(), 2);
    EXPECT_EQ(form->SelPopupMenu->actions()[1]->text(), QStringLiteral("Здание: Котельная"));
    form->SelPopupMenu->actions()[1]->trigger();
    EXPECT_EQ(picked, BoilerHouse);
    form->SelPopupMenu->hide();
}

TEST_F(MapFormTest, TheSettingsDialogWritesOnlyTheChangedGroup)
{
    form->SetCurrentObject(WasteSite);
    TSelColorForm dialog;
    dialog.SetLayer(form->CurrentLayer());
    dialog.show();
    dialog.ColorChosen(0, QColor(0, 130, 0));   // the colour already shown: no change
    EXPECT_FALSE(dialog.Groups[0].Changed);
    // One step up makes the group's line width 4. The stored list below has this single entry,
    // "1:4", which shows that the untouched group 0 wrote no row.
    dialog.Groups[1].LineWidth->stepUp();
    EXPECT_TRUE(dialog.Groups[1].Changed);
    dialog.ColorChosen(1, QColor(255, 0, 255));  // unchanged colour keeps the mark
    EXPECT_TRUE(dialog.Groups[1].Changed);
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_EQ(db->FirstValue(QStringLiteral("select list(IND || ':' || WIDTH) from OBJSTRNASTR where ID = 1005")),
              QStringLiteral("1:4"));
    // The dialog wrote to the database, so the layer must read its drawing parameters again before
    // the new width shows up in Params.
    form->CurrentLayer()->ReloadDrawParams();
    EXPECT_EQ(form->CurrentLayer()->Params.SelLine, 4);
    ExecSQL(QStringLiteral("delete from OBJSTRNASTR"));
}

// VESTRA_PICTURES=<folder> saves the window on the demo site plan as map-scheme.png there; docs/ holds
// the one made by VESTRA_PICTURES=docs build/bin/shared_maps_ui_tests --gtest_filter=MapFormTest.Picture
TEST_F(MapFormTest, Picture)
{
    const QString folder = qEnvironmentVariable("VESTRA_PICTURES");
    // An ordinary run has no folder set and reports this case as skipped, so no picture is written
    // by accident.
    if (folder.isEmpty())
        GTEST_SKIP() << "VESTRA_PICTURES not set";
    form->resize(900, 660);
    form->OpenObject(Scheme, 0);   // with the gate of the workshop
    form->SetCurrentObject(AmmoniaWorkshop);
    form->RedrawPlan();
    // No mouse hovers here, so the readout is filled in by hand. Pending layout and paint events
    // are then processed, so that the grab below shows the finished window.
    form->Label1->setText(form->ReadoutText(530, 300, QStringLiteral("Здание: Цех производства аммиака;")));
    QApplication::processEvents();
    ASSERT_TRUE(form->grab().save(folder + QStringLiteral("/map-scheme.png")));
}

// ---- the map area dialog ----

TEST(MapAreaDialog, TheAreaBetweenTheCornersIsRenderedWhateverTheirOrder)
{
    TkvMapDialog dialog;
    QImage area;
    dialog.SetBitmap(&area);
    QStringList asked;
    // Returning false means there is no tile to offer; the area must still be rendered at its full
    // size. The requested levels are collected for the check at the end.
    dialog.SetGetTileUrlCallback([&](int, int z, int, int, const QString&) {
        asked << QString::number(z);
        return false;
    });
    WhenModal([](QWidget* window) {
        auto* form = static_cast<TkvMapDialogForm*>(window);
        EXPECT_TRUE(form->SpeedButton1->isHidden());   // no geocoding without the host's callback
        // The number in the caption is one above the level used in tile requests: 13 here goes
        // with the 12 found in asked below.
        EXPECT_EQ(form->ZoomBox->currentText(), QStringLiteral("13 - Улицы"));
        TkvMap* map = form->kvMapPanel;
        // Bottom-right first.
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
        // The prompt goes by the number of clicks, not by their position: after the first click it
        // asks for the bottom-right corner, even though the test has just clicked there. The
        // corners are put in order afterwards.
        EXPECT_EQ(form->Label3->text(), QStringLiteral("Укажите точку нижнего правого угла требуемой области"));
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // The label gives height before width: 300 - 100 = 200 and 400 - 150 = 250, while the
        // bitmap's QSize is 250 by 200.
        EXPECT_EQ(form->Label5->text(), QStringLiteral("Размер изображения: 200x250 точек"));
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(area.size(), QSize(250, 200));
    EXPECT_TRUE(asked.contains(QStringLiteral("12")));
}

TEST(MapAreaDialog, IntoAFileWithTheCurrentLocationButtonWhenTheHostCanAnswer)
{
    QTemporaryDir folder;
    TkvMapDialog dialog;
    dialog.ResultInFile = true;
    dialog.FileName = folder.filePath(QStringLiteral("area.bmp"));
    // Having this callback is what makes SpeedButton1 visible. The test does not press the button,
    // so the place in the reply plays no part in the result.
    dialog.SetGetInetData([](const QString&) { return QStringLiteral("<lat>58.6</lat><lng>49.66</lng>"); });
    WhenModal([](QWidget* window) {
        auto* form = static_cast<TkvMapDialogForm*>(window);
        EXPECT_FALSE(form->SpeedButton1->isHidden());
        QTest::mouseClick(form->kvMapPanel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseClick(form->kvMapPanel, Qt::LeftButton, Qt::NoModifier, QPoint(180, 140));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    });
    ASSERT_TRUE(dialog.Execute());
    // Reading the file back proves that it is a valid picture; a missing or broken one would load
    // as a null image of size 0 by 0 and fail both checks.
    const QImage written(dialog.FileName);
    EXPECT_NEAR(written.width(), 80, 1);   // corners go through latitude and longitude and back
    EXPECT_NEAR(written.height(), 40, 1);
}

TEST(MapAreaDialog, OkAsksForTheCornersFirst)
{
    TkvMapDialog dialog;
    TMessageBoxSeen seen;
    WhenModal([&seen](QWidget* window) {
        auto* form = static_cast<TkvMapDialogForm*>(window);
        // The handler for the message must be in place before the click, because the click does
        // not return until the box is closed.
        WhenMessageBox(seen);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // OK without corners leaves the dialog open, so it is rejected here; otherwise Execute
        // would not return.
        form->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(seen.Caption, QStringLiteral("предупреждение"));
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Укажите выбираемую область")));
}

}   // namespace

namespace {

TEST(MapAreaDialog, TypedCoordinatesLeadBackToThePlaceShown)
{
    TkvMapDialog dialog;
    WhenModal([](QWidget* window) {
        auto* form = static_cast<TkvMapDialogForm*>(window);
        TkvMap* map = form->kvMapPanel;
        EXPECT_EQ(form->latq->currentText(), QStringLiteral("сш"));
        EXPECT_EQ(form->lonq->currentText(), QStringLiteral("вд"));
        const double lat = map->lat();
        const double lon = map->lon();
        // Moves the map far away, into the western hemisphere, without touching the fields.
        // SpeedButton2 must then bring it back from the degrees, minutes and seconds filled in
        // when the dialog opened.
        map->SetLat(10);
        map->SetLon(-20);
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
        // At level 12 the world is 256 * 4096 = 1048576 pixels wide, so a pixel is about 0.00034
        // degrees of longitude. In latitude a Mercator pixel covers no more than that, so one
        // bound serves both.
        const double pixel = 360.0 / (256 << 12);   // the map keeps its centre on a pixel of level 12
        EXPECT_NEAR(map->lat(), lat, pixel);
        EXPECT_NEAR(map->lon(), lon, pixel);
        form->reject();
    });
    EXPECT_FALSE(dialog.Execute());
}

TEST_F(MapFormTest, TheReferenceWindowStoresPointsAndMillimetres)
{
    TSetNullPointForm window(Scheme);
    EXPECT_EQ(window.EditX->text(), "360");   // the demo scheme's 360000 and 240000 mm
    EXPECT_EQ(window.DX->currentText(), "м");
    // A size larger than the picture keeps the scale at 1, so the clicks are stored as they are,
    // without multiplication.
    window.FitTo(QSize(4000, 4000));
    ASSERT_EQ(window.Scale(), 1);
    window.Click(QPoint(100, 500));
    window.Click(QPoint(700, 100));
    window.Click(QPoint(5, 5));   // a third click changes nothing
    window.EditX->setText(QStringLiteral("300"));   // metres
    // The fraction turns the save button off; the same distance, 0.2 m, is then entered as 200
    // with the unit set to millimetres. The row ends up with 300 * 1000 = 300000 and 200.
    window.EditY->setText(QStringLiteral("0,2"));
    EXPECT_FALSE(window.SaveButton->isEnabled());
    window.EditY->setText(QStringLiteral("200"));
    window.DY->setCurrentIndex(0);                  // millimetres
    EXPECT_TRUE(window.SaveButton->isEnabled());
    ASSERT_TRUE(window.Save());
    EXPECT_EQ(db->FirstValue(QStringLiteral("select NX || ' ' || NY || ' ' || KX || ' ' || KY || ' ' || MX || ' ' || MY "
                                            "from OBJSTR where ID = 1000")),
              QStringLiteral("100 500 700 100 300000 200"));
    // Other cases depend on these references, for example the metres in the hover readout, so the
    // demo values are restored.
    ExecSQL(QStringLiteral("update OBJSTR set NX = 40, NY = 520, KX = 760, KY = 40, MX = 360000, MY = 240000 where ID = 1000"));
}

TEST(ReferenceDistances, ShownInTheLargestUnitKeepingBothWhole)
{
    const struct
    {
        // Stored millimetres first, then the numbers shown and their shared unit: 0 for mm, 1 for
        // m, 2 for km. Both distances must be whole in that unit: 15000000 with 2500 stays in mm
        // because 2.5 m is not whole, while 15000000 with 3000 becomes 15000 m and 3 m, as 3 m is
        // not a whole kilometre.
        qint64 mx, my, x, y;
        int unit;
    } cases[] = {
        {25000, 40000, 25, 40, 1},         {3000000, 2000000, 3000, 2000, 1}, {30000000, 20000000, 30, 20, 2},
        {12345, 20000, 12345, 20000, 0},   {5000, 9999, 5000, 9999, 0},       {15000000, 2500, 15000000, 2500, 0},
        {15000000, 3000, 15000, 3, 1},
    };
    for (const auto& c : cases) {
        const TReferenceDistances shown = ShownReferenceDistances(c.mx, c.my);
        EXPECT_EQ(shown.X, c.x) << c.mx;
        EXPECT_EQ(shown.Y, c.y) << c.mx;
        EXPECT_EQ(shown.Unit, c.unit) << c.mx;
    }
}

TEST_F(MapFormTest, AHalvedPictureStoresFullSizePointsAndKilometres)
{
    TSetNullPointForm window(Scheme);
    const QSize full = window.Image1->pixmap().size();
    // Only the width is too small, yet both sides are halved: one scale applies to the whole
    // picture. A click at 100,50 therefore means 200,100 on the full-size picture.
    window.FitTo(QSize(full.width() / 2, full.height()));
    EXPECT_EQ(window.Scale(), 2);
    EXPECT_EQ(window.Image1->size(), full / 2);
    window.Click(QPoint(100, 50));
    EXPECT_EQ(window.Point(1), QPoint(200, 100));
    window.Click(QPoint(300, 200));
    window.EditX->setText(QStringLiteral("5"));
    window.DX->setCurrentIndex(2);
    // 3000000 km is 3 * 10^12 mm, far above the 2147483647 a 32-bit INTEGER can hold, so Save
    // refuses before the row changes. The clicked points survive the refusal, and correcting the
    // number is enough for the next Save.
    window.EditY->setText(QStringLiteral("3000000"));   // km past the INTEGER column
    window.DY->setCurrentIndex(2);
    TMessageBoxSeen refused;
    WhenMessageBox(refused);
    EXPECT_FALSE(window.Save());
    EXPECT_EQ(refused.Text, "Расстояние слишком велико для схемы");
    window.EditY->setText(QStringLiteral("4"));
    ASSERT_TRUE(window.Save());
    EXPECT_EQ(db->FirstValue(QStringLiteral("select NX || ' ' || NY || ' ' || MX || ' ' || MY from OBJSTR where ID = 1000")),
              QStringLiteral("200 100 5000000 4000000"));
    ExecSQL(QStringLiteral("update OBJSTR set NX = 40, NY = 520, KX = 760, KY = 40, MX = 360000, MY = 240000 where ID = 1000"));
}

TEST_F(MapFormTest, AFailingReferenceUpdateIsShownAndNotSaved)
{
    db->Exec(QStringLiteral("create exception E_TEST_REFUSED 'отказано'"));
    // The trigger refuses only a negative MX, so other updates of the table still pass. It is
    // committed before the window saves, so that it is in force for that update.
    db->Exec(QStringLiteral("create trigger OBJSTR_TEST_REFUSE for OBJSTR before update as begin "
                            "if (new.MX < 0) then exception E_TEST_REFUSED; end"));
    db->Transaction().Commit();
    TSetNullPointForm window(Scheme);
    window.Click(QPoint(10, 10));
    window.Click(QPoint(20, 20));
    // -1 is a whole number and gets past the window's own checks, so the refusal comes from the
    // database and tests the error path of Save.
    window.EditX->setText(QStringLiteral("-1"));
    TMessageBoxSeen error;
    WhenMessageBox(error);
    EXPECT_FALSE(window.Save());
    EXPECT_EQ(error.Caption, "Ошибка");
    // The trigger uses the exception, so it has to be dropped first. Both must go, or they would
    // stay in the database shared with the other cases.
    db->Exec(QStringLiteral("drop trigger OBJSTR_TEST_REFUSE"));
    db->Exec(QStringLiteral("drop exception E_TEST_REFUSED"));
    db->Transaction().Commit();
    // Still the demo value and not the clicked 10: the failed update left none of its columns
    // behind.
    EXPECT_EQ(db->FirstValue(QStringLiteral("select NX from OBJSTR where ID = 1000")), "40");
}

}   // namespace

namespace {

// The window's default callbacks of the map area dialog go to the Java bridge in the host's folder,
// whose exports take the level after the column and row.
TEST(MapFormBridge, TileRequestsReachTheJavaBridgeInItsArgumentOrder)
{
    QTemporaryDir host;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), host.filePath(QStringLiteral("jbridge.so"))));
    // Unloads the current bridge and clears its handle before changing the folder; with the old
    // handle kept, calls would go on using the library loaded earlier. An empty folder resets
    // ProgramPath.
    const auto useFolder = [](const QString& folder) {
        FreeLibraryHandle(JbridgeHandle);
        JbridgeHandle = nullptr;
        ProgramPath = folder.isEmpty() ? QString() : IncludeTrailingPathDelimiter(folder);
    };
    useFolder(host.path());
    TMapForm form;
    EXPECT_FALSE(form.BridgeGetTileUrl(1, 12, 2613, 1220, QStringLiteral("https://t/a")));   // the stand-in has no tile
    // Opening the same path again is expected to give the library the window has already loaded,
    // since LastCall reports what that loaded copy recorded.
    const auto lastCall = LibraryFunction<const char* (*)()>(LoadLibraryFile(ProgramPath + QStringLiteral("jbridge.so")),
                                                             "LastCall");
    ASSERT_TRUE(lastCall);
    // The callback takes the level second, 1, 12, 2613, 1220, and the bridge receives it fourth,
    // after column and row.
    EXPECT_EQ(QByteArray(lastCall()), QByteArray("getTileUrl|1|2613|1220|12|https://t/a"));
    // Releases the library while its temporary folder still exists and leaves no handle or path
    // behind for tests that run later in the process.
    useFolder(QString());
}

}   // namespace
