// The reclamation and contamination pages of the land-use main window offscreen over the test
// database: the year's row added to a plot and its balance, the grading of a plot's monitoring
// indicators and degradation values, the monitoring task for the plot's enterprise, and what
// deleting a contamination plot leaves.

#include "LanduseFixture.h"
#include "RecordingStandIn.h"

#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/core/ReclamationData.h"
#include "modules/landuse/core/ZemGraf.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/nav/RegionMapScheme.h"
#include "modules/landuse/ui/LandCodeBox.h"
#include "modules/landuse/ui/LandContaminationPage.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/LandReclamationPage.h"
#include "modules/landuse/ui/LanduseMn.h"

#include "shared/data/CatlibBinding.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace landuse;

namespace {

// The least a window needs of a project. The ID 720 is the one plot 730 carries in ID1, which ties
// that plot to the project, and the number gives new plots names such as П-1.
class TTestProject : public ILanduseProject
{
public:
    qlonglong ProjectId() const override { return 720; }
    QString ProjectNumber() const override { return QStringLiteral("П"); }
};

// The common rows are inserted and committed once for the suite; each test then drives the real
// window through its buttons, datasets and grids and checks both the labels and the tables.
// TearDown rolls back what a test left uncommitted, so a test that commits extra rows removes them
// itself.
class LandSoilPagesTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        // The KLZP statements are updates, so they count on codes 1 and 2 being in the test
        // database already. The contamination plots belong to 0000001002, the reclamation plots to
        // 0000001001, and row 702 links the two sides through IDUCH 710.
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 100000",
                 // a plot disturbed in 2020 with rows of 2020 and 2021; one disturbed in 2021 without rows
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARNAR, PLOSH, PLOSHOT) values (700, '0000001001', '45201', '1', 2020, 10, 6)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH) values (701, 700, 2020, 1)",
                 "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSHOT, PLOSH, IDUCH) values (702, 700, 2021, 2, 3, 710)",
                 "insert into ZEMUCHREC (ID, KODP, REG, NAME, YEARNAR) values (703, '0000001001', '45201', '2', 2021)",
                 // contamination plots of 2021: one with two monitoring points of the second shop
                 "insert into ZEMUCHZAG (ID, KODP, REG, YEAR_, NAME) values (710, '0000001002', '45201', 2021, 'Пятно')",
                 "insert into ZEMUCHZAG (ID, KODP, REG, YEAR_, NAME) values (711, '0000001002', '45201', 2021, 'Без площадок')",
                 "insert into MONT (KODP, REG, NT, SREDA, IDPOL, MESTO) values ('0000001002', '45201', '1', 9, '-', 'У склада')",
                 "insert into MONT (KODP, REG, NT, SREDA, IDPOL, MESTO) values ('0000001002', '45201', '2', 9, '-', 'У ограды')",
                 "insert into ZEMMONT (ID, ID1, NT) values (712, 710, '1')",
                 "insert into ZEMMONT (ID, ID1, NT) values (713, 710, '2')",
                 "update KLZP set ORGAN = 0, KL_OP = 3 where KZW = '1'",
                 "insert into ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3) values (1, 'Уменьшение мощности', 0, 10, 20, 30, 40)",
                 "insert into ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3) values (2, 'Каменистость', 0, 10, 20, 30, 40)",
                 // a project plot of 2025 planning lead above its background
                 "insert into ZEMUCHZAG (ID, ID1, KODP, REG, YEAR_, NAME) values (730, 720, '0000001001', '45201', 2025, 'План')",
                 "insert into LANDUSEOKP (ID, ID1, YEAR_, KODZW, SKZW, FONS) values (731, 730, 2025, 1, 3.5, 1.25)",
                 "update KLZP set PDK = 32, NKEDI1 = 'мг/кг' where KZW = '1'",
                 "update KLZP set PDK = 0, ODK = 55.5, NKEDI1 = 'мг/кг' where KZW = '2'",
             })
            Database->Exec(QString::fromUtf8(statement));
        // background 1 and averages 3, 2 and 1 at both points; lead above its norm 2
        for (const char* nt : {"1", "2"})
            for (const auto& [code, name, norm, average] :
                 {std::tuple{"1", "Свинец", 2.0, 3.0}, {"2001", "Бензол", 10.0, 2.0}, {"2002", "Фенол", 10.0, 1.0}})
                Database->Exec(QStringLiteral("insert into MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, "
                                              "PDK, RFK, SKZW, MKZW) values ('0000001002', '45201', 9, '-', '%1', 2021, 5, "
                                              "'%2', '%3', %4, 1, %5, %5)")
                                   .arg(QLatin1String(nt), QLatin1String(code), QString::fromUtf8(name))
                                   .arg(norm)
                                   .arg(average));
        // Committed so that the rollback after each test leaves the common data standing.
        Database->Transaction().Commit();
    }

protected:
    // The window goes before the rollback because its datasets work in the main transaction. The
    // base teardown comes last, as DM is still needed until then.
    void TearDown() override
    {
        // A watch left by a test that stopped early would otherwise answer a dialog of the next
        // one.
        ForgetModalWatches();
        window.reset();
        DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }

    // Opens the window for a task as a user would find it, always on region 45201 and year 2021,
    // which the inserted rows match. Task 5 starts on the contamination page, other tasks on the
    // reclamation page. The reference returned is good until the next open or TearDown.
    TFLanduseMn& open(int task, const QString& kodp, bool readOnly = false, ILanduseProject* project = nullptr)
    {
        // The new window is built before the assignment destroys the previous one; pages and
        // datasets taken from an earlier call are gone after this line.
        window = std::make_unique<TFLanduseMn>(nullptr, task, readOnly);
        window->Project = project;
        auto* navigator = new landuse::TRFormObj(window.get());
        navigator->Factory = kodp;
        navigator->Region = QStringLiteral("45201");
        navigator->Year = QStringLiteral("2021");
        window->RF = navigator;
        window->PageControl1->setCurrentIndex(task == 5 ? lpContamination : lpReclamation);
        // Comes last, since the enterprise, region, year, project and page have to be set before
        // the data is opened.
        window->RFOpenBase();
        return *window;
    }
    QString value(const QString& sql) { return DM->GetSQL(sql); }

    QTemporaryDir folder;
    std::unique_ptr<TFLanduseMn> window;
};

}   // namespace

// Plot 700 was disturbed in 2020 and has a row of 2021, plot 703 was disturbed in 2021 and has
// none. Between them they cover the balance, the adding of a row and the locking of the inputs.
TEST_F(LandSoilPagesTest, APlotGetsItsRowOfTheYearWithItsBalanceAndTheInventoryYearLocksTheInputs)
{
    // read-only: no row is added
    open(6, QStringLiteral("0000001001"), true).Reclamation->Data->uchri->Next();
    // Next has moved to plot 703, the very case in which an editable window adds a row, as the
    // later part shows.
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMUCHRECT where ID1 = 703")), QStringLiteral("0"));

    TLandReclamationPage& page = *open(6, QStringLiteral("0000001001")).Reclamation;
    TReclamationData& data = *page.Data;
    ASSERT_TRUE(data.HasYearRow());
    // The 1 comes from row 701, the area of 2020, the one year before the inventory year.
    EXPECT_DOUBLE_EQ(data.tuchi->FieldByName(QStringLiteral("RECNACH"))->AsFloat(), 1);
    // Of the 10 disturbed, 1 was dealt with before 2021, which leaves 9 at the start of the year.
    EXPECT_DOUBLE_EQ(data.tuchi->FieldByName(QStringLiteral("NARNACH"))->AsFloat(), 9);
    EXPECT_DOUBLE_EQ(data.tuchi->FieldByName(QStringLiteral("OTKON"))->AsFloat(), 4);
    EXPECT_EQ(page.RecnachLabel->text(), QStringLiteral("на 01.01.2021, га"));
    // Plot 1 was disturbed in 2020, before the inventory year 2021, so its years stay open to
    // editing; plot 2 below has 2021 itself and is locked.
    EXPECT_FALSE(page.YearDisturbed->isReadOnly());
    EXPECT_EQ(page.TopsoilPlotBox->count(), 0) << "the shop has no contamination plots of its own";
    EXPECT_TRUE(page.PlotEnterprise->isHidden()) << "a shop's own plots need no owner";

    data.uchri->Next();   // plot 2 of 2021 has no row: one is added, and its inputs are locked
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMUCHRECT where ID1 = 703 and YEAR_ = 2021")), QStringLiteral("1"));
    EXPECT_TRUE(page.YearDisturbed->isReadOnly());
    EXPECT_TRUE(page.YearWorkedOut->isReadOnly());

    page.AddPlot();
    // The new name follows the plots 1 and 2 already there, and the new plot has its year row at
    // once.
    EXPECT_EQ(data.uchri->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("3"));
    EXPECT_TRUE(data.HasYearRow());
}

// Project plots differ from inventory plots in two ways: the name is the project's number with a
// running number, and year rows are added one at a time on request.
TEST_F(LandSoilPagesTest, ProjectPlotsTakeNumberedNamesAndYearlyRowsAfterTheLatest)
{
    TTestProject project;
    TLandReclamationPage& page = *open(2, QStringLiteral("0000001001"), false, &project).Reclamation;
    TReclamationData& data = *page.Data;
    page.ToolButton44->trigger();
    EXPECT_EQ(data.uchri->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("П-1"));
    page.ToolButton71->trigger();   // no year of disturbance: nothing
    EXPECT_TRUE(data.tuchi->IsEmpty());
    // The year of disturbance is what the first yearly row starts from, so it is posted before the
    // button is tried again.
    TModuleData::StartEdit(*data.uchri);
    data.uchri->FieldByName(QStringLiteral("YEARNAR"))->SetAsInteger(2020);
    DM->PostAndCommit(*data.uchri, true);
    // The first press takes the year of disturbance, 2020; the second takes the year after the
    // latest row, 2021.
    page.ToolButton71->trigger();
    page.ToolButton71->trigger();
    EXPECT_EQ(value(QStringLiteral("select list(YEAR_) from ZEMUCHRECT where ID1 = ") +
                    data.uchri->FieldByName(QStringLiteral("ID"))->AsString()),
              QStringLiteral("2020,2021"));
}

// The lead, benzene and phenol averages of 3, 2 and 1 stand against a background of 1, and lead
// alone exceeds its norm, 3 against 2.
TEST_F(LandSoilPagesTest, IndicatorsOfThePlotAreGradedAndAPlotWithoutPointsClearsTheTexts)
{
    TLandContaminationPage& page = *open(5, QStringLiteral("0000001")).Contamination;
    // The window stands on the parent 0000001, yet the plot belongs to its shop 0000001002, so a
    // parent lists the plots below it.
    ASSERT_EQ(page.uchzag->FieldByName(QStringLiteral("ID"))->AsInteger(), 710);
    // Three components at two points make six results but three rows, since the points are
    // averaged for each component.
    EXPECT_EQ(page.IndicatorGrid->rowCount(), 3);
    EXPECT_EQ(page.CountLabel->text(), QStringLiteral("3"));
    // The ratios to the background are 3, 2 and 1; their sum 6 less 2, one less than their number,
    // gives 4.
    EXPECT_EQ(page.ZcLabel->text(), QStringLiteral("4,00"));
    // The component in brackets is lead, the one above its norm.
    EXPECT_EQ(page.GradeLabel->text(), QStringLiteral("Средняя (Свинец)"));
    EXPECT_EQ(page.IndicatorGrid->item(0, 8)->text(), QStringLiteral("3"));

    // The button is a switch: its text now offers the way back, and the second click below
    // restores the whole plot. Both points hold equal results, so the average stays 3.
    page.SpeedButton11->click();   // point 1 alone
    EXPECT_EQ(page.SpeedButton11->text(), QStringLiteral("по объектам"));
    EXPECT_EQ(page.IndicatorGrid->item(0, 6)->text(), QStringLiteral("3"));
    page.SpeedButton11->click();

    // Plot 711 has no monitoring points; the texts of plot 710 must not remain beside an empty
    // grid.
    page.uchzag->Next();
    EXPECT_EQ(page.IndicatorGrid->rowCount(), 0);
    EXPECT_TRUE(page.ZcLabel->text().isEmpty());
    EXPECT_TRUE(page.GradeLabel->text().isEmpty());
}

// Row 731 stores just the component's code, its concentration and its background. The name, unit
// and norm shown beside them come from the classifier KLZP, so a changed code has to change them
// all.
TEST_F(LandSoilPagesTest, PlannedIndicatorsShowTheComponentsTextsAndTheClassifierChangesTheComponent)
{
    LibraryHandle catlib = LoadRecordingAs(folder.path(), QStringLiteral("catlib.so"));
    ASSERT_NE(catlib, nullptr);
    BindCatlibEntries(DM->Catlib, folder.path() + QLatin1Char('/'));
    // Runs on every way out, including an ASSERT that returns early. The entries are released
    // before the library they point into.
    const auto unbind = qScopeGuard([&] {
        qunsetenv("VESTRA_TEST_PICK");
        FreeCatlibEntries(DM->Catlib);
        FreeLibraryHandle(catlib);
    });
    TTestProject project;
    TFLanduseMn& w = open(2, QStringLiteral("0000001001"), false, &project);
    // open puts task 2 on the reclamation page, so the other page has to be asked for.
    w.ShowPage(lpContamination);
    TLandContaminationPage& page = *w.Contamination;
    // Plot 730 is of 2025 while the navigator says 2021; it is found as a plot of project 720.
    ASSERT_EQ(page.uchzag->FieldByName(QStringLiteral("ID"))->AsInteger(), 730);
    const auto shown = [&](const char* column) { return page.poksp->FieldByName(QLatin1String(column))->DisplayText(); };
    EXPECT_EQ(shown("NAME_ZW"), QStringLiteral("Свинец"));
    EXPECT_EQ(shown("EDIZM"), QStringLiteral("мг/кг"));
    // Code 1 has a PDK of 32, which is shown. Code 2 has a PDK of 0 and an ODK of 55.5, so after
    // the pick the kind turns to ОДК and the text to 55,5.
    EXPECT_EQ(shown("VIDPDK"), QStringLiteral("ПДК"));
    EXPECT_EQ(shown("TEXTPDK"), QStringLiteral("32"));
    EXPECT_EQ(shown("FONS"), QStringLiteral("1,25"));
    EXPECT_EQ(shown("SKZW"), QStringLiteral("3,5"));
    // 3.5 divided by the background 1.25 is 2.8, and with a single component the total below is
    // the same number.
    EXPECT_EQ(shown("FONSP"), QStringLiteral("2,8"));
    EXPECT_EQ(page.ZcLabel->text(), QStringLiteral("2,80"));

    qunsetenv("VESTRA_TEST_PICK");   // a cancelled pick keeps the component
    page.ToolButton79->trigger();
    EXPECT_EQ(value(QStringLiteral("select KODZW from LANDUSEOKP where ID = 731")), QStringLiteral("1"));
    // The variable tells the recording library which code to return as the user's choice.
    qputenv("VESTRA_TEST_PICK", "2");
    page.ToolButton79->trigger();
    EXPECT_EQ(value(QStringLiteral("select KODZW from LANDUSEOKP where ID = 731")), QStringLiteral("2"));
    EXPECT_TRUE(RecordedCalls(catlib).contains(QStringLiteral("ShowKl|klzp||1")));
    EXPECT_EQ(shown("NAME_ZW"), QStringLiteral("Цинк"));
    EXPECT_EQ(shown("VIDPDK"), QStringLiteral("ОДК"));
    EXPECT_EQ(shown("TEXTPDK"), QStringLiteral("55,5"));
}

// Both indicators have the limits 10, 20, 30 and 40, and the worst graded value decides the label
// and is named in it.
TEST_F(LandSoilPagesTest, ADegradationValueMakesItsRowAndTheGrade)
{
    TLandContaminationPage& page = *open(5, QStringLiteral("0000001")).Contamination;
    // Seen from the parent, the plot's name is preceded by the name of its shop.
    EXPECT_EQ(page.PlotName->text(), QStringLiteral("Цех 2 Пятно"));   // the plot's sname
    // The rows come from the ZEMSDEG definitions, so they are there before a value has been
    // entered, and the label is still empty.
    EXPECT_EQ(page.DegradationGrid->rowCount(), 2);
    EXPECT_TRUE(page.DegradationLabel->text().isEmpty());
    // Setting the cell's text stands for typing. 25 lies between 20 and 30, which gives the middle
    // grade, and the value's row is created.
    page.DegradationGrid->item(0, 1)->setText(QStringLiteral("25"));
    EXPECT_EQ(value(QStringLiteral("select ZNACH from ZEMSDEGPOK where ID1 = 710 and NUM = 1")), QStringLiteral("25"));
    EXPECT_EQ(page.DegradationLabel->text(), QStringLiteral("среднедеградированные (Уменьшение мощности)"));
    // 45 is above the last limit, 40, so the second indicator takes over the label.
    page.DegradationGrid->item(1, 1)->setText(QStringLiteral("45"));
    EXPECT_EQ(page.DegradationLabel->text(), QStringLiteral("очень сильнодеградированные (разрушенные) (Каменистость)"));
    // 5,5 is below the first limit, 10, and no longer counts, so the label returns to the first
    // indicator. The existing row is overwritten, hence still two rows.
    page.DegradationGrid->item(1, 1)->setText(QStringLiteral("5,5"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMSDEGPOK where ID1 = 710")), QStringLiteral("2"));
    EXPECT_EQ(page.DegradationLabel->text(), QStringLiteral("среднедеградированные (Уменьшение мощности)"));

    // The kind of degradation: eight kinds coded from 1, the last one stored as 8.
    auto* kind = page.findChild<TLandCodeBox*>(QStringLiteral("TYPDEGRBox"));
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->count(), 8);
    EXPECT_EQ(kind->itemText(0), QStringLiteral("нарушение земель"));
    // Choose takes the code, not the position: the codes start at 1, so 8 is the last of the eight
    // entries.
    kind->Choose(8);
    EXPECT_EQ(value(QStringLiteral("select TYPDEGR from ZEMUCHZAG where ID = 710")), QStringLiteral("8"));
    EXPECT_EQ(kind->currentText(), QStringLiteral("заболачивание"));
}

TEST_F(LandSoilPagesTest, MonitoringRunsForThePlotsEnterpriseAndDeletingAPlotClearsItsReclamationLinks)
{
    LibraryHandle watchpost = LoadRecordingAs(folder.path(), QStringLiteral("watchpost.so"));
    ASSERT_NE(watchpost, nullptr);
    TFLanduseMn& w = open(5, QStringLiteral("0000001"));
    w.Contamination->ToolButton52->trigger();
    const QString calls = RecordedCalls(watchpost);
    // The call carries the plot's owner 0000001002, although the window stands on 0000001.
    EXPECT_TRUE(calls.contains(QStringLiteral("|0000001002|2021|45201|5319;"))) << calls.toStdString();
    // The current enterprise is a global, so a value left over from the call would affect whatever
    // runs next.
    EXPECT_EQ(CurKODP, QStringLiteral("0000001")) << "the window's enterprise back";
    // results entered in the monitoring task show when the page bar's task comes back
    const int before = w.Contamination->IndicatorGrid->rowCount();
    for (const char* nt : {"1", "2"})
        DM->ExecQuerySQL(QStringLiteral("insert into MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, PDK, "
                                        "RFK, SKZW, MKZW) values ('0000001002', '45201', 9, '-', ?, 2021, 5, '3', 'Цинк', "
                                        "23, 1, 2, 2)"),
                         {QString::fromLatin1(nt)});
    DM->MainTR.CommitRetaining();
    // These rows are committed, so the rollback in TearDown cannot remove them and the guard has
    // to.
    const auto removeResults = qScopeGuard([] {
        DM->ExecQuerySQL(QStringLiteral("delete from MONTREZ where KODZW = '3' and KODP = '0000001002'"));
        DM->MainTR.CommitRetaining();
    });
    w.MonitoringAct->trigger();
    // The new component was added at both points, yet it makes one row, as results are averaged
    // per component.
    EXPECT_EQ(w.Contamination->IndicatorGrid->rowCount(), before + 1);
    FreeLibraryHandle(watchpost);

    w.ShowPage(lpReclamation);
    EXPECT_EQ(w.Reclamation->TopsoilPlotBox->count(), 2);
    w.ShowPage(lpContamination);
    // Set up before DeletePlot, because the question blocks that call until it is answered.
    WhenModal([](QWidget* box) {
        if (auto* question = qobject_cast<QMessageBox*>(box))
            question->button(QMessageBox::Ok)->click();
    });
    w.Contamination->DeletePlot();
    // Row 702 named the deleted plot and must not point to it any more.
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMUCHRECT where IDUCH = 710")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from ZEMMONT where ID1 = 710")), QStringLiteral("0"));
    // The reclamation page was filled earlier and is not reopened here, so the deletion itself has
    // to refresh its list.
    EXPECT_EQ(w.Reclamation->TopsoilPlotBox->count(), 1);
}

// The indicators' and the degradation values' names take what the other columns leave.
TEST_F(LandSoilPagesTest, IndicatorAndDegradationNamesTakeTheRestOfTheirGrids)
{
    TFLanduseMn& window = open(5, QStringLiteral("0000001"));
    window.resize(1400, 900);
    window.show();
    TLandContaminationPage& page = *window.Contamination;
    // Adds up the visible columns apart from the one that stretches; the viewport's width less
    // this sum is what that column should have.
    const auto others = [](QTableWidget* grid, int except) {
        int width = 0;
        for (int i = 0; i < grid->columnCount(); ++i)
            if (i != except && !grid->isColumnHidden(i))
                width += grid->columnWidth(i);
        return width;
    };
    for (const auto& [grid, column] : {std::pair{page.IndicatorGrid, 1}, std::pair{page.DegradationGrid, 0}}) {
        // A tab's page is a child of the tab widget's inner stack, so the tab widget is two
        // parents up.
        for (QWidget* w = grid; w->parentWidget(); w = w->parentWidget())   // the grid's tab comes to the front
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(w);
        // The page just brought forward gets its layout before FormResize measures it.
        QApplication::processEvents();
        window.FormResize();
        EXPECT_GT(grid->columnWidth(column), 145);
        EXPECT_EQ(grid->columnWidth(column), grid->viewport()->width() - others(grid, column)) << column;
    }
}

// The contamination map shows on a leaf in a region that allows entry; a parent's stays empty.
TEST_F(LandSoilPagesTest, OnlyAnEnterpriseThatMayLoadTheContaminationMapShowsIt)
{
    DM->ExecQuerySQL(QStringLiteral("insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NFILE) "
                                    "values (741, '0000001002', '45201', 2021, 3, 'карта.jpg')"));
    // Committed, hence the guard below that deletes the row again.
    DM->MainTR.CommitRetaining();
    const auto removeMap = qScopeGuard([] {
        DM->ExecQuerySQL(QStringLiteral("delete from ZEMKART where ID = 741"));
        DM->MainTR.CommitRetaining();
    });
    LS.DataFolder = folder.path();
    for (const auto& [kodp, shown] : {std::pair{"0000001002", true}, std::pair{"0000001", false}}) {
        // Both enterprises get a picture file, so a missing file cannot be why the parent's map
        // stays empty.
        const QString pictures = folder.filePath(QStringLiteral("Полигоны/") + QLatin1String(kodp));
        QDir().mkpath(pictures);
        QImage map(40, 30, QImage::Format_RGB32);
        map.fill(Qt::white);
        ASSERT_TRUE(map.save(pictures + QStringLiteral("/карта.jpg"), "JPG"));
        TLandContaminationPage& page = *open(5, QLatin1String(kodp)).Contamination;
        EXPECT_EQ(page.Map->LoadAct->isEnabled(), shown) << kodp;
        EXPECT_EQ(page.Map->Graf().ImageVisible, shown) << kodp;
    }
}

// A parent's reclamation plots name their enterprise under the list.
TEST_F(LandSoilPagesTest, AParentsReclamationPlotNamesItsEnterprise)
{
    TLandReclamationPage& page = *open(6, QStringLiteral("0000001")).Reclamation;
    ASSERT_TRUE(page.Data->HasPlot());
    // isHidden is asked instead of isVisible because the window is never shown here, and a child
    // of an unshown window is not visible.
    EXPECT_FALSE(page.PlotEnterprise->isHidden());
    // The plots of 0000001001 are listed under the parent, and the label gives that shop's name.
    EXPECT_EQ(page.PlotEnterprise->text(), QStringLiteral("Цех 1"));
}
