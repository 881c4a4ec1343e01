// The capacity balance of disposal objects, the free room of a waste, the declared amounts of a
// limit's waste, the limits placed on an object and the list of draft standards projects.

#include "WasteFixture.h"

#include "modules/waste/core/limits/CapacityPlacement.h"
#include "modules/waste/core/limits/CapacityRows.h"
#include "modules/waste/core/limits/GroupSummary.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/ProjectList.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Params.h"

namespace {

// The tests check the capacity arithmetic and the lists built on it against one small set of
// objects, limits and placements, which is committed once for the whole suite. Each test then
// works through the data module: balance reads single columns of the WASTE_CALCLIMIT procedure,
// and rows runs a select built by the code under test and returns one of its columns. Tests whose
// extra rows would disturb others roll the data module's transaction back before they end. The
// expected numbers depend on the shared rows, so a change to one of those rows moves results in
// several tests.
class CapacityCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        // The base class goes first: the statements below already need its Database.
        WasteFixture::SetUpTestSuite();
        // A placement row names its waste by IDM and its limit by ID_LIMIT but carries no class or
        // waste code; those stand in the LIMIT_PHSV row with the same limit and ID_WASTE. That is
        // why each limit, and the project 9010, has its own LIMIT_PHSV row for waste 9031.
        for (const char* statement : {
                 // an object of 2 thousand t (3 thousand m3) for class 3 and 1 thousand t for class 5,
                 // 0.5 thousand t of class 3 accumulated by 2020
                 "insert into POLIGONS (ID, REG, KODP, NAME, NAIP, KOBR, NKOBR, V3_1, V3_2, V5_1, NREGREESTR) values (9001, '46', "
                 "'0000002', 'Полигон Север', 'ООО \"Полигон\"', '3', 'Полигон', 2, 3, 1, '50-00001-З-00592-250914')",
                 "insert into POLIGONS (ID, REG, KODP, NAME, V3_1) values (9002, '45', '0000002', 'Полигон Москва', 7)",
                 "insert into WASTE_POLIGYEAR (ID_POLIG, YEAR_, NROW, M_1, N_1, N_2) values (9001, 2020, 3, 0.1, 0.5, 0.25)",
                 "insert into WASTE_POLIGYEAR (ID_POLIG, YEAR_, NROW, N_1) values (9001, 2025, 3, 1.9)",
                 // limits: A valid in 2021 (objects of others), B valid from mid-2021 (own object),
                 // C valid in 2023 only; the project 9010 keeps its own placement rows
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, NAIP, LIMD1, LIMD2, ID_LIMIT) values (9011, '0000001', '46', "
                 "0, 'А-1', 'Яблоко', '2021-01-01', '2021-12-31', 9010)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, NAIP, LIMD1, LIMD2) values (9012, '0000002', '46', 0, 'Б-1', "
                 "'Арбуз', '2021-06-01', '2022-05-31')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, NAIP, LIMD1, LIMD2) values (9013, '0000002', '46', 0, 'В-1', "
                 "'Вишня', '2023-01-01', '2023-12-31')",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END) values (9010, '0000002', '46', 2019, 2023)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, KL_OP) values (9021, 9011, 3, 1, 9031, '40211001624', 3)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, KL_OP) values (9022, 9012, 3, 1, 9031, '40211001624', 3)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, KL_OP) values (9023, 9013, 3, 1, 9031, '40211001624', 3)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, KL_OP) values (9024, 9011, 3, 1, 9032, '99000000005', 5)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, KTV, KL_OP) values (9025, 9010, 9031, '40211001624', 3)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT, KOLS) values (9041, 9031, 9011, 9001, 300, 400)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT) values (9042, 9032, 9011, 9001, 40)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, FACT, ID_POLIG) values (9043, 9031, 9012, 2, 200, 9001)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, FACT, ID_POLIG) values (9044, 9031, 9012, 1, 5000, 9001)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT) values (9045, 9031, 9013, 9001, 1000)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT) values (9046, 9031, 9010, 9001, 800)",
                 // the project's declared amounts of waste 9031: transfers 7.5 + 2.5 (purpose 5 is not
                 // placement) and own placement 3 (a row of a year and one of PLACE 1 do not count)
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (9046, 3, 7.5, 9)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (9046, 4, 2.5, 1)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (9046, 5, 100, 100)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, FACT, KOLS, ID_POLIG) values (9047, 9031, 9010, 2, 3, 4, 9001)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, ID_POLIG) values (9048, 9031, 9010, 2, 2021, 50, 9001)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, FACT, ID_POLIG) values (9049, 9031, 9010, 1, 60, 9001)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The tests read through the data module's own transaction, which sees these rows only
        // once they are committed. It also means that a rollback in a test cannot remove them.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    // The columns (blank-separated) of WASTE_CALCLIMIT's row of the object, "|"-joined.
    static QString balance(const QString& objectId, int year, const QString& columns)
    {
        QStringList values;
        // A column name cannot be a bound parameter, so each column is put into the text of its
        // own query; the names must therefore be literals of the tests.
        for (const QString& column : columns.split(QLatin1Char(' '))) {
            const QString value = DM->GetSqlValue(QStringLiteral("select ") + column +
                                                      QStringLiteral(" from WASTE_CALCLIMIT('46', null, ?, 1000, ?)"),
                                                  {objectId, year});
            // Numbers are brought to one form so that trailing zeros and a decimal comma do not
            // matter: "0,50" and "0.500" both become "0.5". A text that does not parse as a
            // number, such as a register number with dashes, is kept as it is.
            bool number = false;
            const double parsed = QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
            values.append(number ? QString::number(parsed) : value);
        }
        return values.join(QLatin1Char('|'));
    }

    // Runs the select and returns the field of each row as text, in the order the statement gives,
    // so that the tests can check sorting as well as content.
    static QStringList rows(const TNamedSql& select, const char* field)
    {
        TkvIBDataSet set(&DM->MainDB, &DM->MainTR);
        set.SelectSQL().SetText(select.Sql);
        TParams& params = set.Params();
        // The names are compared without regard to case, and the inner loop does not stop the
        // outer one, so a name that stands at several places of the statement is bound at each of
        // them. A parameter without a matching name is left unset.
        for (int i = 0; i < params.Count(); ++i)
            for (const auto& [name, bound] : select.Params)
                if (params[i].Name.compare(name, Qt::CaseInsensitive) == 0)
                    params[i].SetValue(bound);
        set.Open();
        QStringList values;
        for (; !set.Eof(); set.Next())
            values.append(set.FieldByName(QString::fromLatin1(field))->AsString());
        return values;
    }
};

// The first two arguments are the project's years, both inclusive, the last two the period asked
// about. The project counts as valid as soon as the two share a year: 2017-2019 touches 2019-2023
// in 2019 alone and is valid, while 2018 lies wholly before and 2024 wholly after.
TEST_F(CapacityCoreTest, ProjectValidityForThePeriod)
{
    const struct
    {
        int start, end;
        TProjectValidity expected;
    } cases[] = {{2021, 2021, TProjectValidity::Valid},     {2024, 2024, TProjectValidity::Expired},
                 {2018, 2018, TProjectValidity::NotYetValid}, {2023, 2023, TProjectValidity::Valid},
                 {2017, 2019, TProjectValidity::Valid}};
    for (const auto& c : cases)
        EXPECT_EQ(ProjectValidity(2019, 2023, c.start, c.end), c.expected) << c.start << "-" << c.end;
}

// The class alone does not choose the row: class 5 goes to row 5 with a code starting with 402 but
// to row 7 with one starting with 99, and class 4 with a 99 code goes to row 6. Class 3 stays in
// row 3 with either code. A null class or class 6 has no row, and the list of columns is then
// empty.
TEST_F(CapacityCoreTest, FreeRoomColumnOfAWaste)
{
    const struct
    {
        QVariant hazardClass;
        const char* ktv;
        QStringList expected;
    } cases[] = {{5, "99000000005", {"FL7_1", "FL7_2"}}, {4, "99100000004", {"FL6_1", "FL6_2"}},
                 {5, "40211001625", {"FL5_1", "FL5_2"}}, {3, "99000000003", {"FL3_1", "FL3_2"}},
                 {3, "40211001624", {"FL3_1", "FL3_2"}}, {QVariant(), "99000000005", {}},
                 {6, "40211001624", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(FreeRoomColumns(CapacityRow(c.hazardClass, QString::fromLatin1(c.ktv))), c.expected) << c.ktv;
}

// A single id may come without a semicolon and a list ends with one; neither form may yield an
// empty id. These are the two forms StoreSelectorWasteIds produces.
TEST_F(CapacityCoreTest, WasteIdsWithAndWithoutSemicolons)
{
    EXPECT_EQ(SplitWasteIds(QStringLiteral("12")), QStringList{"12"});
    EXPECT_EQ(SplitWasteIds(QStringLiteral("12;")), QStringList{"12"});
    EXPECT_EQ(SplitWasteIds(QStringLiteral("12;34;")), (QStringList{"12", "34"}));
    EXPECT_TRUE(SplitWasteIds(QString()).isEmpty());
    // Year 0 stands for no year chosen and takes the year of the date; another year wins over the
    // date.
    EXPECT_EQ(CapacityYear(0, QDate(2026, 3, 1)), 2026);
    EXPECT_EQ(CapacityYear(2021, QDate(2026, 3, 1)), 2021);
}

// Amounts are in thousands, placements in units: (300 + 200) / 1000 gives L3_1 = 0.5. Free before
// limits is F3_1 = 2 - 0.5 = 1.5, after them FL3_1 = 1.5 - 0.5 = 1. By volume FL3_2 = 3 - 0.25 -
// 0.4 = 2.35, where B's row without KOLS adds nothing. Row 7 has no capacity, so its 40 t give
// FL7_1 = -0.04: a shortage stays negative. In 2023 C's 1000 t leave 2 - 0.5 - 1 = 0.5. For 2025
// the newer accumulated amount replaces the older one: 2 - 1.9 = 0.1.
TEST_F(CapacityCoreTest, BalanceOfAnObjectWithTwoLimitsValidInTheYear)
{
    // 2021: A places 300 t (400 m3) of class 3 on it as an object of others, B 200 t as its own;
    // C (2023), B's PLACE 1 row and the project's own rows do not count
    EXPECT_EQ(balance(QStringLiteral("9001"), 2021, QStringLiteral("V3_1 V3_2 M3_1 N3_1 N3_2 L3_1 L3_2 F3_1 FL3_1 FL3_2")),
              QStringLiteral("2|3|0.1|0.5|0.25|0.5|0.4|1.5|1|2.35"));
    // the domestic class 5 waste of A lands in row 7, not 5
    EXPECT_EQ(balance(QStringLiteral("9001"), 2021, QStringLiteral("L5_1 L7_1 FL5_1 FL7_1")),
              QStringLiteral("0|0.04|1|-0.04"));
    // The columns without a row number add up the rows: V1 = 2 + 1, L1 = 0.5 + 0.04, F1 = 3 - 0.5
    // and FL1 = 2.5 - 0.54 = 1.96. The shortage of row 7 thus lowers the total.
    EXPECT_EQ(balance(QStringLiteral("9001"), 2021, QStringLiteral("V1 N1 L1 F1 FL1")),
              QStringLiteral("3|0.5|0.54|2.5|1.96"));
    // 2023: only C; the accumulated amount of 2020 still holds
    EXPECT_EQ(balance(QStringLiteral("9001"), 2023, QStringLiteral("L3_1 FL3_1")), QStringLiteral("1|0.5"));
    // 2025: the later accumulated amount leaves no room
    EXPECT_EQ(balance(QStringLiteral("9001"), 2025, QStringLiteral("F3_1")), QStringLiteral("0.1"));
    EXPECT_EQ(balance(QStringLiteral("9001"), 2021, QStringLiteral("IS_LIMIT NREGREESTR")),
              QStringLiteral("1|50-00001-З-00592-250914"));

    // Uses the same row 3 for 2021 but answers in whole units: 1 becomes 1000 t and 2.35 becomes
    // 2350 m3.
    const TFreeRoom room = ObjectFreeRoom(QStringLiteral("46"), QStringLiteral("9001"), 3, QStringLiteral("40211001624"), 2021);
    EXPECT_TRUE(room.Known);
    EXPECT_DOUBLE_EQ(room.Tonnes, 1000);
    EXPECT_DOUBLE_EQ(room.CubicMetres, 2350);
    // Without an object or without a hazard class there is nothing to look up; Known is then
    // false, so that an unknown room is not taken for a full object.
    EXPECT_FALSE(ObjectFreeRoom(QStringLiteral("46"), QString(), 3, QString(), 2021).Known);
    EXPECT_FALSE(ObjectFreeRoom(QStringLiteral("46"), QStringLiteral("9001"), QVariant(), QString(), 2021).Known);
}

// Region "46" leaves out object 9002 of region 45, while "0" lifts the region condition. Both
// objects belong to enterprise 0000002, so asking for the owner 0000001 gives an empty list. Type
// "3" matches the KOBR of object 9001.
TEST_F(CapacityCoreTest, CapacityListByRegionOwnerTypeAndOrder)
{
    EXPECT_TRUE(rows(CapacitySelect(QStringLiteral("46"), QString(), QString(), 2021, QString(), QString()), "ID").contains("9001"));
    EXPECT_FALSE(rows(CapacitySelect(QStringLiteral("46"), QString(), QString(), 2021, QString(), QString()), "ID").contains("9002"));
    EXPECT_TRUE(rows(CapacitySelect(QStringLiteral("0"), QString(), QString(), 2021, QString(), QString()), "ID").contains("9002"));
    EXPECT_TRUE(rows(CapacitySelect(QStringLiteral("46"), QStringLiteral("0000001"), QString(), 2021, QString(), QString()), "ID").isEmpty());
    EXPECT_EQ(rows(CapacitySelect(QStringLiteral("46"), QString(), QStringLiteral("9001"), 2021, QStringLiteral("3"), QString()), "ID"),
              QStringList{"9001"});
    // an order outside the list of columns falls back to type and name
    EXPECT_TRUE(CapacitySelect({}, {}, {}, 2021, {}, QStringLiteral("NAME; delete from POLIGONS")).Sql.endsWith("order by NKOBR, NAME"));
    // The direction is part of the accepted order: a listed column followed by "desc" passes
    // through unchanged.
    EXPECT_TRUE(CapacitySelect({}, {}, {}, 2021, {}, QStringLiteral("NAME desc")).Sql.endsWith("order by NAME desc"));
    // Repeated clicks on one column go from no order to ascending, to descending and back to
    // ascending.
    EXPECT_EQ(ToggledOrder(QString(), QStringLiteral("NAME")), QStringLiteral("NAME"));
    EXPECT_EQ(ToggledOrder(QStringLiteral("NAME"), QStringLiteral("NAME")), QStringLiteral("NAME desc"));
    EXPECT_EQ(ToggledOrder(QStringLiteral("NAME desc"), QStringLiteral("NAME")), QStringLiteral("NAME"));

    // The free room and the number of projects may be null, and the items treat that differently.
    // Item 0 shows even a row with -1 free. Item 1 takes 0.5 but not null, item 2 takes -0.1, item
    // 3 takes both null and 0. Item 4 takes a row with 2 projects and refuses null, which item 5
    // accepts.
    const struct
    {
        int item;
        QVariant free, projects;
        bool shown;
    } cases[] = {{0, -1, 0, true},       {1, 0.5, 0, true}, {1, QVariant(), 0, false}, {2, -0.1, 0, true},
                 {3, QVariant(), 0, true}, {3, 0.0, 0, true}, {4, 0.0, 2, true},        {4, 0.0, QVariant(), false},
                 {5, 0.0, QVariant(), true}};
    for (const auto& c : cases)
        EXPECT_EQ(CapacityListShows(c.item, c.free, c.projects), c.shown) << c.item;
}

// The tonnes are 7.5 + 2.5 from the purposes 3 and 4 plus 3 of own placement, 13 in all; the FACT
// of 800 on the supplier row itself is not added. The second amount is KOLOTX 9 + 1 plus KOLS 4,
// which makes 14.
TEST_F(CapacityCoreTest, DeclaredAmountsOfTheProjectsPlacement)
{
    const TDeclaredAmounts cubic = DeclaredAmounts(QStringLiteral("9010"), QStringLiteral("9031"), 113);
    EXPECT_TRUE(cubic.Known);
    EXPECT_DOUBLE_EQ(cubic.Tonnes, 13);
    EXPECT_DOUBLE_EQ(cubic.CubicMetres.toDouble(), 14);
    EXPECT_TRUE(cubic.Pieces.isNull());
    // The same 14 moves from CubicMetres to Pieces with the unit code, and the field that does not
    // fit the unit stays null, not zero. Unit 168 fills no pieces.
    const TDeclaredAmounts pieces = DeclaredAmounts(QStringLiteral("9010"), QStringLiteral("9031"), 796);
    EXPECT_TRUE(pieces.CubicMetres.isNull());
    EXPECT_DOUBLE_EQ(pieces.Pieces.toDouble(), 14);
    EXPECT_TRUE(DeclaredAmounts(QStringLiteral("9010"), QStringLiteral("9031"), 168).Pieces.isNull());
    // An empty project id gives an answer that is not known, which differs from declared amounts
    // of zero.
    EXPECT_FALSE(DeclaredAmounts(QString(), QStringLiteral("9031"), 113).Known);
}

TEST_F(CapacityCoreTest, LimitsOnAnObjectOnceEachByHolder)
{
    // A (objects of others), B (own object, PLACE 2) and C; the project is no limit of WASTE_PMAIN
    EXPECT_EQ(rows(LimitsOnObjectSelect(QStringLiteral("9001"), QString()), "NAIP"), (QStringList{"Арбуз", "Вишня", "Яблоко"}));
    // The order given replaces the default one by NAIP, here with the limit numbers descending.
    EXPECT_EQ(rows(LimitsOnObjectSelect(QStringLiteral("9001"), QStringLiteral("LIMN desc")), "LIMN"),
              (QStringList{"В-1", "Б-1", "А-1"}));
    // B placing also as an object of others stays one row; a PLACE 1 row alone lists nothing
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT) values (9050, 9031, 9012, 9001, 1)"));
    // Limit A already stands on object 9001, so this row tests object 9002 on its own: its only
    // placement has PLACE 1, and the list has to stay empty.
    DM->ExecSql(QStringLiteral("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, FACT, ID_POLIG) values (9051, 9031, 9011, 1, 1, 9002)"));
    EXPECT_EQ(rows(LimitsOnObjectSelect(QStringLiteral("9001"), QString()), "NAIP").count("Арбуз"), 1);
    EXPECT_TRUE(rows(LimitsOnObjectSelect(QStringLiteral("9002"), QString()), "ID").isEmpty());
    // Left in place, the extra tonne of limit B on object 9001 would change the balance that
    // another test expects for 2021.
    DM->MainTR.Rollback();
}

// The new limit starts on the day after the old one ends, and the second date, 1 June 2023, does
// not pull it back. The end is a fixed 365 days after the start: 2024 has 366 days, so it falls on
// 31 December 2024, whereas from 1 January of a common year it would fall on 1 January of the
// next.
TEST_F(CapacityCoreTest, NewLimitAfterOneEndingOnTheLastDayOfAYear)
{
    const TLimitDates dates = NewLimitDates(QDate(2023, 12, 31), QDate(2023, 6, 1));
    EXPECT_EQ(dates.Start, QDate(2024, 1, 1));
    EXPECT_EQ(dates.End, QDate(2024, 1, 1).addDays(365));
}

// For 2021 the project of 2015-2019 has expired and the one of 2020-2025 is valid; the scope's
// initial selection lists both. Project 9010 belongs to another enterprise and must not appear
// until the enterprise is dropped from the scope.
TEST_F(CapacityCoreTest, ProjectListBySelection)
{
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, LREGN) values (9060, '0000001', '46', 2015, 2019, 'старый')"));
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, LREGN) values (9061, '0000001', '46', 2020, 2025, 'новый')"));
    // Checks enterprise 0000002 for this user name only; it is what brings up project 9010 below.
    DM->ExecSql(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values ('0000002', 1, 'оператор')"));
    TProjectListScope scope;
    scope.Kodp = QStringLiteral("0000001");
    scope.Region = QStringLiteral("46");
    scope.StartYear = scope.EndYear = 2021;
    EXPECT_EQ(rows(ProjectListSelect(scope), "ID"), (QStringList{"9060", "9061"}));
    scope.Selection = psValid;
    EXPECT_EQ(rows(ProjectListSelect(scope), "ID"), QStringList{"9061"});
    scope.Selection = psExpired;
    EXPECT_EQ(rows(ProjectListSelect(scope), "ID"), QStringList{"9060"});
    scope.Selection = psWithoutLimits;   // the enterprise holds limit A
    EXPECT_TRUE(rows(ProjectListSelect(scope), "ID").isEmpty());
    // without an enterprise: those checked for the user
    scope = {};
    // The reset scope has no region or years either, so the user's checked enterprises alone
    // decide. Another user has checked none and gets an empty list, not the projects of all
    // enterprises.
    scope.User = QStringLiteral("оператор");
    EXPECT_EQ(rows(ProjectListSelect(scope), "ID"), QStringList{"9010"});
    scope.User = QStringLiteral("другой");
    EXPECT_TRUE(rows(ProjectListSelect(scope), "ID").isEmpty());
    DM->MainTR.Rollback();

    // The limit points to its project through WASTE_PMAIN.ID_LIMIT. Only limit A carries 9010
    // there; B and C belong to the project's enterprise but are not counted. All of these rows are
    // committed, so the rollback above leaves them.
    EXPECT_EQ(IssuedLimits(QStringLiteral("9010")).size(), 1);
    EXPECT_EQ(IssuedLimits(QStringLiteral("9010")).first().Caption,
              QStringLiteral("Регистрационный № А-1, выдан: 01.01.2021, дата окончания: 31.12.2021"));
    // Without a registration number the caption drops that part and begins with the capitalised
    // word for the issue date.
    EXPECT_EQ(IssuedLimitCaption(QString(), QDate(2021, 1, 1), QDate(2021, 12, 31)),
              QStringLiteral("Выдан: 01.01.2021, дата окончания: 31.12.2021"));
    EXPECT_EQ(ProjectSelectionSuffix(psExpired), QStringLiteral(", предприятия с просроченными ПНООЛР"));
}

// Row 1 plays a leftover of an earlier summary, marked by 999 in both YEAR_ and KOBL; row 2 shares
// the year but not the KOBL. Filling has to remove the first and keep the second.
TEST_F(CapacityCoreTest, GroupSummaryListsTheMembersAndPrintsForTheMaster)
{
    DM->ExecSql(QStringLiteral("insert into TEXT (ID, YEAR_, KODP, REG, KOBL) values (1, 999, '0', '0', 999)"));
    DM->ExecSql(QStringLiteral("insert into TEXT (ID, YEAR_, KODP, REG, KOBL) values (2, 999, '0', '0', 5)"));
    // The entry with 3 as its last value, 9200, comes back as the master and is not written among
    // the members. The members 9201 and 9203 have the same enterprise and still get a row each.
    const TGroupMaster master = FillGroupSummaryRows({{QStringLiteral("9201"), QStringLiteral("0000001"), 0},
                                                      {QStringLiteral("9200"), QStringLiteral("0000009"), 3},
                                                      {QStringLiteral("9202"), QStringLiteral("0000001001"), 0},
                                                      {QStringLiteral("9203"), QStringLiteral("0000001"), 0}});
    EXPECT_EQ(master.Id, QStringLiteral("9200"));
    EXPECT_EQ(master.Kodp, QStringLiteral("0000009"));
    // The inner select sorts the ids so that the joined text does not depend on the order of
    // storage. The leftover id 1 would show up here if it had not been cleared.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(ID, ',') from (select ID from TEXT where YEAR_ = 999 and KOBL = 999 order by ID)")),
              QStringLiteral("9201,9202,9203"));
    // another kind of scratch row stays
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from TEXT where ID = 2")), QStringLiteral("1"));
    // An empty selection still clears the rows of the previous one and returns a master without an
    // id.
    EXPECT_TRUE(FillGroupSummaryRows({}).Id.isEmpty());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from TEXT where YEAR_ = 999 and KOBL = 999")), QStringLiteral("0"));
}

TEST_F(CapacityCoreTest, PlacementRowsAfterTheCapacityWindow)
{
    // Marked wastes win over the current one, 13, which is used only when nothing is marked. The
    // two results are the forms SplitWasteIds reads.
    EXPECT_EQ(StoreSelectorWasteIds({QStringLiteral("11"), QStringLiteral("12")}, QStringLiteral("13")), QStringLiteral("11;12;"));
    EXPECT_EQ(StoreSelectorWasteIds({}, QStringLiteral("13")), QStringLiteral("13"));
    // A unit can be missing as a null or as an empty text, and both count as no unit.
    EXPECT_FALSE(HasUnit(QVariant()));
    EXPECT_FALSE(HasUnit(QString()));
    EXPECT_TRUE(HasUnit(113));

    const QStringList five{"9301", "9302", "9303", "9304", "9305"};
    const struct
    {
        // The result of the capacity window sets how many wastes take part: 1 and 3 give the
        // current waste, 2 the marked ones or all five when none is marked, 4 all five, and 0
        // none. Mode 1 with result 1 moves an existing row instead of adding one, and the plans of
        // mode 3 are for own placement.
        int result, mode;
        // Marked ids keep the order of marking, 9303 before 9302, and are ignored by result 3,
        // which takes the current waste 9301.
        QStringList marked;
        bool own, repoint;
        QStringList wastes;
    } plans[] = {{1, 0, {}, false, false, {"9301"}},        {1, 1, {}, false, true, {"9301"}},
                 {2, 0, {}, false, false, five},            {2, 0, {"9303", "9302"}, false, false, {"9303", "9302"}},
                 {3, 3, {"9303"}, true, false, {"9301"}},   {4, 3, {}, true, false, five},
                 {0, 0, {}, false, false, {}}};
    for (const auto& p : plans) {
        const TPlacementPlan plan = PlanPlacement(p.result, p.mode, p.marked, five, QStringLiteral("9301"));
        EXPECT_EQ(plan.Own, p.own) << p.result;
        EXPECT_EQ(plan.Repoint, p.repoint) << p.result;
        EXPECT_EQ(plan.Wastes, p.wastes) << p.result;
    }

    // five unmarked wastes, three objects, "for every waste": fifteen rows of others without amounts
    for (int i = 1; i <= 5; ++i)
        DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KL_OP) values (?, 9300, 3, 1, ?, 3)"),
                    {9300 + i, 9310 + i});
    // Its name, kind and enterprise are checked below to see what a placement row copies from the
    // object.
    DM->ExecSql(QStringLiteral("insert into POLIGONS (ID, REG, KODP, NAME, KOBR) values (9321, '46', '0000002', 'Яма', '7')"));
    EXPECT_EQ(AddPlacementRows(QStringLiteral("9300"), PlanPlacement(2, 0, {}, five, QStringLiteral("9301")),
                               {QStringLiteral("9001"), QStringLiteral("9002"), QStringLiteral("9321")}, 2024),
              15);
    // count(FACT) skips nulls, so the 0 shows that the amounts are left null and not set to zero.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) || '|' || count(distinct IDM) || '|' || count(FACT) from WASTE_SUPPLIERS "
                                             "where ID_LIMIT = 9300")),
              QStringLiteral("15|5|0"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME || '|' || KOBR || '|' || KODP_P || '|' || USL1 from WASTE_SUPPLIERS "
                                             "where ID_LIMIT = 9300 and IDM = 9311 and ID_POLIG = 9321")),
              QStringLiteral("Яма|7|0000002|0"));
    // own rows are of the work year
    EXPECT_EQ(AddPlacementRows(QStringLiteral("9300"), PlanPlacement(3, 3, {}, five, QStringLiteral("9302")), {QStringLiteral("9321")}, 2024), 1);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select IDM || '|' || PLACE || '|' || YEAR_ || '|' || KODP_P from WASTE_ACCOMODATION "
                                             "where ID_LIMIT = 9300")),
              QStringLiteral("9312|2|2024|0000002"));
    const QString row = DM->GetSqlValue(QStringLiteral("select first 1 ID from WASTE_SUPPLIERS where ID_LIMIT = 9300 and ID_POLIG = 9001"));
    // Moving a row has to rewrite the copied name and kind together with ID_POLIG, or the row
    // would still describe object 9001.
    RepointPlacement(row, QStringLiteral("9321"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select ID_POLIG || '|' || NAME || '|' || KOBR from WASTE_SUPPLIERS where ID = ?"), {row}),
              QStringLiteral("9321|Яма|7"));
    // Takes back the LIMIT_PHSV lines, object 9321 and the placements on object 9001, which other
    // tests use.
    DM->MainTR.Rollback();
}

}   // namespace
