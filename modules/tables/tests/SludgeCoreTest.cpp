// The oil-sludge pits without windows, on a fresh database with a group of a head enterprise and two
// branches: the ways of use and neutralisation, the group entries with their derived records, kinds
// and contracts, the rollback of an entry that fails, the movement lists, the content and the report.

#include "CoreFixture.h"

#include "modules/tables/core/SludgeEntries.h"
#include "modules/tables/core/SludgeGroup.h"
#include "modules/tables/core/SludgePits.h"
#include "modules/tables/core/SludgePlaces.h"
#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/FilterCondition.h"
#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tables;

namespace {

const QString Head = QStringLiteral("0000088");
const QString BranchA = QStringLiteral("0000088001");
const QString BranchB = QStringLiteral("0000088002");
const TSludgePeriod March{2024, 3};

class SludgeCore : public TablesCoreFixture
{
protected:
    void SetUp() override
    {
        TS = {};
        TS.Year = 2024;
        TS.Kodp = BranchA;
        for (const char* statement : {
                 "insert into b0002 (kod, pnaz, snaz) values ('0000088', 'Головное общество', 'Голова')",
                 "insert into b0002 (kod, pnaz, snaz, ownerid, adr) values ('0000088001', 'Филиал А полностью', 'Филиал А', '0000088', 'ул. А')",
                 "insert into b0002 (kod, pnaz, snaz, ownerid) values ('0000088002', 'Филиал Б полностью', 'Филиал Б', '0000088')",
                 "insert into waste_kltempstore (id, kodp, reg, nob, name, nt) values (501, '0000088001', '50', '1', 'Амбар А', 100)",
                 "insert into waste_kltempstore (id, kodp, reg, nob, name) values (502, '0000088002', '50', '2', 'Амбар Б')",
                 "insert into shlama (id) values (501)",
                 "insert into shlama (id) values (502)",
                 "insert into klotx (id, kodp, name, numpas) values (601, '0000088001', 'Нефтешлам А', 11)",
                 "insert into klotx (id, kodp, name, numpas) values (602, '0000088002', 'Нефтешлам Б', 11)",
                 "insert into klotx (id, kodp, name, ktv, numpas) values (603, '0000088', 'Нефтешлам головы', '291', 22)",
                 "insert into klotx (id, kodp, name) values (604, '0000088', 'Без паспорта')",
                 "insert into b1001ot (id1, kas, srph, let, da_vid) values (603, '5', 1.5, 'жидкий', '2023-05-01')",
                 "insert into b1001kom (id, id1, kod_kom, proc, proc_vv) values (801, 603, 'S1', 60, 2)",
                 "insert into b1001kom (id, id1, kod_kom, proc, proc_vv) values (802, 603, 'S2', 40, 3)",
                 "insert into klsvp (kodp, kod, name) values ('0000088', 'S1', 'Нефтепродукты')",
                 "insert into klsvp (kodp, kod, name) values ('0000088', 'S2', 'Вода')",
                 "insert into klsvparp (kodp, kod, parid, ei, cond, val) values ('0000088', 'S1', 1, 1, '', 0.5)",
                 "insert into waste_technlist (id, kodp, typetechn, reg, name, npurpose) values (701, '0000088001', 1, '50', 'Установка А', 4)",
                 "insert into waste_technlist (id, kodp, typetechn, reg, name, npurpose) values (702, '0000088', 2, '50', 'Печь', 6)",
                 "insert into waste_technlist (id, kodp, typetechn, reg, name, npurpose) values (703, '0000088', 1, '50', 'Иное', 55)"})
            DM->ExecQuerySQL(QString::fromUtf8(statement));
        DM->MainTR.CommitRetaining();
    }
    void TearDown() override
    {
        DM->MainTR.Rollback();
        DM->MainTR.StartTransaction();
        for (const char* table : {"invobr", "invpost", "invper", "invisp", "invobz", "invdog", "limit_phsv", "klsvparp",
                                  "klsvp", "b1001kom", "b1001ot", "klotx", "waste_technlist", "shlamv", "shlama",
                                  "waste_kltempstore", "b0002"})
            DM->ExecQuerySQL(QStringLiteral("delete from ") + QLatin1String(table));
        DM->MainTR.CommitRetaining();
    }

    // An entry for pit 501 (branch A) answered with this place and kind.
    QString enter(TSludgeEntry entry, const TSludgePlace& place, const QString& kind, const QString& pit = QStringLiteral("501"))
    {
        TSludgeEntryDialogs dialogs;
        dialogs.ChoosePlace = [this, place](const TSludgePlacePicker& picker, const QString&, const QString& main) {
            Picked = picker;
            Main = main;
            return std::optional<TSludgePlace>(place);
        };
        dialogs.ChooseKind = [this, kind](const QString& enterprise) {
            KindFor = enterprise;
            ModuleEnterprise = TS.Kodp;
            return kind;
        };
        dialogs.Message = [this](const QString& text) { Messages << text; };
        const TSludgePit p{pit, value("select kodp from waste_kltempstore where id = :ID", {pit}),
                           value("select reg from waste_kltempstore where id = :ID", {pit})};
        return RunSludgeEntry(entry, p, March.First(), March.Last(), QDate(2024, 3, 15), dialogs);
    }
    static QString value(const char* sql, const QVariantList& params = {})
    {
        return DM->GetSQL(QString::fromUtf8(sql), params);
    }
    static int count(const char* sql, const QVariantList& params = {}) { return value(sql, params).toInt(); }
    // The ids a list of the pit shows in March, the group's enterprise being branch A.
    static QStringList listed(TSludgeList list, const QString& pit = QStringLiteral("501"))
    {
        QVariantList params{pit, March.First(), March.Last()};
        if (SludgeListSelect(list).contains(QLatin1String(":KODP")))
            params << BranchA;
        QStringList ids;
        for (const QVariantList& row : DM->QueryRows(SludgeListSelect(list, QStringLiteral("a.id")), params))
            ids << row.at(0).toString();
        return ids;
    }

    TSludgePlacePicker Picked;
    QString Main, KindFor, ModuleEnterprise;
    QStringList Messages;
};

TEST(SludgeWays, PurposesGiveTheWayCodesAndDatesStayInsideThePeriod)
{
    const struct { const char* purpose; const char* use; const char* neutralisation; } cases[] = {
        {"4", "10", "7"}, {"04", "10", "7"}, {"6", "990", "1"}, {"1", "190", "7"}, {"9", "990", "2"},
        {"11", "990", "3"}, {"99", "990", "7"}, {"55", "", ""}, {"", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(WayOfUse(QLatin1String(c.purpose)), QLatin1String(c.use)) << c.purpose;
        EXPECT_EQ(WayOfNeutralisation(QLatin1String(c.purpose)), QLatin1String(c.neutralisation)) << c.purpose;
    }
    EXPECT_EQ(SludgeEntryDate(QDate(2024, 2, 10), March.First(), March.Last()), QDate(2024, 3, 1));
    EXPECT_EQ(SludgeEntryDate(QDate(2024, 5, 10), March.First(), March.Last()), QDate(2024, 3, 31));
    EXPECT_EQ(SludgeEntryDate(QDate(2024, 3, 10), March.First(), March.Last()), QDate(2024, 3, 10));
    EXPECT_EQ(SludgeOpeningMonth(2023, QDate(2024, 5, 2)), 12);
    EXPECT_EQ(SludgeOpeningMonth(2024, QDate(2024, 5, 2)), 5);
}

TEST_F(SludgeCore, FormationAtThePitsOwnEnterpriseWritesOneRecord)
{
    const QString id = enter(TSludgeEntry::Formation, {BranchA, QString(), QStringLiteral("50")}, QStringLiteral("601"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(Picked.Mode, -1);
    EXPECT_EQ(Main, Head);
    EXPECT_EQ(count("select count(*) from invobr where id_pl = 501 and id1 = 601 and dateotx = '2024-03-15'"), 1);
    EXPECT_EQ(count("select count(*) from invpost") + count("select count(*) from invper"), 0);
    EXPECT_EQ(listed(TSludgeList::Formation), QStringList{id});
}

TEST_F(SludgeCore, FormationElsewhereWritesThreeRecordsAndCopiesTheKind)
{
    const QString id = enter(TSludgeEntry::Formation, {Head, QString(), QStringLiteral("50")}, QStringLiteral("603"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(KindFor, Head);
    EXPECT_EQ(ModuleEnterprise, Head);
    EXPECT_EQ(TS.Kodp, BranchA);
    EXPECT_EQ(count("select count(*) from invobr where id = :ID and id_pl is null", {id}), 1);
    EXPECT_EQ(count("select count(*) from invper where idsvo = :ID and kodp = '0000088' and kdo = 14 and kcp = 4 and id_pl is null", {id}), 1);
    const QString copy = value("select id1 from invpost where idsvo = :ID and id_pl = 501 and kdo = 5 and kcp = 4", {id});
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_NE(copy, QStringLiteral("603"));
    // the copy: its passport, both components, the card of the even component only
    EXPECT_EQ(value("select kodp || '/' || numpas || '/' || ktv from klotx where id = :ID", {copy}), BranchA + QStringLiteral("/22/291"));
    EXPECT_EQ(value("select let || '/' || da_vid from b1001ot where id1 = :ID", {copy}), QStringLiteral("жидкий/2023-05-01"));
    EXPECT_EQ(count("select count(*) from b1001kom where id1 = :ID", {copy}), 2);
    EXPECT_EQ(value("select list(kod) from klsvp where kodp = '0000088001'"), QStringLiteral("S1"));
    EXPECT_EQ(count("select count(*) from klsvparp where kodp = '0000088001' and kod = 'S1'"), 1);
    EXPECT_EQ(count("select count(*) from limit_phsv where id_waste = :ID and year_ = 1 and wkind = 5 and daten = '2024-01-01'", {copy}), 1);
    // the contracts of both sides, and the formation listed at the pit, its receipt in no receipt list
    EXPECT_EQ(count("select count(*) from invdog where kodp = '0000088' and kodpd = '0000088001' and vid = 2"), 1);
    EXPECT_EQ(count("select count(*) from invdog where kodp = '0000088001' and kodpd = '0000088' and vid = 1 and naip = 'Голова'"), 1);
    EXPECT_EQ(listed(TSludgeList::Formation), QStringList{id});
    EXPECT_TRUE(listed(TSludgeList::BranchReceipts).isEmpty());
    EXPECT_TRUE(listed(TSludgeList::OutsideReceipts).isEmpty());
}

TEST_F(SludgeCore, ReceiptFromABranchReusesTheMatchingKindAndOneContract)
{
    const QString first = enter(TSludgeEntry::BranchReceipt, {BranchB, QStringLiteral("502"), QStringLiteral("50")}, QStringLiteral("601"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(Picked.Mode, 0);
    EXPECT_EQ(Picked.Caption, QStringLiteral("Список филиалов и их шламовых амбаров"));
    EXPECT_EQ(KindFor, BranchA);
    EXPECT_EQ(count("select count(*) from klotx"), 4);   // branch B's kind of passport 11 is reused
    const QString transfer = value("select id from invper where idsvo = :ID and id_pl = 502 and id1 = 602 and kdo = 5", {first});
    ASSERT_FALSE(transfer.isEmpty());
    EXPECT_EQ(count("select count(*) from limit_phsv where id_waste = 602 and kodp = '0000088002'"), 1);
    EXPECT_EQ(listed(TSludgeList::BranchReceipts), QStringList{first});
    EXPECT_EQ(listed(TSludgeList::BranchTransfers, QStringLiteral("502")), QStringList{transfer});
    EXPECT_TRUE(listed(TSludgeList::OutsideTransfers, QStringLiteral("502")).isEmpty());

    const QString second = enter(TSludgeEntry::BranchReceipt, {BranchB, QStringLiteral("502"), QStringLiteral("50")}, QStringLiteral("601"));
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(count("select count(*) from invdog where kodp = '0000088001' and kodpd = '0000088002' and vid = 1"), 1);
    EXPECT_EQ(count("select count(*) from invdog where kodp = '0000088002' and kodpd = '0000088001' and vid = 2"), 1);
    EXPECT_EQ(count("select count(*) from limit_phsv where id_waste = 602"), 1);
    // a quantity typed on the receipt reaches its transfer
    DM->ExecQuerySQL(QStringLiteral("update invpost set kolt = 4 where id = :ID"), {first});
    EXPECT_EQ(value("select kolt from invper where id = :ID", {transfer}), QStringLiteral("4"));
}

TEST_F(SludgeCore, UseAndNeutralisationTakeTheWayOfTheTechnology)
{
    const QString use = enter(TSludgeEntry::Use, {BranchA, QStringLiteral("701"), QStringLiteral("50")}, QStringLiteral("601"));
    EXPECT_EQ(value("select kio || '/' || id_pl || '/' || ktex from invisp where id = :ID", {use}), QStringLiteral("10/501/701"));
    EXPECT_EQ(count("select count(*) from invper") + count("select count(*) from invpost"), 0);

    const QString burnt = enter(TSludgeEntry::Neutralisation, {Head, QStringLiteral("702"), QStringLiteral("50")}, QStringLiteral("603"));
    EXPECT_EQ(Picked.Mode, 2);
    EXPECT_EQ(value("select kso || '/' || coalesce(id_pl, '-') from invobz where id = :ID", {burnt}), QStringLiteral("1/-"));
    EXPECT_EQ(count("select count(*) from invpost where idsvo = :ID and kodp = '0000088' and kcp = 2 and kdo = 5", {burnt}), 1);
    EXPECT_EQ(count("select count(*) from invper where idsvo = :ID and id_pl = 501 and kcp = 2 and kdo = 14", {burnt}), 1);
    EXPECT_EQ(listed(TSludgeList::Neutralisation), QStringList{burnt});
    EXPECT_TRUE(listed(TSludgeList::BranchTransfers).isEmpty());
    EXPECT_TRUE(listed(TSludgeList::OutsideTransfers).isEmpty());

    const QString other = enter(TSludgeEntry::Use, {Head, QStringLiteral("703"), QStringLiteral("50")}, QStringLiteral("603"));
    EXPECT_EQ(value("select coalesce(kio, 'пусто') from invisp where id = :ID", {other}), QStringLiteral("пусто"));
}

TEST_F(SludgeCore, EntriesStopWithoutLocationPassportOrChoice)
{
    DM->ExecQuerySQL(QStringLiteral("update waste_kltempstore set reg = null where id = 501"));
    EXPECT_TRUE(enter(TSludgeEntry::Formation, {Head, QString(), QStringLiteral("50")}, QStringLiteral("603")).isEmpty());
    EXPECT_EQ(Messages, QStringList{NoPitLocationText});
    DM->ExecQuerySQL(QStringLiteral("update waste_kltempstore set reg = '50' where id = 501"));
    EXPECT_TRUE(enter(TSludgeEntry::Formation, {Head, QString(), QStringLiteral("50")}, QStringLiteral("604")).isEmpty());
    EXPECT_EQ(Messages.last(), NoPassportNumberText);
    EXPECT_TRUE(enter(TSludgeEntry::Use, {Head, QString(), QStringLiteral("50")}, QStringLiteral("603")).isEmpty());
    EXPECT_TRUE(enter(TSludgeEntry::OutsideReceipt, {}, QString()).isEmpty());
    EXPECT_EQ(count("select count(*) from invobr") + count("select count(*) from invisp") + count("select count(*) from invpost"), 0);
    // an outside entry takes no passport and leaves its record to the next commit
    EXPECT_FALSE(enter(TSludgeEntry::OutsideTransfer, {}, QStringLiteral("604")).isEmpty());
    DM->MainTR.Rollback();
    DM->MainTR.StartTransaction();
    EXPECT_EQ(count("select count(*) from invper"), 0);
}

TEST_F(SludgeCore, AnEntryFailingHalfwayLeavesNoRecord)
{
    DM->ExecQuerySQL(QStringLiteral("create exception SLUDGE_TEST_FAULT 'сбой'"));
    DM->MainTR.CommitRetaining();
    DM->ExecQuerySQL(QStringLiteral("create trigger SLUDGE_TEST_FAULT for invpost before insert as begin exception SLUDGE_TEST_FAULT; end"));
    DM->MainTR.CommitRetaining();
    EXPECT_ANY_THROW(enter(TSludgeEntry::Formation, {Head, QString(), QStringLiteral("50")}, QStringLiteral("603")));
    DM->MainTR.CommitRetaining();
    EXPECT_EQ(count("select count(*) from invobr") + count("select count(*) from invper"), 0);
    EXPECT_EQ(count("select count(*) from klotx"), 4);
    EXPECT_EQ(count("select count(*) from invdog") + count("select count(*) from limit_phsv"), 0);
    DM->ExecQuerySQL(QStringLiteral("drop trigger SLUDGE_TEST_FAULT"));
    DM->MainTR.CommitRetaining();
    DM->ExecQuerySQL(QStringLiteral("drop exception SLUDGE_TEST_FAULT"));
    DM->MainTR.CommitRetaining();
}

TEST_F(SludgeCore, AContractWithoutPartyCountsAsOutside)
{
    DM->ExecQuerySQL(QStringLiteral("insert into invdog (id, kodp, kodpd, vid) values (901, '0000088001', '', 1)"));
    DM->ExecQuerySQL(QStringLiteral("insert into invdog (id, kodp, kodpd, vid) values (902, '0000088001', '0000088', 2)"));
    DM->ExecQuerySQL(QStringLiteral("insert into invpost (id, id1, idp, id_pl, dateotx, kolt) values (911, 601, 901, 501, '2024-03-02', 2)"));
    DM->ExecQuerySQL(QStringLiteral("insert into invpost (id, id1, id_pl, dateotx, kolt) values (912, 601, 501, '2024-03-03', 1)"));
    DM->ExecQuerySQL(QStringLiteral("insert into invper (id, id1, idp, id_pl, dateotx, kolt) values (913, 601, 902, 501, '2024-03-04', 1.5)"));
    DM->ExecQuerySQL(QStringLiteral("insert into invper (id, id1, idp, id_pl, dateotx, kolt) values (914, 601, 901, 501, '2024-04-04', 9)"));
    EXPECT_EQ(listed(TSludgeList::OutsideReceipts), (QStringList{QStringLiteral("911"), QStringLiteral("912")}));
    EXPECT_TRUE(listed(TSludgeList::BranchReceipts).isEmpty());
    EXPECT_EQ(listed(TSludgeList::BranchTransfers), QStringList{QStringLiteral("913")});
    const TPitContent content = SludgePitContent(QStringLiteral("501"), March);
    EXPECT_DOUBLE_EQ(content.Opening, 0);
    EXPECT_DOUBLE_EQ(content.Closing, 1.5);
    const TPitContent april = SludgePitContent(QStringLiteral("501"), {2024, 4});
    EXPECT_DOUBLE_EQ(april.Opening, 1.5);
    EXPECT_DOUBLE_EQ(april.Closing, -7.5);
}

TEST_F(SludgeCore, TheReportOfAHeadPrintsTheBranchesPitsAndOneTotalsLine)
{
    DM->ExecQuerySQL(QStringLiteral("insert into invobr (id, id1, id_pl, dateotx, kolt) values (921, 601, 501, '2024-03-05', 10)"));
    DM->ExecQuerySQL(QStringLiteral("insert into invobr (id, id1, id_pl, dateotx, kolt) values (922, 601, 501, '2024-01-05', 5)"));
    DM->ExecQuerySQL(QStringLiteral("insert into invobr (id, id1, id_pl, dateotx, kolt) values (923, 602, 502, '2024-02-05', 3)"));
    DM->ExecQuerySQL(QStringLiteral("insert into shlamv (id, year_, per, v) values (501, 2024, 3, 2)"));
    DM->ExecQuerySQL(QStringLiteral("insert into sprdolj (id, kodp, kodd, ndolj, fio) values (931, '0000088', 7, 'Эколог', 'Иванов')"));
    const TSludgeReport report = BuildSludgeReport(Head, March);
    ASSERT_EQ(report.Lines.size(), 2);
    const QStringList& a = report.Lines.at(0);
    const QStringList& b = report.Lines.at(1);
    EXPECT_EQ(a.mid(0, 4), (QStringList{QStringLiteral("1"), QStringLiteral("Голова"), QStringLiteral("1"), QStringLiteral("Филиал А ")}));
    EXPECT_EQ(a.at(6), QStringLiteral("5"));    // opening
    EXPECT_EQ(a.at(7), QStringLiteral("2"));    // water
    EXPECT_EQ(a.at(8), QStringLiteral("10"));   // formed in March
    EXPECT_EQ(a.at(15), QStringLiteral("15"));
    EXPECT_EQ(a.at(16), QStringLiteral("85"));
    EXPECT_EQ(a.at(17), QStringLiteral("Филиал А полностью"));
    EXPECT_EQ(b.at(7), QString());              // no water row
    EXPECT_EQ(b.at(8), QString());              // no formation in March
    EXPECT_EQ(b.at(16), QStringLiteral("-3"));  // without capacity: the negative of the content
    EXPECT_EQ(b.at(17), QStringLiteral("Филиал Б полностью"));
    EXPECT_EQ(report.Totals.at(0), QStringLiteral("18"));
    EXPECT_TRUE(report.Variables.contains(QStringLiteral("ZAG3=за март 2024 года")));
    EXPECT_TRUE(report.Variables.contains(QStringLiteral("Fio=Иванов")));
    // a single enterprise: its own pits, an empty P18
    const TSludgeReport single = BuildSludgeReport(BranchA, March);
    ASSERT_EQ(single.Lines.size(), 1);
    EXPECT_EQ(single.Lines.at(0).at(17), QString());
}

TEST_F(SludgeCore, ThePickersFiltersReadAsConditionsOfTheClassifierLibrary)
{
    DM->ExecQuerySQL(QStringLiteral("insert into waste_kltempstore (id, kodp, nob) values (503, '0000088001', '3')"));
    DM->ExecQuerySQL(QStringLiteral("insert into waste_kltempstore (id, kodp, nob) values (504, '0000088', '4')"));
    const TFilterNames names = TableFilterNames(DM->MainDB, QStringLiteral("WASTE_KLTEMPSTORE"));
    const auto chosen = [&](const QString& filter) {
        const TFilterCondition condition = ParseFilterCondition(filter, names);
        TIBSQL rows(&DM->MainDB, &DM->MainTR);
        rows.SetSQL(QStringLiteral("select list(id, ',') from (select id from waste_kltempstore where ") + condition.Sql
                    + QStringLiteral(" order by id)"));
        condition.Bind(rows);
        rows.ExecQuery();
        const QString ids = rows.Fields(0).AsString();
        rows.Close();
        return ids;
    };
    EXPECT_EQ(chosen(StoreFilter(Head, true, true)), QStringLiteral("501,502"));
    EXPECT_EQ(chosen(StoreFilter(Head, false, true)), QStringLiteral("503,504"));
    EXPECT_EQ(chosen(StoreFilter(BranchA, false, false)), QStringLiteral("503"));
    EXPECT_EQ(chosen(StoreFilter(BranchA, true, false)), QStringLiteral("501"));
    EXPECT_EQ(chosen(StoreFilter(QStringLiteral("x' or '1'='1"), true, true)), QString());
}

TEST_F(SludgeCore, TheSubjectTreeKeepsTheGroupsRegionsIndented)
{
    for (const char* statement : {"insert into spisokkr (kodp, ngdu) values ('0000088001', '5001001')",
                                  "insert into klreg (kod, name, lev, tip) values ('50', 'Область', 1, 1)",
                                  "insert into klreg (kod, name, lev, tip) values ('5001', 'Район', 2, 5)",
                                  "insert into klreg (kod, name, lev, tip) values ('5001001', 'Поселок', 3, 12)",
                                  "insert into klreg (kod, name, lev, tip) values ('5002', 'Другой район', 2, 5)",
                                  "insert into klreg (kod, name, lev, tip) values ('51', 'Соседи', 1, 1)"})
        DM->ExecQuerySQL(QString::fromUtf8(statement));
    int village = 1;
    EXPECT_EQ(SubjectTreeLines(Head, QStringLiteral("50*;51"), village),
              (QStringList{QStringLiteral("Область|50|"), QStringLiteral("\tРайон|5001|"), QStringLiteral("\t\tПоселок|5001001|")}));
    EXPECT_EQ(village, 1);
    EXPECT_EQ(SubjectTreeLines(Head, QString(), village).size(), 2);   // an empty list: VILLAGE 0, TIP up to 7
    EXPECT_EQ(village, 0);
    EXPECT_EQ(GroupRegionCodes(Head), QStringLiteral("5001001"));
    EXPECT_EQ(CountChildFactories(Head), 2);
    DM->ExecQuerySQL(QStringLiteral("delete from klreg"));
    DM->ExecQuerySQL(QStringLiteral("delete from spisokkr"));
}

}   // namespace
