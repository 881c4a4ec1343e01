// Storage sites against the test database: the scopes of the waste, site and removal lists, the
// site rows' figures, the register's fill and numbering, the parsed conditions, the card's wastes,
// the monitoring places and the procedures that sum and copy site rows.

#include "WasteFixture.h"

#include "modules/waste/core/sites/Monitoring.h"
#include "modules/waste/core/sites/SiteCondition.h"
#include "modules/waste/core/sites/SiteRegister.h"
#include "modules/waste/core/sites/StorageSql.h"

#include "platform/db/IBSQL.h"
#include "platform/text/DateTime.h"

using namespace waste;

namespace {

class SitesCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 20000",
                 // the group head 0000001 collects its subdivision's data
                 "insert into SPISOK (KODP, OTX) values ('0000001', 1)",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (60, '0000001', '46', 2023, 2027, 'первый')",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (61, '0000001', '46', 2024, 2028, 'второй')",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (59, '0000001', '46', 2024, 2028, 'старый')",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (74, '0000001', '30000000000', 'Стружка', 3)",
                 "insert into B1001OT (ID1, KEI, WP) values (74, 113, 2)",
                 "update KLOTX set KL_OP = 4 where ID = 72",
                 // wastes: of project 61 (class 3 and class 4), of the period, of the subdivision
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KL_OP) values "
                 "(511, '0000001', '46', 0, 61, 2, 74, 3)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KL_OP) values "
                 "(512, '0000001', '46', 0, 61, 2, 72, 4)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE) values "
                 "(513, '0000001', '46', 1, '2023-01-01', 2, 74)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE) values "
                 "(514, '0000001001', '46203', 1, '2024-01-01', 2, 72)",
                 "insert into WASTE_TECHNO (ID, IDM, NORM) values (515, 513, 8)",
                 // the register: site 601 with arrangement rows, 602 without
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, REG, KOVX, NOB, NAME, NT, NT03, KTPOVX) values "
                 "(601, '0000001', '46', '1', '1', 'Площадка 1', 10, 3.5, '2')",
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, REG, KOVX, NOB, NAME, NT, KTPOVX) values "
                 "(602, '0000001001', '46203', '2', '2', 'Склад 2', 4, '3')",
                 "insert into WASTE_OB (ID, IDM, KTPOVX) values (603, 601, '3')",
                 "insert into WASTE_OB (ID, IDM, KTPOVX) values (604, 601, '1')",
                 // site rows: project 61 (two class-3 wastes' worth at 601), the period rows
                 "insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, ID_LIMIT, KODP, REG, LVALLK_HRAN_SP) values "
                 "(701, 74, 601, 61, '0000001', '46', 1.25)",
                 "insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, ID_LIMIT, KODP, REG, LVALLK_HRAN_SP) values "
                 "(702, 72, 601, 61, '0000001', '46', 5)",
                 "insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, KODP, REG, DATEN, DATEK, LVALLK_HRAN) values "
                 "(703, 74, 601, '0000001', '46', '2023-01-01', '2023-12-31', 4)",
                 "insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, KODP, REG, DATEN, LVALLK_HRAN) values "
                 "(704, 72, 602, '0000001001', '46203', '2024-01-01', 2)",
                 "insert into WASTE_TRANSPORT (ID, IDM, KODP, REG, DATEN, KSP) values (705, 703, '0000001', '46', '2023-01-01', '1')",
                 "insert into INVOBR (ID, ID1, ID_PL, KOLT, KOLM, DATEOTX) values (801, 74, 601, 1.5, 0.75, '2024-05-01')",
                 "insert into INVOBR (ID, ID1, ID_PL, KOLT, KOLM, DATEOTX) values (802, 74, 601, 9, 9, '2023-05-01')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    // The values of the column on the rows the statement selects; extra gives master parameters.
    static QStringList selected(const TNamedSql& select, const char* column,
                                const QList<QPair<QString, QVariant>>& extra = {})
    {
        TIBSQL query(&DM->MainDB, &DM->MainTR);
        DM->MainTR.EnsureStarted();
        query.SetSQL(select.Sql);
        query.Prepare();
        const auto params = select.Params + extra;
        for (int i = 0; i < query.ParamCount(); ++i)
            for (const auto& [name, value] : params)
                if (query.Params(i).Name().compare(name, Qt::CaseInsensitive) == 0) {
                    if (value.typeId() == QMetaType::QDate)
                        query.Params(i).SetAsDate(DateFromQt(value.toDate()));
                    else
                        query.Params(i).SetAsString(value.toString());
                }
        QStringList values;
        for (query.ExecQuery(); !query.Eof(); query.Next())
            values.append(query.FieldByName(QString::fromLatin1(column)).AsString());
        query.Close();
        return values;
    }
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }

    static TInventoryScope scope(const QString& projectId, int year, bool group)
    {
        TInventoryScope scope;
        scope.ProjectId = projectId;
        scope.Kodp = WS.Kodp;
        scope.Region = WS.Region;
        scope.Year = year;
        scope.Group = group;
        scope.SetDefaultPeriod(QDate(2024, 6, 1));
        return scope;
    }
};

TEST_F(SitesCoreTest, NewestProjectWithoutEnterpriseOrRegionLeavesEveryListEmpty)
{
    EXPECT_EQ(ResolveStorageProject(QStringLiteral("777"), false, QString(), QStringLiteral("46")), QStringLiteral("777"));
    EXPECT_EQ(ResolveStorageProject(QStringLiteral("777"), false, WS.Kodp, QString()), QStringLiteral("777"));
    EXPECT_EQ(ResolveStorageProject(QStringLiteral("777"), true, WS.Kodp, WS.Region), QString());
    // The largest id among the projects of the largest year.
    EXPECT_EQ(ResolveStorageProject(QStringLiteral("777"), false, WS.Kodp, WS.Region), QStringLiteral("61"));
    EXPECT_EQ(ResolveStorageProject(QStringLiteral("59"), false, WS.Kodp, WS.Region), QStringLiteral("59"));
    const TInventoryScope missing = scope(QStringLiteral("777"), 2024, false);
    EXPECT_TRUE(selected(StorageWasteSelect(missing), "ID_WASTE").isEmpty());
    EXPECT_TRUE(selected(StorageSiteSelect(missing), "ID", {{QStringLiteral("ID_WASTE"), 74}}).isEmpty());
}

TEST_F(SitesCoreTest, ListsFollowTheScopeAndTheDataCollectionKind)
{
    EXPECT_EQ(DataCollectionKind(QStringLiteral("0000001")), 1);
    EXPECT_EQ(DataCollectionKind(QStringLiteral("0000002")), -1);

    const TInventoryScope project = scope(QStringLiteral("61"), 0, false);
    EXPECT_EQ(selected(StorageWasteSelect(project), "ID_WASTE"), (QStringList{QStringLiteral("74"), QStringLiteral("72")}));
    EXPECT_EQ(selected(StorageSiteSelect(project), "ID", {{QStringLiteral("ID_WASTE"), 74}}),
              QStringList{QStringLiteral("701")});
    // With kind 1 the subdivision's wastes and sites show with the enterprise's own.
    const TInventoryScope group = scope(QString(), 2024, true);
    EXPECT_EQ(selected(StorageWasteSelect(group), "KODP"),
              (QStringList{QStringLiteral("0000001"), QStringLiteral("0000001001")}));
    EXPECT_EQ(selected(StorageWasteSelect(scope(QString(), 2024, false)), "KODP"), QStringList{QStringLiteral("0000001")});
    EXPECT_EQ(selected(StorageSiteSelect(group), "ID",
                       {{QStringLiteral("ID_WASTE"), 72}, {QStringLiteral("KODP"), QStringLiteral("0000001001")}}),
              QStringList{QStringLiteral("704")});
    // A site row closed on 31.12.2023 shows in 2023 and no longer in 2024, with its removal.
    EXPECT_EQ(DeleteInPeriodDate(QDate(2024, 1, 1)), QDate(2023, 12, 31));
    const QList<QPair<QString, QVariant>> waste{{QStringLiteral("ID_WASTE"), 74}, {QStringLiteral("KODP"), WS.Kodp}};
    EXPECT_EQ(selected(StorageSiteSelect(scope(QString(), 2023, false)), "ID", waste), QStringList{QStringLiteral("703")});
    EXPECT_TRUE(selected(StorageSiteSelect(scope(QString(), 2024, false)), "ID", waste).isEmpty());
    EXPECT_EQ(selected(TransportSelect(scope(QString(), 2023, false)), "NKSP",
                       {{QStringLiteral("ID"), 703}, {QStringLiteral("KODP"), WS.Kodp}}),
              QStringList{QStringLiteral("Передача на переработку")});
    const TSiteTotals totals = StorageSiteTotals(project, QStringLiteral("74"), WS.Kodp);
    EXPECT_DOUBLE_EQ(totals.Capacity, 10);
    // Under the docked host with the newest-project flag the host's enterprise's newest project.
    TInventoryScope host = scope(QString(), 0, false);
    host.HostMaster = true;
    EXPECT_EQ(selected(StorageWasteSelect(host, true), "ID_WASTE", {{QStringLiteral("KODP"), WS.Kodp}}).size(), 2);
}

TEST_F(SitesCoreTest, ClassFiguresInAProjectAndPlacedAmountsOutsideIt)
{
    struct Case
    {
        const char* project;
        QVariant hazard;
        QVariant planned, capacity, placed;
    };
    // Only waste 74 is of class 3 in project 61: 1.25 planned at site 601, its class-3 capacity 3.5.
    const Case cases[] = {{"61", 3, 1.25, 3.5, {}}, {"61", 4, 5.0, 0.0, {}}, {"61", 6, {}, {}, {}},
                          {"61", {}, {}, {}, {}},   {"", 3, {}, {}, 1.5}};
    for (const Case& c : cases) {
        const TSiteFigures figures =
            SiteRowFigures(QString::fromLatin1(c.project), 2024, QStringLiteral("601"), c.hazard, QStringLiteral("74"));
        EXPECT_EQ(figures.PlannedForClass, c.planned) << c.project << c.hazard.toString().toStdString();
        EXPECT_EQ(figures.CapacityForClass, c.capacity) << c.project << c.hazard.toString().toStdString();
        EXPECT_EQ(figures.PlacedT, c.placed) << c.project;
    }
    EXPECT_FALSE(SiteRowFigures(QStringLiteral("61"), 2024, QString(), 3, QStringLiteral("74")).PlannedForClass.isValid());
    EXPECT_FALSE(SecondUnitOf(168).has_value());
    EXPECT_EQ(SecondUnitOf(113)->UnitName, QStringLiteral("м3"));
    EXPECT_EQ(SecondUnitOf(796)->PropertyField, QStringLiteral("WW"));
}

TEST_F(SitesCoreTest, ArrangementTextComesFromTheSiteRowsOrTheSite)
{
    EXPECT_EQ(SiteArrangementText(QStringLiteral("601")), QStringLiteral("Твердое покрытие, Обваловка"));
    EXPECT_EQ(SiteArrangementText(QStringLiteral("602")), QStringLiteral("Обваловка"));
    EXPECT_EQ(AppendListName(QString(), QStringLiteral("Навес")), QStringLiteral("Навес"));
    EXPECT_EQ(AppendListName(QStringLiteral("Навес"), QStringLiteral("Склад")), QStringLiteral("Навес, Склад"));
}

TEST_F(SitesCoreTest, ProceduresSumAndCopySiteRows)
{
    // Period 2023 of waste 74 (in m3 at 2 t/m3): standard 8 t, limit 4 t.
    EXPECT_EQ(value(QStringLiteral("select cast(DE2 as integer)||'|'||cast(AE2 as integer)||'|'||cast(DE11 as integer)||'|'||"
                                   "cast(AE11 as integer)||'|'||cast(DE3 as integer) from WASTE_SMCALC(74, null, '0000001', "
                                   "'46', '2023-01-01', '2023-12-31')")),
              QStringLiteral("8|4|4|2|0"));
    EXPECT_EQ(value(QStringLiteral("select K_T||'|'||K_M from INVSUMPL(74, 601, 2024)")).remove(QLatin1Char('0')),
              QStringLiteral("1.5|.75"));
    // Mode 9 copies the period rows of 2023 into project 60, mode 1 brings them back into 2025.
    EXPECT_EQ(value(QStringLiteral("select RESULT from WASTE_MAKESTLIST('0000001', '46', '2023-01-01', '2023-12-31', '60', 9)")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_TRANSPORT R join WASTE_TEMPSTORE T on T.ID=R.IDM where T.ID_LIMIT=60")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select RESULT from WASTE_MAKESTLIST('0000001', '46', '2025-01-01', '2025-12-31', '60', 1)")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select KL_ID||'|'||DATEN||'|'||coalesce(DATEK, '-') from WASTE_TEMPSTORE where "
                                   "ID_LIMIT is null and DATEN='2025-01-01'")),
              QStringLiteral("601|2025-01-01|-"));
    EXPECT_EQ(value(QStringLiteral("select RESULT from WASTE_MAKESTLIST('0000001', '46', '2025-01-01', '2025-12-31', '', 9)")),
              QStringLiteral("0"));
    DM->ExecSql(QStringLiteral("delete from WASTE_TEMPSTORE where ID_LIMIT=60 or DATEN='2025-01-01'"));
    DM->MainTR.CommitRetaining();
}

TEST_F(SitesCoreTest, ConditionsAreParsedIntoBoundComparisonsOrRefused)
{
    struct Case
    {
        const char* text;
        int comparisons;   // -1: refused
    };
    const Case cases[] = {{"", 0},
                          {"ID='601'", 1},
                          {"kodp starting '0000001'", 1},
                          {"KODP starting with 'O''Neil' and NT>=2.5", 2},
                          {"(REG='46') and (KOVX<>'3')", 2},
                          {"ID='1' or 1=1", -1},
                          {"PASSWORD='x'", -1},
                          {"ID=(select 1 from RDB$DATABASE)", -1},
                          {"ID='1'; delete from WASTE_KLTEMPSTORE", -1}};
    for (const Case& c : cases) {
        const auto parsed = ParseSiteCondition(QString::fromUtf8(c.text), SiteColumns());
        EXPECT_EQ(parsed ? int(parsed->size()) : -1, c.comparisons) << c.text;
    }
    const auto quoted = ParseSiteCondition(QStringLiteral("NAME starting 'O''Neil'"), SiteColumns());
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->first().Value.toString(), QStringLiteral("O'Neil"));
    // The parsed condition selects the register's rows with bound values.
    const auto byEnterprise = ParseSiteCondition(SiteEnterpriseCondition(QStringLiteral("0000001")), SiteColumns());
    ASSERT_TRUE(byEnterprise);
    EXPECT_EQ(selected(SiteListSelect(WS.Kodp, false, QStringLiteral("61"), *byEnterprise, QStringLiteral("NAME")), "NR"),
              QStringList{QStringLiteral("6.25")}.replaceInStrings(QStringLiteral("6.25"), value(QStringLiteral(
                  "select cast(6.25 as double precision) from RDB$DATABASE"))));
    const auto byId = ParseSiteCondition(SiteIdCondition(QStringLiteral("602")), SiteColumns());
    EXPECT_TRUE(selected(SiteListSelect(WS.Kodp, false, QString(), *byId, QStringLiteral("bogus")), "ID").isEmpty());
}

TEST_F(SitesCoreTest, ConditionsDoubleTheQuotesOfTheirValuesAndReadThemBack)
{
    struct Case
    {
        QString text, expected, value;
    };
    const Case cases[] = {
        {SiteIdCondition(QStringLiteral("602")), QStringLiteral("ID='602'"), QStringLiteral("602")},
        {SiteIdCondition(QStringLiteral("6'02")), QStringLiteral("ID='6''02'"), QStringLiteral("6'02")},
        {SiteIdCondition(QStringLiteral("'")), QStringLiteral("ID=''''"), QStringLiteral("'")},
        {SiteEnterpriseCondition(QStringLiteral("00'01")), QStringLiteral("kodp starting '00''01'"), QStringLiteral("00'01")},
        {SiteEnterpriseCondition(QStringLiteral("a' and ID='1")), QStringLiteral("kodp starting 'a'' and ID=''1'"),
         QStringLiteral("a' and ID='1")},
        {SiteEnterpriseCondition(QStringLiteral("x' or 1=1 or ID='")), QStringLiteral("kodp starting 'x'' or 1=1 or ID='''"),
         QStringLiteral("x' or 1=1 or ID='")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
        const auto parsed = ParseSiteCondition(c.text, SiteColumns());
        ASSERT_TRUE(parsed && parsed->size() == 1) << c.text.toStdString();
        EXPECT_EQ(parsed->first().Value.toString(), c.value) << c.text.toStdString();
    }
}

TEST_F(SitesCoreTest, EmptyPickerFillsFromCardsOrFromTheRegisterObjects)
{
    // Enterprise 0000002 has no sites; with neither cards nor register objects nothing is added.
    EXPECT_EQ(FillSitesFromCards(QStringLiteral("0000002"), QStringLiteral("46")), 0);
    // Register objects only: cards are made from them first, then sites from the cards.
    DM->ExecSql(QStringLiteral("insert into KLGRORO (ID, GRORO, NAME) values (901, '50-00001-З-00001-010120', 'Полигон Север')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_ORO_LIST (ID, KODP, KL_ID, GRORO, OKTMO) values "
                               "(902, '0000002', 901, '50-00001-З-00001-010120', '46701000')"));
    EXPECT_EQ(FillSitesFromCards(QStringLiteral("0000002"), QStringLiteral("46")), 1);
    EXPECT_EQ(value(QStringLiteral("select P.NAME||'|'||P.OKATON||'|'||S.GRORO||'|'||S.NAME from WASTE_KLTEMPSTORE S "
                                   "join POLIGONS P on P.ID=S.ID_POL where S.KODP='0000002'")),
              QStringLiteral("Полигон Север|46701000|50-00001-З-00001-010120|Полигон Север"));
    // A group with a card of a known number fills from the card without making new ones.
    DM->ExecSql(QStringLiteral("delete from WASTE_KLTEMPSTORE where KODP='0000002'"));
    DM->ExecSql(QStringLiteral("update POLIGONS set NOB='7', KOBR='3' where GRORO is not null"));
    const QString cards = value(QStringLiteral("select count(*) from POLIGONS"));
    EXPECT_EQ(FillSitesFromCards(QStringLiteral("0000002"), QStringLiteral("46")), 1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from POLIGONS")), cards);
    EXPECT_EQ(value(QStringLiteral("select NOB||'|'||KOVX from WASTE_KLTEMPSTORE where KODP='0000002'")), QStringLiteral("7|3"));
    DM->ExecSql(QStringLiteral("delete from WASTE_KLTEMPSTORE where KODP='0000002'"));
    DM->MainTR.CommitRetaining();
}

TEST_F(SitesCoreTest, RegisterNumberCountsTheRegionsSites)
{
    // Sites 601 (46) and 602 (46203) lie in region 46; twelve more make fourteen.
    for (int i = 0; i < 12; ++i)
        DM->ExecSql(QStringLiteral("insert into WASTE_KLTEMPSTORE (ID, KODP, REG) values (?, 'X', '46')"), {3000 + i});
    DM->ExecSql(QStringLiteral("insert into WASTE_KLTEMPSTORE (ID, KODP, REG) values (3100, 'X', '45')"));
    EXPECT_EQ(NextRegisterNumber(QStringLiteral("46")), QStringLiteral("15"));
    DM->ExecSql(QStringLiteral("delete from WASTE_KLTEMPSTORE where KODP='X'"));
    DM->MainTR.CommitRetaining();
}

TEST_F(SitesCoreTest, CardPeriodAndWastesOfASite)
{
    WS.Params.clear();
    const QDate today(2024, 6, 1);
    EXPECT_EQ(CardPeriod(today), qMakePair(today, today));
    SetParamValue(QStringLiteral("BDATE"), QStringLiteral("01.01.2023"));
    SetParamValue(QStringLiteral("EDATE"), QStringLiteral("не дата"));
    EXPECT_EQ(CardPeriod(today), qMakePair(QDate(2023, 1, 1), today));
    WS.Params.clear();
    // List mode 0: in the module year 0 the project rows, otherwise the period rows.
    EXPECT_EQ(selected(CardWastesSelect(0, QStringLiteral("601"), WS.Kodp, WS.Region, today, today, 0), "ID_WASTE"),
              (QStringList{QStringLiteral("74"), QStringLiteral("72")}));
    EXPECT_EQ(selected(CardWastesSelect(0, QStringLiteral("601"), WS.Kodp, WS.Region, today, today, 2024), "F"),
              QStringList{value(QStringLiteral("select cast(1.5 as double precision) from RDB$DATABASE"))});
    // List mode 1: the group's period wastes that the journal places at the site.
    EXPECT_EQ(selected(CardWastesSelect(1, QStringLiteral("601"), WS.Kodp, WS.Region, QDate(2023, 1, 1), QDate(2023, 12, 31),
                                        2023),
                       "ID"),
              QStringList{QStringLiteral("513")});
}

TEST_F(SitesCoreTest, MonitoringMediaPlacesAndTexts)
{
    EXPECT_EQ(MonitorMedia()[1].Classifier, MonitorMedia()[2].Classifier);
    EXPECT_NE(MonitorMedia()[1].MonType, MonitorMedia()[2].MonType);
    EXPECT_EQ(MonitorTaskString(1, QStringLiteral("601"), false), QStringLiteral("5313;1;601"));
    EXPECT_EQ(MonitorTaskString(1, QStringLiteral("601"), true), QStringLiteral("5313;1;601;"));
    EXPECT_EQ(MonitorTemplate(1, 1), QStringLiteral("Лимиты_МониторингРазм703.dbr"));
    // Project rows carry the year 0: the places of the project main window, wherever the wastes lie.
    EXPECT_EQ(selected(MonitorPlacesSelect(WS.Kodp, WS.Region, 0, false), "KL_ID"),
              (QStringList{QStringLiteral("601"), QStringLiteral("602")}));
    // The period rows (year 1) of the subdivision only for data-collection kind 1.
    EXPECT_EQ(selected(MonitorPlacesSelect(WS.Kodp, WS.Region, 1, false), "KL_ID"), QStringList{QStringLiteral("601")});
    EXPECT_EQ(selected(MonitorPlacesSelect(WS.Kodp, WS.Region, 1, true), "KL_ID"),
              (QStringList{QStringLiteral("601"), QStringLiteral("602")}));
}

TEST_F(SitesCoreTest, HeadingAndMenuTexts)
{
    EXPECT_EQ(StorageProjectCaption(QString(), QStringLiteral("2024"), QStringLiteral("2028"), QStringLiteral("второй")),
              QStringLiteral("Год разработки: 2024, год окончания: 2028, второй"));
    EXPECT_EQ(StorageProjectCaption(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("2028"), QString()),
              QStringLiteral("Регистрационный №12, год разработки: 2024, год окончания: 2028, "));
    EXPECT_EQ(StorageHeading(false, {}, {}, true, QStringLiteral("61"), QStringLiteral("2024"), QStringLiteral("2028"),
                             QStringLiteral("второй")),
              QStringLiteral("Характеристика мест хранения (накопления) отходов, из ПНООЛР 2024-2028 второй"));
    EXPECT_EQ(StorageTemplate(2, false), QStringLiteral("Лимиты_ВрХранение703Y.dbr"));
    EXPECT_TRUE(SiteDeleteNote(QStringLiteral("5"), QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("74"),
                               QStringLiteral("61"))
                    .endsWith(QStringLiteral("для отхода K N ID_WASTE=74 из ПНООЛР ID_LIMIT=61")));
}

}   // namespace
