// The unorganised sources method headless (the kinds of calculation by technology and operation,
// the coefficients the database attaches, the blast charge), its window offscreen and its
// reference dialogs, its prints and the picture of its window.

#include "BooksFixture.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/MethodCalc.h"
#include "modules/methods/core/UnorganisedCalc.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/NEIST1F.h"
#include "modules/methods/ui/UnorganisedBooks.h"

#include "shared/grids/KVGrid.h"

#include <QGroupBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>

namespace methods_unorganised {

// Each test starts from the same small reference tables and one calculation, ID 9301, stored by
// SetUp and removed by TearDown. A test writes its input row with Input, works out the emissions
// with Run or through a window, then reads TABNE1 and TABNE3 back by SQL.
class UnorganisedTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        BooksDatabase::SetUp();
        CurKODP = QStringLiteral("77");
        // Most reference rows carry ID 1, so an input row full of ones picks them all. METNE_K3
        // and METNE_AVT hold several coefficients under ID 1, told apart by IDV: 1 and 0.6 in the
        // first, 0.8, 0.6 and 1.0 in the second. The expected values below are built from these
        // numbers.
        Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, MARK) values (9301, '77', 20, 5, 1, 'Склад щебня', 1)",
              "insert into NIZLIST (KODP, KOD, NIZ, NAME) values ('77', 20, 5, 'Открытый склад')",
              "insert into KLZAV (KDZV, NAMEK) values ('2908', 'Пыль неорганическая: 70-20% SiO2')",
              "insert into METNE_K1 (ID, NAME, K1, K2, Q1, KDZV) values (1, 'Щебень', 0.04, 0.02, 0.002, 2908)",
              "insert into METNE_K1 (ID, NAME, K1, K2, Q1, KDZV) values (24, 'Песок', 0.05, 0.03, 0.002, 2909)",
              "insert into METNE_K3 (IDV, ID, NAME, KOL) values (3, 1, 'до 2', 1)",
              "insert into METNE_K3 (IDV, ID, NAME, KOL) values (7, 1, '50-10', 0.6)",
              "insert into METNE_K4 (ID, NAME, KOL) values (1, 'Склад открыт с 4-х сторон', 1)",
              "insert into METNE_K5 (ID, NAME, KOL) values (1, 'до 0,5', 2)",
              "insert into METNE_B (ID, NAME, KOL) values (1, '1,0', 0.5)",
              "insert into METNE_AVT (IDV, ID, NAME, KOL) values (1, 1, 'до 5', 0.8)",
              "insert into METNE_AVT (IDV, ID, NAME, KOL) values (2, 1, 'до 5', 0.6)",
              "insert into METNE_AVT (IDV, ID, NAME, KOL) values (5, 1, 'до 2', 1.0)",
              "insert into METNE_AVT3 (ID, NAME, KOL) values (1, 'Дорога без покрытия', 1)",
              "insert into METNE_AVT2 (IDS, KDZV, UDKL, UDKL2) values (1, 337, 0.6, 0.1)",
              "insert into METNE_AVT2 (IDS, KDZV, UDKL, UDKL2) values (2, 2704, 0.1, 0)",
              "insert into METNE_AVT2 (IDS, KDZV, UDKL, UDKL2) values (3, 2732, 0, 0.03)",
              "insert into METNE_TIPBB (IDT, ID, NAME, KDZV) values (1, 1, 'Граммонит', 2908)",
              "insert into METNE_ZVBB (IDT, ID, KDZV, KOL1) values (1, 1, 301, 8)",
              "insert into METNE_ZVBB (IDT, ID, KDZV, KOL1) values (1, 1, 337, 4)",
              "insert into METNE_ZVBB (IDT, ID, KDZV, KOL1) values (1, 1, 304, 2)",
              "insert into METNE_PODGBB (ID, NAME, KOL) values (1, 'Орошение', 0.5)"});
    }
    void TearDown() override
    {
        // The tables are emptied whole, so rows that a test or a dialog added itself go too. A row
        // left behind would upset the next test's counts and the numbers given to new rows.
        for (const char* table : {"TABNE1", "TABNE3", "METNE_K1", "METNE_K3", "METNE_K4", "METNE_K5", "METNE_B",
                                  "METNE_AVT", "METNE_AVT2", "METNE_AVT3", "METNE_TIPBB", "METNE_ZVBB", "METNE_PODGBB",
                                  "METNE_MEST", "METNE_MAR", "METNE_MARKL", "METNE_STAN", "METNE_BUR1", "METNE_BUR2",
                                  "KLZAV"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // The input row of the calculation with the reference rows 1 chosen.
    static void Input(const char* columns, const char* values)
    {
        // The ones for K3 to KB are row IDs in the reference tables, not coefficient values: K5 =
        // 1 picks the row whose KOL is 2. A column already named here, such as IDMA, can't be
        // passed again and has to be changed by an update afterwards.
        db->Exec(QStringLiteral("insert into TABNE1 (ID, IDS, IDMA, K3, K4, K5, K7, KB, %1) values (9301, '801', 1, 1, 1, 1, "
                                "1, 1, %2)")
                     .arg(QLatin1String(columns), QLatin1String(values)));
        db->Transaction().Commit();
    }
    static double Number(const QString& select)
    {
        return Value(select).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    static double Result(int code, const char* column)
    {
        // The sum runs over all rows of the substance, so a second row for it would show up as a
        // doubled value.
        return Number(QStringLiteral("select sum(%1) from TABNE3 where KDZV=%2").arg(QLatin1String(column)).arg(code));
    }
    static void Run()
    {
        // The calculation takes its input from the database, so a test can update TABNE1 and call
        // Run again. When the calculation throws, the commit below is skipped and is left to the
        // caller.
        TUnorganisedCalc(&DM->MainDB, &DM->MainTR, QStringLiteral("801")).Run();
        DM->MainTR.CommitRetaining();
    }
};

TEST(UnorganisedFormulas, SharesSurfacesCoalAndCharges)
{
    EXPECT_EQ(DedustedShare(100), 0);
    // The share left after 12.6 % dedusting is 0.874, and it is kept to two decimals as 0.87.
    EXPECT_DOUBLE_EQ(DedustedShare(12.6), 0.87);
    // Two zero areas mean no storage surface and give 0, but an actual area over a zero plan area
    // has no ratio and throws.
    EXPECT_EQ(DustingSurfaceRatio(0, 0), 0);
    EXPECT_EQ(DustingSurfaceRatio(5, 10), 0.5);
    EXPECT_THROW(DustingSurfaceRatio(5, 0), ECalcInput);
    // The arguments are exponent, factor, constant and moisture: factor * moisture^exponent +
    // constant. So 2 * 3^2 + 1 = 19, and a zero exponent gives 2 * 1 + 1 = 3 even for moisture -3.
    // A fractional power of a negative number and a negative power of zero have no value and
    // throw.
    EXPECT_EQ(CoalDusting(0, 2, 1, -3), 3);
    EXPECT_EQ(CoalDusting(2, 2, 1, 0), 1);
    EXPECT_EQ(CoalDusting(2, 2, 1, 3), 19);
    EXPECT_THROW(CoalDusting(0.5, 2, 1, -3), ECalcInput);
    EXPECT_THROW(CoalDusting(-1, 2, 1, 0), ECalcInput);

    TSqlRow row;
    // Kind 1 goes by volume: 0.5 * 10 / 2.5 = 2 for one blast and 0.5 * 100 / 2.5 = 20 for the
    // year. A zero divisor UDPBB gives a zero charge instead of an error.
    row.Values = {{"IDSPBB", 1}, {"UDRBB", 0.5}, {"VTBB", 10}, {"VTGBB", 100}, {"UDPBB", 2.5}};
    EXPECT_EQ(BlastCharge(row)->Charge, 2);
    EXPECT_EQ(BlastCharge(row)->Yearly, 20);
    row.Values["UDPBB"] = 0;
    EXPECT_EQ(BlastCharge(row)->Charge, 0);
    // Kind 2 needs no UDPBB: 0.5 * 100 = 50 for the year. For any other kind, as 3 here, there is
    // no charge at all, which differs from a charge of 0.
    row.Values = {{"IDSPBB", 2}, {"UDRBB", 0.5}, {"VMBB", 10}, {"VMGBB", 100}};
    EXPECT_EQ(BlastCharge(row)->Yearly, 50);
    row.Values["IDSPBB"] = 3;
    EXPECT_FALSE(BlastCharge(row).has_value());

    EXPECT_EQ(UnorganisedReportTemplate(1, 7), "NEISTP1N.dbr");
    EXPECT_EQ(UnorganisedReportTemplate(4, 1), "NEISTP22N.dbr");
    // An empty name stands for a technology and operation that have no report form of their own.
    EXPECT_EQ(UnorganisedReportTemplate(4, 2), "");
}

TEST_F(UnorganisedTest, StorageWithHandlingAndTheDedustingShare)
{
    Input("IDT, IDTP, PL, FPL, SUMG, SUMT, KOLDN, N", "1, 1, 100, 50, 10, 1000, 300, 12.6");
    // This is read before Run, so the coefficients come from the database itself and not from the
    // calculation. KF3 and KF7 both come from METNE_K3, with IDV 3 and 7.
    EXPECT_EQ(Number(QStringLiteral("select KF1 * KF3 * KF5 * KF7 * KFB from TABNE1")), 0.04 * 2 * 0.6 * 0.5);
    Run();
    // K6 is the actual area over the plan area, 50 / 100, and the calculation writes it back into
    // the input row.
    EXPECT_EQ(Number(QStringLiteral("select K6 from TABNE1")), 0.5);
    // The surface term is 0.12 and leaves out K1, K2 and B; the handling term is 0.00048 per tonne
    // and leaves out K6 and the area. Only handling is multiplied by the tonnage, SUMG per hour
    // for MOS and SUMT per year for MOG.
    const double surface = 1 * 1 * 2 * 0.5 * 0.6 * 0.002 * 100;
    const double handled = 0.04 * 0.02 * 1 * 1 * 2 * 0.6 * 0.5;
    EXPECT_NEAR(Result(2908, "MOS"), (surface + handled * 10 * 1e6 / 3600) * 0.87, 1e-12);
    // The factor 864 / 10000 is 86400 seconds a day over 1e6 grams a tonne, so the 300 days of
    // KOLDN give 3.1104 t and handling adds 0.48 t, before the share 0.87.
    EXPECT_NEAR(Result(2908, "MOG"), (300 * surface * 864 / 10000 + handled * 1000) * 0.87, 1e-12);

    // Full dedusting leaves nothing; no actual surface leaves no surface term.
    Exec({"update TABNE1 set N=100"});
    Run();
    EXPECT_EQ(Result(2908, "MOS"), 0);
    Exec({"update TABNE1 set N=0, FPL=0, SUMG=0, SUMT=0"});
    Run();
    EXPECT_EQ(Number(QStringLiteral("select K6 from TABNE1")), 0);
    EXPECT_EQ(Result(2908, "MOS"), 0);
    Exec({"update TABNE1 set FPL=5, PL=0"});
    EXPECT_THROW(Run(), ECalcInput);
    // The exception left Run before its commit, so the test ends that work itself.
    DM->MainTR.CommitRetaining();
}

TEST_F(UnorganisedTest, DepositMaterialAndKindsWithoutFormula)
{
    Input("IDT, IDTP, PL, FPL, SUMG, SUMT", "2, 2, 100, 50, 0, 0");
    // Material 24 has substance 2909 in METNE_K1, but for this technology its dust is expected
    // under 3714. The list also proves that no second substance is written.
    Exec({"update TABNE1 set IDMA=24"});
    Run();
    EXPECT_EQ(Value(QStringLiteral("select list(KDZV) from TABNE3")), "3714");
    // Coal with another operation: one row of the material without values.
    Exec({"update TABNE1 set IDT=4, IDTP=2, IDMA=1"});
    Run();
    // The -1 makes a null visible: the row must be there with empty values, not with zeros.
    EXPECT_EQ(Value(QStringLiteral("select KDZV || ' ' || coalesce(cast(MOS as integer), -1) || ' ' || coalesce(cast(MOG as integer), -1) from TABNE3")),
              "2908 -1 -1");
}

TEST_F(UnorganisedTest, TransportRunTermCarriesTheTripLength)
{
    Input("IDT, IDTP, C1, C2, C3, C5, PL, FPL, NA, LA, KOLA, VREM", "3, 1, 1, 1, 1, 1, 10, 5, 4, 1, 2, 2000");
    Run();
    const double mos = Result(2908, "MOS");
    const double mog = Result(2908, "MOG");
    EXPECT_EQ(Number(QStringLiteral("select C7 from TABNE1")), 0.01);
    // Dust blown off the load is 0.04 for the two vehicles of KOLA together: C5, the area ratio 5
    // / 10, K5, 0.002 and the area 10. It does not depend on the trips.
    const double blown = 1.0 * 0.5 * 2 * 0.002 * 10 * 2;
    const double run = 0.01 * 0.8 * 0.6 * 1 * 2 * 4 * 0.002;
    EXPECT_NEAR(mos, run * 1450 / 3600 + blown, 1e-15);
    EXPECT_NEAR(mog, blown * 2000 * 3600 / 1e6 + run * 1 * 1450 * 2000 / 1e6, 1e-12);
    Exec({"update TABNE1 set LA=2"});
    Run();
    // LA enters only the yearly run term, so doubling it leaves MOS as it was and adds one more
    // run term to MOG. The equality also shows that a second run replaces the earlier results,
    // since Result would otherwise add them up.
    EXPECT_NEAR(Result(2908, "MOS"), mos, 1e-15);
    EXPECT_NEAR(Result(2908, "MOG") - mog, run * 1450 * 2000 / 1e6, 1e-12);
}

TEST_F(UnorganisedTest, FuelWritesOnlyTheEnginesThatBurn)
{
    // Only the second engine type has fuel, so UDKL2 counts and UDKL does not. Substance 2704 has
    // UDKL2 = 0 and gets no row; 2732 has 0.03, which gives 0.03 * 1000 = 30 t a year.
    Input("IDT, IDTP, TOPG2, TOPM2", "3, 2, 0.5, 1000");
    Run();
    EXPECT_EQ(Value(QStringLiteral("select list(KDZV) from (select KDZV from TABNE3 order by KDZV)")), "337,2732");
    EXPECT_NEAR(Result(337, "MOS"), 0.1 * 0.5 * 1e6 / 3600, 1e-9);
    EXPECT_NEAR(Result(2732, "MOG"), 30, 1e-12);
}

TEST_F(UnorganisedTest, BlastingDustAndGases)
{
    Input("IDT, IDTP, A1, ZARBB, ZARGBB, PODGBB, TIPBB", "3, 5, 2, 1000, 50, 1, 1");
    Run();
    // The dust per tonne of explosive is 2e-5: A1 = 2 times 2e-5, halved by the 0.5 of
    // METNE_PODGBB. MOS is spread over 600 seconds and not over an hour.
    const double s = 2 * 1 * 2e-5 * 1 * 0.5;
    EXPECT_NEAR(Result(2908, "MOS"), 1000 * s * 1e6 / 600, 1e-9);
    EXPECT_NEAR(Result(301, "MOS"), 1000 * 8 * 2.05 / 600, 1e-12);
    EXPECT_NEAR(Result(337, "MOG"), 50 * 4 * 1.25 / 1000, 1e-12);
    // Substance 304 has an amount in METNE_ZVBB, yet its row is expected with zeros. Comparing the
    // text also demands that the row exists, which Result could not show.
    EXPECT_EQ(Value(QStringLiteral("select cast(MOS as integer) || ' ' || cast(MOG as integer) || ' ' || cast(UDKL1 as integer) from TABNE3 where KDZV=304")), "0 0 0");
}

TEST_F(UnorganisedTest, CoalByGradeAndSizeClass)
{
    // The grade and its size class go in before the input row, because UDKLU is expected in that
    // row before Run: 0.5 * 3^2 + 1 = 5.5, with KL1 as the exponent.
    Exec({"insert into METNE_MAR (ID, NAME) values (1, 'Д')",
          "insert into METNE_MARKL (IDMAR, ID, NAME, KL1, KL2, KL3) values (1, 1, '0-50', 2, 0.5, 1)"});
    Input("IDT, IDTP, KMAR, KKUS, VLGU, DOB, SUMG, SUMT", "4, 1, 1, 1, 3, 100, 10, 1000");
    EXPECT_EQ(Number(QStringLiteral("select UDKLU from TABNE1")), 5.5);
    Run();
    EXPECT_NEAR(Result(2908, "MOS"), 5.5 * 10 / 100, 1e-12);
    // DOB is a divisor in the formula; at zero the result is 0 and no exception.
    Exec({"update TABNE1 set DOB=0"});
    Run();
    EXPECT_EQ(Result(2908, "MOG"), 0);
}

// ---- the window ----

TEST_F(UnorganisedTest, FirstPostNumbersTheRowAndAnotherMaterialDropsTheResults)
{
    // The arguments 5 and 1 are NIZ and NUM of calculation 9301. It has no row in TABNE1 yet, so
    // the window opens on a new one.
    TNEIST1F window(nullptr, 5, 1);
    EXPECT_EQ(window.kvDataSet->State(), dsInsert);
    window.TechnologyClick(1);
    window.PostInput();
    // Only the technology was chosen; the first post fills in operation 1 and material 1.
    EXPECT_EQ(Value(QStringLiteral("select IDTP || ' ' || IDMA from TABNE1")), "1 1");
    window.Calculate();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABNE3")), "1");
    // Results of the former material no longer fit the input, so they are deleted at once and not
    // at the next calculation.
    window.MaterialClick(24);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABNE3")), "0");
    EXPECT_FALSE(window.DepositCombo->isHidden());
}

TEST_F(UnorganisedTest, ReturnDropsARowWithoutOperation)
{
    {
        // The inner scope destroys the window before the table is queried. A technology alone does
        // not make a calculation, so returning keeps no row.
        TNEIST1F window(nullptr, 5, 1);
        window.TechnologyClick(2);
        window.ReturnAct->trigger();
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABNE1")), "0");
    {
        TNEIST1F window(nullptr, 5, 1);
        window.TechnologyClick(2);
        window.OperationClick(1);
        window.ReturnAct->trigger();
    }
    EXPECT_EQ(Value(QStringLiteral("select IDT || ' ' || IDTP from TABNE1")), "2 1");
}

TEST_F(UnorganisedTest, OperationsLayOutTheirInputs)
{
    Input("IDT, IDTP, SUMG, SUMT, PL, FPL", "2, 1, 5, 50, 10, 5");
    TNEIST1F window(nullptr, 5, 1);
    // Changing the operation clears the inputs the new one doesn't use as well as disabling them,
    // so the stored 5 of SUMG can't enter a later calculation. Going back to operation 1 does the
    // same to the areas.
    window.OperationClick(2);
    EXPECT_EQ(window.Input("SUMG")->AsFloat(), 0);
    EXPECT_FALSE(window.SumgEdit->isEnabled());
    window.OperationClick(1);
    EXPECT_EQ(window.Input("FPL")->AsFloat(), 0);
    EXPECT_FALSE(window.PlEdit->isEnabled());
    window.TechnologyClick(3);
    window.OperationClick(5);
    // isHidden tells whether the widget itself was hidden, so it works here although the window is
    // never shown; isVisible would be false for everything.
    EXPECT_TRUE(window.MaterialRow->isHidden());
    EXPECT_FALSE(window.BlastingGroup->isHidden());
    EXPECT_TRUE(window.StorageGroup->isHidden());
}

TEST_F(UnorganisedTest, BlastChargeDialog)
{
    Input("IDT, IDTP", "3, 5");
    TNEIST1F window(nullptr, 5, 1);
    // The handler has to be set before Action11Execute, which does not return until the dialog is
    // closed. The values go in through the window because the dialog works on the window's own
    // input row.
    WhenModal([&window](QWidget* dialog) {
        auto* charge = static_cast<TBlastChargeForm*>(dialog);
        EXPECT_FALSE(charge->TonnesGroup->isHidden());
        charge->UnitClick(2);
        EXPECT_TRUE(charge->TonnesGroup->isHidden());
        for (const auto& [field, value] : {std::pair{"UDRBB", 0.5}, {"VMBB", 10.0}, {"VMGBB", 100.0}})
            window.SetInput(field, value);
        charge->accept();
    });
    window.Action11Execute();
    // By mass the charge is 0.5 * 10 = 5 for a blast and 0.5 * 100 = 50 for the year, and
    // accepting the dialog puts both into the input row.
    EXPECT_EQ(Value(QStringLiteral("select IDSPBB || ' ' || cast(ZARBB as integer) || ' ' || cast(ZARGBB as integer) from TABNE1")), "2 5 50");
}

TEST_F(UnorganisedTest, PrintsAndPicture)
{
    Input("IDT, IDTP, PL, FPL, SUMG, SUMT, KOLDN, N", "1, 1, 100, 50, 10, 1000, 300, 0");
    // Fuel of no engine: a calculation without results.
    Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, MARK) values (9302, '77', 20, 5, 2, 'Без расчета', 1)",
          "insert into TABNE1 (ID, IDS, IDT, IDTP, IDMA) values (9302, '802', 3, 2, 1)", "delete from METNE_AVT2"});
    {
        TNEIST1F window(nullptr, 5, 1);
        SavePicture(&window, "unorganised-window.png");
        ASSERT_TRUE(window.OpActUpdate());
        const QString printed = Printed([&window] { window.PrintAct->trigger(); });
        EXPECT_TRUE(printed.contains(QStringLiteral("Щебень"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("Итого по загрязняющим веществам"))) << printed.toStdString();
    }
    {
        TNEIST1F window(nullptr, 5, 2);
        const QString printed = Printed([&window] { window.PrintAct->trigger(); });
        EXPECT_TRUE(printed.contains(QStringLiteral("Сжигание топлива автотранспортом"))) << printed.toStdString();
    }
    // The summary is printed after the first window has been worked through, as the test never
    // calls Run itself.
    TListMetForm list(nullptr, 20, 5);
    const QString summary = Printed([&list] { list.PrnAct->trigger(); });
    EXPECT_TRUE(summary.contains(QStringLiteral("Склад щебня"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Открытый склад"))) << summary.toStdString();
    // With N = 0 nothing is taken off: 300 * 0.12 * 0.0864 + 0.00048 * 1000 = 3.1104 + 0.48 =
    // 3.5904.
    EXPECT_TRUE(summary.contains(QStringLiteral("3,5904"))) << summary.toStdString();   // t/year of the storage
    EXPECT_FALSE(summary.contains(QStringLiteral("Без расчета"))) << summary.toStdString();
}

// ---- the reference dialogs ----

TEST_F(UnorganisedTest, DialogRowsAreNumbered)
{
    {
        TNEI_STANF book(nullptr);
        book.Machines->Append();
        book.Machines->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("СБШ-250"));
        if (IsEditing(book.Machines))
            book.Machines->Post();
    }
    EXPECT_EQ(Value(QStringLiteral("select ID from METNE_STAN")), "1");
    {
        // There is no grade yet, so one call of AddGrade must leave a size class with both numbers
        // set, the grade's and its own.
        TNE_UGOLF book(nullptr);
        book.MasterGrid->setFocus();
        book.MasterGrid->SetSelectedIndex(0);
        book.AddGrade();
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) || ' ' || min(IDMAR) || ' ' || min(ID) from METNE_MARKL")), "1 1 1");
    {
        TNEI_SPVZF book(nullptr);
        book.Master->Append();
        book.Master->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Аммонит"));
        if (IsEditing(book.Master))
            book.Master->Post();
    }
    // The ID goes on from the 1 of the fixture's row although that row has another IDT, so
    // numbering runs over the whole table.
    EXPECT_EQ(Value(QStringLiteral("select IDT || ' ' || ID from METNE_TIPBB where NAME='Аммонит'")), "3 2");
}

}   // namespace methods_unorganised
