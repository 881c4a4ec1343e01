// The register of issued limits without its window: yearly titles, validity, the list statement
// against the test database and the register's changes of limits.

#include "WasteFixture.h"

#include "modules/waste/core/limits/LimitRegister.h"
#include "modules/waste/core/limits/LimitRules.h"

#include "shared/data/kvIBDataSet.h"

namespace {

// Checks the register's list, rules and changes of limits against rows shared by the whole suite.
// SetUpTestSuite writes the limits 9200 to 9204 once, each test opens and frees its own data
// module, and the list tests send a filter through listed() and compare short row texts. Because
// the rows are shared, a test that adds ticks or limits has to delete them again, or the lists
// expected elsewhere change.
class LimitRegisterTest : public WasteFixture
{
public:
    // A static member hides the one of the base class and the test framework calls only this one,
    // so the base version is called by hand, first, before Database is used.
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // The limits differ so that each filter has something to leave out: for the year 2022 in
        // region 46, 9200 is valid and 9201 has ended, 9202 belongs to region 45, 9203 carries
        // NOLIMIT 1 and 9204 carries IDPOL -1. Order matters at the end of the list, where the
        // updates need the rows inserted above them.
        for (const char* statement : {
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9200, '0000001', '46', 0, "
                 "'Л-46', '2021-01-01', '2025-12-31')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9201, '0000002', '46', 0, "
                 "'Л-П', '2020-01-01', '2020-12-31')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9202, '0000001', '45', 0, "
                 "'Л-45', '2022-01-01', '2022-12-31')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9203, '0000002', '46', 1, "
                 "'расчет', '2022-01-01', '2022-12-31')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2, IDPOL) values (9204, '0000002', '46', "
                 "0, 'плата', '2022-01-01', '2022-12-31', -1)",
                 // a waste of limit 9200: 5 t buried on an object of others in 2022, 2 t stored on its own object
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NORML) values (9210, 9200, 3, 1, 72, "
                 "'40211001624', 9)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, YEAR_, ID_POLIG) values (9211, 72, 9200, 2022, 81)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT) values (9211, 3, 5)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, KOL_HRAN) values (9212, 72, 9200, 2, "
                 "2021, 2, 3)",
                 // a technical report of 0000001 over 2022; limit 9202 bound to a document of the document flow
                 "insert into TO_TIT (ID, KODP, REG, DAS, DAPO) values (9220, '0000001', '46', '2022-01-01', '2022-12-31')",
                 "insert into DOCS_MAIN (ID, ZNUM, INNMB, JOB_CODE, JOB_NAME) values (9221, 'З-9', 'вх-1', 99, 'Отказ')",
                 "update WASTE_PMAIN set ID_DOCS = 9221, ZNUM = 'своя' where ID = 9202",
                 "update WASTE_PMAIN set ZNUM = 'З-46', LIMD3 = '2020-12-20' where ID = 9200",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The inserts are committed so that they outlast this transaction and can be read through
        // DM->MainTR in the tests.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    // The data sets of a test are locals of its body, so they are gone before the data module they
    // point into is freed.
    void TearDown() override { FreeDataModule(); }

    // The value comes back as text, which is why counts are compared with strings such as "1".
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }

    // "KODP:LIMN" of every listed row, in list order.
    static QStringList listed(TRegisterFilter filter)
    {
        filter.OrderBy = QStringLiteral("KODP");
        // A filter without a start gets the whole of 2022, both ends together. The filter is a
        // copy, so a test can go on changing and reusing its own.
        if (!filter.PeriodStart.isValid()) {
            filter.PeriodStart = QDate(2022, 1, 1);
            filter.PeriodEnd = QDate(2022, 12, 31);
        }
        TkvIBDataSet set(&DM->MainDB, &DM->MainTR);
        OpenRegisterList(set, filter);
        QStringList rows;
        for (; !set.Eof(); set.Next())
            rows << set.FieldByName(QStringLiteral("KODP"))->AsString() + ":" + set.FieldByName(QStringLiteral("LIMN"))->AsString();
        // Sorting by KODP leaves the order of one enterprise's limits open, so the texts are
        // sorted again and the tests compare content, not order. As '0' sorts before ':',
        // "0000001001:" comes ahead of "0000001:Л-46".
        rows.sort();
        return rows;
    }
};

TEST_F(LimitRegisterTest, YearlyTitlesFollowTheLimitsYears)
{
    // Five years that begin in mid-year touch six calendar years, so six titles are due: a part
    // from 01.07.2020, the full years 2021 to 2024, and a part up to 30.06.2025.
    const auto five = YearlyLimitTitles(QDate(2020, 7, 1), QDate(2025, 6, 30));
    const QStringList expected{"c 01.07.2020, т.", "на 2021 г., т.", "на 2022 г., т.", "на 2023 г., т.", "на 2024 г., т.",
                               "по 30.06.2025, т."};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(five[i].Title, expected[i]) << i;
    EXPECT_EQ(five[0].LongName, QStringLiteral("Лимит c 01.07.2020, т."));
    EXPECT_EQ(five[5].LongName, QStringLiteral("Лимит по 30.06.2025, т."));

    // With full years the position counts from the first one, so title 5 is 2020 + 5 = 2025. None
    // of the titles may name an end date here.
    const auto seven = YearlyLimitTitles(QDate(2020, 1, 1), QDate(2027, 12, 31));
    EXPECT_EQ(seven[5].Title, QStringLiteral("на 2025 г., т."));
    for (const TYearlyTitle& title : seven)
        EXPECT_FALSE(title.Title.startsWith(QStringLiteral("по ")));

    // A limit inside one calendar year and one whose start lies after its end are both given a
    // single title with the end date, "по 30.11.2021, т." for the first. The next title exists but
    // stays empty.
    for (const auto& [start, end] : {std::pair{QDate(2021, 2, 1), QDate(2021, 11, 30)}, std::pair{QDate(2023, 1, 1), QDate(2021, 1, 1)}}) {
        const auto one = YearlyLimitTitles(start, end);
        EXPECT_EQ(one[0].Title, QStringLiteral("по ") + end.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", т."));
        EXPECT_TRUE(one[1].Title.isEmpty());
    }
    EXPECT_TRUE(YearlyLimitTitles(QDate(), QDate(2021, 1, 1))[0].Title.isEmpty());
}

TEST_F(LimitRegisterTest, ValidityAgainstThePeriod)
{
    // The limit covers 2021 and only the period moves: it has expired when it ends before the
    // period starts, and is not yet valid when it starts after the period ends.
    const QDate start(2021, 1, 1), end(2021, 12, 31);
    EXPECT_EQ(LimitValidity("1", start, end, "Л", QDate(2022, 1, 1), QDate(2022, 12, 31)), TLimitValidity::Expired);
    EXPECT_EQ(LimitValidity("1", start, end, "Л", QDate(2020, 1, 1), QDate(2020, 12, 31)), TLimitValidity::NotYetValid);
    EXPECT_EQ(LimitValidity("1", start, end, "Л", QDate(2021, 1, 1), QDate(2021, 12, 31)), TLimitValidity::Valid);
    // An empty first argument means no limit even though the dates and the number would fit.
    EXPECT_EQ(LimitValidity("", start, end, "Л", QDate(2021, 1, 1), QDate(2021, 12, 31)), TLimitValidity::NoLimit);
    // The reverse case: the first argument is filled, but without dates and with a blank number
    // there is still no limit.
    EXPECT_EQ(LimitValidity("1", QDate(), QDate(), " ", QDate(2021, 1, 1), QDate(2021, 12, 31)), TLimitValidity::NoLimit);
}

TEST_F(LimitRegisterTest, SmallRulesOfMarksAndPrints)
{
    // The parts are padded with zeros to fixed widths and joined: 12, 03, 00045, 00006.
    EXPECT_EQ(RegisteredObjectId(12, 3, 45, 6), QStringLiteral("12030004500006"));
    EXPECT_TRUE(RegisteredObjectId(12, 0, 45, 0).isEmpty());
    struct Case { const char* kodp; const char* parent; const char* lastKodp; const char* lastParent; bool related; };
    // Related means the same enterprise, parent and child in either direction, or two children of
    // one parent. Two empty parents do not count as a common one, as the fifth case shows.
    for (const Case& c : {Case{"A", "", "A", "", true}, Case{"A", "", "B", "A", true}, Case{"B", "A", "A", "", true},
                          Case{"B", "P", "C", "P", true}, Case{"B", "", "C", "", false}, Case{"B", "X", "C", "Y", false}})
        EXPECT_EQ(IsRelatedEnterprise(c.kodp, c.parent, c.lastKodp, c.lastParent), c.related) << c.kodp << c.lastKodp;
    EXPECT_EQ(YearToDateStart(QDate(2024, 4, 1)), QDate(2024, 1, 1));

    struct Kind { int group; int subUnits; bool canGoUp; const char* drillKey; TRegisterRowKind kind; };
    // A group number decides first, whatever the sub-units. Without sub-units the row is single;
    // with them the folder is open only if going up is possible and the drill key is filled, and
    // closed if either is lacking.
    for (const Kind& k : {Kind{2, 3, true, "A", TRegisterRowKind::Group}, Kind{0, 0, true, "A", TRegisterRowKind::Single},
                          Kind{0, 1, true, "A", TRegisterRowKind::OpenFolder}, Kind{0, 1, true, "", TRegisterRowKind::ClosedFolder},
                          Kind{0, 1, false, "A", TRegisterRowKind::ClosedFolder}})
        EXPECT_EQ(RegisterRowKind(k.group, k.subUnits, k.canGoUp, k.drillKey), k.kind) << k.group << k.subUnits << k.canGoUp;
}

TEST_F(LimitRegisterTest, RowsCarryTechnicalReportAndDocumentFields)
{
    TRegisterFilter all;
    all.Region = QStringLiteral("0");
    all.Selection = TRegisterSelection::AllEnterprises;
    all.PeriodStart = QDate(2022, 3, 1);
    all.PeriodEnd = QDate(2022, 9, 30);
    TkvIBDataSet set(&DM->MainDB, &DM->MainTR);
    OpenRegisterList(set, all);
    // Fields are joined with bars so that an empty one keeps its place: eight fields always give
    // seven bars.
    QStringList rows;
    for (; !set.Eof(); set.Next())
        rows << QStringList{set.FieldByName("KODP")->AsString(), set.FieldByName("LIMN")->AsString(),
                            set.FieldByName("PRFLAG")->AsString(), set.FieldByName("ISTO")->AsString(),
                            set.FieldByName("CZNUM")->AsString(), set.FieldByName("CINNMB")->AsString(),
                            set.FieldByName("COUTDATE")->AsString(), set.FieldByName("CJOB_CODE")->AsString()}
                    .join('|');
    rows.sort();
    // 9200 is covered by the report of 2022 and shows its own letters (the issue date as the outgoing
    // one); 9202 lies in 2022 as well but in region 45 and shows its document; 9201 (2020) has none
    EXPECT_EQ(rows, (QStringList{"0000001001||0|1||||", "0000001|Л-45|1|0|З-9|вх-1||99", "0000001|Л-46|1|1|З-46||20.12.2020|",
                                 "0000002|Л-П|0|0||||"}));
}

TEST_F(LimitRegisterTest, DrillKeyAndInnNarrowTheList)
{
    TRegisterFilter region;
    region.Region = QStringLiteral("46");
    region.Selection = TRegisterSelection::AllEnterprises;
    // The key of a head enterprise lists it with its sub-unit 0000001001, while the sub-unit's own
    // key lists that unit alone.
    region.DrillKey = QStringLiteral("0000001");
    EXPECT_EQ(listed(region), (QStringList{"0000001001:", "0000001:Л-46"}));
    region.DrillKey = QStringLiteral("0000001001");
    EXPECT_EQ(listed(region), QStringList{"0000001001:"});
    region.Inn = QStringLiteral("7701000002");   // the tax number wins over the drill key
    EXPECT_EQ(listed(region), QStringList{"0000002:Л-П"});
}

TEST_F(LimitRegisterTest, ListFollowsRegionModeAndSelection)
{
    TRegisterFilter all;
    all.Region = QStringLiteral("0");
    all.Selection = TRegisterSelection::All;
    // every region, the NOLIMIT row and the fee-calculation limit left out
    EXPECT_EQ(listed(all), (QStringList{"0000001:Л-45", "0000001:Л-46", "0000002:Л-П"}));
    // The flag adds only 9204; 9203 stays out because of its NOLIMIT mark.
    all.ShowFeeLimits = true;
    EXPECT_EQ(listed(all), (QStringList{"0000001:Л-45", "0000001:Л-46", "0000002:Л-П", "0000002:плата"}));

    TRegisterFilter region;
    region.Region = QStringLiteral("46");
    region.Selection = TRegisterSelection::Valid;
    EXPECT_EQ(listed(region), QStringList{"0000001:Л-46"});
    region.Selection = TRegisterSelection::Expired;
    EXPECT_EQ(listed(region), QStringList{"0000002:Л-П"});
    region.Selection = TRegisterSelection::WithoutLimit;
    EXPECT_EQ(listed(region), QStringList{"0000001001:"});
    // This selection is the sum of the three before it: valid, expired and without a limit.
    region.Selection = TRegisterSelection::AllEnterprises;
    EXPECT_EQ(listed(region), (QStringList{"0000001001:", "0000001:Л-46", "0000002:Л-П"}));
}

TEST_F(LimitRegisterTest, EnterpriseModeListsOnlyTickedEnterprises)
{
    TRegisterFilter mode;
    mode.Enterprise = QStringLiteral("0000001");
    mode.Region = QStringLiteral("46");
    // Nothing is ticked yet, so the list is empty although 0000001 has a limit in this region.
    // This holds only while WASTE_FACTORYLIST is empty when the test starts.
    EXPECT_TRUE(listed(mode).isEmpty());
    DM->ExecSql(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values ('0000001', 1, 'другой')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values ('0000001001', 1, 'другой')"));
    EXPECT_EQ(listed(mode), (QStringList{"0000001001:", "0000001:Л-46"}));
    mode.Selection = TRegisterSelection::Expired;   // every listed enterprise stays, without the limit
    EXPECT_EQ(listed(mode), (QStringList{"0000001001:", "0000001:"}));
    // The checks above do not stop the test when they fail, so the ticks are removed in that case
    // too.
    DM->ExecSql(QStringLiteral("delete from WASTE_FACTORYLIST"));
}

TEST_F(LimitRegisterTest, NewGroupCopyAndDelete)
{
    DM->ExecSql(QStringLiteral("update WASTE_PMAIN set LIMD2 = '2025-12-31' where ID = 9200"));
    // The members may belong to another enterprise (9201) or another region (9202). The group
    // limit itself runs from 1 January 2026 to 1 January 2027 and counts three members.
    const QString group = AddGroupLimit(QStringLiteral("0000001"), QStringLiteral("46"), 2026, QDate(2024, 3, 1),
                                        {QStringLiteral("9200"), QStringLiteral("9201"), QStringLiteral("9202")});
    // Joining with || gives null as soon as one part is null, so a column left unfilled fails this
    // check as well.
    EXPECT_EQ(value("select LIMD1 || '|' || LIMD2 || '|' || YEAR_ || '|' || GROUP_CNT from WASTE_PMAIN where ID = " + group),
              QStringLiteral("2026-01-01|2027-01-01|2026|3"));
    EXPECT_EQ(value("select NOTE from RIZOZUR_UVURE where TASK = '5033' and WID = '" + group + "'"),
              QStringLiteral("Создан лимит на размещение отходов для 0000001 по субъекту РФ 46"));

    const QString copy = CopyRegisterLimit(QStringLiteral("9200"), QStringLiteral("Л-46"), QStringLiteral("01.01.2021"));
    EXPECT_NE(copy, QStringLiteral("9200"));
    EXPECT_EQ(value("select count(*) from LIMIT_PHSV where ID_LIMIT = " + copy), QStringLiteral("1"));
    TkvIBDataSet wastes(&DM->MainDB, &DM->MainTR);
    // The totals are asked for the copy's ID, so they prove that the rows below the limit were
    // copied too: kind 1 finds the 5 t of WASTE_PURPOSES, kind 4 the 2 t of WASTE_ACCOMODATION,
    // and kind 3 nothing.
    for (const auto& [kind, total] : {std::pair{1, 5.0}, std::pair{4, 2.0}, std::pair{3, 0.0}}) {
        // The set is reused with a new statement each round, so the previous result is closed
        // before the text changes.
        wastes.Close();
        wastes.SelectSQL().SetText(QStringLiteral("select SFACT, SFACT01, SFACT02 from WASTE_LIMIT_QV(%1, %2)").arg(copy).arg(kind));
        wastes.Open();
        EXPECT_DOUBLE_EQ(wastes.FieldByName(QStringLiteral("SFACT"))->AsFloat(), total) << kind;
        // The limit starts in 2021 and the 5 t belong to 2022, its second year, hence SFACT02.
        if (kind == 1)
            EXPECT_DOUBLE_EQ(wastes.FieldByName(QStringLiteral("SFACT02"))->AsFloat(), 5.0);
    }
    // The entry is filed under the new ID, while its text names the source, 9200.
    EXPECT_EQ(value("select NOTE from RIZOZUR_UVURE where WID = '" + copy + "'"),
              QStringLiteral("Лимит на размещение отходов № Л-46 от 01.01.2021 ID=9200 скопирован"));

    DeleteRegisterLimit(group, QStringLiteral(" "), QStringLiteral("01.01.2026"));
    EXPECT_EQ(value("select count(*) from WASTE_PMAIN where ID = " + group), QStringLiteral("0"));
    EXPECT_EQ(value("select count(*) from WASTE_GROUPLIMIT where ID_MASTER = " + group), QStringLiteral("0"));
    // The journal outlives the limit and still holds the entry of its creation under the same WID,
    // so the start of the note picks out the deletion.
    EXPECT_EQ(value("select ACTION_TYPE from RIZOZUR_UVURE where WID = '" + group + "' and NOTE starting with 'Удален'"),
              QStringLiteral("1"));
    // A second "Л-46" of 0000001 left behind would turn up in the lists the other tests expect.
    DM->ExecSql(QStringLiteral("delete from WASTE_PMAIN where ID = ") + copy);
}

}   // namespace
