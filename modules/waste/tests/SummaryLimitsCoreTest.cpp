// The summary limits window without a window: yearly headings, the printed lines of the limit
// documents, the small rules, and the rows it changes in the database.

#include "WasteFixture.h"

#include "modules/waste/core/limits/LimitPrintTable.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/LimitYears.h"
#include "modules/waste/core/limits/SummaryLimitRows.h"
#include "modules/waste/core/limits/SummaryPlacement.h"

#include "shared/data/kvIBDataSet.h"

namespace {

// Two kinds of checks. The plain tests call heading, rule and print functions on literal values
// and compare the whole result. The fixture tests create limits through the core functions, add
// rows by direct SQL, then read back what the functions and the database itself made of them.
// Their own rows carry fixed ids in the 9100s, and several steps build on the state left by the
// step before, so the order of statements inside a test matters.
QVariantMap Line(const QString& waste, const QString& name1, const QString& name3, double fact = 0, double lfact = 0)
{
    QVariantMap line{{QStringLiteral("NKTV786"), waste}, {QStringLiteral("KL_OP"), 4}};
    // An empty name leaves its whole block out of the map instead of storing blanks, which is what
    // lets the tests tell a free block from a filled one with contains(). KL_OP stays 4 even for
    // lines handed out under class 3.
    if (!name1.isEmpty()) {
        line.insert(QStringLiteral("NAME1"), name1);
        line.insert(QStringLiteral("GRORO1"), QStringLiteral("50-00001-Х-00592-250914"));
        line.insert(QStringLiteral("FACT"), fact);
        line.insert(QStringLiteral("FACT08"), fact / 8);
    }
    if (!name3.isEmpty()) {
        line.insert(QStringLiteral("NAME3"), name3);
        line.insert(QStringLiteral("LFACT"), lfact);
    }
    return line;
}

TEST(SummaryLimitYears, HeadingsFollowTheYearsOfValidity)
{
    // Validity is cut by calendar years, not by 12-month spans: March 2020 to December 2024 takes
    // five of the eight slots. The first shows the start date, the last the end date, those
    // between a whole year, and unused slots stay as empty strings.
    const TLimitYearHeadings five = LimitYearHeadings(QDate(2020, 3, 1), QDate(2024, 12, 31));
    EXPECT_EQ(five.Titles, (QStringList{"c 01.03.2020, т.", "на 2021 г., т.", "на 2022 г., т.", "на 2023 г., т.",
                                        "по 31.12.2024, т.", "", "", ""}));
    EXPECT_EQ(five.LongNames[1], "лимит на 2021 г., т.");
    EXPECT_EQ(five.LongNames[4], "Лимит по 31.12.2024, т.");
    EXPECT_FALSE(five.TooLong);

    // With a single year the first slot is also the last, and the end date wins over the start
    // date.
    const TLimitYearHeadings one = LimitYearHeadings(QDate(2024, 2, 1), QDate(2024, 11, 30));
    EXPECT_EQ(one.Titles, (QStringList{"по 30.11.2024, т.", "", "", "", "", "", "", ""}));

    // 2020 to 2027 is eight calendar years and just fits. One more day, 1 January 2028, opens a
    // ninth year: TooLong is set and only the start heading is left.
    const TLimitYearHeadings eight = LimitYearHeadings(QDate(2020, 1, 1), QDate(2027, 12, 31));
    EXPECT_FALSE(eight.TooLong);
    EXPECT_EQ(eight.Titles[7], "по 31.12.2027, т.");

    const TLimitYearHeadings tooLong = LimitYearHeadings(QDate(2020, 1, 1), QDate(2028, 1, 1));
    EXPECT_TRUE(tooLong.TooLong);
    EXPECT_EQ(tooLong.Titles, (QStringList{"c 01.01.2020, т.", "", "", "", "", "", "", ""}));

    // A missing start date still gives a list of eight empty strings, so slots can be read by
    // index without a size check.
    EXPECT_EQ(LimitYearHeadings(QDate(), QDate(2024, 1, 1)).Titles, QStringList(8, QString()));
    // an end before the start counts as one year
    EXPECT_EQ(LimitYearHeadings(QDate(2024, 5, 1), QDate(2023, 1, 1)).Titles[0], "по 01.01.2023, т.");
}

TEST(SummaryLimitYears, SmallRules)
{
    // The first value works as a number or as text. With 2 there, a second value of 1 or 3 locks
    // and 2 does not; a null first value does not lock.
    EXPECT_TRUE(ElectronicLimitLocked(2, 1));
    EXPECT_TRUE(ElectronicLimitLocked(QStringLiteral("2"), 3));
    EXPECT_FALSE(ElectronicLimitLocked(2, 2));
    EXPECT_FALSE(ElectronicLimitLocked(QVariant(), 1));

    // A code starting with 9910 moves class 4 to index 6 and class 5 to index 7, and a short code
    // is enough for that. Class 3 keeps its own index even with such a code, and class 4 keeps 4
    // under a code starting with 7331.
    EXPECT_EQ(CapacityClassIndex(4, "99100000000"), 6);
    EXPECT_EQ(CapacityClassIndex(5, "9910"), 7);
    EXPECT_EQ(CapacityClassIndex(3, "99100000000"), 3);
    EXPECT_EQ(CapacityClassIndex(4, "73310001724"), 4);

    // The first argument is a unit code: 168 gives dashes in place of the amount, 113 and 796 give
    // six decimals with a comma and the unit. A null code or 6 gives empty text.
    EXPECT_EQ(WasteGenerationText(168, 12.5), "---");
    EXPECT_EQ(WasteGenerationText(113, 12.5), "12,500000 м3");
    EXPECT_EQ(WasteGenerationText(796, 3), "3,000000 шт");
    EXPECT_EQ(WasteGenerationText(QVariant(), 3), "");
    EXPECT_EQ(WasteGenerationText(6, 3), "");

    // A space goes in after each hyphen, so a long register number can wrap in a narrow printed
    // cell.
    EXPECT_EQ(BreakableRegisterNumber("50-00001-Х"), "50- 00001- Х");
}

TEST(SummaryLimitPrint, LinesJoinBlocksSkipRepeatsAndNumberByClass)
{
    // The headings are given with class 4 first, while the expected rows begin with class 3: the
    // order comes from the class, not from the input.
    const QList<QVariantMap> headings{{{"KL_OP", 4}, {"NKTV786", "Отходы 4 класса опасности"}},
                                      {{"KL_OP", 3}, {"NKTV786", "Отходы 3 класса опасности"}}};
    const auto lines = [](int hazardClass) -> QList<QVariantMap> {
        if (hazardClass == 3)
            return {Line("Опилки", "Полигон А", "", 5)};
        // The first line opens a row; the second fills that row's free NAME3 block; the third
        // repeats both names and is dropped. The fourth brings another NAME1 while that block is
        // taken, so it needs a new row. The last has no placement at all and is still printed.
        return {Line("Ветошь", "Полигон А", "", 10), Line("Ветошь", "", "Склад", 0, 2),
                Line("Ветошь", "Полигон А", "Склад"), Line("Ветошь", "Полигон Б", "", 4), Line("Мусор", "", "")};
    };
    const QList<QVariantMap> rows = AssembleLimitPrintRows(headings, lines, false);
    QStringList seen;
    for (const QVariantMap& row : rows)
        seen.append(row.value("NMB").toString() + ":" + row.value("FLAG").toString() + ":" + row.value("NKTV786").toString()
                    + ":" + row.value("NAME1").toString() + "/" + row.value("NAME3").toString());
    // NMB is the class times 1000 plus the position of the source line, with 0 for the heading,
    // which also has FLAG 1. Joined and repeated lines use up their positions, so class 4 goes
    // from 4001 to 4004. The class is the heading's: the line under class 3 carries KL_OP 4 and
    // still gets 3001.
    EXPECT_EQ(seen, (QStringList{"3000:1:Отходы 3 класса опасности:/", "3001:0:Опилки:Полигон А/",
                                 "4000:1:Отходы 4 класса опасности:/", "4001:0:Ветошь:Полигон А/Склад",
                                 "4004:0:Ветошь:Полигон Б/", "4005:0:Мусор:/"}));
    // Each block keeps its own amount: 10 from the first line, 2 from the second. The zeros of the
    // repeated third line do not overwrite them.
    const QVariantMap joined = rows[3];
    EXPECT_EQ(joined.value("FACT").toDouble(), 10);
    EXPECT_EQ(joined.value("LFACT").toDouble(), 2);
    EXPECT_EQ(joined.value("GRORO1").toString(), "50- 00001- Х- 00592- 250914");
    // the eighth yearly part is copied into a new row, but not into a joined block of a 7-year kind
    EXPECT_TRUE(rows[4].contains("FACT08"));
    // Here the NAME3 block comes first, so NAME1 and its amounts arrive by joining. Index 1 is the
    // joined row, after the heading.
    const QList<QVariantMap> joinedLater = AssembleLimitPrintRows(
        {{{"KL_OP", 4}}}, [](int) { return QList<QVariantMap>{Line("Ветошь", "", "Склад"), Line("Ветошь", "Полигон А", "", 8)}; },
        false);
    EXPECT_FALSE(joinedLater[1].contains("FACT08"));
    EXPECT_EQ(joinedLater[1].value("FACT").toDouble(), 8);
    // With the last argument true the same join also brings the eighth part, 8 / 8 = 1.
    EXPECT_TRUE(AssembleLimitPrintRows(
                    {{{"KL_OP", 4}}},
                    [](int) { return QList<QVariantMap>{Line("Ветошь", "", "Склад"), Line("Ветошь", "Полигон А", "", 8)}; }, true)[1]
                    .contains("FACT08"));
}

// Adds to the common waste data one limit of another enterprise, and runs the selects of the core
// by themselves, so the tests compare the ids those selects really list.
class SummaryLimitsCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // The generator restarts far above the fixed ids, so generated ids cannot collide with
        // them. The limit of enterprise 0000002 ends in 2030, later than those made here, to show
        // that it does not push their start dates. The commit below makes both visible to other
        // transactions.
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 500000",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9101, '0000002', '46', 0, "
                 "'Чужой', '2030-01-01', '2030-12-31')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
    static QStringList listed(const TSummaryLimitScope& scope) { return selectedIds(SummaryLimitsSelect(scope)); }
    // The own burial rows the placement page lists for the waste of the limit.
    static QStringList ownBurialIds(const QString& waste, const QString& limit)
    {
        // Only the waste and the limit are bound; which rows count as own burial is left to the
        // select.
        TNamedSql select = PlacementRowsSelect(TPlacementKind::OwnBurial);
        select.Params = {{QStringLiteral("ID_WASTE"), waste}, {QStringLiteral("ID_LIMIT"), limit}};
        return selectedIds(select);
    }
    static QStringList selectedIds(const TNamedSql& select)
    {
        TkvIBDataSet set(&DM->MainDB, &DM->MainTR);
        set.SelectSQL().SetText(select.Sql);
        TParams& params = set.Params();
        // The outer loop runs over the parameters of the statement, so a name used in several
        // places is bound in each one. Case is ignored, and values are passed as text.
        for (int i = 0; i < params.Count(); ++i)
            for (const auto& [name, bound] : select.Params)
                if (params[i].Name.compare(name, Qt::CaseInsensitive) == 0)
                    params[i].SetAsString(bound.toString());
        set.Open();
        QStringList ids;
        for (; !set.Eof(); set.Next())
            ids.append(set.FieldByName(QStringLiteral("ID"))->AsString());
        return ids;
    }
};

TEST_F(SummaryLimitsCoreTest, NewLimitsFollowTheLatestEndAndCountEveryLimit)
{
    const QDate today(2025, 3, 10);
    const TSummaryLimitScope enterprise = SummaryLimitScope("", "", "0000001", "46");
    // With no earlier limit of this enterprise the period starts the day after today and ends a
    // year after that; LIMD3 keeps today. Kind 1 leaves NOLIMIT null.
    const QString first = CreateSummaryLimit(enterprise, 1, today);
    EXPECT_EQ(value("select LIMD1 || '|' || LIMD2 || '|' || LIMD3 || '|' || coalesce(cast(IDPOL as varchar(20)), '') || '|' || "
                    "coalesce(cast(NOLIMIT as varchar(5)), '') from WASTE_PMAIN where ID = ?", {first}),
              "2025-03-11|2026-03-11|2025-03-10||");
    // The count is taken after the insert and covers other enterprises too, so the new number
    // equals the count with the new limit included.
    const int limits = value("select count(*) from WASTE_PMAIN").toInt();
    EXPECT_EQ(value("select LIMN from WASTE_PMAIN where ID = ?", {first}).toInt(), limits);

    // The first limit ends on 2026-03-11, so this one starts on 2026-03-12. Kind 2 is stored in
    // NOLIMIT.
    const QString second = CreateSummaryLimit(enterprise, 2, today);
    EXPECT_EQ(value("select LIMD1 || '|' || NOLIMIT from WASTE_PMAIN where ID = ?", {second}), "2026-03-12|2");
    EXPECT_EQ(value("select LIMN from WASTE_PMAIN where ID = ?", {second}).toInt(), limits + 1);

    // one object's limits follow that object's latest end only
    const TSummaryLimitScope object = SummaryLimitScope("", "81", "0000001", "46");
    const QString ofObject = CreateSummaryLimit(object, 1, today);
    EXPECT_EQ(value("select LIMD1 || '|' || IDPOL from WASTE_PMAIN where ID = ?", {ofObject}), "2025-03-11|81");
    EXPECT_EQ(listed(object), QStringList{ofObject});

    // the mode "-1" stamps IDPOL -1 and lists the limits with NOLIMIT 1 too
    DM->ExecSql("update WASTE_PMAIN set NOLIMIT = 1 where ID = ?", {first});
    // Here "-1" is a mode and not the id of a limit, so LimitId must stay empty.
    const TSummaryLimitScope all = SummaryLimitScope("-1", "", "0000001", "46");
    EXPECT_TRUE(all.LimitId.isEmpty());
    const QString stamped = CreateSummaryLimit(all, 1, today);
    EXPECT_EQ(value("select IDPOL from WASTE_PMAIN where ID = ?", {stamped}), "-1");
    EXPECT_TRUE(listed(all).contains(first));
    // The ordinary list leaves out NOLIMIT 1 but keeps 2, as the second limit shows.
    EXPECT_FALSE(listed(enterprise).contains(first));
    EXPECT_TRUE(listed(enterprise).contains(second));
    // One log note for each of the four limits created above.
    EXPECT_EQ(value("select count(*) from RIZOZUR_UVURE where NOTE starting with 'Добавлен лимит на размещение отходов '").toInt(), 4);
}

TEST_F(SummaryLimitsCoreTest, GroupMembersLeaveTheGroupOnly)
{
    const TSummaryLimitScope enterprise = SummaryLimitScope("", "", "0000001", "46");
    const QString group = CreateSummaryLimit(enterprise, 1, QDate(2025, 1, 1));
    const QString member = CreateSummaryLimit(enterprise, 1, QDate(2025, 1, 1));
    // Both are ordinary limits until this row links them; the link is what makes the first one a
    // group.
    DM->ExecSql("insert into WASTE_GROUPLIMIT (ID_MASTER, IDS) values (?, ?)", {group, member});
    const TSummaryLimitScope groupScope = SummaryLimitScope(group, "-1", "0000001", "46");
    EXPECT_TRUE(SummaryLimitListShown(groupScope));
    EXPECT_EQ(listed(groupScope).size(), 2);
    // Nothing here writes GROUP_CNT: the database keeps it in step with the link rows.
    EXPECT_EQ(value("select GROUP_CNT from WASTE_PMAIN where ID = ?", {group}), "1");

    // the group's own rows become the sums of its members' rows
    const QString second = CreateSummaryLimit(enterprise, 1, QDate(2025, 1, 1));
    DM->ExecSql("insert into WASTE_GROUPLIMIT (ID_MASTER, IDS) values (?, ?)", {group, second});
    int row = 9180;
    // Both members place waste 71 at object 81, so the group must end with one row of 1.5 + 2.0 =
    // 3.5 in each table.
    for (const auto& [limit, amount] : {std::pair{member, 1.5}, std::pair{second, 2.0}}) {
        DM->ExecSql("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, NORM, FACT) values (?, ?, 3, 1, 71, ?, ?)",
                    {row++, limit, amount, amount});
        DM->ExecSql("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, ID_POLIG) values (?, 71, ?, 2, 0, ?, 81)",
                    {row++, limit, amount});
    }
    // Waste 72 is in no member. Its absence from the result shows that the sums replace the
    // group's own rows and are not added to them.
    DM->ExecSql("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, NORM) values (9189, ?, 3, 1, 72, 9)", {group});
    FillGroupLimitAsSum(group);
    EXPECT_EQ(value("select list(ID_WASTE || ':' || cast(NORM as numeric(9, 2))) from LIMIT_PHSV where ID_LIMIT = ? and YEAR_ = 3", {group}),
              "71:3.50");
    EXPECT_EQ(value("select count(*) || ':' || cast(sum(FACT) as numeric(9, 2)) from WASTE_ACCOMODATION where ID_LIMIT = ? and YEAR_ = 0 "
                    "and ID_POLIG = 81", {group}),
              "1:3.50");

    // Only the link goes: the limit stays in WASTE_PMAIN, and the group still lists itself and the
    // other member.
    RemoveGroupMember(group, member);
    EXPECT_EQ(listed(groupScope), (QStringList{group, second}));
    EXPECT_EQ(value("select count(*) from WASTE_PMAIN where ID = ?", {member}), "1");
    EXPECT_FALSE(SummaryLimitListShown(SummaryLimitScope(group, "", "0000001", "46")));
}

TEST_F(SummaryLimitsCoreTest, WastesFromTheProjectTheDirectoryAndTheSourceData)
{
    const QString limit = CreateSummaryLimit(SummaryLimitScope("", "", "0000001", "46"), 1, QDate(2025, 1, 1));
    // A project keeps its wastes and placements in the same tables as a limit, under its own id in
    // ID_LIMIT.
    DM->ExecSql("insert into LIM_TIT (ID, KODP, REG) values (9110, '0000001', '46')");
    DM->ExecSql("insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, NT) values (9111, 9110, 72, 4)");
    // the project's own burial: a row without a year, and one entered for a work year
    DM->ExecSql("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, ID_POLIG, FACT) values (9114, 72, 9110, 2, 81, 3)");
    DM->ExecSql("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, ID_POLIG, FACT) values (9115, 72, 9110, 2, 2025, 81, 1)");
    FillLimitFromProject(limit, "9110");
    // The limit remembers its source project in its own ID_LIMIT.
    EXPECT_EQ(value("select ID_LIMIT from WASTE_PMAIN where ID = ?", {limit}), "9110");
    EXPECT_TRUE(LimitHasWastes(limit));
    // the undated row shows on the own burial page; the dated one keeps its year for the cards of that year
    const QStringList own = ownBurialIds("72", limit);
    // An assertion that stops the test, since own[0] is read next.
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(value("select cast(FACT as integer) from WASTE_ACCOMODATION where ID = ?", {own[0]}), "3");
    // The copy turns the missing year into 0, and the own burial page picks that row; 2025 is
    // carried over unchanged.
    EXPECT_EQ(value("select list(YEAR_, ',') from (select YEAR_ from WASTE_ACCOMODATION where ID_LIMIT = ? order by YEAR_)", {limit}),
              "0,2025");

    // the directory's waste added twice makes two rows
    AddLimitWastes(limit, "0000001", "46", {"71"}, "1");
    AddLimitWastes(limit, "0000001", "46", {"71"}, "1");
    EXPECT_EQ(value("select count(*) from LIMIT_PHSV where ID_LIMIT = ? and ID_WASTE = 71", {limit}), "2");

    // the source data: the wastes of the enterprise and its group, one row per pair of codes
    DM->ExecSql("insert into KLOTX (ID, KODP, KTV, KTV786, NAME) values (9112, '0000001001', '1', '11', 'а')");
    DM->ExecSql("insert into KLOTX (ID, KODP, KTV, KTV786, NAME) values (9113, '0000001001', '1', '11', 'а2')");
    ClearLimitWastes(limit);
    EXPECT_FALSE(LimitHasWastes(limit));
    EXPECT_EQ(FillLimitWastesFromSource(limit, "0000001", "46"), 2);
    EXPECT_EQ(value("select list(ID_WASTE, ',') from (select ID_WASTE from LIMIT_PHSV where ID_LIMIT = ? "
                    "and YEAR_ = 3 and WKIND = 1 order by ID_WASTE)", {limit}),
              "71,9112");
}

TEST_F(SummaryLimitsCoreTest, YearlySplitTotalsAndPrintedLines)
{
    const QString limit = CreateSummaryLimit(SummaryLimitScope("", "", "0000001", "46"), 1, QDate(2025, 1, 1));
    // Half of 2024, all of 2025 and half of 2026: 184 + 365 + 181 = 730 days. An amount of 730
    // therefore gives one unit a day.
    DM->ExecSql("update WASTE_PMAIN set LIMD1 = '2024-07-01', LIMD2 = '2026-06-30' where ID = ?", {limit});
    DM->ExecSql("insert into KLOTX (ID, KODP, KTV, NAME, KL_OP) values (9125, '0000001', '40211001624', 'Ветошь', 4)");
    DM->ExecSql("insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, YEAR_, WKIND) values (9120, ?, 9125, 3, 1)", {limit});
    DM->ExecSql("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, ID_POLIG, FACT, KODP_P) values "
                "(9121, 9125, ?, 2, 81, 730, '0000002')", {limit});
    DM->ExecSql("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, PLACE, NAME, FACT) values (9122, 9125, ?, 0, 'Чужой', 5)", {limit});
    // No recount is called: inserting the placements is enough for the database to total burial in
    // NORMM and the PLACE 0 transfer in NORMB.
    EXPECT_EQ(value("select cast(NORMM as integer) || '|' || cast(NORMB as integer) from LIMIT_PHSV where ID = 9120"), "730|5");

    // The yearly split is made when the end date changes, so it is moved away and then back. The
    // placement is shared out by days, and the unused fourth year stays null, read as -1.
    DM->ExecSql("update WASTE_PMAIN set LIMD2 = LIMD1 where ID = ?", {limit});
    DM->ExecSql("update WASTE_PMAIN set LIMD2 = '2026-06-30' where ID = ?", {limit});
    EXPECT_EQ(value("select cast(round(FACT01) as integer) || '|' || cast(round(FACT02) as integer) || '|' || cast(round(FACT03) as integer) || '|' || coalesce(cast(FACT04 as integer), -1) "
                    "from WASTE_ACCOMODATION where ID = 9121"),
              "184|365|181|-1");
    EXPECT_EQ(value("select LIMD2 || '' from WASTE_PMAIN where ID = ?", {limit}), "2026-06-30");

    DM->ExecSql("insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, \"MODE\", KOBR, VALLK_HRAN, VALL_HRAN) values "
                "(9123, 9125, ?, 1, '2', 3, 6)", {limit});
    // The storage row's VALLK_HRAN goes to NORML and its VALL_HRAN to FACTL.
    RecountStorageTotals("9125", limit);
    EXPECT_EQ(value("select cast(NORML as integer) || '|' || cast(FACTL as integer) from LIMIT_PHSV where ID = 9120"), "3|6");

    const QList<QVariantMap> rows = ReadLimitPrintRows(limit, 5);
    QStringList seen;
    for (const QVariantMap& row : rows)
        seen.append(row.value("NMB").toString() + ":" + row.value("NAME1").toString() + "/" + row.value("NAME3").toString());
    // Storage joins the burial row and uses up 4002, so the transfer is numbered 4003.
    EXPECT_EQ(seen, (QStringList{"4000:/", "4001:Полигон ТКО/Склад", "4003:Чужой/"}));
    // With 0 as the second argument the lines come without the register number.
    EXPECT_FALSE(ReadLimitPrintRows(limit, 0).value(1).contains("GRORO1"));
}

}   // namespace
