/*
 * Runs TMapScheme and its tMapLayer objects against the demo plan: loading, drawing, hit tests,
 * snapping, saving points, storing pictures, zoom and the list of objects. Many tests open the
 * plan through openDemo and then probe pixels of PlanImage or compare rows of the database with
 * the state of a layer. The database is made once and shared by the suite, while the scheme and
 * the collected messages are new for each test. A test that changes rows therefore has to put them
 * back, or the tests after it read a different plan.
 */
#include "shared/maps/MapScheme.h"
#include "shared/maps/MapTypes.h"

#include "platform/gfx/CanvasTools.h"
#include "shared/data/TabUtil.h"
#include "shared/maps/testing/SchemeDatabase.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace DemoPlan;

class MapSchemeTest : public ::testing::Test
{
protected:
    // SchemeDatabase also sets the connection that ExecSQL uses, so it has to exist before the
    // first SetUp and outlive the last test.
    static void SetUpTestSuite() { db = new SchemeDatabase; }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override
    {
        // Messages are collected instead of shown, so tests can check both their text and that
        // none came; the second argument is not kept.
        scheme.ShowMessage = [this](const QString& text, const QString&) { messages << text; };
        scheme.SetTask(Task);
    }
    // The scheme at zoom factor 1 (exponent 0), so screen and picture pixels agree.
    void openDemo()
    {
        scheme.OpenScheme(Scheme, false);
        // The exponent is set after opening, and the plan is then drawn again so that PlanImage
        // matches it.
        scheme.ZoomExponent = 0;
        scheme.RedrawPlan();
    }
    // The id must belong to a loaded object. The reference points at the layer held by the scheme,
    // so it is good only as long as the scheme keeps that layer.
    tMapLayer& layer(const QString& id)
    {
        tMapLayer* found = scheme.FindLayer(id, false);
        EXPECT_NE(found, nullptr) << id.toStdString();
        return *found;
    }

    static SchemeDatabase* db;
    TMapScheme scheme;
    QStringList messages;
};

SchemeDatabase* MapSchemeTest::db = nullptr;

TEST_F(MapSchemeTest, TheDemoSchemeLoadsAndDrawsItsObjectsWhereTheyAre)
{
    openDemo();
    ASSERT_NE(scheme.BaseLayer(), nullptr);
    EXPECT_EQ(scheme.BaseLayer()->ContentKind, 1);
    EXPECT_EQ(scheme.PlanImage.size(), QSize(800, 560));
    EXPECT_EQ(scheme.LayerCount(), 10);   // the children of the scheme with a number
    EXPECT_TRUE(messages.isEmpty());
    // Millimetres per pixel; the readout test below turns pixels into metres with this value.
    EXPECT_DOUBLE_EQ(scheme.GetScaleX(), 500);

    // The boiler stack: a filled circle in its type's colour; the vent, selected as current? No:
    // only the current object is selected, and that is the scheme itself.
    EXPECT_TRUE(PixelIs(scheme.PlanImage, 300, 200, QColor(200, 0, 0)));
    // The vent stands inside the workshop's polygon, so finding its colour here also shows that
    // the point is painted over the hatch.
    EXPECT_TRUE(PixelIs(scheme.PlanImage, 530, 260, QColor(200, 0, 0)));
    // The workshop's outline is drawn in its colour; its inside shows the hatch and the ground.
    EXPECT_TRUE(PixelIs(scheme.PlanImage, 440, 250, QColor(120, 80, 40)));
    // A place outside the polygon, as a check that the colour comes from the outline and not from
    // the ground.
    EXPECT_FALSE(PixelIs(scheme.PlanImage, 100, 100, QColor(120, 80, 40)));
    // The hydrant shows its type's icon on a square of its colour; the icon's white is see-through.
    EXPECT_TRUE(PixelIs(scheme.PlanImage, 420, 420, QColor(220, 0, 0)));
    // This is 7 pixels from the centre both ways, still within the 16 pixel icon. The icon is
    // transparent near its corner, so the colour of the square shows through.
    EXPECT_TRUE(PixelIs(scheme.PlanImage, 413, 413, QColor(60, 60, 60)));
    const QImage& icon = scheme.IconList.at(layer(Hydrant).IconIndex);
    EXPECT_EQ(icon.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    // The reference's first point is marked with a circle of radius 5.
    EXPECT_TRUE(PixelIs(scheme.PlanImage, 45, 520, Qt::black));
}

TEST_F(MapSchemeTest, ObjectsAreHitOnTheirShapesOnly)
{
    openDemo();
    struct Case { QPoint at; const char* ids; };
    const Case cases[] = {
        // The stack stands inside the boiler house: a point is hit 2 pixels off, not 3.
        {{300, 200}, "1001\n1004"}, {{302, 202}, "1001\n1004"}, {{303, 200}, "1004"}, {{530, 263}, "1003"},
        {{530, 300}, "1003"},                                          // inside the workshop
        {{150, 420}, "1005"},                                          // inside the storage site
        {{395, 215}, "1006"},                                          // on the steam pipe
        {{200, 351}, "1007"}, {{200, 345}, "1007"}, {{200, 330}, ""},  // the road, 6 wide each side
        {{700, 100}, ""},
        {{428, 412}, "1010"}, {{429, 412}, ""},                        // an icon: 8 pixels
    };
    // The ids come back one to a line, and a point stands before the polygon around it. The vent
    // at (530, 260) is missed from 3 pixels below, which leaves the workshop alone.
    for (const Case& c : cases)
        EXPECT_EQ(scheme.ObjectsAt(c.at.x(), c.at.y()), QString::fromLatin1(c.ids)) << c.at.x() << "," << c.at.y();
    // Captions pair the name of the type with the name of the object, in the order of the ids.
    EXPECT_EQ(scheme.HitCaptions(300, 200),
              QStringList({QStringLiteral("Источник выбросов: Труба котельной"), QStringLiteral("Здание: Котельная")}));
}

TEST_F(MapSchemeTest, SnappingFindsThePlaceOnTheObject)
{
    openDemo();
    QPoint at;
    const tMapLayer& pipe = layer(SteamPipe);
    // The foot of the perpendicular on the line (350, 200)-(440, 230) lies at (45 × 90 + 18 × 30)
    // / 9000 = 0.51 of its length. That is (395.9, 215.3), rounded to (396, 215).
    EXPECT_TRUE(pipe.SnapToObject(395, 218, true, at));   // 3 pixels off the line
    EXPECT_EQ(at, QPoint(396, 215));
    EXPECT_FALSE(pipe.SnapToObject(395, 240, true, at));  // too far for a strict snap
    // A failed snap overwrites the result with (-1, -1), so a caller cannot go on with the place
    // found before.
    EXPECT_EQ(at, QPoint(-1, -1));
    // The foot is about 24 pixels away; without the strict flag that distance is accepted.
    EXPECT_TRUE(pipe.SnapToObject(395, 240, false, at));
    // The foot would lie at 1.83 of the length, past the end point, and this is refused even
    // without the strict flag.
    EXPECT_FALSE(pipe.SnapToObject(500, 300, false, at));  // beyond the segment's end

    const tMapLayer& stack = layer(BoilerStack);
    // Snapping reaches further than the hit test: 3 pixels off in both directions still finds the
    // stack, while ObjectsAt misses it at 3.
    EXPECT_TRUE(stack.SnapToObject(303, 203, true, at));
    EXPECT_EQ(at, QPoint(300, 200));
    EXPECT_FALSE(stack.SnapToObject(310, 200, true, at));

    // Inside a polygon the place itself is the answer and is not moved to an edge; outside there
    // is no snap, strict or not.
    EXPECT_TRUE(layer(AmmoniaWorkshop).SnapToObject(500, 250, true, at));
    EXPECT_EQ(at, QPoint(500, 250));
    EXPECT_FALSE(layer(AmmoniaWorkshop).SnapToObject(100, 100, false, at));
}

TEST_F(MapSchemeTest, APolygonIsStoredWithItsClosingPointAndReloadsIdentical)
{
    openDemo();
    tMapLayer& house = layer(BoilerHouse);
    // An assertion that stops the test, because the indices used below rely on four corners.
    ASSERT_EQ(house.Dots.size(), 4u);   // the stored closing point is dropped
    house.InsertPoint(300, 130, 1);
    house.SavePoints();
    // Five corners and the closing point make six rows. They are numbered from 0, so the closing
    // one is number 5 and repeats the first corner.
    EXPECT_EQ(db->FirstValue(QStringLiteral("select count(*) from OBJKOOR where ID = 1004")), QStringLiteral("6"));
    EXPECT_EQ(db->FirstValue(QStringLiteral("select X || ',' || Y from OBJKOOR where ID = 1004 and NUM = 5")),
              QStringLiteral("250,160"));

    // A second layer, apart from the one held by the scheme, so the comparison sees what was
    // written and not what is still in memory.
    tMapLayer reloaded(&scheme);
    reloaded.Task = Task;
    reloaded.LoadFromBase(BoilerHouse, true);
    ASSERT_EQ(reloaded.Dots.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(reloaded.Dots[i].X, house.Dots[i].X) << i;
        EXPECT_EQ(reloaded.Dots[i].Y, house.Dots[i].Y) << i;
    }
    EXPECT_EQ(reloaded.Dots[1].X, 300);
    EXPECT_EQ(reloaded.Dots[1].Y, 130);

    // Removing the inserted corner and saving also gives the shared database its four corners and
    // closing point back.
    house.DeletePoint(1);
    house.SavePoints();
    EXPECT_EQ(db->FirstValue(QStringLiteral("select count(*) from OBJKOOR where ID = 1004")), QStringLiteral("5"));
}

TEST_F(MapSchemeTest, PointsConvertBetweenScreenAndPictureByTruncation)
{
    openDemo();
    scheme.ZoomExponent = 1;   // 1.5
    tMapLayer& stack = layer(BoilerStack);
    EXPECT_EQ(stack.Dots[0].GetX(), 450);
    // The setter divides by the zoom factor and drops the fraction, so a place on the screen need
    // not come back as given: 451 returns as 450.
    stack.Dots[0].SetX(451);   // 300.67 in the picture
    EXPECT_EQ(stack.Dots[0].X, 300);
    EXPECT_EQ(stack.Dots[0].GetX(), 450);
    // With the zoom switched off for the layer, screen and picture coordinates are the same
    // number.
    stack.ZoomApplies = false;
    EXPECT_EQ(stack.Dots[0].GetX(), 300);
}

TEST_F(MapSchemeTest, KindsLimitTheirPoints)
{
    // Factor 1, so InsertPoint stores the numbers as they are passed.
    scheme.ZoomExponent = 0;
    tMapLayer line(&scheme);
    line.Kind = okLine;
    for (int i = 0; i < 100; ++i)
        line.InsertPoint(i, i, -1);
    ASSERT_EQ(line.Dots.size(), 100u);
    EXPECT_TRUE(line.IsComplete());
    EXPECT_FALSE(line.CanAddPoint());
    // A line holds at most 100 points. Once full, the index 3 is ignored: the last point takes the
    // new place, and its index is returned.
    EXPECT_EQ(line.InsertPoint(500, 7, 3), 99);   // the last point moves instead
    EXPECT_EQ(line.Dots.size(), 100u);
    EXPECT_EQ(line.Dots.back().X, 500);

    tMapLayer polygon(&scheme);
    polygon.Kind = okPolygon;
    // Three corners do not complete a polygon here; the fourth does.
    for (int i = 0; i < 3; ++i)
        polygon.InsertPoint(i, i, -1);
    EXPECT_FALSE(polygon.IsComplete());
    polygon.InsertPoint(9, 9, -1);
    EXPECT_TRUE(polygon.IsComplete());

    tMapLayer temporary(&scheme);
    // A kind without rules of its own is neither complete nor open to more points.
    temporary.Kind = 33;
    EXPECT_FALSE(temporary.IsComplete());
    EXPECT_FALSE(temporary.CanAddPoint());
}

TEST_F(MapSchemeTest, FiguresHaveTheirGeometry)
{
    // No scheme is opened in this test. The plan gets its size by hand, and RedrawPlan makes the
    // image that the figures are drawn on.
    scheme.PlanWidth = 200;
    scheme.PlanHeight = 120;
    scheme.ZoomExponent = 0;
    scheme.RedrawPlan();
    tMapLayer shape(&scheme);
    shape.ContentKind = 3;
    shape.Visible = true;
    shape.ShowLabel = false;
    shape.Params.MainColor = Qt::blue;
    shape.Params.MainLine = 1;
    shape.Params.FillMode = -1;
    // Draws one figure on a plan wiped white, so each probe sees that figure alone. The kind is
    // set before the points go in, because it limits how many InsertPoint accepts.
    const auto place = [&](int kind, std::initializer_list<QPoint> points) {
        shape.Kind = kind;
        shape.Dots.clear();
        for (const QPoint& p : points)
            shape.InsertPoint(p.x(), p.y(), -1);
        scheme.PlanImage.fill(Qt::white);
        shape.Draw();
    };
    const QImage& plan = scheme.PlanImage;

    place(okRectangle, {{10, 10}, {50, 30}});   // drawn from (10, 8) to (50, 32)
    EXPECT_TRUE(PixelIs(plan, 30, 8, Qt::blue));
    EXPECT_FALSE(PixelIs(plan, 30, 7, Qt::blue));
    EXPECT_TRUE(PixelIs(plan, 30, 31, Qt::blue));
    EXPECT_FALSE(PixelIs(plan, 30, 20, Qt::blue));   // no fill

    // The middle line is at y 40, so the long edges lie at 32 and 48, and 52 is already outside.
    shape.Params.RectWidth = 4;                  // corners 8 off the middle line
    place(okStrip, {{20, 40}, {120, 40}});
    EXPECT_TRUE(PixelIs(plan, 70, 48, Qt::blue));
    EXPECT_TRUE(PixelIs(plan, 70, 32, Qt::blue));
    EXPECT_FALSE(PixelIs(plan, 70, 52, Qt::blue));

    place(okArrowLine, {{10, 100}, {100, 50}});
    place(okArrowLine, {{10, 50}, {100, 50}});   // the head's strokes end at (90, 53) and (90, 46)
    EXPECT_TRUE(PixelIs(plan, 90, 53, Qt::blue));
    EXPECT_TRUE(PixelIs(plan, 90, 46, Qt::blue));

    // Both ends are the same point, so the length is zero and there is no direction to set the
    // corners off from.
    place(okStrip, {{60, 60}, {60, 60}});        // no direction: circles, and no failure
    EXPECT_TRUE(PixelIs(plan, 60, 60, Qt::blue));

    // The figures above have no fill. This mode fills with the picture in Brush, and the probe
    // takes the middle of the square, far from the outline.
    shape.Params.FillMode = 8;
    shape.Params.Brush = QImage(8, 8, QImage::Format_RGB32);
    shape.Params.Brush.fill(Qt::green);
    place(okPolygon, {{100, 10}, {180, 10}, {180, 90}, {100, 90}});
    EXPECT_TRUE(PixelIs(plan, 140, 50, Qt::green));
}

TEST_F(MapSchemeTest, DrawingParametersComeFromTheTypeWithTheObjectsOverrides)
{
    // Read before any row exists for the object itself, so these values come from its type.
    const TObjParam typeOnly = ReadObjParam(Task, WasteSite);
    EXPECT_EQ(typeOnly.MainColor, QColor(0, 130, 0));
    EXPECT_EQ(typeOnly.FillMode, 2);
    EXPECT_EQ(typeOnly.NPOSX, 4);

    // Only the selected look is overridden by this row. The colour 255 reads as pure red, since
    // the low byte is red, and font style 3 means bold and italic together.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJSTRNASTR (ID, TYP, IND, WIDTH, FNAME, FSIZE, FTYPE, COLOR) "
                                       "values (1005, 13, 1, 5, 'Courier', 12, 3, 255)")));
    const TObjParam overridden = ReadObjParam(Task, WasteSite);
    EXPECT_EQ(overridden.MainColor, QColor(0, 130, 0));
    EXPECT_EQ(overridden.SelColor, QColor(255, 0, 0));
    EXPECT_EQ(overridden.SelLine, 5);
    EXPECT_TRUE(overridden.SelFont().bold() && overridden.SelFont().italic());
    // Values that the row does not set stay those of the type.
    EXPECT_EQ(overridden.NPOSX, 4);
    ExecSQL(QStringLiteral("delete from OBJSTRNASTR"));

    // An unknown object gives zero and empty parameters instead of a failure.
    const TObjParam none = ReadObjParam(Task, QStringLiteral("424242"));
    EXPECT_EQ(none.MainLine, 0);
    EXPECT_TRUE(none.MainFontName.isEmpty());
}

TEST_F(MapSchemeTest, ThePictureFileIsCheckedBeforeItIsStored)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJSTR (ID, TYP, NAME) values (2000, 1, 'Проба')")));
    QTemporaryDir folder;
    // Makes a file of the wanted size without writing all of it: the head goes in first and resize
    // extends the rest. The larger of the two sizes is used so that a head given with size 0 is
    // not cut off.
    const auto file = [&](const QString& name, qint64 size, const QByteArray& head = {}) {
        QFile f(folder.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head);
        f.resize(std::max<qint64>(size, head.size()));
        return f.fileName();
    };
    // A null picture type reads as -1, which tells an object without a stored picture from type 0.
    const auto mapType = [] { return db->FirstValue(QStringLiteral("select coalesce(MAPTYPE, -1) from OBJSTR where ID = 2000")); };
    scheme.SetCurrentObject(QStringLiteral("2000"));

    // A real JPEG, encoded in memory, so that the first case can be decoded as well as stored.
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage(40, 30, QImage::Format_RGB32).save(&buffer, "JPEG");
    }
    EXPECT_TRUE(scheme.StorePictureFile(file(QStringLiteral("plan.jpeg"), 0, jpeg)));
    EXPECT_EQ(mapType(), QStringLiteral("1"));
    // The width of the new picture shows that it was loaded into the scheme, not just written to
    // the row.
    EXPECT_EQ(scheme.PlanWidth, 40);

    scheme.SetCurrentObject(QStringLiteral("2000"));
    EXPECT_TRUE(scheme.StorePictureFile(file(QStringLiteral("plan.wmf"), 100)));
    EXPECT_EQ(mapType(), QStringLiteral("2"));
    ASSERT_NE(scheme.BaseLayer(), nullptr);
    EXPECT_TRUE(scheme.BaseLayer()->Picture.isNull());   // stored, never decoded

    // Back to no picture, so that the -1 expected after the refused PNG cannot be a leftover of
    // the case before.
    ExecSQL(QStringLiteral("update OBJSTR set MAPTYPE = null where ID = 2000"));
    scheme.SetCurrentObject(QStringLiteral("2000"));
    EXPECT_FALSE(scheme.StorePictureFile(file(QStringLiteral("plan.png"), 100)));
    EXPECT_EQ(mapType(), QStringLiteral("-1"));

    scheme.SetCurrentObject(QStringLiteral("2000"));
    EXPECT_FALSE(scheme.StorePictureFile(file(QStringLiteral("big.jpg"), MaxOtherPictureBytes + 1)));
    // One message so far, the one for the oversized file: the PNG was refused without a message,
    // and the undecoded WMF gave none either.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.value(0).startsWith(QStringLiteral("Выбранный файл имеет размер")));
    // The limit itself is allowed and one byte more is refused. At the limit the file passes the
    // check and is stored, and the complaint about its format comes from decoding it afterwards.
    EXPECT_TRUE(scheme.StorePictureFile(file(QStringLiteral("big.bmp"), MaxBitmapPictureBytes)));
    EXPECT_EQ(mapType(), QStringLiteral("0"));
    EXPECT_EQ(messages.last(), QStringLiteral("Неправильный формат графического файла"));   // zeros are no bitmap
    EXPECT_FALSE(scheme.StorePictureFile(file(QStringLiteral("big.bmp"), MaxBitmapPictureBytes + 1)));
    ExecSQL(QStringLiteral("delete from OBJSTR where ID = 2000"));
}

TEST_F(MapSchemeTest, AnUndecodablePictureInTheDatabaseLeavesTheSchemeOpen)
{
    // The data starts like a JPEG but cannot be decoded, and goes in past the checks of
    // StorePictureFile. NY is null and KX far off the plan, to test how odd reference points are
    // read.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJSTR (ID, TYP, NAME, MAPTYPE, MAP, NY, KX) "
                                       "values (2001, 1, 'Порча', 1, ?, null, 30000)"),
                        {QByteArray("\xFF\xD8 not a jpeg at all")}));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, NUM) values (2002, 2001, 10, 'Точка', '1')")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (2002, 0, 10, 12, 0, 7)")));
    scheme.OpenScheme(QStringLiteral("2001"), false);
    // Exactly one message, and the rest of the scheme still loads.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Неправильный формат графического файла")});
    ASSERT_NE(scheme.BaseLayer(), nullptr);
    EXPECT_TRUE(scheme.BaseLayer()->Picture.isNull());
    EXPECT_EQ(scheme.BaseLayer()->FirstRef.Y, -1);          // null reads as -1
    // The reference keeps the stored 30000, while the editable point made from it falls back to 0.
    EXPECT_EQ(scheme.BaseLayer()->SecondRef.X, 30000);
    EXPECT_EQ(scheme.BaseLayer()->Dots[1].X, 0);            // far off: 0 for editing
    EXPECT_EQ(scheme.LayerCount(), 1);
    EXPECT_TRUE(scheme.GetLayer(0)->RealCoordsMissing);     // every XM is 0
    ExecSQL(QStringLiteral("delete from OBJKOOR where ID = 2002"));
    ExecSQL(QStringLiteral("delete from OBJSTR where ID in (2001, 2002)"));
}

TEST_F(MapSchemeTest, ZoomStaysUnderTheSizeOfAPlanBitmap)
{
    scheme.PlanWidth = 4000;
    scheme.PlanHeight = 3000;
    scheme.ZoomExponent = 1;
    EXPECT_FALSE(scheme.CanZoomIn());   // (2.25)² × 4000 × 3000 × 3 / 2^20 ≈ 173
    // The next step, exponent -1, needs about 34.3 / 2.25 = 15 MiB.
    scheme.ZoomExponent = -2;
    EXPECT_TRUE(scheme.CanZoomIn());
    // At three bytes a pixel the plan takes about 34.3 MiB at exponent 0 and 77 MiB at exponent 1.
    EXPECT_EQ(scheme.ZoomLimit(), 0);   // 1.5^1 × 1.5 would pass 60 MiB
    // A factor is turned into its exponent, here 1.5² = 2.25, and is not held to ZoomLimit.
    scheme.SetZoomFactor(2.25);
    EXPECT_EQ(scheme.ZoomExponent, 2);
}

TEST_F(MapSchemeTest, TheReadoutMeasuresFromTheFirstReferencePoint)
{
    openDemo();
    // 500 mm a pixel: metres.
    EXPECT_EQ(scheme.ReadoutText(140, 420, QString()), QStringLiteral("X=50.00 м  Y=-50.00 м   "));
    // The first reference point is at (40, 520): (140 - 40) × 500 mm is 50 m, and (420 - 520) ×
    // 500 mm is -50 m. With this flag the plain pixels are shown instead.
    scheme.ShowPixelCoords = true;
    EXPECT_EQ(scheme.ReadoutText(140, 420, QStringLiteral("x;")), QStringLiteral("X=140   Y=420   x;"));
}

TEST_F(MapSchemeTest, TheSchemeImageIsSavedByItsExtension)
{
    openDemo();
    QTemporaryDir folder;
    // A name without an extension gets .bmp added.
    EXPECT_TRUE(scheme.SaveSchemeImage(folder.filePath(QStringLiteral("plan"))));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("plan.bmp"))));
    // Upper case is accepted, but .jpeg below is not among the extensions for saving, and no file
    // is left behind.
    EXPECT_TRUE(scheme.SaveSchemeImage(folder.filePath(QStringLiteral("plan.JPG"))));
    EXPECT_FALSE(scheme.SaveSchemeImage(folder.filePath(QStringLiteral("plan.jpeg"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("plan.jpeg"))));
}

}   // namespace

namespace {

TEST_F(MapSchemeTest, AnObjectWithoutAPictureIsDrawnOnItsNearestAncestorsPicture)
{
    // The gate (no picture) below the workshop (no picture) below the scheme.
    scheme.OpenScheme(Gate, false);
    // Stops the test here if no base was found, since the next line reads through the pointer.
    ASSERT_NE(scheme.BaseLayer(), nullptr);
    EXPECT_EQ(scheme.BaseLayer()->ID, Scheme);
    // The two objects on the way down, the workshop and the gate; the base itself is not counted.
    EXPECT_EQ(scheme.LayerCount(), 2);
    EXPECT_NE(scheme.FindLayer(AmmoniaWorkshop, false), nullptr);
    EXPECT_EQ(scheme.CurrentLayer(), scheme.FindLayer(Gate, false));
    // The parent link has to be set even though the parent's layer is loaded after the child's.
    EXPECT_EQ(scheme.CurrentLayer()->ParentLayer, scheme.FindLayer(AmmoniaWorkshop, false));   // loaded after it

    // A type-20 object is the base of its own scheme even without a picture.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME) values (2100, 1000, 20, 'Этаж')")));
    scheme.OpenScheme(QStringLiteral("2100"), false);
    EXPECT_EQ(scheme.BaseLayer()->ID, QStringLiteral("2100"));
    // Nothing lies below the new object, so the list is empty.
    EXPECT_EQ(scheme.LayerCount(), 0);
    ExecSQL(QStringLiteral("delete from OBJSTR where ID = 2100"));
}

TEST_F(MapSchemeTest, OpeningAnObjectKeepsWhatIsStillListedAndDropsTheRest)
{
    scheme.OpenObject(Scheme, 0);
    EXPECT_EQ(scheme.LayerCount(), 12);   // with the gate and the compressor room below the workshop
    tMapLayer* road = scheme.FindLayer(Road, false);
    // The objects stay in OBJSTR; losing their coordinates is enough to take them off the list.
    ExecSQL(QStringLiteral("delete from OBJKOOR where ID in (1005, 1006)"));
    scheme.OpenObject(Scheme, 0);
    EXPECT_EQ(scheme.LayerCount(), 10);
    EXPECT_EQ(scheme.FindLayer(WasteSite, false), nullptr);
    // The address is compared, so a layer dropped and loaded anew with the same data would
    // normally not pass.
    EXPECT_EQ(scheme.FindLayer(Road, false), road);   // kept, not loaded again
    // Puts the deleted points back for the other tests. The real coordinates are the pixels times
    // 500 mm: 100 gives 50000 and 380 gives 190000.
    db->Exec(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (1005, 0, 100, 380, 50000, 190000)"));
    db->Exec(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (1005, 1, 220, 460, 110000, 230000)"));
    db->Exec(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (1006, 0, 350, 200, 175000, 100000)"));
    db->Exec(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y, XM, YM) values (1006, 1, 440, 230, 220000, 115000)"));
    db->Transaction().Commit();
}

TEST_F(MapSchemeTest, TheTypesListHoldsTheActiveTypesOfTheTask)
{
    // One type is switched off so that the list has something to leave out; the last statement
    // switches it on again.
    ExecSQL(QStringLiteral("update SPROBJTYP set ACTIV = 0 where TASK = 1 and ID = 16"));
    TMapTypes types;
    types.LoadTask(Task);
    EXPECT_EQ(types.GetCount(), 9);
    EXPECT_EQ(types.GetNameByID(12), QStringLiteral("Здание"));
    EXPECT_EQ(types.GetKindByID(12), okPolygon);
    EXPECT_EQ(types.GetKindByID(16), -1);   // not active
    // Nothing answers to 99, and the lookups return an empty name, null and 0 instead of failing.
    EXPECT_EQ(types.GetName(99), QString());
    EXPECT_EQ(types.GetParentObj(99), nullptr);
    EXPECT_EQ(types.GetIDAt(99), 0);
    ExecSQL(QStringLiteral("update SPROBJTYP set ACTIV = 1 where TASK = 1 and ID = 16"));
}

}   // namespace
