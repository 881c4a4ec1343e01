// The inventory's selection statements, directory inserts, filters, colour settings and the
// procedures that copy and build inventory sections, against the test database.

#include "WasteFixture.h"

#include "modules/waste/core/inventory/ColorSettings.h"
#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/core/inventory/MainInfoSql.h"

#include "platform/db/IBSQL.h"
#include "platform/text/DateTime.h"

using namespace waste;

namespace {

class InventoryCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 10000",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (73, '0000001', '30000000000', 'Стружка', 4)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, DATEK, WKIND, ID_WASTE) values "
                 "(501, '0000001', '46', 1, '2023-01-01', null, 1, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, DATEK, WKIND, ID_WASTE) values "
                 "(502, '0000001', '46', 1, '2023-01-01', '2023-12-31', 1, 73)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, WKIND, ID_WASTE) values (503, '0000001', '46', 2024, 1, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, WKIND, ID_WASTE) values "
                 "(504, '0000001001', '46203', 2024, 1, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, WKIND, ID_WASTE) values (505, '0000001', '46', 60, 1, 72)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, WKIND, ID_WASTE) values (506, '0000001', '46', 60, 2, 73)",
                 "insert into INVDOG (ID, KODP, VID, REGD, NAIM, NDOG) values (601, '0000001', 1, '45', 'ООО \"Вторсырье\"', 'Д-1')",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, KDO, REG) values (701, 505, 60, 601, 1, '45')",
                 "insert into WASTE_PURPOSES (IDM, KCP, ID_LIMIT, KOLOTX, FACT) values (701, 1, 60, 2.5, 2.5)",
                 "insert into WASTE_PURPOPERATE (ID, IDM, KCP, ID_LIMIT, CODE, NAME, OTYPE) values "
                 "(801, 701, 1, 60, '1', 'Использование в качестве вторичного сырья', 1)",
                 "insert into INVPOST (ID, KODP, REG, ID1, IDP, KDO, KCP, KOLT, KOLM, DATEOTX) values "
                 "(901, '0000002', '46', 71, 601, 1, 2, 1.5, 3, '2024-03-01')",
                 "insert into INVPOST (ID, KODP, REG, ID1, IDP, KDO, KCP, KOLT, KOLM, DATEOTX) values "
                 "(902, '0000002', '46', 71, 601, 1, 2, 0.5, 1, '2024-04-01')",
                 "insert into INVPOST (ID, KODP, REG, ID1, IDP, KDO, KCP, KOLT, KOLM, DATEOTX) values "
                 "(903, '0000002', '46', 71, 601, 1, 2, 9, 9, '2025-01-10')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
    }
    void TearDown() override { FreeDataModule(); }

    // The ids of the rows the statement selects.
    static QStringList selectedIds(const TNamedSql& select)
    {
        TIBSQL query(&DM->MainDB, &DM->MainTR);
        DM->MainTR.EnsureStarted();
        query.SetSQL(select.Sql);
        query.Prepare();
        for (int i = 0; i < query.ParamCount(); ++i)
            for (const auto& [name, value] : select.Params)
                if (query.Params(i).Name().compare(name, Qt::CaseInsensitive) == 0) {
                    if (value.typeId() == QMetaType::QDate)
                        query.Params(i).SetAsDate(DateFromQt(value.toDate()));
                    else
                        query.Params(i).SetAsString(value.toString());
                }
        QStringList ids;
        for (query.ExecQuery(); !query.Eof(); query.Next())
            ids.append(query.FieldByName(QStringLiteral("ID")).AsString());
        query.Close();
        return ids;
    }
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
};

TEST_F(InventoryCoreTest, WasteRowsAreSelectedByProjectPeriodYearGroupAndSingleWaste)
{
    const auto scope = [](const QString& project, int year, bool group = false, const QString& waste = QString()) {
        TInventoryScope s;
        s.ProjectId = project;
        s.WasteId = waste;
        s.Kodp = QStringLiteral("0000001");
        s.Region = QStringLiteral("46");
        s.Year = year;
        s.Group = group;
        s.SetDefaultPeriod(QDate(2030, 5, 5));
        return s;
    };
    const struct
    {
        TInventoryScope scope;
        TSelectionMode mode;
        bool periodShown;
        QStringList ids;
    } cases[] = {
        // a project and a year of 0: project mode, no period; only the project's kind-1 rows
        {scope(QStringLiteral("60"), 0), TSelectionMode::Project, false, {QStringLiteral("505")}},
        // no project and year 0: year mode with YEAR_=0
        {scope(QString(), 0), TSelectionMode::Year, false, {}},
        // period 2024: the open record stays, the one closed in 2023 leaves
        {scope(QString(), 2024), TSelectionMode::Period, true, {QStringLiteral("501")}},
        {scope(QString(), 2024, false, QStringLiteral("73")), TSelectionMode::Period, true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.scope.Mode(), c.mode);
        EXPECT_EQ(c.scope.PeriodEnabled(), c.periodShown);
        EXPECT_EQ(selectedIds(WasteRowsSelect(c.scope, QStringLiteral("LIMIT_PHSV"), 1)), c.ids) << c.scope.ProjectId.toStdString();
    }
    // A group selects its subdivisions' rows too ("KODP starting").
    TInventoryScope group = scope(QString(), 2024, true);
    const TNamedSql groupSql = WasteRowsSelect(group, QStringLiteral("LIMIT_PHSV"), 1);
    EXPECT_TRUE(groupSql.Sql.contains(QStringLiteral("KODP starting :pKODP")));
    // Under the docked host the enterprise comes from its list as :KODP, with no pKODP of its own.
    group.HostMaster = true;
    const TNamedSql hostSql = WasteRowsSelect(group, QStringLiteral("LIMIT_PHSV"), 1);
    EXPECT_TRUE(hostSql.Sql.contains(QStringLiteral("KODP starting :KODP")));
    for (const auto& param : hostSql.Params)
        EXPECT_NE(param.first, QStringLiteral("pKODP"));
    // A single waste adds its condition on its own line.
    const TNamedSql single = WasteRowsSelect(scope(QString(), 2024, false, QStringLiteral("72")), QStringLiteral("LIMIT_PHSV"), 1);
    EXPECT_TRUE(single.Sql.contains(QStringLiteral("\nand ID_WASTE=:pWASTE order by KTV")));
}

TEST_F(InventoryCoreTest, DirectoryAnswersInsertEachNewWasteOnce)
{
    EXPECT_EQ(DirectoryKey(QStringLiteral("0000001")), QStringLiteral("0000001;01.01.2030"));
    EXPECT_EQ(NewDirectoryIds(QStringLiteral("72\r\n 73 \r\n73\r\n\r\n"), {QStringLiteral("72")}), QStringList{QStringLiteral("73")});
    EXPECT_TRUE(NewDirectoryIds(QStringLiteral("72\r\n"), {QStringLiteral("72")}).isEmpty());

    TInventoryScope scope;
    scope.ProjectId = QStringLiteral("61");
    scope.Kodp = QStringLiteral("0000001");
    scope.Region = QStringLiteral("46");
    scope.Year = 2024;
    // The statement selects each directory row once, however often its id is named.
    const TNamedSql insert = DirectoryInsert(scope, 1, {QStringLiteral("72"), QStringLiteral("72"), QStringLiteral("73")});
    QVariantList values;
    for (const auto& param : insert.Params)
        values.append(param.second);
    EXPECT_TRUE(DM->ExecSql(insert.Sql, values));
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT = 61")), QStringLiteral("2"));
    // The waste-describing columns come from the directory card.
    EXPECT_EQ(value(QStringLiteral("select NKTV || '|' || KTV || '|' || KL_OP || '|' || YEAR_ || '|' || WKIND from "
                                   "LIMIT_PHSV where ID_LIMIT = 61 and ID_WASTE = 73")),
              QStringLiteral("Стружка|30000000000|4|2024|1"));
    EXPECT_TRUE(DirectoryInsert(scope, 1, {}).Sql.isEmpty());

    // In period mode the rows are period records from the period start.
    scope.ProjectId.clear();
    scope.SetDefaultPeriod(QDate());
    const TNamedSql periodInsert = DirectoryInsert(scope, 1, {QStringLiteral("71")});
    values.clear();
    for (const auto& param : periodInsert.Params)
        values.append(param.second);
    DM->ExecSql(periodInsert.Sql, values);
    EXPECT_EQ(value(QStringLiteral("select YEAR_ || '|' || DATEN || '|' || coalesce(ID_LIMIT, 'null') from LIMIT_PHSV "
                                   "where ID_WASTE = 71 and KODP = '0000001'")),
              QStringLiteral("1|2024-01-01|null"));
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = 61 or (ID_WASTE = 71 and KODP = '0000001')"));
}

TEST_F(InventoryCoreTest, FiltersDatesAndTitles)
{
    EXPECT_EQ(PurposeFilter({1, 2, 3, 4}), QStringLiteral("(KCP<5 or KCP>11) and KCP<>1 and KCP<>2 and KCP<>3 and KCP<>4"));
    EXPECT_EQ(DeleteInPeriodDate(QDate(2024, 1, 1)), QDate(2023, 12, 31));
    EXPECT_EQ(InventoryTitle(QStringLiteral("Завод"), QStringLiteral("Сбор"), false, true, QDate(2024, 1, 1), QDate(2024, 12, 31)),
              QStringLiteral("Завод. Сбор, данные за 2024 год"));
    EXPECT_EQ(InventoryTitle(QStringLiteral("Завод"), QStringLiteral("Сбор"), true, false, QDate(), QDate()), QStringLiteral("Сбор"));
    EXPECT_EQ(CopySourceCaption(QStringLiteral("12"), QStringLiteral("2023"), QStringLiteral("2027"), QStringLiteral("основной")),
              QStringLiteral("Рег. №12, разработан: 2023, окончание: 2027, основной"));
    EXPECT_EQ(CopySourceCaption(QString(), QStringLiteral("2023"), QStringLiteral("2027"), QString()),
              QStringLiteral("Разработан: 2023, окончание: 2027, "));
}

TEST_F(InventoryCoreTest, ColourSettingsLoadAndSaveTheSharedList)
{
    // Without a list nothing is read or written.
    EXPECT_EQ(LoadColorSettings(ColorSettingsId), 0);
    CreateColorList();
    // No CONST row: an empty list, and saving it writes nothing.
    EXPECT_EQ(LoadColorSettings(ColorSettingsId), 0);
    EXPECT_TRUE(ColorList()->isEmpty());
    SaveColorSettings(ColorSettingsId, 1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from CONST where ID = 800")), QStringLiteral("0"));

    // A font colour alone for secondary wastes.
    const QString secondary = WithFontColor(ColorValue(*ColorList(), QStringLiteral("3")), QColor(255, 0, 0));
    EXPECT_EQ(secondary, QStringLiteral("255||"));
    ColorList()->append(QStringLiteral("3=") + secondary);
    ColorList()->append(QStringLiteral("4=") + WithBackgroundColor(QString(), QColor(0, 0, 255)));
    SaveColorSettings(ColorSettingsId, 1);
    SaveColorSettings(ColorSettingsId, 1);   // the second save updates the row
    EXPECT_EQ(value(QStringLiteral("select count(*) || '|' || max(TEXT) from CONST where ID = 800")),
              QStringLiteral("1|Color settings for waste, mode=1"));
    ColorList()->clear();
    EXPECT_EQ(LoadColorSettings(ColorSettingsId), 1);
    EXPECT_EQ(*ColorList(), (QStringList{QStringLiteral("3=255||"), QStringLiteral("4=|16711680|")}));
    EXPECT_EQ(FontColorOf(ColorValue(*ColorList(), QStringLiteral("3"))), QColor(255, 0, 0));
    EXPECT_EQ(BackgroundColorOf(ColorValue(*ColorList(), QStringLiteral("4"))), QColor(0, 0, 255));
    EXPECT_FALSE(FontColorOf(ColorValue(*ColorList(), QStringLiteral("2"))).isValid());
    FreeColorList();
    DM->ExecSql(QStringLiteral("delete from CONST where ID = 800"));
}

TEST_F(InventoryCoreTest, SitesAndFiguresOfAGroupWithoutProject)
{
    TMainInfoScope group{QString(), QStringLiteral("0000001"), QStringLiteral("46"), 2024, 1};
    EXPECT_TRUE(SitesSelect(group).Sql.contains(QStringLiteral("KODP starting :pKODP")));
    selectedIds(SitesSelect(group));
    // The sums over no chosen project: one row of empty sums.
    DM->MainTR.EnsureStarted();
    TIBSQL sums(&DM->MainDB, &DM->MainTR);
    sums.SetSQL(FiguresSelect(group).Sql);
    sums.ParamByName(QStringLiteral("pID")).SetAsString(QString());
    sums.ExecQuery();
    ASSERT_FALSE(sums.Eof());
    EXPECT_TRUE(sums.FieldByName(QStringLiteral("TOTAL")).IsNull());
    sums.Close();
    TMainInfoScope single{QStringLiteral("60"), QStringLiteral("0000001"), QStringLiteral("46"), 2024, -1};
    for (const TNamedSql& sql : {SitesSelect(single), FiguresSelect(single), ProjectRowSelect(single),
                                 ProductionsSelect(single, false, 99), SubdivisionsSelect(single)}) {
        TIBSQL query(&DM->MainDB, &DM->MainTR);
        query.SetSQL(sql.Sql);
        EXPECT_NO_THROW(query.Prepare()) << sql.Sql.toStdString();
    }
    EXPECT_EQ(MainInfoCollectionMode(QStringLiteral("0000002")), -1);
    EXPECT_EQ(MainInfoCollectionMode(QStringLiteral("0000001")), 0);
}

TEST_F(InventoryCoreTest, ProjectsCopyAndJournalsBuildTheReceivedWastes)
{
    // Section 700 copies the received wastes with their suppliers, purposes and operations.
    EXPECT_EQ(value(QStringLiteral("select RESULT from WASTE_COPYPROJECT(60, 62, 700)")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT = 62")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select s.NAIM || '|' || p.NKCP || '|' || cast(p.FACT as numeric(6, 1)) || '|' || o.CODE from LIMIT_PHSV w "
                                   "join WASTE_SUPPLIERS s on s.IDM = w.ID join WASTE_PURPOSES p on p.IDM = s.ID "
                                   "join WASTE_PURPOPERATE o on o.IDM = p.IDM and o.KCP = p.KCP where w.ID_LIMIT = 62")),
              QStringLiteral("ООО \"Вторсырье\"|Использование|2.5|1"));
    // Deleting the waste takes what hangs below it along.
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = 62"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_PURPOPERATE where ID_LIMIT = 62")), QStringLiteral("0"));

    // Section 650 copies the sites, productions and figures.
    DM->ExecSql(QStringLiteral("insert into LIM_PROM (ID, KODP, ID_LIMIT, NUMBER, NAME) values (911, '0000001', 60, 1, 'Основная')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_TECHNO (ID, KODP, ID_LIMIT, IDM, KP) values (912, '0000001', 60, 99, '01')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_PRODFACT (ID, KODP, ID_LIMIT, TOTAL) values (913, '0000001', 60, 100)"));
    EXPECT_EQ(value(QStringLiteral("select RESULT from WASTE_COPYPROJECT(60, 62, 650)")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select (select count(*) from LIM_PROM where ID_LIMIT = 62) || '|' || (select count(*) "
                                   "from WASTE_TECHNO where ID_LIMIT = 62) || '|' || (select cast(TOTAL as integer) from "
                                   "WASTE_PRODFACT where ID_LIMIT = 62) from RDB$DATABASE")),
              QStringLiteral("1|1|100"));

    // The receipts of the journal in the period become the received wastes of the enterprise.
    EXPECT_EQ(value(QStringLiteral("select RESULT from WASTE_MAKESTLIST('0000002', '46', '2024-01-01', '2024-12-31', '', 5)")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select w.KTV || '|' || s.REG || '|' || p.KCP || '|' || cast(p.FACT as integer) || '|' || cast(p.KOLOTX as integer) "
                                   "from LIMIT_PHSV w join WASTE_SUPPLIERS s on s.IDM = w.ID join WASTE_PURPOSES p on "
                                   "p.IDM = s.ID where w.KODP = '0000002' and w.WKIND = 1")),
              QStringLiteral("73310001724|45|2|2|4"));
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where KODP = '0000002' and WKIND = 1"));
}

}   // namespace
