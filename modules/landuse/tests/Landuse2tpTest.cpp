// The 2-TP (reclamation) window offscreen over the test database: which cells each mode lets the
// user type, typed totals recomputed and stored on Enter, the form computed per plot, the mode switch
// of a parent, a region without enterprise; and its picture.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/landuse_2tp_tests --gtest_filter='*Picture*'

#include "LanduseFixture.h"
#include "RecordingStandIn.h"

#include "modules/landuse/core/Landuse2tpForm.h"
#include "modules/landuse/core/ReclamationData.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/Landuse2tp.h"
#include "modules/landuse/ui/Landuse2tpPrint.h"

#include "shared/data/CatlibBinding.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/StringGrid.h"

#include "platform/files/IniFile.h"
#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace landuse;

namespace {

const QString Shop = QStringLiteral("0000001001");

class Landuse2tpTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 100000",
                 // a plot of the first shop disturbed in 2024 by construction, its row of the year;
                 // a topsoil store of the second shop, without a row of 2024
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARNAR, PLOSH, PLOSHOT, PRICHNAR, CELI) values "
                 "(600, '0000001001', '45201', '1', 2024, 0, 0, 'при строительных работах', 1)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSHNAR, PLOSHOT, PLOSH) values (601, 600, 2024, 5, 1, 2)",
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARSKLAD, SKLAD) values (602, '0000001002', '45', '1', 2020, 12)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        LanduseFixture::SetUp();
        LS.IniFileName = folder.filePath(QStringLiteral("landuse.ini"));
    }
    void TearDown() override
    {
        window.reset();
        DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }

    TFLanduse2tp& open(const QString& kodp, const QString& region, bool perPlot)
    {
        TIniFile(LS.IniFileName).WriteInteger(QStringLiteral("Landuse"), QStringLiteral("How"), perPlot ? 1 : 0);
        window = std::make_unique<TFLanduse2tp>(nullptr, false);
        auto* navigator = new landuse::TRFormObj(window.get());
        navigator->Factory = kodp;
        navigator->Region = region;
        navigator->Year = QStringLiteral("2024");
        window->RF = navigator;
        window->resize(1200, 700);
        window->RFOpenBase();
        return *window;
    }
    QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSQL(sql, params); }
    static bool editable(TStringGrid& grid, int column, int row)
    {
        grid.SetCurrentCell(column, row);
        return grid.Editing;
    }

    QTemporaryDir folder;
    std::unique_ptr<TFLanduse2tp> window;
};

}   // namespace

TEST_F(Landuse2tpTest, TypedTotalsEditOnlyTheirOwnCellsAndEnterStoresTheDependentLines)
{
    TFLanduse2tp& w = open(Shop, QStringLiteral("45201"), false);
    EXPECT_EQ(w.PageControl2->currentIndex(), 1);
    EXPECT_FALSE(w.PlotPanel->isVisibleTo(&w));
    EXPECT_EQ(w.ToolButton3->text(), QStringLiteral("По участкам"));
    for (int column = 0; column < Section1Columns; ++column)
        for (int row = 0; row < Section1Rows; ++row)
            EXPECT_EQ(editable(*w.SG1, column, row), column >= 1 && row <= 8 && row != 4) << column << ":" << row;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < Section2Rows; ++row)
            EXPECT_EQ(editable(*w.SG3, column, row), column == 4 && row != 3 && row != 8) << column << ":" << row;

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.PageControl1->setCurrentIndex(0);
    w.SG1->setFocus();
    w.SG1->SetCurrentCell(3, 5);
    QTest::keyClick(w.SG1, Qt::Key_2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.SG1->Cells(3, 4), FigureText(2));
    EXPECT_EQ(w.SG1->Cells(0, 4), FigureText(2));
    EXPECT_EQ(w.SG1->Cells(0, 5), FigureText(2));
    EXPECT_EQ(w.SG1->Cells(3, 9), FigureText(-2));
    EXPECT_EQ(w.SG1->Cells(3, 10), FigureText(-2));
    EXPECT_EQ(value(QStringLiteral("select VAL from LANDUSE2TP where KODP = ? and YEAR_ = 2024 and COL = 3 and \"ROW\" = 4"), {Shop}),
              QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from LANDUSE2TP where KODP = ? and YEAR_ = 2024"), {Shop}), QStringLiteral("108"))
        << "both sections stored";
}

TEST_F(Landuse2tpTest, ThePrintTakesTheTypedCellsWhileTheWindowShowsThem)
{
    const T2tpScope scope{Shop, QStringLiteral("45201"), 2024, true, std::nullopt};
    {
        TFLanduse2tp& w = open(Shop, QStringLiteral("45201"), true);
        EXPECT_EQ(TFLanduse2tp::Opened(), &w);
        EXPECT_DOUBLE_EQ(double(ComputeReclamation2tpFigures(*DM, scope).Section1[3][2]), 5) << "per plot: the plots";
    }
    TFLanduse2tp& w = open(Shop, QStringLiteral("45201"), false);
    w.SG1->SetCells(3, 2, QStringLiteral("7,5"));
    w.SG3->SetCells(4, 8, QStringLiteral("42"));
    const T2tpFigures typed = ComputeReclamation2tpFigures(*DM, scope);
    EXPECT_DOUBLE_EQ(double(typed.Section1[3][2]), 7.5);
    EXPECT_DOUBLE_EQ(double(typed.Section2[8]), 42);
    window.reset();
    EXPECT_EQ(TFLanduse2tp::Opened(), nullptr);
    EXPECT_DOUBLE_EQ(double(ComputeReclamation2tpFigures(*DM, scope).Section1[3][2]), 5) << "no window: the plots";
}

TEST_F(Landuse2tpTest, PerPlotTheFormFollowsThePlotsAndOnlyItsYearRowIsTyped)
{
    TFLanduse2tp& w = open(Shop, QStringLiteral("45201"), true);
    EXPECT_EQ(w.PageControl2->currentIndex(), 0);
    EXPECT_FALSE(w.ToolButton6->isVisible());
    for (const auto& [row, expected] : {std::pair{0, 0.0}, {2, 5.0}, {3, 1.0}, {4, 2.0}, {6, 2.0}, {9, 3.0}, {10, -1.0}}) {
        EXPECT_EQ(w.SG1->Cells(0, row), FigureText(expected)) << "line " << row + 1;
        EXPECT_EQ(w.SG1->Cells(3, row), FigureText(expected)) << "line " << row + 1;
    }
    for (int column = 0; column < Section1Columns; ++column)
        EXPECT_FALSE(editable(*w.SG1, column, 5));
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < Section2Rows; ++row)
            EXPECT_EQ(editable(*w.SG3, column, row), column == 3 && row != 0 && row != 3 && row != 8) << column << ":" << row;

    // typed into the plot's column: stored in its row of the year
    w.SG3->SetCurrentCell(3, 2);
    w.SG3->SetCells(3, 2, QStringLiteral("4,5"));
    w.SG3KeyPress(Qt::Key_Return);
    EXPECT_EQ(w.SG3->Cells(3, 8), FigureText(4.5));
    EXPECT_EQ(value(QStringLiteral("select SNATV from ZEMUCHRECT where ID = 601")), QStringLiteral("4,5"));

    // Enter in a plot field stores it at once
    auto* disturbed = w.findChild<TDBEdit*>(QStringLiteral("PLOSHNARYearEdit"));
    ASSERT_NE(disturbed, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    disturbed->setFocus();
    disturbed->selectAll();
    QTest::keyClicks(disturbed, QStringLiteral("6"));
    QTest::keyClick(disturbed, Qt::Key_Return);
    EXPECT_EQ(value(QStringLiteral("select PLOSHNAR from ZEMUCHRECT where ID = 601")), QStringLiteral("6"));
    EXPECT_EQ(w.SG1->Cells(3, 2), FigureText(6)) << "the form follows the stored row";
    disturbed->selectAll();   // back as the suite had it
    QTest::keyClicks(disturbed, QStringLiteral("5"));
    QTest::keyClick(disturbed, Qt::Key_Return);

    // a plot without its row of the year (entry not allowed in region 45): nothing to type
    TFLanduse2tp& other = open(QStringLiteral("0000001002"), QStringLiteral("45"), true);
    ASSERT_TRUE(other.Data->HasPlot());
    EXPECT_FALSE(other.Data->HasYearRow());
    EXPECT_FALSE(editable(*other.SG3, 3, 2));
    EXPECT_EQ(other.SG3->Cells(4, 0), FigureText(12));
}

TEST_F(Landuse2tpTest, SwitchingAParentStoresItsLeavesAndARegionAloneDisablesTheCommands)
{
    TFLanduse2tp& parent = open(QStringLiteral("0000001"), QStringLiteral("45201"), true);
    EXPECT_FALSE(parent.ToolButton1->isEnabled());
    EXPECT_TRUE(parent.KVDBMemo1->isVisibleTo(&parent));
    parent.ToolButton3->trigger();
    EXPECT_FALSE(parent.PerPlot());
    EXPECT_EQ(TIniFile(LS.IniFileName).ReadInteger(QStringLiteral("Landuse"), QStringLiteral("How"), 1), 0);
    EXPECT_EQ(value(QStringLiteral("select list(distinct KODP) from LANDUSE2TP where YEAR_ = 2024")),
              QStringLiteral("0000001001,0000001002"));
    EXPECT_EQ(value(QStringLiteral("select VAL from LANDUSE2TP where KODP = ? and YEAR_ = 2024 and COL = 3 and \"ROW\" = 2"), {Shop}),
              QStringLiteral("5"));
    EXPECT_EQ(parent.SG1->Cells(3, 2), QStringLiteral("5")) << "the parent shows the sums of its shops";
    EXPECT_FALSE(editable(*parent.SG1, 3, 2)) << "a parent edits nothing";

    TFLanduse2tp& region = open(QString(), QStringLiteral("45201"), true);
    for (QAction* command : {region.ToolButton41, region.N1101, region.ToolButton38, region.ToolButton3, region.ToolButton6})
        EXPECT_FALSE(command->isEnabled()) << command->text().toStdString();
    EXPECT_FALSE(region.SpeedButton1->isEnabled());
    EXPECT_EQ(region.SG1->Cells(0, 2), QStringLiteral("0"));
}

TEST_F(Landuse2tpTest, GeneralInformationOpensTheEnterpriseListOnTheEnterprise)
{
    LibraryHandle catlib = LoadRecordingAs(folder.path(), QStringLiteral("catlib.so"));
    ASSERT_NE(catlib, nullptr);
    BindCatlibEntries(DM->Catlib, folder.path() + QLatin1Char('/'));
    open(Shop, QStringLiteral("45201"), false).ToolButton41->trigger();
    const QString calls = RecordedCalls(catlib);
    // the list's key column and the code as text, so that the library reads the enterprise's row
    EXPECT_TRUE(calls.contains(QStringLiteral("ShowKl|SPISOK|kodp='0000001001'|0000001001"))) << calls.toStdString();
    FreeCatlibEntries(DM->Catlib);
    FreeLibraryHandle(catlib);
}

TEST_F(Landuse2tpTest, CarryOverBringsTheLatestEarlierClosingLinesIntoTheYear)
{
    DM->ExecQuerySQL(QStringLiteral("delete from LANDUSE2TP where KODP = ?"), {Shop});
    TFLanduse2tp& w = open(Shop, QStringLiteral("45201"), false);
    w.ToolButton6->trigger();   // no earlier year: the year stays at zeros
    EXPECT_EQ(value(QStringLiteral("select count(*) from LANDUSE2TP where KODP = ? and VAL <> 0"), {Shop}), QStringLiteral("0"));

    for (const auto& [column, row, val] : {std::tuple{3, 9, 7.5}, {3, 10, 2.0}, {9, 9, 11.0}})
        DM->ExecQuerySQL(QStringLiteral("insert into LANDUSE2TP (KODP, YEAR_, COL, \"ROW\", VAL) values (?, 2022, ?, ?, ?)"),
                         {Shop, column, row, val});
    w.ToolButton6->trigger();
    EXPECT_EQ(w.SG1->Cells(3, 0), QStringLiteral("7,5"));
    EXPECT_EQ(w.SG1->Cells(3, 1), QStringLiteral("2"));
    EXPECT_EQ(w.SG1->Cells(0, 9), QStringLiteral("7,5")) << "the dependent lines recomputed and stored";
    EXPECT_EQ(w.SG3->Cells(4, 0), QStringLiteral("11"));
    EXPECT_EQ(w.SG3->Cells(4, 8), QStringLiteral("11"));
}

TEST_F(Landuse2tpTest, Picture)
{
    TFLanduse2tp& w = open(Shop, QStringLiteral("45201"), true);
    w.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.resize(1400, 760);
    w.FormResize();
    QTest::qWait(50);
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        EXPECT_TRUE(w.grab().save(shots + QStringLiteral("/landuse-2tp.png")));
    }
}
