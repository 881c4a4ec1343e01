// The passport's air protection tables 6.4.2 to 6.4.11, offscreen.

#include "TableWindowFixture.h"

#include "modules/ecopassport/ui/tables/AirSourcesWnd.h"
#include "modules/ecopassport/ui/tables/ControlPlanWnd.h"
#include "modules/ecopassport/ui/tables/GasCleaningWnd.h"
#include "modules/ecopassport/ui/tables/ReductionMeasuresWnd.h"
#include "modules/ecopassport/ui/tables/SourcePollutantsWnd.h"
#include "modules/ecopassport/ui/tables/StationaryFeeWnd.h"
#include "modules/ecopassport/ui/tables/VehiclesWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/InplaceEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTest>

namespace {

class AirTables : public TableWindows
{
protected:
    static void SetUpTestSuite()
    {
        TableWindows::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLZAV (KDZV, NAMEK) values ('0301', 'Азота диоксид')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0337', 'Углерода оксид')",
                 "insert into KLOBOB (KODP, KOB, NAME) values ('0', 7, 'Котел паровой')",
                 "insert into KLOBOB (KODP, KOB, NAME) values ('0000001', 95, 'Автобус')",
                 "insert into KLGOUOB (KGU, NAME) values (12, 'Электрофильтр')",
                 "insert into TABLE642 (ID, KODP, REG, YEAR_, NIZ, NKIZ) values (-6421, '0000001', '50', 2024, 5, 'Труба котельной')",
                 "insert into TABLE642 (ID, KODP, REG, YEAR_, NZ, NIZ, NKIZ) values (-6422, '0000001', '5001', 2024, '2', 5, 'Труба котельной')",
                 "insert into TABLE642 (ID, KODP, REG, YEAR_, NIZ, NKIZ) values (-6423, '0000001', '50', 2023, 5, 'Прошлый год')",
                 "insert into TABLE642L1 (ID, ID642, KOB, KKOB, IN_) values (-64211, -6421, 1, 7, '101')",
                 "insert into TABLE642L2 (ID642, KDZV, KOL) values (-64211, '0301', 1.5)",
                 "insert into TABLE644L2 (ID, ID644, KGU) values (-64421, -6421, 12)",
                 "insert into TABLE644L2 (ID, ID644, KGU) values (-64422, -6421, 12)",
                 "insert into TABLE644L3 (ID644, KDZV, KPDF) values (-64421, '0301', 40)",
                 "insert into TABLE644L3 (ID644, KDZV, KPDF) values (-64422, '0301', 50)",
                 "insert into TABLE645 (ID, ID644, KDZV, KPDF, NPER, KONTR) values (-6451, -6421, '0337', 7, 1, 'Лаборатория')",
                 "insert into TABLE645 (ID, ID644, KDZV, KPDF) values (-6452, -6422, '0301', 3)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    static void focus(QWidget& window, QWidget* grid)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        QApplication::processEvents();
    }

    // Focused and shown at the size, out of the maximised state.
    static void focusSized(QWidget& window, QWidget* grid, int width, int height)
    {
        focus(window, grid);
        window.setWindowState(Qt::WindowNoState);
        window.resize(width, height);
        QApplication::processEvents();
    }
};

TEST_F(AirTables, SourcesOfARegionIncludeItsDistrictsAndCopyWithoutEquipment)
{
    TwT642 window;
    EXPECT_EQ(window.kvDataSet->RecordCount(), 2);   // 50 and 5001, not the year before
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6421, {}));
    EXPECT_EQ(window.TABLE642L1->FieldByName(QStringLiteral("NKOB"))->AsString(), QStringLiteral("Котел паровой"));
    EXPECT_EQ(window.TABLE642L2->FieldByName(QStringLiteral("NZV"))->AsString(), QStringLiteral("Азота диоксид"));
    EXPECT_TRUE(window.CopyAct->isEnabled());

    window.CopyActExecute();
    EXPECT_EQ(window.kvDataSet->RecordCount(), 3);
    const QString copy = value(QStringLiteral("select max(ID) from TABLE642 where NIZ = 5 and YEAR_ = 2024 and REG = '50'"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE642L1 where ID642 = :P"), {copy}), QStringLiteral("0"));
    DM->ExecSql(QStringLiteral("delete from TABLE642 where ID = :P"), {copy});

    // "Ввод" on the equipment of a source never posted adds nothing.
    focus(window, window.SourceGrid);
    window.AddActExecute();
    ASSERT_EQ(window.kvDataSet->State(), dsInsert);
    window.EquipmentGrid->setFocus();
    QApplication::processEvents();
    window.AddActExecute();
    EXPECT_EQ(window.TABLE642L1->State(), dsBrowse);
    window.kvDataSet->Cancel();
    window.close();
}

TEST_F(AirTables, ARegionCodeMatchesAsAPrefix)
{
    CurRegion = QStringLiteral("77");
    DM->ExecSql(QStringLiteral("insert into TABLE642 (ID, KODP, REG, YEAR_, NIZ) values (-6429, '0000001', '7701', 2024, 1)"));
    TwT642 window;
    EXPECT_EQ(window.kvDataSet->RecordCount(), 1);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("REG"))->AsString(), QStringLiteral("7701"));
    window.close();
    DM->ExecSql(QStringLiteral("delete from TABLE642 where ID = -6429"));
}

TEST_F(AirTables, GasCleaningColumnDropsItsListDownOnEntry)
{
    TwT642 window;
    window.show();
    ASSERT_FALSE(window.SourceGrid->Column(4)->PickList.isEmpty());
    window.SourceGrid->SetSelectedIndex(4);
    ASSERT_NE(window.SourceGrid->InplaceEditor(), nullptr);
    ASSERT_NE(window.SourceGrid->InplaceEditor()->PickList(), nullptr);
    EXPECT_TRUE(window.SourceGrid->InplaceEditor()->PickList()->isVisible());
    window.SourceGrid->InplaceEditor()->PickList()->hide();
    window.SourceGrid->SetEditorMode(false);
    window.close();
}

TEST_F(AirTables, KindOfASourceIsChosenFromItsMenu)
{
    TwT643 window;
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6421, {}));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("SVID"))->AsString(), QStringLiteral("организованный"));
    // the ellipsis of "Вид" opens the menu under the current cell
    focusSized(window, window.SourceGrid, 900, 470);
    window.SourceGrid->SetSelectedIndex(3);
    window.SourceGrid->OnEditButtonClick(window.SourceGrid);
    ASSERT_TRUE(window.KindMenu->isVisible());
    const QRect cell = window.SourceGrid->CellRect(window.SourceGrid->Col(),
                                                   window.SourceGrid->TitleOffset() + window.SourceGrid->DataLink().ActiveRecord());
    EXPECT_EQ(window.KindMenu->pos(), window.SourceGrid->mapToGlobal(cell.bottomLeft()));
    window.KindMenu->hide();
    window.KindMenu->actions().at(3)->trigger();
    EXPECT_EQ(value(QStringLiteral("select VID from TABLE642 where ID = -6421")), QStringLiteral("3"));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("SVID"))->AsString(), QStringLiteral("неорг. залповый"));
    const QString text = printed([&window] { window.Print(false); });
    EXPECT_TRUE(text.contains(QStringLiteral("Труба котельной"))) << qPrintable(text);
}

TEST_F(AirTables, EfficiencyComesFromTheUnitsThatCleanThePollutant)
{
    TwT645 window;
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6421, {}));
    ASSERT_TRUE(window.TABLE645->Locate(QStringLiteral("ID"), -6451, {}));
    Answers << QStringLiteral("0301");
    window.PickPollutant();
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("klzav|"));
    EXPECT_EQ(value(QStringLiteral("select KPDF from TABLE645 where ID = -6451")), QStringLiteral("90"));
    Answers << QStringLiteral("0337");
    window.PickPollutant();
    EXPECT_EQ(value(QStringLiteral("select KPDF from TABLE645 where ID = -6451")), QStringLiteral("90"));
    window.close();

    TwT646 norms;
    ASSERT_TRUE(norms.kvDataSet->Locate(QStringLiteral("ID"), -6421, {}));
    ASSERT_TRUE(norms.TABLE645->Locate(QStringLiteral("ID"), -6451, {}));
    Answers << QStringLiteral("0301");
    norms.PickPollutant();
    EXPECT_EQ(value(QStringLiteral("select KDZV from TABLE645 where ID = -6451 and KPDF = 90")), QStringLiteral("0301"));
    DM->ExecSql(QStringLiteral("update TABLE645 set KDZV = '0337', KPDF = 7 where ID = -6451"));
}

// A name column takes what the other columns leave of the viewport, also when the splitter between
// the halves moves and the window keeps its size.
TEST_F(AirTables, TheSourceNameFollowsTheGridAsTheSplitterMoves)
{
    TwT644 window;
    focusSized(window, window.SourceGrid, 900, 420);
    TKVGrid* grid = window.SourceGrid;
    const auto rest = [grid] {
        int width = grid->viewport()->width() - 14;
        for (int column = 0; column < grid->Columns().Count(); ++column)
            if (column != 1)
                width -= grid->ColumnWidth(column);
        return width;
    };
    EXPECT_EQ(grid->ColumnWidth(1), rest());
    auto* halves = window.findChild<QSplitter*>();
    ASSERT_NE(halves, nullptr);
    const int before = grid->ColumnWidth(1);
    halves->setSizes({600, 300});
    QApplication::processEvents();
    EXPECT_GT(grid->ColumnWidth(1), before);
    EXPECT_EQ(grid->ColumnWidth(1), rest());
    window.close();
}

// The control points' name takes what the two 64-pixel coordinates leave, as the splitter moves too.
TEST_F(AirTables, ThePointNameFollowsTheGridAsTheSplitterMoves)
{
    TwT6410 window;
    focusSized(window, window.MasterGrid, 900, 470);
    TKVGrid* grid = window.MasterGrid;
    auto* halves = window.findChild<QSplitter*>();
    ASSERT_NE(halves, nullptr);
    for (const QList<int>& sizes : {QList<int>{300, 600}, QList<int>{600, 300}}) {
        halves->setSizes(sizes);
        QApplication::processEvents();
        EXPECT_EQ(grid->ColumnWidth(1), 64);
        EXPECT_EQ(grid->ColumnWidth(2), 64);
        EXPECT_EQ(grid->ColumnWidth(0), grid->viewport()->width() - 14 - 64 - 64);
    }
    window.close();
}

// Table 6.4.8: the type's name takes half of what the codes (60 each) and the number (70) leave
// of the client width less 19, the group's name the rest.
TEST_F(AirTables, VehicleTypeAndGroupNamesShareTheGrid)
{
    TwT648 window;
    window.show();
    window.setWindowState(Qt::WindowNoState);
    for (const int width : {900, 700}) {
        window.resize(width, 470);
        QApplication::processEvents();
        const int client = ClientWidthOf(window.VehicleGrid);
        const int name = window.VehicleGrid->Column(1)->Width();
        EXPECT_NEAR(name, (client - 60 - 60 - 70 - 19) / 2.0, 0.5);
        EXPECT_EQ(window.VehicleGrid->Column(3)->Width(), client - 60 - name - 60 - 70 - 19);
    }
    window.close();
}

TEST_F(AirTables, EquipmentAddedToTheUnitsTableShowsInTheSourcesTable)
{
    {
        TwT644 window;
        ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6422, {}));
        Answers << QStringLiteral("7");
        window.PickEquipment();
        EXPECT_EQ(PickerCalls.last(), QStringLiteral("klobob|KODP='0000001'"));
        EXPECT_EQ(window.TABLE642L1->FieldByName(QStringLiteral("NKOB"))->AsString(), QStringLiteral("Котел паровой"));
        ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6421, {}));
        window.TABLE644L2->FetchAll();
        EXPECT_EQ(window.TABLE644L2->RecordCount(), 2);
        EXPECT_EQ(window.TABLE644L3->FieldByName(QStringLiteral("NZV"))->AsString(), QStringLiteral("Азота диоксид"));
    }
    TwT642 sources;
    ASSERT_TRUE(sources.kvDataSet->Locate(QStringLiteral("ID"), -6422, {}));
    ASSERT_EQ(sources.TABLE642L1->RecordCount(), 1);
    EXPECT_EQ(sources.TABLE642L1->FieldByName(QStringLiteral("KKOB"))->AsString(), QStringLiteral("7"));
    DM->ExecSql(QStringLiteral("delete from TABLE642L1 where ID642 = -6422"));
}

TEST_F(AirTables, VehiclesKeepTheirListsAndPickFuelsOfTheSameCodes)
{
    DM->ExecSql(QStringLiteral("insert into TABLE647 (ID, KODP, REG, YEAR_, KODS, NAME, KOLG, KOLS) "
                               "values (-6471, '0000001', '50', 2024, 95, 'ПАЗ-3205', 2, 1)"));
    {
        TwT647 window;
        ASSERT_EQ(window.kvDataSet->RecordCount(), 1);
        EXPECT_EQ(window.BusTypeList->currentIndex(), -1);
        EXPECT_EQ(window.EngineTypeList->currentIndex(), -1);
        window.BusTypeList->setCurrentIndex(2);
        window.ListChosen(window.BusTypeList, QStringLiteral("BUSTYPE"));
        EXPECT_EQ(value(QStringLiteral("select BUSTYPE from TABLE647 where ID = -6471")), QStringLiteral("3"));
        window.PickFuel();
        Answers << QStringLiteral("95");
        window.PickType();
        EXPECT_EQ(PickerCalls.last().section(QLatin1Char('|'), 1),
                  QStringLiteral("(kodp='0000001' or kodp='0') and ((kob=95) or (kob=179) or (kob=182) or (kob=185) "
                                 "or (kob=187) or (kob=188) or (kob=189))"));
        Answers << QStringLiteral("0301");
        window.PickPollutant();
        EXPECT_EQ(window.TABLE647L1->FieldByName(QStringLiteral("NAMEZV"))->AsString(), QStringLiteral("Азота диоксид"));
        const QString text = printed([&window] { window.Print(false); });
        EXPECT_TRUE(text.contains(QStringLiteral("ПАЗ-3205"))) << qPrintable(text);
        const QString modified = printed([&window] { window.Print(true); });
        EXPECT_TRUE(modified.contains(QStringLiteral("ПАЗ-3205"))) << qPrintable(modified);
    }
    TwT648 fee;
    EXPECT_EQ(fee.kvDataSet->FieldByName(QStringLiteral("KOLL"))->AsInteger(), 3);
    fee.PickFuel();
    EXPECT_EQ(PickerCalls.at(PickerCalls.size() - 4), QStringLiteral("okp_ogl|kod=2 or kod=3"));
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("okp_ogl|kod=2 or kod=3"));
    const QString text = printed([&fee] { fee.Print(true); });
    EXPECT_TRUE(text.contains(QStringLiteral("95"))) << qPrintable(text);
    const QString gost = printed([&fee] { fee.Print(false); });
    EXPECT_TRUE(gost.contains(QStringLiteral("Автобус"))) << qPrintable(gost);
}

TEST_F(AirTables, StationaryFeeTakesTheCoefficientsOfTable24)
{
    for (const char* statement : {
             "insert into TABLE24YEARM (KODP, REG, YEAR_, NPP, YEAR1, YEAR3) values ('0000001', '50', 2008, 3, 9, 1.9)",
             "insert into TABLE24YEARM (KODP, REG, YEAR_, NPP, YEAR3) values ('0000001', '50', 2008, 8, 0)",
             "insert into TABLE24YEARM (KODP, REG, YEAR_, NPP, YEAR1, YEAR3) values ('0000001', '50', 2010, 3, 1.2, 7)",
             "insert into TABLE24YEARM (KODP, REG, YEAR_, NPP, YEAR1) values ('0000001', '50', 2010, 8, 2.5)",
             "insert into TABLE648 (ID, KODP, REG, YEAR_, KDZV, KES, KIN) values (-6481, '0000001', '50', 2010, '0301', 5, 5)",
             "update B0002 set GRAZR = 2008 where KOD = '0000001'",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    CurYear = 2010;
    {
        TwT6481 window;
        EXPECT_DOUBLE_EQ(window.Kes, 1.9);   // YEAR3 of the copy of 2008
        EXPECT_DOUBLE_EQ(window.Kin, 1);     // a zero coefficient
        EXPECT_EQ(value(QStringLiteral("select cast(KES * 10 as integer) from TABLE648 where ID = -6481")), QStringLiteral("19"));
        EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NZV"))->AsString(), QStringLiteral("Азота диоксид"));
    }
    DM->ExecSql(QStringLiteral("update B0002 set GRAZR = 2012 where KOD = '0000001'"));   // after the year: not taken
    {
        TwT6481 window;
        EXPECT_DOUBLE_EQ(window.Kes, 1.2);
        EXPECT_DOUBLE_EQ(window.Kin, 2.5);
        EXPECT_EQ(value(QStringLiteral("select cast(KIN * 10 as integer) from TABLE648 where ID = -6481")), QStringLiteral("25"));
    }
    DM->ExecSql(QStringLiteral("update B0002 set GRAZR = 2007 where KOD = '0000001'"));
    CurYear = 2024;
    TwT6481 window;
    EXPECT_DOUBLE_EQ(window.Kes, 1);   // no copy of table 2.4 at all
    {
        TMessageBoxSeen unasked;
        WhenMessageBox(unasked);
        window.FillActExecute();
        QTest::qWait(50);
        EXPECT_EQ(unasked.Caption, QString());
    }
    ASSERT_EQ(window.kvDataSet->RecordCount(), 2);   // the pollutants of the year's sources
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Углерода оксид"))) << qPrintable(text);
    DM->ExecSql(QStringLiteral("delete from TABLE648"));
}

}   // namespace

namespace {

TEST_F(AirTables, ControlOnTheSourcesGathersThePollutantsOfTheSourceNumber)
{
    DM->ExecSql(QStringLiteral("insert into KLPERIODICITY (KPER, NAME) values (4, 'квартал')"));
    TwT649 window;
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -6422, {}));
    window.Pollutants->FetchAll();
    EXPECT_EQ(window.Pollutants->RecordCount(), 2);   // of both shops' rows, not of the year before
    ASSERT_TRUE(window.Pollutants->Locate(QStringLiteral("ID"), -6451, {}));
    Answers << QStringLiteral("4");
    window.PickPeriod();
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("KLPERIODICITY|"));
    EXPECT_EQ(value(QStringLiteral("select KPER || ' ' || NPER || ' ' || KONTR from TABLE645 where ID = -6451")),
              QStringLiteral("4 1 Лаборатория"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE645 where KPER is not null")), QStringLiteral("1"));
    EXPECT_EQ(window.Pollutants->FieldByName(QStringLiteral("NAMEPER"))->AsString(), QStringLiteral("квартал"));
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Лаборатория"))) << qPrintable(text);
}

TEST_F(AirTables, ControlPointsTakeTheirPollutants)
{
    TwT6410 window;
    focus(window, window.MasterGrid);
    window.AddAct->trigger();
    ASSERT_EQ(window.kvDataSet->State(), dsInsert);
    window.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Граница СЗЗ, север"));
    window.kvDataSet->Post();
    Answers << QStringLiteral("0337");
    window.PollutantGrid->setFocus();
    QApplication::processEvents();
    window.PickPollutant();
    EXPECT_EQ(window.Pollutants->FieldByName(QStringLiteral("NZV"))->AsString(), QStringLiteral("Углерода оксид"));
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Граница СЗЗ, север"))) << qPrintable(text);
    focus(window, window.PollutantGrid);
    EXPECT_TRUE(window.DelAct->isEnabled());
    {
        TMessageBoxSeen asked;
        WhenMessageBox(asked);
        window.DelAct->trigger();
        QTest::qWait(50);
        EXPECT_EQ(asked.Text, QStringLiteral("Удалить Углерода оксид?"));
    }
    window.close();
    DM->ExecSql(QStringLiteral("delete from TABLE6410"));
}

TEST_F(AirTables, AMeasureWithoutAssessmentIsNotDone)
{
    DM->ExecSql(QStringLiteral("insert into TABLE6411 (ID, KODP, REG, YEAR_, NPP, NAME) values (-6411, '0000001', '50', 2024, "
                               "'Производство аммиака', 'Замена горелок котлов')"));
    TwT6411 window;
    EXPECT_EQ(window.AssessmentList->currentText(), QStringLiteral("не выполнено"));
    window.AssessmentList->setCurrentIndex(1);
    window.AssessmentChosen();
    EXPECT_EQ(value(QStringLiteral("select PR from TABLE6411 where ID = -6411")), QStringLiteral("1"));
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Замена горелок котлов"))) << qPrintable(text);
}

}   // namespace

namespace {

TEST_F(AirTables, EverySourceTablePrintsBothForms)
{
    const auto prints = [this](const char* name, const std::function<void()>& print, const char* expected) {
        const QString text = printed(print);
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << name << ": " << qPrintable(text);
    };
    {
        TwT642 window;
        prints("6.4.2", [&window] { window.Print(false); }, "Котел паровой");
        prints("6.4.2 M", [&window] { window.Print(true); }, "Труба котельной");
    }
    {
        TwT643 window;
        prints("6.4.3 M", [&window] { window.Print(true); }, "Труба котельной");
    }
    {
        TwT644 window;
        prints("6.4.4", [&window] { window.Print(false); }, "Электрофильтр");
        prints("6.4.4 M", [&window] { window.Print(true); }, "Электрофильтр");
    }
    {
        TwT645 window;
        prints("6.4.5", [&window] { window.PrintGost(); }, "Углерода оксид");
        prints("6.4.5 M", [&window] { window.PrintModifiedAct->trigger(); }, "Углерода оксид");
    }
    {
        TwT646 window;
        prints("6.4.6", [&window] { window.PrintGost(); }, "Азота диоксид");
    }
}

}   // namespace
