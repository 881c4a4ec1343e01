// The permit application's rows on the test database: the application year, the yearly rows of
// the energy page and the rows it starts from, numbered rows and attachments, the contact person,
// the raw-material balances, and the group's products.

#include "ImpactFixture.h"

#include "modules/impact/core/PermitRows.h"
#include "modules/impact/core/PermitScope.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

using namespace impactreg;

namespace {

const QString PermitShop = QStringLiteral("0000001001");

// The helpers go through the shared DM, so a test sees its own uncommitted changes. Some tests
// commit and others roll back. A test that counts or numbers rows in pek therefore empties the
// table first.
class PermitRows : public ImpactFixture
{
protected:
    TPermitScope scope(const QString& kodp = PermitShop) const { return TPermitScope{kodp, QStringLiteral("46"), QStringLiteral("инженер"), 2024, true}; }
    static QString sql(const QString& text, const QVariantList& params = {}) { return DM->GetSQL(text, params); }
    // The delete is committed, so a later rollback in the test does not bring the old rows back.
    // CommitRetaining keeps the transaction open for the statements that follow.
    static void clearSections()
    {
        DM->ExecQuerySQL(QStringLiteral("delete from pek"));
        DM->MainTR.CommitRetaining();
    }
};

TEST_F(PermitRows, TheApplicationYearIsTheWorkYearOnceThenTheStoredOne)
{
    EXPECT_EQ(EnsureApplicationYear(*DM, QStringLiteral("0000009"), 2023), 2023);
    EXPECT_EQ(sql(QStringLiteral("select year_ from ker where kodp='0000009'")), QStringLiteral("2023"));
    // The stored 2023 wins over the newly passed 2026, so a later change of the work year does not
    // move an application already begun.
    EXPECT_EQ(EnsureApplicationYear(*DM, QStringLiteral("0000009"), 2026), 2023);
}

TEST_F(PermitRows, YearRowsRunFromTheNextYearToTheEighthAndCopyTheCurrentRow)
{
    clearSections();
    QList<int> years;
    // Nine calls meet a limit of eight years. With the work year 2024 they give 2025 to 2032, and
    // the ninth returns no id, which is noted as 0.
    for (int i = 0; i < 9; ++i) {
        const std::optional<QString> id = AddYearRow(*DM, scope(), 62, std::nullopt, QStringLiteral("7"), QStringLiteral("кВт*ч"));
        if (!id) {
            years << 0;
            continue;
        }
        years << sql(QStringLiteral("select year_ from pek where id=:id"), {*id}).toInt();
        // The number stays 1 on each added row: the rows differ by year and share the number, the
        // value and the unit.
        EXPECT_EQ(sql(QStringLiteral("select p2||'/'||p3||'/'||num from pek where id=:id"), {*id}), QStringLiteral("7/кВт*ч/1"));
    }
    EXPECT_EQ(years, (QList<int>{2025, 2026, 2027, 2028, 2029, 2030, 2031, 2032, 0}));
    // The years of a kind of heat are its own.
    const std::optional<QString> steam = AddYearRow(*DM, scope(), 63, QStringLiteral("пар"), QString(), QString());
    // This second steam row moves steam on by a year before hot water is added. Water still starts
    // at 2025, so the next year is sought within nt and p4 together.
    AddYearRow(*DM, scope(), 63, QStringLiteral("пар"), QString(), QString());
    const std::optional<QString> water = AddYearRow(*DM, scope(), 63, QStringLiteral("гор.вода"), QString(), QString());
    EXPECT_EQ(sql(QStringLiteral("select year_||p4 from pek where id=:id"), {*steam}), QStringLiteral("2025пар"));
    EXPECT_EQ(sql(QStringLiteral("select year_||p4 from pek where id=:id"), {*water}), QStringLiteral("2025гор.вода"));
}

TEST_F(PermitRows, TheEnergyPageStartsWithOneElectricityAndTwoHeatRowsOnce)
{
    clearSections();
    EnsureEnergyRows(*DM, scope());
    // The second call must find the rows of the first and add nothing; the counts below are taken
    // after both.
    EnsureEnergyRows(*DM, scope());
    EXPECT_EQ(sql(QStringLiteral("select count(*) from pek where nt=62 and year_=2024")), QStringLiteral("1"));
    // The inner select sorts before list() joins, which gives the text a fixed order.
    EXPECT_EQ(sql(QStringLiteral("select list(num||p4,',') from (select num,p4 from pek where nt=63 and year_=2024 order "
                                 "by num)")),
              QStringLiteral("1пар,2гор.вода"));
    EXPECT_EQ(PointDecimals(QStringLiteral("1,5")), QStringLiteral("1.5"));
}

TEST_F(PermitRows, NumbersFollowTheLargestAndAreNotReused)
{
    clearSections();
    for (int i = 0; i < 2; ++i)
        AppendNumberedRow(*DM, scope(), 64);
    EXPECT_EQ(sql(QStringLiteral("select list(num||'='||p2,',') from (select num,p2 from pek where nt=64 order by num)")),
              QStringLiteral("1=1,2=2"));
    QStringList attachments;
    for (int i = 0; i < 3; ++i)
        attachments << AddAttachment(*DM, PermitShop, QStringLiteral("46"));
    // Three attachments leave the numbers 1, 2 and 3, and the middle one goes. The next is 4, from
    // the largest number plus one; counting rows would give 3 again, and filling the gap would
    // give 2.
    DM->ExecQuerySQL(QStringLiteral("delete from pek where id=:id"), {attachments[1]});
    const QString next = AddAttachment(*DM, PermitShop, QStringLiteral("46"));
    EXPECT_EQ(sql(QStringLiteral("select num||'/'||p1 from pek where id=:id"), {next}), QStringLiteral("4/4"));
    EXPECT_EQ(WaterSourcesNamed(*DM, scope(), QStringLiteral("скважина")), 0);
    // The first water source gets 1 although pek already holds rows with higher numbers, so each
    // section counts its own.
    const QString source = AddWaterSource(*DM, scope());
    EXPECT_EQ(sql(QStringLiteral("select num from pek where id=:id"), {source}), QStringLiteral("1"));
}

TEST_F(PermitRows, APickedContactOverwritesTheTypedOneAndKeepsItsIdApart)
{
    clearSections();
    DM->ExecQuerySQL(QStringLiteral("insert into sprdolj (id,kodp,kodd,fio,ndolj,phone,email) values "
                                    "(77,'0000001001',3,'Петров П.П.','эколог','123','p@x.ru')"));
    const QString id = EnsureOtherInformationRow(*DM, PermitShop, QStringLiteral("46"));
    EXPECT_EQ(EnsureOtherInformationRow(*DM, PermitShop, QStringLiteral("46")), id);
    // These typed values show what the copy replaces: p6 and p9 belong to the contact and are
    // overwritten, while the date in p12 must survive.
    DM->ExecQuerySQL(QStringLiteral("update pek set p6='Руками',p9='999',p12='05.03.2018' where id=:id"), {id});
    // The data set shares DM's database and transaction, so it reads the update above without a
    // commit.
    TkvIBDataSet row(&DM->MainDB, &DM->MainTR);
    row.SetTablename(QStringLiteral("PEK"));
    row.AutoGen = true;
    row.SelectSQL().SetText(QStringLiteral("select * from pek where id=") + id);
    row.Open();
    row.Edit();
    // CopyStaffContact fills the fields of a row that is already in edit state; the caller opens
    // the edit before it and posts after it.
    CopyStaffContact(*DM, row, QStringLiteral("77"));
    row.Post();
    // In SQL a null makes the whole concatenation null, hence the coalesce on p9. The '-' shows
    // that the typed 999 was cleared, and p15 holds the id of the staff row.
    EXPECT_EQ(sql(QStringLiteral("select p6||'|'||p7||'|'||p8||'|'||coalesce(p9,'-')||'|'||p10||'|'||p12||'|'||p15 from "
                                 "pek where id=:id"),
                  {id}),
              QStringLiteral("Петров П.П.|эколог|123|-|p@x.ru|05.03.2018|77"));
    row.Close();
}

TEST_F(PermitRows, ARawMaterialsBalanceWalksFromItsAnchorEitherWay)
{
    // The anchor is a balance of 100 for 2020. The movement rows give +20 in 2020 (30 in, 10 out)
    // and -15 in 2021 (5 in, 20 out).
    DM->ExecQuerySQL(QStringLiteral("insert into sprpsr (id,kodp,ost,year_) values (901,'0000001001',100,2020)"));
    for (const char* row : {"(9011,901,2020,30,10)", "(9012,901,2021,5,20)"})
        DM->ExecQuerySQL(QStringLiteral("insert into sprpsry (id,id1,year_,post,rasx) values ") + QString::fromUtf8(row));
    // Forward from the anchor: 100 + 20 - 15 = 105. The anchor year's own movements count, so a
    // balance is that of the year's start.
    EXPECT_DOUBLE_EQ(RawMaterialBalance(*DM, QStringLiteral("901"), 2022), 105);
    EXPECT_DOUBLE_EQ(RawMaterialBalance(*DM, QStringLiteral("901"), 2021), 120);
    DM->ExecQuerySQL(QStringLiteral("update sprpsr set ost=105,year_=2022 where id=901"));
    // With the anchor moved to 2022 the movements are undone going back: 105 + 15 - 20 = 100.
    EXPECT_DOUBLE_EQ(RawMaterialBalance(*DM, QStringLiteral("901"), 2020), 100);
    EXPECT_DOUBLE_EQ(RawMaterialBalance(*DM, QStringLiteral("901"), 2022), 105);
    DM->MainTR.Rollback();
}

TEST_F(PermitRows, AGroupShowsEqualProductsOfItsMarkedUnitsOnceWithSummedCapacity)
{
    // Units 1001 and 1002 share the first product by code and standard; the third row differs in
    // both and stays a product of its own.
    for (const char* row : {"(801,'0000001001','20.15.10.110','ТУ 1',10,2)", "(802,'0000001002','20.15.10.110','ТУ 1',30,4)",
                            "(803,'0000001002','20.15.10.120','ТУ 2',5,1)"})
        DM->ExecQuerySQL(QStringLiteral("insert into sprppr (id,kodp,kod34,gost,prmosh,ves) values ") + QString::fromUtf8(row));
    DM->ExecQuerySQL(QStringLiteral("insert into zaya_factorylist (kodp,username,flag) values ('0000001001','инженер',1)"));
    DM->ExecQuerySQL(QStringLiteral("insert into zaya_factorylist (kodp,username,flag) values ('0000001002','инженер',1)"));
    // The group's code is the common beginning of both units' codes. Its units come from
    // zaya_factorylist, by flag and by the scope's user name.
    TPermitScope group = scope(QStringLiteral("0000001"));
    group.Leaf = false;
    QVariantMap params;
    // ProductListSelect also fills params with the values its text binds, so text and map belong
    // together. Sorting by the third column puts the shared product first.
    const QList<QVariantList> rows = DM->SelectRows(ProductListSelect(group, params) + QStringLiteral(" order by 3"), params);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("20.15.10.110"));
    EXPECT_DOUBLE_EQ(rows[0][7].toDouble(), 40);
    // Column 8 is the plain mean of 2 and 4. Weighting by the capacities 10 and 30 would give 3.5.
    EXPECT_DOUBLE_EQ(rows[0][8].toDouble(), 3);
    // A unit the user did not mark stays out.
    DM->ExecQuerySQL(QStringLiteral("delete from zaya_factorylist where kodp='0000001002'"));
    params.clear();
    EXPECT_EQ(DM->SelectRows(ProductListSelect(group, params), params).size(), 1);
    DM->MainTR.Rollback();
}

}   // namespace
