// The galvanic coating method headless (coefficients, bath surfaces, the kinds of process), its
// window offscreen (what a choice clears, the solution picker, reports) and its books.

#include "BooksFixture.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/GalvanicCalc.h"
#include "modules/methods/ui/GALV1F.h"
#include "modules/methods/ui/GalvanicBooks.h"
#include "modules/methods/ui/ListRast.h"

#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QComboBox>

namespace methods_galvanic {

// Fixture that fills the reference tables with a small known set and gives each test one
// calculation, 9101, whose input row has IDS 701. A test stores the input with Input, calculates
// with Run and reads back through Number or Result. Tests of the window open it with 3 and 1, the
// NIZ and NUM of that same calculation.
class GalvanicTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        BooksDatabase::SetUp();
        CurKODP = QStringLiteral("77");
        // The expected numbers below rest on these rows. Substance 203 has KOL1 10 and KOL2 2, the
        // surface bounds 0.5 and 1 carry 0.6 and 0.8, and the operations are numbered 1 and 3 with
        // a gap between them.
        Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, MARK) values (9101, '77', 18, 3, 1, 'Ванна хромирования', 1)",
              "insert into NIZLIST (KODP, KOD, NIZ, NAME) values ('77', 18, 3, 'Гальванический участок')",
              "insert into KLZAV (KDZV, NAMEK) values ('203', 'Хрома шестивалентного соединения')",
              "insert into METGAL_TEX (ID, NAME) values (1, 'Хромирование')",
              "insert into METGAL_TO (IDTP, ID, NAME) values (1, 1, 'Хромирование в ванне')",
              "insert into METGAL_TO (IDTP, ID, NAME) values (1, 3, 'Снятие хрома')",
              "insert into METGAL_MAT (IDTP, IDTO, ID, NAME, TEM) values (1, 1, 1, 'Хромовый ангидрид 250 г/л', '45-55')",
              "insert into METGAL_MAT (IDTP, IDTO, ID, NAME, TEM) values (1, 1, 2, 'Хромовый ангидрид 150 г/л', '50')",
              "insert into METGAL_ZV (IDTP, IDTO, IDMA, KDZV, KOL1, KOL2) values (1, 1, 1, 203, 10, 2)",
              "insert into METGAL_PL (ID, PL, PLL, KF6) values (1, 'до 0,5', 0.5, 0.6)",
              "insert into METGAL_PL (ID, PL, PLL, KF6) values (2, '0,5 - 1', 1, 0.8)",
              "insert into METGAL_SK3 (ID, SK1, KF1, KF3, KF4) values (1, 0.1, 1.1, 1.2, 1.3)"});
    }
    void TearDown() override
    {
        // The table names are joined into the SQL text, so they must stay literals of this list. A
        // table that SetUp or a test newly fills has to be added here or cleared elsewhere.
        for (const char* table : {"TABGAL1", "TABGAL3", "METGAL_TEX", "METGAL_TO", "METGAL_MAT", "METGAL_ZV",
                                  "METGAL_PL", "METGAL_SK3", "KLZAV"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        // The deletes are committed before the base class takes its own part down.
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // Adds the input row. Both strings become SQL text, so columns and values must match in number
    // and order, and the five columns already written into the statement must not be repeated.
    static void Input(const char* columns, const char* values)
    {
        db->Exec(QStringLiteral("insert into TABGAL1 (ID, IDS, IDTP, IDTT, IDMA, %1) values (9101, '701', 1, 1, 1, %2)")
                     .arg(QLatin1String(columns), QLatin1String(values)));
        // Run works in the transaction of DM->MainTR, which sees the row only after this commit.
        db->Transaction().Commit();
    }
    static double Number(const QString& select)
    {
        return Value(select).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    static double Result(const char* column)
    {
        return Number(QStringLiteral("select %1 from TABGAL3 where KDZV=203").arg(QLatin1String(column)));
    }
    static void Run()
    {
        // The calculation finds its input by the IDS that Input stored, so both must keep 701.
        TGalvanicCalc(&DM->MainDB, &DM->MainTR, QStringLiteral("701")).Run();
        // Makes the results visible to the reads through db while MainTR stays open for the next
        // Run.
        DM->MainTR.CommitRetaining();
    }
};

TEST(GalvanicFormulas, FillingDuctAndBathSurface)
{
    // The three values agree with the filling divided by 70 and rounded to two decimals: 100 / 70
    // = 1.4286 gives 1.43, and 35 / 70 gives 0.5.
    EXPECT_EQ(GalvanicK3(100), 1.43);
    EXPECT_EQ(GalvanicK3(70), 1);
    EXPECT_EQ(GalvanicK3(35), 0.5);
    // Both points fit a divisor of 1.8 plus half the argument: 1.8 for 0 and 1.8 + 4 = 5.8 for 8.
    // The emission tests that give no DL meet the value for 0 again.
    EXPECT_DOUBLE_EQ(GalvanicK8(0), 0.65 / 1.8);
    EXPECT_NEAR(GalvanicK8(8), 0.65 / 5.8, 1e-15);
    // Each pair is an upper bound of the surface and the factor that holds up to it.
    const std::vector<std::pair<double, double>> bounds{{0.5, 0.6}, {1, 0.8}};
    struct Case { double surface, k6; };
    // A bound belongs to its own range, so 0.5 still takes 0.6, while 0.7 moves on to 0.8. A
    // surface of 2 lies above the last bound and takes 1.
    for (const Case& test : {Case{0.3, 0.6}, Case{0.5, 0.6}, Case{0.7, 0.8}, Case{2, 1}})
        EXPECT_EQ(GalvanicK6(test.surface, bounds), test.k6) << test.surface;
    // A surface above the bounds gets 1 only when the table reaches 1. With a table that ends at
    // 0.5, or with an empty one, the result is 0.
    EXPECT_EQ(GalvanicK6(2, {{0.5, 0.6}}), 0);   // the last bound below 1
    EXPECT_EQ(GalvanicK6(2, {}), 0);
}

TEST(GalvanicFormulas, K4OfTheChoice)
{
    struct Case
    {
        int kf4;
        double k4;
    };
    // Choices 2 and 3 have factors of their own; 0, 1 and 4 leave the emission as it is.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1.5}, Case{3, 1.4}, Case{4, 1}})
        EXPECT_EQ(GalvanicK4(c.kf4), c.k4) << c.kf4;
}

TEST_F(GalvanicTest, TheK4OfTheChoiceScalesTheEmission)
{
    Input("K21, PL, PRF, VRS, SMEN, KF4, KF5", "3, 1, 70, 8, 250, 3, 2");
    Run();
    EXPECT_EQ(Number(QStringLiteral("select K4 from TABGAL1")), 1.4);
    // KOL1 is scaled by the K8 of no duct length and KOL2 counts in full: 2 + 0.3611 * 10 =
    // 5.6111. Times 1.4 and 1.43, divided by 1000, this is about 0.01123.
    EXPECT_NEAR(Result("MOS"), (2 + 0.65 / 1.8 * 10) * 1.4 * 1.43 / 1000, 1e-15);
}

TEST_F(GalvanicTest, DegreasingTakesK6AndTheK7OfSpeedAndTemperature)
{
    Input("K21, PL, PRF, VRS, SMEN, IDSK, IDTE, STEP", "1, 0.3, 100, 8, 250, 2, 3, 50");
    // Read before Run, so K7 must be there as soon as the row is stored. The 1.3 is KF4 of the
    // single METGAL_SK3 row, which tells IDTE 3 from the columns with 1.1 and 1.2.
    EXPECT_EQ(Number(QStringLiteral("select K7 from TABGAL1")), 1.3);   // 0,1 m/s at 20 degrees
    Run();
    EXPECT_EQ(Number(QStringLiteral("select K6 from TABGAL1")), 0.6);
    // With K21 1 both specific emissions count in full, 10 + 2 = 12, and STEP 50 leaves half. So
    // 0.3 * 12 * 1.43 * 0.6 * 1.3 * 0.5 / 1000 = 0.00200772.
    EXPECT_NEAR(Result("MOS"), 0.3 * 12 * 1.43 * 0.6 * 1.3 * 0.5 / 1000, 1e-15);
    // The same product carried over VRS 8 and SMEN 250: MOG is MOS times 3.6 * 8 * 250 / 1000 =
    // 7.2, here about 0.014456.
    EXPECT_NEAR(Result("MOG"), 1.43 * 3.6 * 12 * 0.6 * 1.3 * 0.3 * 0.5 / 1e6 * 8 * 250, 1e-15);
    // The specific emission is stored as the reference table has it, before any factor.
    EXPECT_EQ(Result("UDKL1"), 10);
}

TEST_F(GalvanicTest, NoPartsOrFullCleaningGiveNoEmissions)
{
    // FDET is 0 while FDET2 is 5. K2 must come out as 0, although a quotient of the two would have
    // no value.
    Input("K21, PL, PRF, VRS, SMEN, FDET, FDET2, KF4, KF5", "2, 1, 70, 8, 250, 0, 5, 1, 2");
    Run();
    EXPECT_EQ(Number(QStringLiteral("select K2 from TABGAL1")), 0);
    EXPECT_EQ(Result("MOS"), 0);
    EXPECT_EQ(Result("MOG"), 0);

    // Now K2 is 0.5, which fits FDET2 / FDET = 5 / 10, so the zero results can come only from the
    // full cleaning of STEP 100.
    Exec({"update TABGAL1 set FDET=10, STEP=100"});
    Run();
    EXPECT_EQ(Number(QStringLiteral("select K2 from TABGAL1")), 0.5);
    EXPECT_EQ(Result("MOS"), 0);
    EXPECT_EQ(Result("MOG"), 0);

    // A null STEP counts as no cleaning, not as an unknown that would empty the result: 5.6111 *
    // 0.5 * 1.43 / 1000 is about 0.00401.
    Exec({"update TABGAL1 set STEP=null"});
    Run();
    EXPECT_NEAR(Result("MOS"), (2 + 0.65 / 1.8 * 10) * 0.5 * 1 * 1.43 * 1 * 1 * 1 / 1000, 1e-15);
}

TEST_F(GalvanicTest, TransferLeavesTheSpecificEmissionsOut)
{
    Input("K21, PL", "3, 1");
    // The result row is written by hand, without a calculation, so that both kinds of column hold
    // values when the packet is built.
    Exec({"insert into TABGAL3 (IDS, KDZV, UDKL1, UDKL2, MOS, MOG) values ('701', 203, 10, 2, 0.5, 1.5)"});
    TGALV1F window(nullptr, 3, 1);
    window.OpenTotals();
    // Latin-1 is enough here because the names searched for are plain ASCII.
    const QString packet = QString::fromLatin1(window.Totals.Packet());
    EXPECT_TRUE(packet.contains(QLatin1String("KODR"))) << packet.toStdString();
    EXPECT_TRUE(packet.contains(QLatin1String("\"MOS\""))) << packet.toStdString();
    // The common beginning of the names covers UDKL1 and UDKL2 in one check.
    EXPECT_FALSE(packet.contains(QLatin1String("UDKL"))) << packet.toStdString();
}

// ---- the window ----

TEST_F(GalvanicTest, TheSameTypeRightAfterOpeningClearsTheChoice)
{
    Input("K21, PL", "1, 0.3");
    Exec({"insert into TABGAL3 (IDS, KDZV, MOS) values ('701', 203, 1)"});
    TGALV1F window(nullptr, 3, 1);
    // Input has already stored type 1, so the click changes nothing in the type itself. The
    // operation, the solution and the results must go all the same.
    window.TypeClick(1);
    // In SQL a null in either column would make the joined text null, so "0 0" also proves that
    // zeros were stored.
    EXPECT_EQ(Value(QStringLiteral("select IDTT || ' ' || IDMA from TABGAL1")), "0 0");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABGAL3")), "0");
    EXPECT_FALSE(window.TAB_MA->Active());
}

TEST_F(GalvanicTest, ThePickerStoresASolutionOnlyWithChoice)
{
    Input("K21, PL", "1, 0.3");
    TGALV1F window(nullptr, 3, 1);
    // The handler has to be armed before Action9Execute, which returns only after the picker has
    // closed.
    WhenModal([](QWidget* picker) { static_cast<TGALV_SPR2F*>(picker)->ExitAct->trigger(); });
    window.Action9Execute();
    EXPECT_EQ(Value(QStringLiteral("select IDMA from TABGAL1")), "1");
    WhenModal([&window](QWidget* picker) {
        // The handler moves the solution dataset of the window itself, and the picker then takes
        // that dataset's current row: solution 2 instead of 1.
        window.TAB_MA->Next();
        static_cast<TGALV_SPR2F*>(picker)->ChooseAct->trigger();
    });
    window.Action9Execute();
    // The name is stored beside the number, so both have to change together.
    EXPECT_EQ(Value(QStringLiteral("select IDMA || ' ' || NAMEMA from TABGAL1")), "2 Хромовый ангидрид 150 г/л");
}

TEST_F(GalvanicTest, ReportPicturesAndSummary)
{
    Input("K21, PL, PRF, VRS, SMEN, IDSK, IDTE, STEP, DL", "1, 0.3, 100, 8, 250, 2, 3, 0, 2");
    TGALV1F window(nullptr, 3, 1);
    EXPECT_TRUE(window.OpActUpdate());
    const QString printed = Printed([&window] { window.PrintAct->trigger(); });
    EXPECT_TRUE(printed.contains(QStringLiteral("Хромирование в ванне"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Хрома шестивалентного соединения"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Итого по загрязняющим веществам"))) << printed.toStdString();

    // Opened for the same method 18 and source 3 as calculation 9101, so the summary has that
    // calculation to show.
    TListMetForm list(nullptr, 18, 3);
    const QString summary = Printed([&list] { list.PrnAct->trigger(); });
    EXPECT_TRUE(summary.contains(QStringLiteral("Ванна хромирования"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Итого по предприятию"))) << summary.toStdString();

    // The target calculation must exist before COPYMETODICS fills it. Its arguments are the
    // method, the source calculation and the target.
    Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (9109, '77', 18, 3, 2, 'Копия')",
          "execute procedure COPYMETODICS(18, 9101, 9109)"});
    EXPECT_EQ(Value(QStringLiteral("select IDSK from TABGAL1 where ID=9109")), "2");
    EXPECT_EQ(Number(QStringLiteral("select K7 from TABGAL1 where ID=9109")), 1.3);
    // The copy takes the result row along with the input.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABGAL3 where ID=9109")), "1");
}

// ---- the books ----

TEST_F(GalvanicTest, NewOperationTakesTheNextNumberOfItsType)
{
    TGALV_SPRF book(nullptr);
    // The book opens on the first operation of the first type, so what Append adds next belongs to
    // type 1.
    EXPECT_EQ(book.Operations->FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    book.Operations->Append();
    book.Operations->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Промывка"));
    // Post is called only if the row is still being edited at this point.
    if (IsEditing(book.Operations))
        book.Operations->Post();
    // The new number is the highest plus one, 3 + 1 = 4. The free number 2 is not filled.
    EXPECT_EQ(Value(QStringLiteral("select max(ID) from METGAL_TO where IDTP=1")), "4");
    // A new solution of an operation without solutions is the first.
    book.Materials->Append();
    book.Materials->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Вода"));
    if (IsEditing(book.Materials))
        book.Materials->Post();
    // The search by IDTO 4 also proves that the solution was attached to the operation just added.
    // Numbering starts afresh for each operation, although solutions 1 and 2 exist under operation
    // 1.
    EXPECT_EQ(Value(QStringLiteral("select ID from METGAL_MAT where IDTO=4")), "1");
}

TEST_F(GalvanicTest, WithoutTypesNoGridTakesARow)
{
    // The operations, solutions and emissions stay in their tables; what is missing is the type
    // they would be shown under.
    Exec({"delete from METGAL_TEX"});
    TGALV_SPRF book(nullptr);
    ASSERT_EQ(book.TypeCombo->count(), 0);
    book.show();
    for (TKVGrid* grid : {book.OperationGrid, book.MaterialGrid, book.EmissionGrid}) {
        grid->setFocus();
        // AppendToFocusedGrid acts on the grid with the focus, so without this check the loop
        // could test the same grid three times.
        ASSERT_EQ(book.focusWidget(), grid);
        book.CountRecActUpdate();
        EXPECT_FALSE(book.AddAct2->isEnabled()) << grid->objectName().toStdString();
        // Called directly, past the disabled action, the append must still do nothing harmful.
        EXPECT_NO_THROW(book.AppendToFocusedGrid()) << grid->objectName().toStdString();
    }
}

TEST_F(GalvanicTest, EmissionWithoutAerosolShowsADash)
{
    Exec({"update METGAL_ZV set KOL1=0"});
    TGALV_SPRF book(nullptr);
    // The dash belongs to the displayed text; the update above stored a 0. KOL2 shows that other
    // values keep their number.
    EXPECT_EQ(book.Emissions->FieldByName(QStringLiteral("KOL1"))->DisplayText(), "-");
    EXPECT_EQ(book.Emissions->FieldByName(QStringLiteral("KOL2"))->DisplayText(), "2");
}

}   // namespace methods_galvanic
