// The fireball and jet-fire windows offscreen through their entries: the entry modes and results,
// the calculation with its zones, the ruler and the description lines, printing (also in the
// module's print mode), the torch lists, the vertical torch and the compass. The pictures of the
// windows are written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraFireMapWindows.*'
#include "MapWindowFixture.h"
#include "MapWindowTesting.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/fire/FireBallMapWnd.h"
#include "modules/hazard/ui/fire/FireMapEntries.h"
#include "modules/hazard/ui/fire/TorchlightMapWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

namespace {

// Drives the fireball and jet windows as a user would and compares what they show, print and
// store. A test first writes its rows, then queues a callback with WhenMapWindow, and then calls
// Entry: the callback works on the opened window, while the returned id string and the stored rows
// are checked once Entry is back. Message boxes, nested windows and reports are likewise armed
// before the action that raises them. The tests share the database connection, the Heldra state
// and this one map colour, which marks a map pixel that no zone has touched.
const QColor MapColour(235, 240, 225);

// Both loops include the last row and column, because QRect::bottom() and right() are top + height
// - 1 and left + width - 1. The area has to lie within the picture: a pixel outside it has an
// invalid colour and would count as changed.
int ChangedPixels(const QImage& map, const QRect& area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += map.pixelColor(x, y) != MapColour;
    return changed;
}

}   // namespace

// The tests insert accidents under different ids (F1, F3, J1, J2, G1 and so on), so a count by id
// sees the rows of one test only. Keep a new id distinct from these.
class HeldraFireMapWindows : public MapWindowFixture
{
protected:
    void SetUp() override
    {
        MapWindowFixture::SetUp();
        RegisterFireMapEntries();
        ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    }
    // PrintMode belongs to the global Heldra state, not to the fixture. Left set, it would make
    // the windows of the following tests print instead of opening for their callbacks.
    void TearDown() override
    {
        Heldra.PrintMode = false;
        MapWindowFixture::TearDown();
    }
    // An accident on the site plan of its cipher.
    void accident(const QString& id, const QString& cipher)
    {
        // The plan is 500 by 400 pixels, so the accident point that the picture checks measure
        // from, (250, 200), is its centre. The cipher ties the plan to the header row below.
        plan(cipher, QSize(500, 400));
        // Both values are pasted into the statement as text, so neither an id nor a cipher may
        // contain a quote.
        Database->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, PLACE) values ('%1', '0000001', '50', '%2', "
                                      "'Склад')")
                           .arg(id, cipher));
        Database->Transaction().Commit();
    }
    // Table and column names cannot be bound as parameters and are put into the text; only the id
    // is bound.
    static int count(const QString& table, const QString& column, const QString& id)
    {
        return value(QStringLiteral("select count(*) from %1 where %2=?").arg(table, column), {id}).toInt();
    }
};

TEST_F(HeldraFireMapWindows, DeclarationModeHidesThePickersAndKeepsTheHeader)
{
    // ID_DECL of the accident equals the ID of the LARNDAT row, whose KOL of 1500 has to arrive in
    // the window as K3.
    ExecAndCommit({"insert into LARNDAT (ID, SHIFRA, KOL) values ('777', 'A-7', 1500)",
                   "insert into HELDRA_FAILURE (ID, KODP, REG, ID_DECL, SIGNA, PLACE) values ('F1', '0000001', '50', '777', 'A-7', "
                   "'Склад')"});
    WhenMapWindow<TFireBallMapWnd>([](TFireBallMapWnd& w) {
        EXPECT_FALSE(w.HELDRA_FAILURE->AutoGen);
        EXPECT_FALSE(w.Sel01Act->isVisible());
        EXPECT_FALSE(w.Sel02Act->isEnabled());
        EXPECT_FALSE(w.ShowArchAct->isEnabled());
        EXPECT_FALSE(w.SaveAct->isVisible());
        EXPECT_EQ(w.TimeLabel->text(), QStringLiteral("Время:"));
        // The declaration's amount is the mass; the new row has the method's defaults.
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 1500);
        EXPECT_EQ(w.Value(QStringLiteral("D")), 1.22);
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 10);
        EXPECT_EQ(w.ObjectCodeLabel->text(), QStringLiteral("A-7"));
    });
    // The fourth argument is the declaration's id. With an existing accident the result is the
    // bare accident id, without the code suffixes that the archive action adds.
    EXPECT_EQ(Entry(QStringLiteral("ShowFireBallMap"), 10, QStringLiteral("F1"), QStringLiteral("777")), QStringLiteral("F1"));
    // Opening the window on an existing header must neither blank its fields nor add a second
    // header under the same id.
    EXPECT_EQ(value(QStringLiteral("select PLACE from HELDRA_FAILURE where ID='F1'")), QStringLiteral("Склад"));
    EXPECT_EQ(count(QStringLiteral("HELDRA_FAILURE"), QStringLiteral("ID"), QStringLiteral("F1")), 1);
}

TEST_F(HeldraFireMapWindows, NewAccidentsAskOnCloseAndTheArchiveMarksTheResult)
{
    QString discarded;
    WhenMapWindow<TFireBallMapWnd>(
        [&](TFireBallMapWnd& w) {
            // The window makes the id itself, as Entry got an empty one, so it is kept here for
            // the checks after closing.
            discarded = w.AccidentId;
            EXPECT_TRUE(w.SaveAct->isEnabled());
            EXPECT_TRUE(w.ShowArchAct->isVisible());
            EXPECT_TRUE(w.Sel01Act->isVisible());
            // The header is already stored while the window is open. Answering No therefore has to
            // delete rows, not merely skip saving them.
            EXPECT_EQ(count(QStringLiteral("HELDRA_FAILURE"), QStringLiteral("ID"), w.AccidentId), 1);
            // The answer is prepared first because the close action does not return until its box
            // has been answered.
            AnswerNextBox(QMessageBox::No);
            w.CloseAct->trigger();
        },
        false);
    // Even a discarded accident's id is returned, so a caller cannot tell from a non-empty result
    // that the rows still exist.
    EXPECT_EQ(Entry(QStringLiteral("ShowFireBallMap"), 10, QString()), discarded);
    EXPECT_EQ(count(QStringLiteral("HELDRA_INFO"), QStringLiteral("IDM"), discarded), 0);
    EXPECT_EQ(count(QStringLiteral("HELDRA_FAILURE"), QStringLiteral("ID"), discarded), 0);

    // A header that cannot be posted is told to the action that saved, and the window stays.
    QString kept;
    WhenMapWindow<TFireBallMapWnd>(
        [&](TFireBallMapWnd& w) {
            kept = w.AccidentId;
            w.HELDRA_FAILURE->Edit();
            // The 600 characters are what makes the post fail; the closing below must then show a
            // message and leave the window open.
            w.HELDRA_FAILURE->FieldByName(QStringLiteral("PLACE"))->SetAsString(QString(600, QLatin1Char('x')));
            QString failure;
            AnswerNextBox(QMessageBox::Ok, &failure);
            w.CloseAct->trigger();
            EXPECT_FALSE(failure.isEmpty());
            EXPECT_TRUE(w.isVisible());
            // Drops the unusable edit. Otherwise the second close would run into the same failed
            // post instead of reaching its question.
            w.HELDRA_FAILURE->Cancel();
            AnswerNextBox(QMessageBox::Yes);
            w.CloseAct->trigger();
        },
        false);
    EXPECT_EQ(Entry(QStringLiteral("ShowFireBallMap"), 10, QString()), kept);

    // A copy takes the calculation rows of its source under a new id.
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND, K3, V) values ('FC1', '103', 10, 777, 40)"});
    // The source id 103 comes as the fourth argument with an empty accident id, which selects
    // copying. The same argument carries a declaration id or a scenario selector when an accident
    // or object id is given.
    WhenMapWindow<TFireBallMapWnd>(
        [](TFireBallMapWnd& w) {
            EXPECT_NE(w.AccidentId, QStringLiteral("103"));
            EXPECT_EQ(w.Value(QStringLiteral("K3")), 777);
            EXPECT_FALSE(w.Sel01Act->isVisible());
            EXPECT_TRUE(w.ShowArchAct->isEnabled());
            AnswerNextBox(QMessageBox::Yes);
            w.CloseAct->trigger();
        },
        false);
    Entry(QStringLiteral("ShowFireBallMap"), 10, QString(), QStringLiteral("103"));

    // Archiving appends the code and a second number to the id: code 10 gives id;10;2 and code
    // 1010 gives id;1010;1002, so both numbers move up by 1000 together.
    for (const auto& [code, suffix] : {std::pair{10, ";10;2"}, {1010, ";1010;1002"}}) {
        QString id;
        WhenMapWindow<TFireBallMapWnd>(
            [&, code = code](TFireBallMapWnd& w) {
                id = w.AccidentId;
                EXPECT_EQ(w.TimeLabel->text(), code > 1000 ? QStringLiteral("№ расч.") : QStringLiteral("Время:"));
                // The archive action ends the window by itself and asks nothing: no answer is
                // prepared here and the callback never triggers CloseAct.
                w.ShowArchAct->trigger();
            },
            false);
        EXPECT_EQ(Entry(QStringLiteral("ShowFireBallMap"), code, QString()), id + QLatin1String(suffix));
        // Besides marking the result, archiving leaves the full code in the header's KIND, 1010
        // and not 10 for the second round.
        EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {id}).toInt(), code);
    }
}

TEST_F(HeldraFireMapWindows, FireBallZonesRulerDescriptionAndPrint)
{
    accident(QStringLiteral("F3"), QStringLiteral("FB-3"));
    // The folder is declared outside the callback so that the PDF is still there when it is read
    // after the window has closed.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fireball.pdf"));
    WhenMapWindow<TFireBallMapWnd>([&](TFireBallMapWnd& w) {
        EXPECT_TRUE(w.MapLoaded);
        // The first pair fixes the element type for the whole list as const char* and double, so
        // the numbers are written with a decimal point.
        for (const auto& [column, number] : {std::pair{"K3", 1000.0}, {"V", 100.0}, {"X", 100.0}, {"GMIN", 10.0}, {"CP", 0.001},
                                             {"WIND_TEMP", 30.0}, {"T", 100.0}, {"WIND_DEGREE", 10.0}})
            w.SetValue(QLatin1String(column), number);
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("S1")), 51.02, 0.005);
        EXPECT_NEAR(w.Value(QStringLiteral("QE1")), 2.222, 0.0005);
        EXPECT_EQ(w.HELDRA_ADDONS->RecordCount(), 8);

        // Zones tint the map around the point; the white of the zone picture keeps the map elsewhere.
        EXPECT_NE(w.MapCanvas().pixelColor(250 + 12, 200), MapColour);
        // This pixel is about 313 pixels from the point, far beyond the zones, and must keep the
        // exact map colour.
        EXPECT_EQ(w.MapCanvas().pixelColor(5, 5), MapColour);

        // The ruler: 21 pixels at 0.1 km/cm and 38 pixels per cm are 55 m, so the row of 50 m.
        w.GetInfoFromMapAct->setChecked(true);
        w.RulerMove(QPoint(250 + 21, 200));
        EXPECT_EQ(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR1"))->AsFloat(), 50);
        // 5 pixels are 5/38 of 0.1 km, about 13 m, yet the row shown is still that of 50 m.
        w.RulerMove(QPoint(250 + 5, 200));
        EXPECT_EQ(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR1"))->AsFloat(), 50);
        // Calculating has to switch the ruler off, which is why it was left checked up to here.
        w.CalcAct->trigger();
        EXPECT_FALSE(w.GetInfoFromMapAct->isChecked());

        // Description rows with an ID below 1000 are the text lines; ID 1000 holds the name and
        // picture of the result.
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='F3' and ID<1000")).toInt(), 2);
        EXPECT_EQ(value(QStringLiteral("select NAME from HELDRA_DESCR where IDM='F3' and ID=1000")),
                  QStringLiteral("Интенсивность теплового излучения для огненного шара"));
        EXPECT_FALSE(DM->GetRows(QStringLiteral("select IMG from HELDRA_DESCR where IDM='F3' and ID=1000")).front().value(0).isNull());

        // The probability zones hatch the map within the table's largest distance (38 pixels) only.
        w.PageControl1->setCurrentIndex(1);
        // The square runs from 8 to 35 pixels off the point in both directions, so it lies largely
        // within the 38 pixels. Hatching colours only some pixels, hence a threshold of 20 instead
        // of a full count.
        EXPECT_GT(ChangedPixels(w.MapCanvas(), QRect(250 + 8, 200 + 8, 28, 28)), 20);
        // The nearest corner of this square is 40 pixels off in both directions, about 57 from the
        // point, so not one pixel may change.
        EXPECT_EQ(ChangedPixels(w.MapCanvas(), QRect(250 + 40, 200 + 40, 40, 40)), 0);
        // Goes back to the first page so that the picture is taken with it in front.
        w.PageControl1->setCurrentIndex(0);
        TakePicture(w, QStringLiteral("hazard-fireball-window.png"));
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowFireBallMap"), 10, QStringLiteral("F3")), QStringLiteral("F3"));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("F3"))) << qPrintable(printed);
    // 51.02 is printed with a decimal comma. Searching for its beginning accepts one decimal as
    // well as two.
    EXPECT_TRUE(printed.contains(QStringLiteral("51,0"))) << qPrintable(printed);
}

TEST_F(HeldraFireMapWindows, PrintModePrintsEveryTemplateWithoutShowing)
{
    // No callback is queued in this test, since the windows print without being shown. TearDown
    // switches the mode off again.
    Heldra.PrintMode = true;
    QTemporaryDir folder;
    const QList<std::tuple<const char*, int, const char*>> prints = {
        {"ShowFireBallMap", 24, "P24"}, {"ShowFireBallMap", 25, "P25"}, {"ShowFireBallMap", 76, "P76"},
        {"ShowFireBallMap", 216, "P216"}, {"ShowTorchlightMap", 12, "P12"}, {"ShowTorchlightMap", 33, "P33"}};
    for (const auto& [entry, code, id] : prints) {
        Database->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values ('%1', '0000001', '50')").arg(QLatin1String(id)));
        // The first arg call fills both %1 marks with the id and the second fills %2 with the
        // code, so P24 gets the calculation row IP24 with PKIND 24.
        Database->Exec(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, S1, QE1) values ('I%1', '%1', %2, 61.18, 31.45)")
                           .arg(QLatin1String(id))
                           .arg(code));
        Database->Transaction().Commit();
        const QString pdf = folder.filePath(QLatin1String(id) + QStringLiteral(".pdf"));
        // The target file is set before Entry because printing happens inside that call; a file
        // per template keeps one report's text out of another's check.
        PrintShownReportInto(pdf);
        EXPECT_EQ(Entry(QLatin1String(entry), code, QLatin1String(id)), QLatin1String(id));
        const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
        EXPECT_TRUE(printed.contains(QLatin1String(id))) << id << qPrintable(printed);
        // The jet codes 12 and 33 print the flame length QE1, 31.45, and the fireball codes the
        // diameter S1, 61.18. Each search text is the beginning of its number, with a decimal
        // comma.
        EXPECT_TRUE(printed.contains(code == 12 || code == 33 ? QStringLiteral("31,4") : QStringLiteral("61,1"))) << id;
    }
}

TEST_F(HeldraFireMapWindows, JetListsVerticalTorchAndCompass)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('J1', '0000001', '50')"});
    WhenMapWindow<TTorchlightMapWnd>([](TTorchlightMapWnd& w) {
        // The list depends on the code: three entries for code 33 here, four for code 12 below.
        EXPECT_EQ(w.ComboBox1->count(), 3);
        EXPECT_TRUE(w.FlameWidthRow->isHidden());
        EXPECT_FALSE(w.ShowArchAct->isVisible());
        EXPECT_FALSE(w.Sel01Act->isVisible());
        EXPECT_FALSE(w.HeatZoneLegend->isVisibleTo(&w));   // code 33 draws no 10 kW/m2 zone
    });
    Entry(QStringLiteral("ShowTorchlightMap"), 33, QStringLiteral("J1"));

    // Code 1222: the project number, the three flow items of its order and no radiation block even
    // for a vertical torch.
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND, CL01, CL02) values ('J1V', 'J1', 1222, 2, 1)"});
    WhenMapWindow<TTorchlightMapWnd>([](TTorchlightMapWnd& w) {
        EXPECT_EQ(w.TimeLabel->text(), QStringLiteral("№ расч."));
        // CL01 counts from 1 and the list from 0, so the stored 2 (vertical) selects index 1.
        EXPECT_EQ(w.ComboBox->currentIndex(), 1);
        EXPECT_EQ(w.M533Items.size(), 3);
        EXPECT_TRUE(w.M533Items.front()->isVisible());
        EXPECT_TRUE(w.ClcPageControl->isHidden());
        EXPECT_FALSE(w.HRItem->isVisible());
    });
    Entry(QStringLiteral("ShowTorchlightMap"), 1222, QStringLiteral("J1"));

    accident(QStringLiteral("J2"), QStringLiteral("JF-2"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("jet.pdf"));
    WhenMapWindow<TTorchlightMapWnd>([&](TTorchlightMapWnd& w) {
        EXPECT_EQ(w.ComboBox1->count(), 4);
        EXPECT_TRUE(w.ClcPageControl->isHidden());
        for (const auto& [column, number] : {std::pair{"K1", 1000.0}, {"V", 100.0}, {"WIND_TEMP", 20.0}, {"T", 100.0},
                                             {"WIND_DEGREE", 10.0}})
            w.SetValue(QLatin1String(column), number);
        // a horizontal torch of code 12 has its 10 kW/m2 zone in the legend; the direction field
        // takes a typed bearing on Enter
        w.DrowZones(true);
        EXPECT_TRUE(w.HeatZoneLegend->isVisibleTo(&w));
        auto* bearing = w.findChild<TKVDBEdit*>(QStringLiteral("KVDBEdit50"));
        // A fatal assertion leaves only this callback, not the test, but it does keep the null
        // pointer from the sendEvent call below.
        ASSERT_TRUE(bearing);
        w.HELDRA_INFO->Edit();
        w.HELDRA_INFO->FieldByName(QStringLiteral("ANGLE_DELTA"))->SetAsFloat(45);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the row's state can be checked at once:
        // dsBrowse shows that Enter has posted the edit.
        QApplication::sendEvent(bearing, &enter);
        EXPECT_EQ(w.HELDRA_INFO->State(), dsBrowse);
        EXPECT_EQ(value(QStringLiteral("select ANGLE_DELTA from HELDRA_INFO where IDM='J2'")), QStringLiteral("45"));
        QString warning;
        // Changing the kind of torch warns in a box, so its answer is prepared before the list is
        // touched.
        AnswerNextBox(QMessageBox::Ok, &warning);
        w.ComboBox->setCurrentIndex(1);
        w.ComboBoxChange(0);
        EXPECT_TRUE(warning.startsWith(QStringLiteral("При изменении вида факела")));
        // WIND_SPEED holds the torch's angle here: the vertical kind sets it to 90.
        EXPECT_EQ(w.Value(QStringLiteral("WIND_SPEED")), 90);
        EXPECT_FALSE(w.ClcPageControl->isHidden());
        EXPECT_FALSE(w.HeatZoneLegend->isVisibleTo(&w));
        EXPECT_TRUE(w.PageControl->isTabVisible(w.PageControl->indexOf(w.ChartPage)));
        w.CalcActExecute();
        // With K1 = 1000 the flame is 12.5 * 1000^0.4 = 198.1 m long, and its width is 0.15 of
        // that, 29.72 m. At 0.1 km per cm and 38 pixels per cm this makes the 11 pixels looked for
        // below.
        EXPECT_NEAR(w.Value(QStringLiteral("QE2")), 0.15 * 12.5 * std::pow(1000.0, 0.4), 1e-9);
        EXPECT_GT(w.HELDRA_ADDONS->RecordCount(), 0);
        // A vertical torch is a circle of the flame's width (11 pixels) around the point, whatever the
        // bearing.
        for (const QPoint& direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            int red = 0;
            // The edge is looked for within 2 pixels of the expected 11, to allow for rounding. A
            // red zone leaves no green in the map colour, whose own green is 240, so green 0 marks
            // it.
            for (int d = 9; d <= 13; ++d)
                red += w.MapCanvas().pixelColor(QPoint(250, 200) + d * direction).green() == 0;
            EXPECT_GT(red, 0) << direction.x() << ',' << direction.y();
        }

        w.SetValue(QStringLiteral("ANGLE_DELTA"), 0);
        // One step down is 5 degrees, and below 0 it wraps round: 0 - 5 becomes 355.
        w.UpDownClick(false);
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 355);
        // The click lies 49 pixels left of and 49 below the compass centre at (49, 49), which is
        // south-west, 225 degrees clockwise from north.
        w.CompasPanelMouseUp(QPoint(0, 98));
        EXPECT_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 225);
        w.CompasPanelMouseUp(QPoint(98, 49));
        // 88.83 degrees is the bearing of 49 pixels to the right and 1 up, so a click level with
        // the centre does not give exactly 90.
        EXPECT_NEAR(w.Value(QStringLiteral("ANGLE_DELTA")), 88.83, 0.005);
        TakePicture(w, QStringLiteral("hazard-jet-fire-window.png"));
        PrintShownReportInto(pdf);
        w.HRItem->trigger();
    });
    Entry(QStringLiteral("ShowTorchlightMap"), 12, QStringLiteral("J2"));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("J2"))) << qPrintable(printed);
    // The line holds the flame width with two decimals and a comma, 29,72 for this torch.
    EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='J2' and ID=2")),
              QString::number(0.15 * 12.5 * std::pow(1000.0, 0.4), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
}

TEST_F(HeldraFireMapWindows, ScenarioRowsComeFromTheObjectStructure)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(MapColour);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    // The picture is bound as a parameter, because its bytes cannot stand in the statement's text.
    // This row, 950, is the parent that carries the map; the scenario's object 951 points to it
    // through ID1.
    DM->ExecSql(QStringLiteral("insert into OBJSTR (ID, TYP, MAP, MAPTYPE, MX, NX, KX) values (950, 0, ?, 0, 5000, 0, 189)"), {bitmap});
    ExecAndCommit({"insert into OBJSTR (ID, ID1, TYP) values (951, 950, 7)",
                   "insert into OBJPARF (ID, NUM, TYP, X) values (951, 2, 751, 0.0001)",
                   "insert into OBJKOOR (ID, NUM, X, Y) values (951, 1, 120, 80)"});
    WhenMapWindow<TFireBallMapWnd>([](TFireBallMapWnd& w) {
        EXPECT_EQ(w.ScenarioSelector, QStringLiteral("1"));
        EXPECT_TRUE(w.Sel01Act->isVisible());
        EXPECT_TRUE(w.MapLoaded);
        EXPECT_EQ(w.PictureWidth, 300);
        EXPECT_EQ(w.Value(QStringLiteral("FLAGS")), 1);
        // CP comes from OBJPARF, and the point from the object's OBJKOOR row, in pixels of the
        // parent's map.
        EXPECT_EQ(w.Value(QStringLiteral("CP")), 0.0001);
        EXPECT_EQ(w.Value(QStringLiteral("LEFT_")), 120);
        EXPECT_EQ(w.Value(QStringLiteral("TOP_")), 80);
        // 189 pixels at 96 per inch are 50 mm standing for 5 m: 0.001 km per cm.
        EXPECT_NEAR(w.Value(QStringLiteral("MAP_STEP")), 0.001, 1e-6);
        EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("FILENAME"))->AsString(),
                  w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString() + QStringLiteral(".bmp"));
    });
    EXPECT_EQ(Entry(QStringLiteral("ShowFireBallMap"), 10, QStringLiteral("951"), QStringLiteral("1")), QStringLiteral("951"));
    // The scenario's row is found again by its selector, not made twice; no header is written.
    WhenMapWindow<TFireBallMapWnd>([](TFireBallMapWnd& w) { EXPECT_EQ(w.HELDRA_INFO->RecordCount(), 1); });
    Entry(QStringLiteral("ShowFireBallMap"), 10, QStringLiteral("951"), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("HELDRA_INFO"), QStringLiteral("IDM"), QStringLiteral("951")), 1);
    // 951 is an object of the structure and not an accident, so HELDRA_FAILURE must stay without
    // it.
    EXPECT_EQ(count(QStringLiteral("HELDRA_FAILURE"), QStringLiteral("ID"), QStringLiteral("951")), 0);
}

TEST_F(HeldraFireMapWindows, NaturalGasMassComesInKilograms)
{
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('G1', '0000001', '50')",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, M) values ('G110', 'G1', 110, 2.5)"});
    WhenMapWindow<TFireBallMapWnd>([](TFireBallMapWnd& w) {
        // The gas window opens inside MassItemClick and blocks it, so its closing is arranged
        // first. The mass is then taken from the stored row of code 110.
        WhenModal([](QWidget* gas) { gas->close(); });
        w.MassItemClick(9);
        // M is in tonnes and K3 in kilograms: 2.5 * 1000 = 2500.
        EXPECT_EQ(w.Value(QStringLiteral("K3")), 2500);
    });
    Entry(QStringLiteral("ShowFireBallMap"), 10, QStringLiteral("G1"));
}
