// The fourteen methods, the outside method's result, the tonnes and the group standard on the
// worked cases, the data mode and print choice of the standards window, and the database's part:
// the totals by method, the group check, the household sums and the copy of a project's calculations.

#include "WasteFixture.h"

#include "modules/waste/core/standards/StandardsRules.h"
#include "modules/waste/core/standards/WasteMethods.h"

#include <cmath>
#include <vector>

using namespace waste;

namespace {

// One worked case for RunMethod: the inputs are copied into N, the method runs, and N is read
// back. Because Inputs is indexed like N, its element 0 is a filler and the first real input
// stands second in the braces.
struct TMethodCase
{
    // Shown by SCOPED_TRACE when a check fails, since all the cases run inside one test.
    const char* Name;
    int Method;
    std::array<double, 10> Inputs;   // N1..N9 at indexes 1..9
    // Goes into KEI2. With N1 = 12 and N2 = 5, method 1 gives 12 x 5 / 100 = 0.6 for unit 42 and
    // 12 x 5 = 60 for unit 7, so the unit alone decides the division by 100.
    int StandardUnit;
    // May be shorter than N: fields past its end are not compared, and N0 is skipped by the loop.
    std::vector<double> Expected;   // from N0; NaN: not checked
    bool Warns;
};

// Zero cannot mark an unchecked field, because 0 is itself an expected result in many rows.
constexpr double X = NAN;

// Worked rows: method 4 gives N8 = 10 - 6 - 1 = 3, N9 = 3 / 10 x 100 = 30 and N3 = 200 x 30 / 100
// = 60. Method 5 gives N6 = 10 - 5 = 5, N7 = 5 / 4 = 1.25 and N3 = 8 x 1.25 = 10. Method 6 gives
// N6 = 20 / (4 x 5) = 1 and N3 = 100 x 1. A zero divisor gives N3 = 0 with a warning in methods 3
// to 7, but without one in method 13.
const TMethodCase MethodCases[] = {
    {"specific standard in percent", 1, {0, 12, 5}, 42, {X, X, X, 0.6}, false},
    {"specific standard per unit", 1, {0, 12, 5}, 7, {X, X, X, 60}, false},
    {"raw material standard", 2, {0, 200, 3}, 42, {X, X, X, 6}, false},
    {"analytical per product", 3, {0, 10, 2, 0, 1, 0.5}, 0, {X, X, X, 5, X, X, 0.25, 0.5}, false},
    {"analytical per product, no norm", 3, {0, 10, 0, 0, 1, 0.5}, 0, {X, X, X, 0}, true},
    {"analytical per raw material", 4, {0, 200, 10, 0, 6, 1}, 0, {X, X, X, 60, X, X, 0.1, 0.6, 3, 30}, false},
    {"analytical per raw material, no norm", 4, {0, 200, 0, 0, 6, 1}, 0, {X, X, X, 0}, true},
    {"experimental, all raw material useful", 5, {0, 4, 10, 0, 10, 0, 0, 0, 50}, 0, {X, X, X, 0, X, 100, 0, 0}, false},
    {"experimental", 5, {0, 4, 10, 0, 5, 0, 0, 0, 8}, 0, {X, X, X, 10, X, 50, 5, 1.25}, false},
    {"experimental, nothing useful", 5, {0, 4, 10, 0, 0, 0, 0, 0, 8}, 0, {X, X, X, 0, X, 0, 0, 0}, false},
    {"experimental, no product", 5, {0, 0, 10, 0, 5}, 0, {X, X, X, 0}, true},
    {"experimental, no raw material", 5, {0, 4, 0, 0, 5}, 0, {X, X, X, 0}, true},
    {"statistical per product", 6, {0, 100, 20, 0, 4, 5}, 0, {X, X, X, 100, X, X, 1}, false},
    {"statistical per product, no mass", 6, {0, 100, 20, 0, 0, 5}, 0, {X, X, X, 0}, true},
    {"statistical per product, no factor", 6, {0, 100, 20, 0, 4, 0}, 0, {X, X, X, 0}, true},
    {"statistical per raw material", 7, {0, 50, 5, 0, 0, 80}, 0, {X, X, X, 8, 0.1}, false},
    {"statistical per raw material, none processed", 7, {0, 0, 5, 0, 0, 80}, 0, {X, X, X, 0}, true},
    {"three years", 10, {0, 3, 0, 0, 6, 0, 9}, 0, {X, X, X, 6}, false},
    {"balance by raw material", 11, {0, 100, 60, 0, 10, 5, 5}, 0, {X, X, X, 20}, false},
    {"balance by product", 12, {0, 100, 70, 0, 10, 5, 5}, 0, {X, X, X, 10}, false},
    {"wear", 13, {0, 12, 0, 0, 4}, 0, {X, X, X, 3}, false},
    {"wear without service life", 13, {0, 12, 0, 0, 0}, 0, {X, X, X, 0}, false},
    {"per product", 14, {0, 6, 0, 0, 3}, 0, {X, X, X, 2}, false},
};

}   // namespace

// RunMethod returns the amount and also writes the computed fields into the values passed to it,
// so both are checked. The values are built anew for each case, so nothing computed by one method
// reaches the next.
TEST(StandardsMethodsTest, EachMethodComputesItsFieldsAndWarnsOnItsZeroInputs)
{
    for (const TMethodCase& test : MethodCases) {
        SCOPED_TRACE(test.Name);
        TCalcValues values;
        values.N = test.Inputs;
        values.KEI2 = test.StandardUnit;
        const TCalcOutcome outcome = RunMethod(test.Method, values);
        // The NaN test has to come before the comparison: EXPECT_NEAR fails whenever one side is
        // NaN.
        for (std::size_t i = 1; i < test.Expected.size(); ++i)
            if (!std::isnan(test.Expected[i]))
                EXPECT_NEAR(values.N[i], test.Expected[i], 1e-9) << "N" << i;
        // The returned amount must agree with N3 even where the method warned, in which case both
        // are 0.
        EXPECT_NEAR(outcome.Amount, values.N[3], 1e-9);
        EXPECT_EQ(!outcome.Warning.isEmpty(), test.Warns);
        // These methods leave the tonnes to be derived from the amount and the waste's unit, as
        // TonnesOf does.
        EXPECT_FALSE(outcome.TonnesReady);
    }
}

// N3 and NT get different values, 7 and 2.5, so the test can tell which of them becomes the
// amount. N3 must still be 7 afterwards: here the stored sums are the result and a recalculation
// may not overwrite them.
TEST(StandardsMethodsTest, TheHouseholdMethodTakesTheStoredTonnesAndWritesNothing)
{
    TCalcValues values;
    values.N[3] = 7;
    values.NT = 2.5;
    const TCalcOutcome outcome = RunMethod(HouseholdMethod, values);
    EXPECT_DOUBLE_EQ(outcome.Amount, 2.5);
    EXPECT_TRUE(outcome.TonnesReady);
    EXPECT_DOUBLE_EQ(values.N[3], 7);
}

// Cubic metres use the third argument (10 x 1.5 = 15), pieces the fourth (10 x 0.2 = 2), and
// tonnes neither. A density of 0 gives 0 tonnes; the piece mass does not step in for it.
TEST(StandardsMethodsTest, AmountsTurnIntoTonnesByTheWastesUnit)
{
    EXPECT_DOUBLE_EQ(TonnesOf(10, CubicMetreUnit, 1.5, 9), 15);
    EXPECT_DOUBLE_EQ(TonnesOf(10, PieceUnit, 1.5, 0.2), 2);
    EXPECT_DOUBLE_EQ(TonnesOf(10, TonneUnit, 1.5, 0.2), 10);
    EXPECT_DOUBLE_EQ(TonnesOf(10, CubicMetreUnit, 0, 0.2), 0);
}

// The row's three numbers are the amount, the mass and the kind. For a waste in tonnes the mass is
// taken as the amount, so 6 and not 4 comes back.
TEST(StandardsMethodsTest, TheOutsideMethodsRowGivesAmountTonnesAndFactorByUnitAndKind)
{
    const TOutsideOutcome tonnes = OutsideMethodOutcome(TonneUnit, {4, 6, 45});
    EXPECT_DOUBLE_EQ(tonnes.Amount, 6);
    EXPECT_FALSE(tonnes.TonnesReady);   // NT follows the amount: 6 t
    EXPECT_FALSE(tonnes.Factor);

    // Kind 45 lets the row supply its own density: 6 t / 4 m3 = 1.5. The tonnes are then ready and
    // need no multiplication by the waste's stored density.
    const TOutsideOutcome derived = OutsideMethodOutcome(CubicMetreUnit, {4, 6, 45});
    EXPECT_DOUBLE_EQ(derived.Amount, 4);
    EXPECT_DOUBLE_EQ(derived.Tonnes, 6);
    EXPECT_TRUE(derived.TonnesReady);
    // Factor is optional, so the test must stop here if it is empty, before the next line
    // dereferences it.
    ASSERT_TRUE(derived.Factor);
    EXPECT_DOUBLE_EQ(*derived.Factor, 1.5);

    const TOutsideOutcome other = OutsideMethodOutcome(CubicMetreUnit, {4, 6, 2});
    EXPECT_DOUBLE_EQ(other.Amount, 4);
    EXPECT_FALSE(other.TonnesReady);   // NT = N3 x the waste's density
    EXPECT_FALSE(other.Factor);

    // With an amount of 0 a factor of 6 / 0 cannot be formed, and neither a factor nor ready
    // tonnes come back.
    const TOutsideOutcome none = OutsideMethodOutcome(PieceUnit, {0, 6, 1});
    EXPECT_FALSE(none.Factor);
    EXPECT_FALSE(none.TonnesReady);
}

// The flags tell whether the source has a product and a raw material, in that order. Methods 1, 3
// and 6 need the product, methods 2, 4 and 7 the raw material, and method 5 runs without either.
// An empty text means the method may be used.
TEST(StandardsMethodsTest, MethodsWithoutProductOrRawMaterialAreRefused)
{
    EXPECT_EQ(MethodRefusal(1, false, true),
              QStringLiteral("Справочные материалы удельных нормативов образования отходов\r\nпо продукции,технике,"
                             "транспорту,оборудованию,стоков и т.д.\r\nне могут быть использованы, т.к. продукция не "
                             "выбрана"));
    for (int method : {3, 6})
        EXPECT_TRUE(MethodRefusal(method, false, true).endsWith(QStringLiteral("продукция не выбрана")));
    // The refusal is put together from the method's name and a fixed ending, so a change to
    // MethodName also changes this message.
    for (int method : {2, 4, 7})
        EXPECT_EQ(MethodRefusal(method, true, false),
                  MethodName(method) + QStringLiteral("\r\nне могут быть использованы, т.к. сырье не выбрано"));
    for (int method = 1; method <= MethodCount; ++method)
        EXPECT_TRUE(MethodRefusal(method, true, true).isEmpty());
    EXPECT_TRUE(MethodRefusal(5, false, false).isEmpty());
    EXPECT_EQ(MethodName(14), QStringLiteral("Расчет по количеству отходов от выпускаемой пордукции"));
}

// The norm is weighted by N1 and is not the mean of the sources' norms: 10 x (2 - 1 - 0.5) = 5 and
// 30 x (3 - 2 - 0) = 30 make 35, and 35 / (10 + 30) = 0.875. A plain mean of 0.5 and 1 would give
// 0.75.
TEST(StandardsMethodsTest, GroupStandardOverTheSources)
{
    const TGroupStandard group = CalcGroupStandard({{10, 2, 1, 0.5, 42}, {30, 3, 2, 0, 7}});
    EXPECT_DOUBLE_EQ(group.Norm, 0.875);
    EXPECT_DOUBLE_EQ(group.Fact, 35);
    EXPECT_EQ(group.Unit, 7);
    // The sum of N1 is 0 here, so the division is avoided and both results are plain zeros.
    const TGroupStandard empty = CalcGroupStandard({{0, 2, 1, 0, 7}});
    EXPECT_EQ(empty.Norm, 0);
    EXPECT_EQ(empty.Fact, 0);

    // Each entry holds a source's method and its two units. The group standard is offered when the
    // sources all use method 3 with equal units; one differing unit, another method or an empty
    // list withdraws it.
    EXPECT_TRUE(GroupStandardOffered({{3, 168, 7}, {3, 168, 7}}));
    EXPECT_FALSE(GroupStandardOffered({{3, 168, 7}, {3, 113, 7}}));
    EXPECT_FALSE(GroupStandardOffered({{4, 168, 7}}));
    EXPECT_FALSE(GroupStandardOffered({}));
}

// Six characters mean a project whatever the year is. A shorter identifier falls back to the
// period or the year, and five characters give the year even when 2024 is set. Printing draws its
// line lower: five characters still count as a project identifier there.
TEST(StandardsRulesTest, ModeAndPrintedProjectFollowTheIdentifiersLength)
{
    EXPECT_EQ(StandardsMode(QStringLiteral("123456"), 2024), TSelectionMode::Project);
    EXPECT_EQ(StandardsMode(QStringLiteral("1"), 2024), TSelectionMode::Period);
    EXPECT_EQ(StandardsMode(QStringLiteral("1"), 0), TSelectionMode::Year);
    EXPECT_EQ(StandardsMode(QStringLiteral("12345"), 2024), TSelectionMode::Year);
    EXPECT_EQ(PrintProjectId(QStringLiteral("12345")), QStringLiteral("12345"));
    EXPECT_TRUE(PrintProjectId(QStringLiteral("1")).isEmpty());
}

TEST(StandardsRulesTest, TemplatesByProjectAndCalculationPage)
{
    EXPECT_EQ(StandardsTemplate(0, true), QStringLiteral("НормативыОтх2_703.dbr"));
    EXPECT_EQ(StandardsTemplate(0, false), QStringLiteral("НормативыОтх2Пер_703.dbr"));
    EXPECT_EQ(StandardsTemplate(12, false), QStringLiteral("Лимиты_Предложения_703.dbr"));
    EXPECT_EQ(StandardsTemplate(9, false), QStringLiteral("Лимиты_ПереченьПер.dbr"));
    // Without a project these tags have a caption but no template, so an empty template name has
    // to be accepted as an ordinary answer.
    for (int tag = 14; tag <= 24; ++tag) {
        EXPECT_TRUE(StandardsTemplate(tag, false).isEmpty()) << tag;
        EXPECT_TRUE(StandardsPrintCaption(tag, false).startsWith(QStringLiteral("Приложение"))) << tag;
    }
    EXPECT_EQ(PrintSourceKey(19), 1);
    EXPECT_EQ(PrintSourceKey(22), 2);
    EXPECT_EQ(PrintSourceKey(23), 3);
    EXPECT_EQ(StandardsPrintCaption(13, false),
              QStringLiteral("3.8 Перечень образующихся отходов (Приказ № 703 от 19.10.2007)"));
    EXPECT_EQ(CalculationTemplate(81), QStringLiteral("waste_cm01.jdbr"));
    EXPECT_EQ(CalculationTemplatePage(93), 10);
    EXPECT_EQ(CalculationPrintTag(1), 91);
    // 0 is the answer where there is no calculation page to print.
    EXPECT_EQ(CalculationPrintTag(8), 0);
}

// The filters are SQL text with quoted values, so an apostrophe inside a value would end the
// literal early; doubling it turns 7'2 into 7''2. Dates are written as day.month.year.
TEST(StandardsRulesTest, FiltersDoubleTheirApostrophes)
{
    EXPECT_EQ(ReferenceStandardFilter(QStringLiteral("0000001"), QStringLiteral("7'2")),
              QStringLiteral("kodp='0000001' and daten='01.01.2030' and id='7''2'"));
    EXPECT_EQ(OutsideMethodFilter(QStringLiteral("0000001"), QDate(2020, 3, 1), QStringLiteral("72")),
              QStringLiteral("kodp='0000001' and daten>='01.03.2020' and id='72'"));
    // The region is cut to its first two characters, so the district 46203 finds objects of the
    // whole region 46 as well as the common ones under '0'. Region '0' itself gets no prefix
    // search.
    EXPECT_EQ(HouseholdObjectFilter(QStringLiteral("46203")).Filter, QStringLiteral("reg='0' or reg starting '46'"));
    EXPECT_EQ(HouseholdObjectFilter(QStringLiteral("0")).Filter, QStringLiteral("reg='0'"));
    EXPECT_EQ(HouseholdObjectFilter(QStringLiteral("0")).EditFlag, 0);
}

namespace {

// The suite's rows are committed once and shared. A test that changes them rolls back the data
// module's transaction at its end, or the next test would start from altered data.
class StandardsDatabaseTest : public WasteFixture
{
public:
    // Two projects of one enterprise hold the same waste 72. In the first, source 8811 is computed
    // by method 3 and source 8812 is household waste; source 8813 of the second has no calculation
    // and is the target of the copy. A result row carries the ID of its attribute row, which is
    // what joins them.
    static void SetUpTestSuite()
    {
        // This function hides the base one, so the base setup must be called by hand, and before
        // Database is used.
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLOBO (KOD, REG, NAME, NAMER, NNRE1, NNRE2) values ('1', '0', 'Офис', 'сотрудник', 0.04, 0.2)",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_) values (880001, '0000001', '46', 2024)",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_) values (880002, '0000001', '46', 2025)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values "
                 "(8801, '0000001', '46', 0, 880001, 2, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values "
                 "(8802, '0000001', '46', 0, 880002, 2, 72)",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KP) values (8811, 8801, '1', '01')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KP) values (8812, 8801, '2', '01')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KP) values (8813, 8802, '1', '01')",
                 "insert into WASTE_ATTRIBUTE (ID, IDM, CALCMETOD) values (8821, 8811, 3)",
                 "insert into WASTE_ATTRIBUTE (ID, IDM, CALCMETOD) values (8822, 8812, 9)",
                 "insert into WASTE_CALCRESULT (ID, ID_LIMIT, YEAR_, N1, N3, NT, KEI1, KEI2) values "
                 "(8821, 880001, 0, 10, 7.5, 7.5, 168, 42)",
                 "insert into WASTE_CALCRESULT (ID, ID_LIMIT, YEAR_) values (8822, 880001, 0)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }
};

}   // namespace

// Rows put into WASTE_TBO change the result with no call from the program. With 0.04 t and 0.2 m3
// a unit, 50 x 0.04 x 2 + 10 x 0.04 = 4.4 t and 50 x 0.2 x 2 + 10 x 0.2 = 22 m3; the row without
// KOEFF counts once.
TEST_F(StandardsDatabaseTest, HouseholdObjectsSumIntoTheirResultAndTotalsGoByMethod)
{
    DM->ExecSql(QStringLiteral("insert into WASTE_TBO (ID, IDM, YEAR_, KON, KOL, KOEFF) values (8831, 8822, 0, '1', 50, 2)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_TBO (ID, IDM, YEAR_, KON, KOL) values (8832, 8822, 0, '1', 10)"));
    // in thousandths: the texts of fractions follow the locale
    const QString tonnes = QStringLiteral("select cast(round(NT * 1000) as integer) from WASTE_CALCRESULT where ID=8822");
    EXPECT_EQ(DM->GetSqlValue(tonnes), QStringLiteral("4400"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select cast(N3 as integer) from WASTE_CALCRESULT where ID=8822")),
              QStringLiteral("22"));

    TIBSQL& query = DM->ExecQuery;
    // ExecQuery is shared through the data module, so it is closed before it gets a new text.
    query.Close();
    // R3 holds the tonnes of method 3, R10 and R11 the household tonnes and volume, and R12 the
    // total in tonnes: 7.5 + 4.4 = 11.9.
    query.SetSQL(QStringLiteral("select R3, R10, R11, R12 from WASTE_CALCRES(8801, '880001', 0)"));
    query.ExecQuery();
    EXPECT_DOUBLE_EQ(query.Fields(0).AsDouble(), 7.5);
    EXPECT_DOUBLE_EQ(query.Fields(1).AsDouble(), 4.4);
    EXPECT_DOUBLE_EQ(query.Fields(2).AsDouble(), 22);
    EXPECT_DOUBLE_EQ(query.Fields(3).AsDouble(), 11.9);
    query.Close();

    // Deleting recomputes too: only 10 x 0.04 = 0.4 t is left.
    DM->ExecSql(QStringLiteral("delete from WASTE_TBO where ID=8831"));
    EXPECT_EQ(DM->GetSqlValue(tonnes), QStringLiteral("400"));
    DM->ExecSql(QStringLiteral("delete from WASTE_TBO where IDM=8822"));
    DM->MainTR.Rollback();
}

// The result without units must still appear, with its nulls as empty texts, because such a source
// has to count against the group standard. The ordering makes the compared list stable.
TEST_F(StandardsDatabaseTest, GroupCheckListsEachSourcesMethodAndUnits)
{
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    query.SetSQL(QStringLiteral("select CALCMETOD, KEI1, KEI2 from WASTE_CHECKGROUP(8801) order by CALCMETOD"));
    QStringList rows;
    for (query.ExecQuery(); !query.Eof(); query.Next())
        rows << query.Fields(0).AsString() + QLatin1Char('/') + query.Fields(1).AsString() + QLatin1Char('/') +
                    query.Fields(2).AsString();
    query.Close();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("3/168/42"), QStringLiteral("9//")}));
}

// Sources 8811 and 8812 both belong to the waste of 8813, but only 8811 also shares its NZ. Method
// 3 rather than 9 in the target shows which one was taken, and the copied result must carry the
// identifier of the second project.
TEST_F(StandardsDatabaseTest, CopyingAProjectsCalculationsMatchesSourcesOfTheSameWaste)
{
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_COPYPROJECT('880001', '880002', 900)")),
              QStringLiteral("1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select A.CALCMETOD from WASTE_ATTRIBUTE A where A.IDM=8813")),
              QStringLiteral("3"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select cast(C.N3 * 10 as integer) from WASTE_CALCRESULT C join "
                                             "WASTE_ATTRIBUTE A on A.ID=C.ID where A.IDM=8813 and C.ID_LIMIT=880002")),
              QStringLiteral("75"));
    DM->MainTR.Rollback();
}
