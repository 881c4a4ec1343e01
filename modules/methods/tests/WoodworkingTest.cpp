// The woodworking method headless (machining of wood, chipped waste, resins), its window offscreen
// (flying dust, pick list, sections) and the woodworking books (dust collectors, formaldehyde and
// ammonia, dispersions, pseudo codes of dust).

#include "BooksFixture.h"

#include "modules/methods/core/WoodworkingCalc.h"
#include "modules/methods/ui/DEREV3F.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/WoodBooks.h"

#include "shared/forms/Vubor.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace methods_woodworking {

// Sets up one woodworking calculation, number 9001 in LISTMETODICS with NIZ 2 and NUM 1, and the
// reference rows it draws on. The input row in TABDER1 is left to the tests, through Input() or
// through the window. Results land in TABDER3, and '601' in IDS ties the input, dust and result
// rows together.
class WoodworkingTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        BooksDatabase::SetUp();
        CurKODP = QStringLiteral("77");
        Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, MARK) values (9001, '77', 15, 2, 1, 'Столярный цех', 1)",
              "insert into NIZLIST (KODP, KOD, NIZ, NAME) values ('77', 15, 2, 'Аспирация')",
              "insert into METDER_TO (ID, IDT, NAME) values (1, 1, 'Мебельное производство')",
              "insert into METDER_TO (ID, IDT, NAME) values (11, 3, 'Фанерное производство')",
              "insert into METDER_TP (ID, IDT, IDTO, NAME) values (10, 1, 1, 'Лакошлифовальный станок')",
              "insert into METDER_TP (ID, IDT, IDTO, NAME) values (20, 1, 1, 'Фрезерный станок')",
              "insert into METDER_ZV (IDTO, IDTP, KDZV, KOL) values (1, 20, 2936, 3.6)",
              "insert into METDER_VLAG (ID, NAME, K5) values (1, 'до 12 %', 1)",
              "insert into METDER_LAK (KDZV, NAME) values (2902, 'Взвешенные вещества')",
              "insert into METDER_LAK (KDZV, NAME) values (2920, 'Пыль меховая')",
              "insert into METDER_LAK (KDZV, NAME) values (2936, 'Пыль древесная')",
              "insert into MDERSP2 (ID, IDS, NAME, PRUC) values (2, 3, 'Участок приготовления клея', 0.5)",
              "insert into MDERSP2 (ID, IDS, NAME, PRUC) values (2, 4, 'Участок горячего прессования', 1)"});
    }
    // Clears the input and result tables along with the reference books, since several tests add
    // book rows of their own. It runs before the base TearDown because it needs db.
    void TearDown() override
    {
        for (const char* table : {"TABDER1", "TABDER2", "TABDER3", "METDER_TO", "METDER_TP", "METDER_ZV", "METDER_VLAG",
                                  "METDER_LAK", "MDERSP2", "METDER_SM1", "METDER_SM2", "METDER_SM3", "METDER_SM4",
                                  "METDER_SM5", "METDER_GOU", "METDER_TRR", "METDER_POR"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // Columns and values are spliced into the statement as they stand, so both lists need the same
    // order and length, and text values bring their own quotes. ID 9001 is the LISTMETODICS row
    // that the window opens by NIZ and NUM.
    static void Input(const char* columns, const char* values)
    {
        db->Exec(QStringLiteral("insert into TABDER1 (ID, IDS, %1) values (9001, '601', %2)")
                     .arg(QLatin1String(columns), QLatin1String(values)));
        db->Transaction().Commit();
    }
    static double Number(const QString& select)
    {
        return Value(select).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    // The code alone picks the row, which is enough while TABDER3 holds a single calculation.
    static double Result(int code, const char* column)
    {
        return Number(QStringLiteral("select %1 from TABDER3 where KDZV=%2").arg(QLatin1String(column)).arg(code));
    }
    // CommitRetaining makes the results visible outside the transaction of DM and keeps that
    // transaction open, so a test can change the input and run again.
    static void Run()
    {
        TWoodworkingCalc(&DM->MainDB, &DM->MainTR, QStringLiteral("601")).Run();
        DM->MainTR.CommitRetaining();
    }
};

// The specific value 3.6 with the suction coefficient 0.9 gives MOS = 3.6 * 0.9 * 1000 / 3600 =
// 0.9. Over 1000 hours that is 0.9 * 3600 * 1000 / 1e6 = 3.24 for MOG.
TEST_F(WoodworkingTest, MachiningOfWood)
{
    Input("IDT, IDTO, IDTP, KOL, KOL2, NAL, KOEF, IDVLAG, STEP, VREM", "1, 1, 20, 1, 1, 1, 0.9, 1, 0, 1000");
    Run();
    EXPECT_NEAR(Result(2936, "MOS"), 0.9, 1e-12);
    EXPECT_NEAR(Result(2936, "MOG"), 3.24, 1e-12);

    // The collector cleans 80 % of its 1000 hours: no hours are left, the second drops by 80 %.
    Exec({"update TABDER1 set STEP=80, TGOU=1000, VREM=600"});
    Run();
    // 0.9 * (1 - 0.8) = 0.18: the rate per second depends on the cleaning degree and not on the
    // hours left.
    EXPECT_NEAR(Result(2936, "MOS"), 0.18, 1e-12);
    EXPECT_EQ(Result(2936, "MOG"), 0);
}

TEST(WoodworkingFormulas, HoursSharesAndFactors)
{
    // The hours are reduced by the cleaned part of the collector's time: 600 - 0.8 * 1000 would be
    // -200 and is held at 0, while 1000 - 0.5 * 1000 leaves 500.
    EXPECT_EQ(WoodEffectiveHours(600, 80, 1000), 0);
    EXPECT_EQ(WoodEffectiveHours(1000, 50, 1000), 500);
    // Zero hours must give 0 and not a division by zero.
    EXPECT_EQ(WoodChipsPerHour(100, 0.5, 0), 0);
    EXPECT_DOUBLE_EQ(WoodChipsPerHour(100, 0.5, 1000), 100 * 0.5 * 1.15 / 1000);
    struct Case { double max, min, qmax, qavg; };
    // A minimum of 0 means that just an upper bound is known, so the average is the full 5 and not
    // 2.5. With both bounds it is (5 + 1) / 2 = 3, and without a maximum both shares are 0 even
    // though a minimum is given.
    for (const Case& test : {Case{5, 0, 5, 5}, Case{5, 1, 5, 3}, Case{0, 1, 0, 0}}) {
        const TResinShare q = ResinShare(test.max, test.min);
        EXPECT_EQ(q.Max, test.qmax);
        EXPECT_EQ(q.Avg, test.qavg);
    }
    // The factor depends on the production as well as on the choice of the release path:
    // production 10 without a choice releases nothing, while production 12 releases everything
    // without one.
    EXPECT_EQ(ReleaseFactor(10, 0), 0);
    EXPECT_EQ(ReleaseFactor(11, 1), 0.9);
    EXPECT_EQ(ReleaseFactor(10, 2), 0.1);
    EXPECT_EQ(ReleaseFactor(12, 0), 1);
}

TEST_F(WoodworkingTest, ChippedWasteWithoutHoursStoresNoQuantity)
{
    Exec({"insert into METDER_POR (ID, NAME, OBM) values (1, 'Сосна', 0.5)",
          "insert into METDER_TRR (ID, NAME, KN) values (1, 'Раскрой', 12)"});
    // QCAS starts at 7, so the 0 read back can come just from the calculation overwriting it.
    Input("IDT, IDTO, IDTP, NAL, IDPOR, TEXRR, OB, VREM, QCAS", "2, 10, 30, 0, 1, 1, 200, 0, 7");
    Run();
    EXPECT_EQ(Value(QStringLiteral("select QCAS from TABDER1")), "0");
    EXPECT_EQ(Result(2936, "MOS"), 0);
    EXPECT_EQ(Result(2936, "MOG"), 0);
}

TEST_F(WoodworkingTest, ResinsByBrandContentAndStyrene)
{
    Exec({"insert into METDER_SM3 (IDT, ID, IDS, KDZV, NPR, PRMIN, PRMAX) values (1, 1, 1, 1325, '1-5', 1, 5)",
          "insert into METDER_SM3 (IDT, ID, IDS, KDZV, NPR, PRMIN, PRMAX) values (1, 1, 1, 1071, 'до 5', 0, 5)"});
    // Production 11 without "Выброс через" releases nothing.
    Input("IDT, IDTO, KSOST, SM1, SM2, SM3, UC, RA1, RA2, KF", "3, 11, 1, 1, 1, 1, 3, 10, 20, 4000");
    Run();
    EXPECT_EQ(Result(1325, "MOS"), 0);
    EXPECT_EQ(Result(1325, "MOG"), 0);
    EXPECT_EQ(Value(QStringLiteral("select NNPR from TABDER3 where KDZV=1325")), "1-5");

    // Production 14: styrene besides the brand's substances; the mean content of 1325 is 3 %.
    Exec({"delete from TABDER3", "update TABDER1 set IDTO=14, KF=1000, STIROL=30"});
    Run();
    // RA2 = 20 enters the yearly amount: 1000 * 3 * 20 / 100 = 600 for 1325. The range of 1071
    // starts at 0, so its full 5 percent counts and gives 1000.
    EXPECT_NEAR(Result(1325, "MOG"), 1000.0 * 3 * 20 / 100, 1e-9);
    EXPECT_NEAR(Result(1071, "MOG"), 1000.0 * 5 * 20 / 100, 1e-9);
    // Styrene is stored under 620 although METDER_SM3 has no such row: its specific value is
    // STIROL itself. RA1 = 10 drives the rate.
    EXPECT_EQ(Result(620, "UDKL"), 30);
    EXPECT_NEAR(Result(620, "MOS"), 1000.0 * 30 / 100 * 10 * 10 / 36, 1e-9);
}

TEST(WoodworkingFormulas, ReportTemplatesAndReadiness)
{
    EXPECT_EQ(WoodworkingReportTemplate(1, 1, 1, 0, 0, 0).Name, "DEREVP1N.dbr");
    EXPECT_EQ(WoodworkingReportTemplate(2, 10, 0, 0, 0, 0).Name, "DEREVP2NN.dbr");
    const TWoodworkingTemplate domestic = WoodworkingReportTemplate(3, 10, 0, 1, 1, 3);
    EXPECT_EQ(domestic.Name, "DEREVP34N.dbr");
    EXPECT_EQ(domestic.Smola, "Наименование смолы");
    EXPECT_EQ(WoodworkingReportTemplate(3, 11, 0, 2, 1, 4).Name, "DEREVP32N.dbr");
    EXPECT_EQ(WoodworkingReportTemplate(3, 14, 0, 0, 2, 0).Smola, "Страна-производитель смолы");
    EXPECT_EQ(WoodworkingReportTemplate(3, 13, 0, 0, 0, 0).Name, "");

    QHash<QString, double> row{{"IDT", 1}, {"IDTP", 20}, {"IDTO", 1}, {"IDVLAG", 1}, {"KOL", 1}, {"VREM", 100}, {"NAL", 1}};
    // The lambda holds row by reference, so later changes to row are seen without building it
    // again. A column that is not in the hash reads as 0, the same as an input left empty.
    auto value = [&row](const char* column) { return row.value(QLatin1String(column)); };
    EXPECT_FALSE(WoodworkingReportReady(value));   // local suction without its coefficient
    row["KOEF"] = 0.9;
    EXPECT_TRUE(WoodworkingReportReady(value));
    // The assignment drops the machining inputs, so none of them can help the resin case to be
    // ready. UC is 4, and the brand is given in SM4.
    row = {{"IDT", 3}, {"IDTO", 11}, {"UC", 4}, {"KSOST", 2}, {"RA1", 1}, {"RA2", 1}, {"SM4", 2}};
    EXPECT_TRUE(WoodworkingReportReady(value));
}

// ---- the window ----

TEST_F(WoodworkingTest, FlyingDustOfEquipment10)
{
    // The numbers 2 and 1 are the NIZ and NUM of the calculation. No input row exists yet; the
    // clicks below go from technology to production to equipment and leave one in TABDER1.
    TDEREV3F window(nullptr, 2, 1);
    window.TechnologyClick(1);
    window.ProductionClick(1);
    window.EquipmentClick(10);
    EXPECT_FALSE(window.DustPanel->isHidden());
    // Joining null to text gives null, and list() skips nulls, so coalesce keeps the rows with
    // empty fields in the answer. Rows 1 and 2 start with amount 0 and no code, row 3 with code
    // 2920 and no amount.
    EXPECT_EQ(Value(QStringLiteral("select list(IDLAK || ':' || coalesce(KDZV, '') || ':' || coalesce(cast(KOL as integer), ''), ' ') from "
                                   "(select * from TABDER2 order by IDLAK)")),
              "1::0 2::0 3:2920:");
    EXPECT_EQ(Value(QStringLiteral("select KOL || ' ' || KOL2 from TABDER1")), "1 1");

    // The pick list leaves out the pollutants of the calculation's dust rows.
    QStringList offered;
    // The handler has to be in place before ChooseDust opens the list. It collects the names
    // offered and closes the list without choosing one.
    WhenModal([&offered](QWidget*) {
        TkvIBDataSet* choices = ListForm()->ListDS;
        for (choices->First(); !choices->Eof(); choices->Next())
            offered << choices->FieldByName(QStringLiteral("NAME"))->AsString();
        ListForm()->LookupList->CloseUp(false);
    });
    window.ChooseDust();
    QApplication::processEvents();
    EXPECT_EQ(offered, (QStringList{"Взвешенные вещества", "Пыль древесная"}));
}

TEST_F(WoodworkingTest, Section4OfProduction11SwitchesToResinsByContent)
{
    Input("IDT, IDTO, KSOST, SM1, UC", "3, 11, 1, 1, 3");
    TDEREV3F window(nullptr, 2, 1);
    EXPECT_EQ(window.Production(), 11);
    // Section 4 moves KSOST from 1 to 2 and leaves KsostCombo empty and disabled, so the user
    // cannot put the old value back there.
    window.SectionClick(4);
    EXPECT_EQ(window.Input("KSOST")->AsInteger(), 2);
    EXPECT_EQ(window.KsostCombo->currentIndex(), -1);
    EXPECT_FALSE(window.KsostCombo->isEnabled());
    EXPECT_FALSE(window.IstCombo->isEnabled());
    // The states of ContentCombo and ResinCombo are checked after this update.
    window.OpActUpdate();
    EXPECT_TRUE(window.ContentCombo->isEnabled());
    EXPECT_FALSE(window.ResinCombo->isEnabled());
}

TEST_F(WoodworkingTest, WoodworkingPicture)
{
    Input("IDT, IDTO, IDTP, KOL, KOL2, NAL, KOEF, IDVLAG, STEP, VREM", "1, 1, 10, 2, 1, 1, 0.9, 1, 0, 1800");
    // Three dust rows are stored but the grid shows two: the row with IDLAK 3 and code 2920 is not
    // listed in ZvGrid. The second row has no code yet, so its code and name cells are blank.
    Exec({"insert into TABDER2 (IDS, IDLAK, KDZV, KOL) values ('601', 1, 2902, 0.4)",
          "insert into TABDER2 (IDS, IDLAK, KOL) values ('601', 2, 0.2)",
          "insert into TABDER2 (IDS, IDLAK, KDZV) values ('601', 3, 2920)"});
    TDEREV3F window(nullptr, 2, 1);
    // The window has to be shown before its picture is taken, so a failure here ends the test.
    ASSERT_TRUE(ShowWindow(&window));
    EXPECT_EQ(GridRows(window.ZvGrid),
              QStringList({QStringLiteral("Пыль лаковая|2902|Взвешенные вещества"), QStringLiteral("Пыль пасты полировальной||")}));
    SavePicture(&window, "woodworking-window.png");
}

TEST_F(WoodworkingTest, ReportOfACalculationAndItsCopy)
{
    Input("IDT, IDTO, IDTP, KOL, KOL2, NAL, KOEF, IDVLAG, STEP, VREM", "1, 1, 20, 1, 1, 1, 0.9, 1, 0, 1000");
    TDEREV3F window(nullptr, 2, 1);
    // A true result means that the inputs are complete enough to print.
    EXPECT_TRUE(window.OpActUpdate());
    const QString printed = Printed([&window] { window.PrintAct->trigger(); });
    EXPECT_TRUE(printed.contains(QStringLiteral("Механическая обработка древесины"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Фрезерный станок"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Итого по загрязняющим веществам"))) << printed.toStdString();

    // The target row is inserted first, because the procedure copies from 9001 into the existing
    // calculation 9009.
    Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (9009, '77', 15, 2, 2, 'Копия')",
          "execute procedure COPYMETODICS(15, 9001, 9009)"});
    EXPECT_EQ(Value(QStringLiteral("select IDTP from TABDER1 where ID=9009")), "20");
    // No Run() was called in this test, so the result row that was copied comes from the window's
    // own calculation.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABDER3 where ID=9009")), "1");
}

TEST_F(WoodworkingTest, SummaryPrintsWithoutTheSource)
{
    Input("IDT, IDTO, IDTP", "1, 1, 20");
    // The results are written directly, which keeps the summary test independent of the
    // calculation.
    Exec({"insert into TABDER3 (IDS, KDZV, MOS, MOG) values ('601', 2936, 0.9, 3.24)"});
    TListMetForm list(nullptr, 15, 2);
    const QString printed = Printed([&list] { list.PrnAct->trigger(); });
    EXPECT_TRUE(printed.contains(QStringLiteral("Столярный цех"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Итого по предприятию"))) << printed.toStdString();
}

// ---- the books ----

TEST_F(WoodworkingTest, DustCollectorChoice)
{
    Exec({"insert into METDER_GOU (ID, NAME, PROC) values (4, 'Циклон Ц-1', 85)"});
    // The choice window is modal and blocks its caller, so a handler is set ahead of the call it
    // is meant for. The cast holds because the modal window at that moment is the book itself.
    WhenModal([](QWidget* window) { static_cast<TDER_SPGOUF*>(window)->ExitAct->trigger(); });
    EXPECT_EQ(SelectWoodDustCollector(0), 0);
    WhenModal([](QWidget* window) {
        auto* book = static_cast<TDER_SPGOUF*>(window);
        EXPECT_TRUE(book->ToolBar2->isHidden());
        book->ChooseAct->trigger();
    });
    // Leaving the book gives 0, choosing gives the ID of the current row, here the single
    // collector 4.
    EXPECT_EQ(SelectWoodDustCollector(0), 4);
    WhenModal([](QWidget* window) {
        auto* book = static_cast<TDER_SPGOUF*>(window);
        EXPECT_FALSE(book->ToolBar2->isHidden());
        EXPECT_TRUE(book->ChoiceBar->isHidden());
        book->close();
    });
    // With the argument 1 the book opens for editing: the editing bar is visible, the choice bar
    // is hidden and the result is 0.
    EXPECT_EQ(SelectWoodDustCollector(1), 0);
}

TEST_F(WoodworkingTest, CollectorChosenInTheWindowIsStored)
{
    Exec({"insert into METDER_GOU (ID, NAME, PROC) values (4, 'Циклон Ц-1', 85)"});
    Input("IDT, IDTO, IDTP, NAL, KOEF", "1, 1, 20, 1, 0.9");
    TDEREV3F window(nullptr, 2, 1);
    WhenModal([](QWidget* book) { static_cast<TDER_SPGOUF*>(book)->ChooseAct->trigger(); });
    window.CollectorClick();
    // The name is stored beside the code, so both must follow the choice.
    EXPECT_EQ(Value(QStringLiteral("select KODGOU || ' ' || NAMGOU from TABDER1")), "4 Циклон Ц-1");
    EXPECT_EQ(window.GouName1->text(), "Циклон Ц-1");

    // Without local suction the collector is dropped on posting.
    window.NalClick(false);
    EXPECT_FALSE(window.GouButton1->isEnabled());
    window.PostInput();
    // The -1 stands for null: the suction coefficient is emptied, not set to 0, while the
    // collector code does become 0.
    EXPECT_EQ(Value(QStringLiteral("select KODGOU || ' ' || coalesce(cast(KOEF as integer), -1) from TABDER1")), "0 -1");
}

TEST_F(WoodworkingTest, FormaldehydeAndAmmoniaKeepTheirPollutantRows)
{
    Exec({"insert into METDER_SM4 (ID, PR, KL1, KL2) values (1, 'до 0,5', 0.3, 2.5)"});
    {
        TDER_SPFAMF book(nullptr);
        book.ReturnAct->trigger();
    }
    // Just KL2 gets a row in METDER_SM5, under 303 and with its 2.5; the 0.3 of KL1 leaves none
    // there. Once KL2 is 0 the row is removed and not kept with a zero.
    EXPECT_EQ(Value(QStringLiteral("select list(KDZV) from METDER_SM5")), "303");
    EXPECT_EQ(Number(QStringLiteral("select KOL from METDER_SM5")), 2.5);
    Exec({"update METDER_SM4 set KL2=0"});
    {
        TDER_SPFAMF book(nullptr);
        book.ReturnAct->trigger();
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from METDER_SM5")), "0");
}

TEST_F(WoodworkingTest, NewDispersionGetsItsBrandRow)
{
    TDER_SPDISF book(nullptr);
    // The focus tells OnAdd which of the book's grids gets the new row.
    book.DispersionGrid->setFocus();
    book.OnAdd();
    // The test stores nothing in METDER_SM2 itself, so this row comes from OnAdd, numbered from 1
    // in an empty table.
    EXPECT_EQ(Value(QStringLiteral("select IDT || ' ' || ID || ' ' || IDS from METDER_SM2")), "3 1 1");
}

TEST_F(WoodworkingTest, PseudoDustCodesShowTheirNames)
{
    Exec({"insert into METDER_TO (ID, IDT, NAME) values (2, 1, 'Столярное производство')",
          "insert into METDER_ZV (IDTO, IDTP, KDZV, KOL) values (1, 10, 9995, 0.4)"});
    TDER_SPMEXF book(nullptr);
    book.Equipment->First();
    // The emissions shown belong to the current equipment, so a different first row would make the
    // checks below meaningless.
    ASSERT_EQ(book.Equipment->FieldByName(QStringLiteral("ID"))->AsInteger(), 10);
    // The field holds 9995, yet its display text is blank and the name is supplied in its place.
    // METDER_LAK has no row for this code, so the name does not come from there.
    EXPECT_EQ(book.Emissions->FieldByName(QStringLiteral("KDZV"))->DisplayText(), "");
    EXPECT_EQ(book.Emissions->FieldByName(QStringLiteral("NAMEZV"))->DisplayText(), "Пыль лаковая");
}

}   // namespace methods_woodworking
