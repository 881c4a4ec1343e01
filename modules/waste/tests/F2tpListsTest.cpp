// The lists of 2-TP (waste) reports and the summary by economic activity on the embedded database:
// the choices the windows store, the list procedures under the region row, ticks and conditions,
// the dynamics, the summary's lines, pages and print choice, and the loading of report packages.

#include "Packages2tp.h"
#include "WasteFixture.h"

#include "modules/waste/core/form2tp/F2tpFinRules.h"
#include "modules/waste/core/form2tp/F2tpLists.h"
#include "modules/waste/core/form2tp/Loader2tp.h"
#include "modules/waste/core/form2tp/OutputFormSql.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Exception.h"

#include <QTemporaryDir>

namespace {

// Runs the list, summary, dynamics and loading code against real tables and compares whole result
// rows as text. The suite inserts its reports once and commits them; each test then starts from
// the same account names and region row, with ticks and conditions emptied. A choice reaches the
// SQL in two ways: as parameters that Rows fills from WS, and as stored rows in tables such as
// WASTE_SELECTOR and WASTE_DYNYEARS, which must be written before the select runs. The list
// selects also leave a totals row behind, so Totals has to follow the list it belongs to.
class F2tpListsTest : public WasteFixture
{
public:
    // The base suite goes first because it provides Database and the cards changed here. An update
    // that finds no card raises no error, so a missing card would show up only later, as an empty
    // activity code in the lists.
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "update B0002 set OKOH1 = '38.21', OKPO = '12345678' where KOD = '0000002'",
                 "update B0002 set OKOH1 = '01' where KOD = '0000001'",
                 "insert into KLOKVED (KOD, NAME) values ('01', 'Растениеводство')",
                 "insert into KLOKVED (KOD, NAME) values ('38.21', 'Обработка и утилизация неопасных отходов')",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, NALOTX, FACTOB, ENDOTX, SOTX) values "
                 "(201, '0000002', '46', 2024, '73310001724', 'мусор', 4, 1, 3, 2, 1.5)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values "
                 "(202, '0000001', '46203', 2024, '40211001624', 'спецодежда', 4, 2)",
                 // a line of the small business report stays out of every sum
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, PQ, FACTOB) values (203, '0000002', '46', 2024, "
                 "'73310001724', 7, 100)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values "
                 "(204, '0000002', '46', 2019, '73310001724', 'мусор', 4, 5)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values "
                 "(205, '0000002', '46', 2015, '34110001313', 'кислота', 3, 7)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMD1, LIMD2) values (301, '0000002', '46', 2023, "
                 "'2023-01-01', '2027-12-31')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The tests read through the data module's own transaction, which sees these rows only
        // once they are committed.
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        // The two account names set after this differ on purpose: a statement that filters by the
        // wrong one finds no rows, and the comparison fails.
        UseHeadEnterprise();
        WS.HostUser = QStringLiteral("оператор");
        WS.WinUser = QStringLiteral("ivanov");
        DM->ExecSql(QStringLiteral("delete from WASTE_FACTORYLIST"));
        DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR"));
        // Must come after the delete from WASTE_SELECTOR, because the region row lives in that
        // table under MODE 3 and would be wiped with the conditions.
        StoreRegionRow(QStringLiteral("46"));
    }
    void TearDown() override { FreeDataModule(); }

    // The rows of a select with named parameters, each "value|value|...".
    static QStringList Rows(const QString& sql, const QVariantMap& params = {})
    {
        TIBSQL query(&DM->MainDB, &DM->MainTR);
        query.SetSQL(sql);
        // The statement is searched for each known name and a name it lacks is skipped, so one set
        // of context values serves selects with quite different parameters.
        const QVariantMap all = contextParams(params);
        for (auto it = all.begin(); it != all.end(); ++it)
            if (TIBSQLParam* param = query.FindParam(it.key()))
                param->SetAsVariant(it.value());
        QStringList rows;
        // ExecQuery stands in the loop's first part and Eof is tested before the first read, so a
        // select without rows gives an empty list and not a list with one empty string.
        for (query.ExecQuery(); !query.Eof(); query.Next()) {
            QStringList values;
            // Trimming drops the blanks that pad fixed-length columns. A null reads as empty text,
            // so two bars side by side in an expected row mean a null or blank column.
            for (int i = 0; i < query.FieldCount(); ++i)
                values << query.Fields(i).AsString().trimmed();
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Fills in what the caller left out from the current WS, read anew at each call, so a test can
    // change WS between two selects. A name the caller did give wins even with an invalid value:
    // {"pKODP", QVariant()} binds null and is not replaced by WS.Kodp.
    static QVariantMap contextParams(QVariantMap params)
    {
        const QVariantMap context{{"pYEAR", WS.Year}, {"pUSER", WS.HostUser}, {"pWINUSER", WS.WinUser},
                                  {"pKODP", WS.Kodp}, {"pREG", WS.Region}};
        for (auto it = context.begin(); it != context.end(); ++it)
            if (!params.contains(it.key()))
                params.insert(it.key(), it.value());
        return params;
    }
    // Reads the count and the sum that a list select stored for the current WinUser. Without such
    // a row value(0) gives an empty string, so a list that wrote no totals is told apart from one
    // that wrote "0|0".
    static QString Totals(int mode)
    {
        return Rows(QStringLiteral("select VOL1, VOL2 from WASTE_SELECTOR where MODE = %1 and PUSER = :pWINUSER").arg(mode))
            .value(0);
    }
};

// The steps build on each other: the tick set for 0000002 stays in force when a single enterprise
// is chosen later, which shows that the choice of one enterprise overrides the ticks.
TEST_F(F2tpListsTest, ListsFollowTheRegionRowTicksAndEnterprise)
{
    // neither a current nor a ticked enterprise: nothing at all, and a totals row of nothing
    WS.Kodp.clear();
    EXPECT_TRUE(Rows(WasteListSql(ScopeOf(WS.Kodp))).isEmpty());
    EXPECT_EQ(Rows(WasteCountSql(ScopeOf(WS.Kodp))), QStringList{"0"});
    EXPECT_TRUE(Rows(Make2tpListSql({}), {{"pMODE", "0"}}).isEmpty());
    // Depends on the list select just before it: even an empty list has to write its totals.
    EXPECT_EQ(Totals(4), QStringLiteral("0|0"));

    // the root "0" counts as no enterprise: the ticked ones are listed, small business lines left out
    WS.Kodp = QStringLiteral("0");
    SetFactoryTicked(QStringLiteral("0000002"), true);
    EXPECT_EQ(Rows(WasteListSql(ScopeOf(WS.Kodp))), QStringList{"73310001724|мусор|3"});
    EXPECT_EQ(Rows(Make2tpListSql(QStringLiteral("order by NAME")), {{"pMODE", "0"}}),
              QStringList{"0000002|46|7701000002|12345678|ООО \"Полигон\"||38.21|Обработка и утилизация неопасных отходов|3|0|0"});
    // One enterprise listed, with 3 as the sum of its amounts.
    EXPECT_EQ(Totals(4), QStringLiteral("1|3"));
    EXPECT_EQ(Rows(WasteFactoriesSql(0, ScopeOf(WS.Kodp), {}), {{"KTV", "73310001724"}}),
              QStringList{"0000002|1|3|2|ООО \"Полигон\"|7701000002|12345678"});
    EXPECT_EQ(Rows(WasteFactoriesSql(1, ScopeOf(WS.Kodp), {}), {{"KTV", "73310001724"}, {"NKTV", "мусор"}}).size(), 1);

    // a single enterprise: its own lines under the region prefix, ticks aside
    WS.Kodp = QStringLiteral("0000001");
    EXPECT_EQ(Rows(WasteListSql(ScopeOf(WS.Kodp))), QStringList{"40211001624|спецодежда|2"});
    // kind 2's upper list ignores enterprises
    EXPECT_EQ(Rows(WasteCountSql(TEnterpriseScope::Any)), QStringList{"2"});

    // another region: nothing
    StoreRegionRow(QStringLiteral("45"));
    EXPECT_EQ(Rows(WasteCountSql(TEnterpriseScope::Any)), QStringList{"0"});
    // one region row per module user
    EXPECT_EQ(Rows(QStringLiteral("select VAL1 from WASTE_SELECTOR where MODE = 3")), QStringList{"45"});
}

// Conditions are rows of WASTE_SELECTOR keyed by WinUser: MODE 1 holds the start of an activity
// code, MODE 2 a pair of volume bounds. They add up, so each insert can only shorten the list.
TEST_F(F2tpListsTest, ConditionsOfTheLoginAccountNarrowTheLists)
{
    WS.Kodp.clear();
    SetFactoryTicked(QStringLiteral("0000001"), true);
    SetFactoryTicked(QStringLiteral("0000002"), true);
    StoreRegionRow(QString());   // "0": all regions
    EXPECT_EQ(Rows(Make2tpListSql(QStringLiteral("order by KODP")), {{"pMODE", "0"}}).size(), 2);

    // Runs the select anew at each call, so it picks up the conditions and the WinUser in force at
    // that moment.
    const auto list = [] { return Rows(Make2tpListSql(QStringLiteral("order by KODP")), {{"pMODE", "0"}}); };
    // "38" is matched as a prefix: it fits 38.21 of enterprise 0000002 and not 01 of enterprise
    // 0000001.
    DM->ExecSql(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, PUSER, VAL1) values (?, 1, ?, '38')"),
                {DM->NewId(), WS.WinUser});
    // Stops the test here if the list is empty, since the next line takes element 0.
    ASSERT_EQ(list().size(), 1);
    EXPECT_TRUE(list()[0].startsWith(QStringLiteral("0000002|")));
    // The enterprise that is left has an amount of 3, below the lower bound 5, so the list becomes
    // empty.
    DM->ExecSql(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, PUSER, VOL1, VOL2) values (?, 2, ?, 5, 10)"),
                {DM->NewId(), WS.WinUser});
    EXPECT_TRUE(list().isEmpty());
    // The totals are written again by each run: the figures of the longer list do not linger once
    // the list is empty.
    EXPECT_EQ(Totals(4), QStringLiteral("0|0"));
    // another account's conditions do not count; dropping ours lists both again
    WS.WinUser = QStringLiteral("petrov");
    EXPECT_EQ(list().size(), 2);
    WS.WinUser = QStringLiteral("ivanov");
    // WinUser is set back first because the conditions belong to that account; cleared under
    // "petrov", they would still narrow the list of "ivanov".
    ClearSelectionConditions();
    EXPECT_EQ(list().size(), 2);

    // the limits in force and the placing and receiving enterprises
    EXPECT_EQ(Rows(MakeLimitListSql({})), QStringList{"0000002|46|7701000002|12345678|ООО \"Полигон\"||38.21|Обработка и утилизация неопасных отходов|3"});
    // Each kind of list keeps its totals under its own mode, 64 here and 5 below, so they do not
    // overwrite the mode 4 row.
    EXPECT_EQ(Totals(64), QStringLiteral("1|3"));
    EXPECT_TRUE(Rows(MakeTopListSql(2)).isEmpty());
    EXPECT_EQ(Totals(5), QStringLiteral("0|0"));

    EXPECT_TRUE(VolumeBoundsInOrder(QString(), QString()));
    // An empty upper bound does not mean "no limit": a lower bound of 10 beside it is refused,
    // while two empty bounds pass. The last check shows a decimal comma being read as a number,
    // 2,5 below 3.
    EXPECT_FALSE(VolumeBoundsInOrder(QStringLiteral("10"), QString()));
    EXPECT_TRUE(VolumeBoundsInOrder(QStringLiteral("2,5"), QStringLiteral("3")));
}

// The choice of years lives in TDynamicYears until Store writes it for the account. The dynamics
// select takes no years as parameters, so Store has to come before it.
TEST_F(F2tpListsTest, DynamicsStoreTheChosenYearsInOrderAndSumThem)
{
    TDynamicYears years;
    // Ticked out of order on purpose: Store has to put 2015 first, because each difference column
    // compares a year with the one stored before it.
    for (const char* year : {"2019", "2015", "2024"})
        EXPECT_TRUE(years.Toggle(QString::fromLatin1(year)));
    years.Store();
    EXPECT_EQ(Rows(QStringLiteral("select YEAR1, YEAR2, YEAR3, YEAR4, YEAR5 from WASTE_DYNYEARS where PUSER = :pWINUSER")),
              QStringList{"2015|2019|2024||"});
    EXPECT_EQ(years.Sorted(), (QStringList{"2015", "2019", "2024"}));

    // by hazard class over all enterprises of the region row: 0 where a chosen year has nothing
    WS.Kodp.clear();
    // After four heading columns come five sums and four differences. Class IV has 0 in 2015, 5 in
    // 2019 and 3 + 2 = 5 in 2024, hence differences of 5 and 0; class III falls from 7 to 0, hence
    // -7. The unused fourth and fifth years stay empty and not 0.
    EXPECT_EQ(Rows(DynamicSql(1, QStringLiteral("KL_OP")), {{"pKODP", QVariant()}}),
              (QStringList{"3|III|||7|0|0|||-7|0||", "4|IV|||0|5|5|||5|0||"}));
    EXPECT_EQ(Rows(DynamicSql(2, QStringLiteral("KTV")), {{"pKODP", QStringLiteral("0000001")}}),
              QStringList{"||40211001624|спецодежда|0|0|2|||0|2||"});
    // Years come from the report lines: 2023, the year of the limit row, is not offered.
    EXPECT_EQ(Rows(DynamicYearsSql()), (QStringList{"2015", "2019", "2020", "2024"}));

    // a sixth year is ignored; ticking all takes the first five; untoggling removes
    years.TickAll({"2010", "2011", "2012", "2013", "2014", "2015"});
    EXPECT_FALSE(years.Toggle(QStringLiteral("2020")));
    EXPECT_EQ(years.Sorted().size(), 5);
    EXPECT_TRUE(years.Toggle(QStringLiteral("2012")));
    EXPECT_FALSE(years.Contains(QStringLiteral("2012")));
    years.Clear();
    years.Store();
    // Storing an empty choice keeps the account's row with its years set to null: the result is
    // one row of two empty columns, not an empty list.
    EXPECT_EQ(Rows(QStringLiteral("select YEAR1, YEAR5 from WASTE_DYNYEARS where PUSER = :pWINUSER")), QStringList{"|"});
}

TEST_F(F2tpListsTest, YearTextsSortingAndGroups)
{
    int year = 2024;
    // A text that is no number returns false and leaves the variable as it was, so a caller can
    // keep showing the former year. There is no check for a plausible year: "1" is accepted.
    EXPECT_FALSE(ParseYearText(QStringLiteral("20x5"), year));
    EXPECT_EQ(year, 2024);
    EXPECT_TRUE(ParseYearText(QStringLiteral("1"), year));
    EXPECT_EQ(year, 1);

    // The object remembers the last column clicked: a second click on it reverses the order, and a
    // click on another column starts ascending again.
    TTitleSort sort;
    EXPECT_EQ(sort.Click(QStringLiteral("SNAZ")), QStringLiteral("order by SNAZ"));
    EXPECT_EQ(sort.Click(QStringLiteral("SNAZ")), QStringLiteral("order by SNAZ desc"));
    EXPECT_EQ(sort.Click(QStringLiteral("INN")), QStringLiteral("order by INN"));

    const QString group = SaveRegionGroup(QStringLiteral("Центр"), {"45", "46"});
    EXPECT_EQ(Rows(QStringLiteral("select MODE, NAME from KLGROUPNAMES where ID = :g"), {{"g", group}}),
              QStringList{"5|Центр"});
    QStringList codes = RegionGroupCodes(group);
    // Sorted here because the order in which the codes come back is not part of the rule.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"45", "46"}));

    // The panel depends on the length of the code: seven digits still show it, eleven hide it. An
    // empty code and "0" count as shown.
    for (const auto& [region, shown] : std::initializer_list<std::pair<const char*, bool>>{
             {"", true}, {"0", true}, {"4620300", true}, {"46203000001", false}})
        EXPECT_EQ(ShowsRegionPanel(QString::fromLatin1(region)), shown) << region;
    EXPECT_STREQ(FindListKind(10)->Template, "ОбзорныеФормы_40.dbr");
    // An unknown kind gives a null pointer, so callers must test the result before they read
    // Template.
    EXPECT_EQ(FindListKind(11), nullptr);
}

TEST_F(F2tpListsTest, SummaryLinesPagesAndPrintChoice)
{
    EXPECT_TRUE(Order828Applies(QDate(2024, 3, 1)));
    EXPECT_FALSE(Order828Applies(QDate(2011, 11, 14)));
    // Keeps only the first column, the line number, and joins the numbers, so that the set of
    // lines and their order are compared in one string.
    const auto ids = [](const QString& sql) {
        QStringList list;
        for (const QString& row : Rows(sql))
            list << row.section(QLatin1Char('|'), 0, 0);
        return list.join(QLatin1Char(','));
    };
    EXPECT_EQ(ids(FinLinesSql(0, false, true)), QStringLiteral("1,2,3,4,5,7,8,9,10"));
    EXPECT_EQ(ids(FinLinesSql(0, false, false)), QStringLiteral("1,2,3,4,5,6,10"));
    EXPECT_EQ(ids(FinLinesSql(0, true, true)), QStringLiteral("1,2,3,4,7,8,10"));

    // line 8 holds OKVED 36 to 39: the disposal site with 38.21; the whole region is line 1
    WS.Region = QStringLiteral("46");
    // A null pKODP stands for all enterprises and pCLASS 0 for all hazard classes. line8 and line1
    // are copies, so inserting an ID into them leaves this map as it is.
    const QVariantMap all{{"pKODP", QVariant()}, {"pCLASS", 0}};
    QVariantMap line8 = all;
    line8.insert(QStringLiteral("ID"), 8);
    EXPECT_EQ(Rows(FinIndicatorsSql(0), line8).value(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("1|3"));
    QVariantMap line1 = all;
    line1.insert(QStringLiteral("ID"), 1);
    // 3 of enterprise 0000002 plus 2 of 0000001; the small business line with its 100 is left out
    // here as well.
    EXPECT_EQ(Rows(FinIndicatorsSql(0), line1).value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("5"));
    // the share neutralised: 1.5 of 3
    EXPECT_EQ(Rows(FinIndicatorsSql(0), line8).value(0).section(QLatin1Char('|'), 10, 10), QStringLiteral("50"));
    EXPECT_EQ(Rows(FinWastesSql(false, false, {}), line8), QStringList{"73310001724|мусор|4"});
    EXPECT_EQ(Rows(FinWastesSql(false, false, {}), line1).size(), 2);
    // Class 3 occurs only in the line of 2015, so with the class filter on nothing of 2024 is
    // left.
    line1.insert(QStringLiteral("pCLASS"), 3);
    EXPECT_TRUE(Rows(FinWastesSql(false, true, {}), line1).isEmpty());
    EXPECT_EQ(Rows(FinFactoriesSql(0, false, false, QStringLiteral("order by 2")), line8).size(), 1);
    // OKOH1 "01" is known to KLOKVED yet too short: an error of filling
    EXPECT_EQ(Rows(FinErrorsSql(false, {}), all), QStringList{"0000001|0000001|7701000001|||01|"});
    // the head enterprise counts with its subdivisions
    EXPECT_EQ(Rows(FinErrorsSql(true, {}), {{"pKODP", QStringLiteral("0000002")}}).size(), 0);

    // mode 1: the total, each class and its wastes; a class line passes its class
    EXPECT_EQ(Rows(FinLinesSql(1, false, true), {{"pKODP", QVariant()}}),
              (QStringList{"0|Всего|0|2", "0|IV класс опасности|4|1", "40211001624|спецодежда|4|0", "73310001724|мусор|4|0"}));
    // KTV "0" marks a class line, so both enterprises with waste of class 4 are found. The next
    // check names one waste of the same class, and only the 3 of enterprise 0000002 remains.
    EXPECT_EQ(Rows(FinFactoriesSql(1, false, false, {}), {{"pKODP", QVariant()}, {"KL_OP", 4}, {"KTV", "0"}}).size(), 2);
    EXPECT_EQ(Rows(FinIndicatorsSql(1), {{"pKODP", QVariant()}, {"KL_OP", 4}, {"KTV", "73310001724"}})
                  .value(0)
                  .section(QLatin1Char('|'), 1, 1),
              QStringLiteral("3"));

    // The first five fields are the arguments of FinPrintChoice, the other three the expected
    // result.
    struct Case
    {
        int action, mode, year;
        bool enterprise, order828;
        int type, classification;
        const char* name;
    };
    // The template name is put together from parts: "_Пр" appears for a single enterprise, and the
    // ending "2017" for 2018 and 2020 but not for 2016. The two list templates of actions 2 and 3
    // carry neither, even though their rows have an enterprise and the year 2018.
    for (const Case& c : std::initializer_list<Case>{
             {1, 1, 2020, false, true, 3, 2, "2тп(отходы)_по_ОКВЭДП22017.dbr"},
             {1, 0, 2020, false, true, 1, 2, "2тп(отходы)_по_ОКВЭД2017.dbr"},
             {0, 0, 2016, true, false, 0, 3, "2тп(отходы)_по_ОКВЭД_Пр.dbr"},
             {4, 1, 2020, true, true, 2, 2, "2тп(отходы)_по_ОКВЭД828_Пр2017.dbr"},
             {5, 1, 2016, false, true, 3, 0, "2тп(отходы)_по_ОКВЭДП2828.dbr"},
             {5, 0, 2018, false, true, 1, 0, "2тп(отходы)_по_ОКВЭД8282017.dbr"},
             {2, 0, 2018, true, true, 2, 2, "2тп(отходы)_список.dbr"},
             {3, 1, 2018, true, false, 5, 3, "2тп(отходы)_список_по_ОКВЭД.dbr"},
         }) {
        const TFinPrint print = FinPrintChoice(c.action, c.mode, c.year, c.enterprise, c.order828);
        EXPECT_EQ(print.ReportType, c.type) << c.name;
        EXPECT_EQ(print.Classification, c.classification) << c.name;
        EXPECT_EQ(print.Template, QString::fromUtf8(c.name));
    }
}

TEST_F(F2tpListsTest, PackagesListTheirReportAndLoadAsOneUnit)
{
    QTemporaryDir folder;
    // The upper-case extension is deliberate: PackageFiles has to find the package whatever the
    // case of its extension.
    const QString one = Make2tpPackage(folder.path(), QStringLiteral("one.VESTRA"), {"0000009|7709000009|ООО \"Новое\"|46204000000"},
                                       {{"46203000001", 2024, "73310001724", 1.5}, {"46", 2024, "40211001624", 2},
                                        {"46", 2023, "40211001624", 1}});
    const QString two = Make2tpPackage(folder.path(), QStringLiteral("two.vestra"),
                                       {"1|1|a|1", "2|2|b|2"}, {{"46", 2024, "1", 1}});
    EXPECT_EQ(PackageFiles(folder.path()), (QStringList{one, two}));
    EXPECT_FALSE(ReadPackageReport(two).has_value());   // two cards
    const auto report = ReadPackageReport(one);
    // Stops before the dereferences below, which are undefined for an empty optional.
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->Kodp, QStringLiteral("0000009"));
    EXPECT_EQ(report->Snaz, QStringLiteral("ООО \"Новое\""));
    // The region is taken from the lines, and from the first one; the card's own code 46204000000
    // is a different value.
    EXPECT_EQ(report->Reg, QStringLiteral("46203000001"));
    EXPECT_EQ(report->Regs, QStringLiteral("46203000001;46;"));   // "46" is no item of the list yet
    EXPECT_EQ(report->Years, QStringLiteral("2024;2023;"));
    // 1.5 + 2 + 1 over all three lines, the one of 2023 included.
    EXPECT_DOUBLE_EQ(report->Endotx, 4.5);
    EXPECT_EQ(report->Kolotx, 3);
    // A file that is absent throws, while a package that holds no single report returns an empty
    // optional, so callers must handle both.
    EXPECT_THROW(ReadPackageReport(folder.filePath(QStringLiteral("none.vestra"))), Exception);

    // loaded twice: one copy; the card's OKATO set by the rule; the region replaced in every line
    TReportToLoad load{QStringLiteral("0000009"), QStringLiteral("46"), report->Okcm, 2024, one};
    TLoadRules rules;
    rules.SetOkato = true;
    rules.Okato = QStringLiteral("46000000000");
    rules.SetRegion = true;
    rules.Region = QStringLiteral("46");
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(LoadOne2tp(load, 1, rules));
    // Three lines with 1.5 + 2 + 1 = 4.5; a second copy would give 6 and 90. Multiplying by ten
    // and casting to an integer keeps the text free of floating-point digits.
    EXPECT_EQ(Rows(QStringLiteral("select count(*), cast(sum(FACTOB) * 10 as integer) from O2TPR1 where KODP = '0000009' "
                                  "and REG = '46'")),
              QStringList{"3|45"});
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from O2TPR2 where KODP = '0000009'")), QStringList{"1"});
    // The package's 46204000000 has given way to the code from the rules.
    EXPECT_EQ(Rows(QStringLiteral("select PNAZ, OKCM from B0002 where KOD = '0000009'")),
              QStringList{"ООО \"Новое\"|46000000000"});
    EXPECT_EQ(Rows(QStringLiteral("select NGDU from SPISOKKR where KODP = '0000009'")), QStringList{"46"});

    // keeping cards: an existing card stays as it is; names and owners after loading
    DM->ExecSql(QStringLiteral("update B0002 set PNAZ = 'старое' where KOD = '0000009'"));
    rules.KeepCards = true;
    ASSERT_TRUE(LoadOne2tp(load, 1, rules));
    EXPECT_EQ(Rows(QStringLiteral("select PNAZ from B0002 where KOD = '0000009'")), QStringList{"старое"});
    WriteFactoryNames(QStringLiteral("0000009"), QStringLiteral("Новое предприятие с очень длинным названием, которое не умещается в шестьдесят знаков"),
                      QStringLiteral("0000009"));
    // char_length counts letters and not bytes, so the cut at 60 is measured correctly for
    // Cyrillic text.
    EXPECT_EQ(Rows(QStringLiteral("select char_length(SNAZ), OWNERID from B0002 where KOD = '0000009'")),
              QStringList{"60|"});   // no card owns itself
    WriteFactoryNames(QStringLiteral("0000009"), QStringLiteral("другое"), QStringLiteral("0000001"));
    // The new name has six letters, yet the length is still 60: this call leaves the name alone
    // and writes only the owner.
    EXPECT_EQ(Rows(QStringLiteral("select char_length(SNAZ), OWNERID from B0002 where KOD = '0000009'")),
              QStringList{"60|0000001"});

    // a report whose lines fail leaves nothing behind, not even its card or old lines
    const QString clash = Make2tpPackage(folder.path(), QStringLiteral("clash.vestra"),
                                         {"0000010|7710000010|Сбойное|46000000000"},
                                         {{"46", 2024, "1", 1}}, 201);   // ID 201 is taken
    EXPECT_THROW(LoadOne2tp({QStringLiteral("0000010"), QStringLiteral("46"), {}, 2024, clash}, 1, {}), Exception);
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from B0002 where KOD = '0000010'")), QStringList{"0"});
    // Without a file path the load is declined with false; only a failure during loading throws.
    EXPECT_FALSE(LoadOne2tp({QStringLiteral("0000010"), QStringLiteral("46"), {}, 2024, QString()}, 1, {}));
    // a report without lines leaves neither its card nor its region row
    const QString empty = Make2tpPackage(folder.path(), QStringLiteral("empty.vestra"),
                                         {"0000011|7710000011|Пустое|46000000000"}, {});
    EXPECT_FALSE(LoadOne2tp({QStringLiteral("0000011"), QStringLiteral("46"), {}, 2024, empty}, 1, {}));
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from B0002 where KOD = '0000011'")), QStringList{"0"});
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from SPISOKKR where KODP = '0000011'")), QStringList{"0"});

    // The counter keeps its leading zeros up to the width it had and grows by a digit when that is
    // full: 999 becomes 1000 and does not wrap to 000.
    EXPECT_EQ(NextCounter(QStringLiteral("001")), QStringLiteral("002"));
    EXPECT_EQ(NextCounter(QStringLiteral("009")), QStringLiteral("010"));
    EXPECT_EQ(NextCounter(QStringLiteral("999")), QStringLiteral("1000"));
}

TEST_F(F2tpListsTest, PacketWriterKeysReplacementsAndNulls)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("b0002.xml"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The packet is written in Windows-1251, so the Cyrillic names also exercise the loader's
    // decoding.
    out.write(ToWin1251(TestPacket({"KOD", "SNAZ", "OKCM", "NOCOLUMN"},
                                   {"KOD=\"0000020\" SNAZ=\"Первое\" NOCOLUMN=\"x\"", "KOD=\"0000021\" SNAZ=\"Второе\" OKCM=\"1\""})));
    // Closing flushes the buffer; the loader opens the same file by name and could otherwise read
    // it incomplete.
    out.close();
    // the replacement of OKCM reaches only the row that has a value there
    EXPECT_EQ(LoadFromXMLFile(file, {QStringLiteral("KOD")}, false, true, QStringLiteral("B0002"), {QStringLiteral("OKCM=46000000000")}), 2);
    EXPECT_EQ(Rows(QStringLiteral("select KOD, OKCM from B0002 where KOD in ('0000020', '0000021') order by KOD")),
              (QStringList{"0000020|", "0000021|46000000000"}));
    // present rows without updating: counted, not written
    DM->ExecSql(QStringLiteral("update B0002 set SNAZ = 'правка' where KOD = '0000020'"));
    EXPECT_EQ(LoadFromXMLFile(file, {QStringLiteral("KOD")}, false, false, QStringLiteral("B0002"), {}), 1);
    EXPECT_EQ(Rows(QStringLiteral("select SNAZ from B0002 where KOD = '0000020'")), QStringList{"правка"});
    // Here an absent file counts as nothing to load and gives 0, unlike ReadPackageReport, which
    // throws.
    EXPECT_EQ(LoadFromXMLFile(folder.filePath(QStringLiteral("none.xml")), {}, false, true, QStringLiteral("B0002"), {}), 0);
    EXPECT_THROW(LoadFromXMLFile(file, {QStringLiteral("NOCOLUMN")}, false, true, QStringLiteral("B0002"), {}), Exception);
}

}   // namespace
