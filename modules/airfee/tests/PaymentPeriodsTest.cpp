// The calculations of a period: the parts its permits cover and the stretches without one, made
// once, following a permit's changed term and a permit entered again; the inventory's emissions.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/PaymentPeriods.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

QString Parts(const QList<TRazrVbr>& parts)
{
    QStringList texts;
    for (const TRazrVbr& part : parts)
        texts << (part.WithoutPermit ? QStringLiteral("-") : part.Number) + QLatin1Char(' ') +
                     part.PeriodBegin.toString(QStringLiteral("dd.MM")) + QLatin1Char('-') +
                     part.PeriodEnd.toString(QStringLiteral("dd.MM"));
    return texts.join(QStringLiteral(", "));
}

TEST(SplitPeriodByPermits, PartsOfTheQuarter)
{
    const QDate first(2020, 4, 1), last(2020, 6, 30);
    const struct
    {
        QList<TPermitTerm> permits;
        const char* parts;
    } cases[] = {
        {{}, "- 01.04-30.06"},
        {{{1, QStringLiteral("1"), {}, QDate(2020, 5, 15), QDate(2022, 1, 1)}}, "- 01.04-14.05, 1 15.05-30.06"},
        {{{1, QStringLiteral("1"), {}, QDate(2019, 1, 1), QDate(2020, 4, 30)},
          {2, QStringLiteral("2"), {}, QDate(2020, 6, 1), QDate(2021, 1, 1)}},
         "1 01.04-30.04, - 01.05-31.05, 2 01.06-30.06"},
        {{{1, QStringLiteral("1"), {}, QDate(2019, 1, 1), QDate(2020, 5, 10)}}, "1 01.04-10.05, - 11.05-30.06"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parts(SplitPeriodByPermits(c.permits, first, last)), QString::fromUtf8(c.parts));
    const QList<TRazrVbr> parts =
        SplitPeriodByPermits({{1, QStringLiteral("7/Р"), {}, QDate(2020, 5, 15), QDate(2022, 1, 1)}}, first, last);
    EXPECT_EQ(parts[0].Caption, QStringLiteral("Без разрешения"));
    EXPECT_TRUE(parts[1].Caption.startsWith(QStringLiteral("№ 7/Р   действующее  c  "))) << parts[1].Caption.toStdString();
}

class PaymentPeriodsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database.Exec(QStringLiteral("insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND) values "
                                     "(70, '0000001', '5020101', '7/Р', '2020-05-01', '2020-05-15', '2022-12-31')"));
        database.Transaction().Commit();
        OpenModuleConnection(database.Database().UserName, database.Database().Password, database.Path());
    }
    void TearDown() override
    {
        DM->MainTR.RollbackRetaining();
        CloseModuleConnection();
    }

    QString calculations()
    {
        QStringList rows;
        for (const QVariantList& row : DM->QueryRows(QStringLiteral(
                 "select coalesce(perm_id, 0), dateb, datee from payment_air where kodp='0000001' order by dateb")))
            rows << row[0].toString() + QLatin1Char(' ') + row[1].toDate().toString(QStringLiteral("dd.MM")) +
                        QLatin1Char('-') + row[2].toDate().toString(QStringLiteral("dd.MM"));
        return rows.join(QStringLiteral(", "));
    }

    TPaymentPeriods quarter() { return TPaymentPeriods(*DM, QStringLiteral("0000001"), QStringLiteral("5020101"), 2020, 2); }

    TempDatabase database;
};

TEST_F(PaymentPeriodsTest, MadeOnceAndFollowingThePermit)
{
    EXPECT_EQ(quarter().CreateMissingCalculations(), 2);
    EXPECT_EQ(calculations(), QStringLiteral("0 01.04-14.05, 70 15.05-30.06"));
    EXPECT_EQ(quarter().CreateMissingCalculations(), 0);

    // The permit now begins on the 20th: its calculation moves along, the gap's keeps its start.
    DM->ExecSQL(QStringLiteral("update razrvbr set datebegin='2020-05-20' where id=70"));
    EXPECT_EQ(quarter().CreateMissingCalculations(), 0);
    EXPECT_EQ(calculations(), QStringLiteral("0 01.04-19.05, 70 20.05-30.06"));

    // Deleted and entered again with its number and date: the calculation follows the new permit.
    DM->ExecSQL(QStringLiteral("delete from razrvbr where id=70"));
    DM->ExecSQL(QStringLiteral("insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND) values "
                               "(71, '0000001', '5020101', '7/Р', '2020-05-01', '2020-05-20', '2022-12-31')"));
    quarter().RepairPermitLinks();
    EXPECT_EQ(quarter().CreateMissingCalculations(), 0);
    EXPECT_EQ(calculations(), QStringLiteral("0 01.04-19.05, 71 20.05-30.06"));

    // Gone for good: the calculation keeps no identifier of a permit.
    DM->ExecSQL(QStringLiteral("delete from razrvbr where id=71"));
    quarter().RepairPermitLinks();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from payment_air where perm_id=71")), QStringLiteral("0"));
}

TEST_F(PaymentPeriodsTest, InventoryOfTheRegionsSources)
{
    for (const char* statement : {
             "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000001', 2020, 1, '5020101')",
             "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000001', 2020, 2, '5020202')",
             "insert into B0304K (YEAR_, KODP, NIZ, KV, KDZV, MOG) values (2020, '0000001', 1, 2, '0303', 1.5)",
             "insert into B0304K (YEAR_, KODP, NIZ, KV, KDZV, MOG) values (2020, '0000001', 1, 2, '0301', 2)",
             "insert into B0304K (YEAR_, KODP, NIZ, KV, KDZV, MOG) values (2020, '0000001', 2, 2, '0303', 7)",
             "insert into B0304K (YEAR_, KODP, NIZ, KV, KDZV, MOG) values (2020, '0000001', 1, 3, '0303', 9)",
         })
        DM->ExecSQL(QString::fromUtf8(statement));
    const auto sums = quarter().InventoryEmissions();
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0], std::make_pair(301, 2.0));
    EXPECT_EQ(sums[1], std::make_pair(303, 1.5));
}

}   // namespace
