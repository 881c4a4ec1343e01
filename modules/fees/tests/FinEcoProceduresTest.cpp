// The analysis procedures on the fixture database: the panel's figures of a territory or region
// with the plan of the quarter, and the payer lists by kind, bounds, reporting period and KBK.

#include "FeeFixture.h"

#include "modules/fees/core/analysis/FinEcoArgs.h"

using namespace feecalc;

namespace {

class FinEcoProceduresTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_PLANE"));
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_PLANE (REG, YEAR_, OKATO, TOTAL0, TOTAL1) values "
                                       "('46', 2020, '46000000000', 6, 1.5)"));
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_PLANE (REG, YEAR_, OKATO, TOTAL0, TOTAL1) values "
                                       "('0', 2020, null, 100, 25)"));
        // 7701000001 in two KPP: accrued 1000 + 400 in the first quarter (air, waste), paid 600, a
        // debt of 200 from 2019; 7701000002 overpaid 50 in the first quarter; a planned repayment
        // and a row of region 45
        for (const char* row : {
                 "'7701000001', '770101001', '46204000000', '46', '04811201010016000120', '2019-12-10', 200, 1, 4, 2019",
                 "'7701000001', '770101001', '46204000000', '46', '04811201010016000120', '2020-01-20', 1000, 1, 1, 2020",
                 "'7701000001', '770102001', '46204000000', '46', '04811201040016000120', '2020-02-20', 400, 1, 1, 2020",
                 "'7701000001', '770101001', '46204000000', '46', '04811201010016000120', '2020-03-01', 600, 2, 1, 2020",
                 "'7701000002', '770201001', '46000000000', '46', '04811201030016000120', '2020-03-05', 50, 2, 1, 2020",
                 "'7701000003', '770301001', '45000000000', '45', '04811201010016000120', '2020-03-05', 70, 1, 1, 2020",
             })
            DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, OKATO, REG, KBK, PDATE, AMOUNT, "
                                           "DTURNS, PQ, PYEAR) values (") +
                            QLatin1String(row) + QLatin1Char(')'));
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, OKATO, REG, PDATE, AMOUNT, DTURNS, "
                                       "RETREC) values ('7701000001', '770101001', '46204000000', '46', '2020-03-02', "
                                       "999, 2, 10)"));
    }

    static QStringList Figures(const QVariant& argument, int divisor)
    {
        const std::vector<QVariantList> rows =
            DM->QueryRows(QStringLiteral("select B0101, B0301, B0701, B0801, B0901 from PAYMENT_FINECO(:pREG, 1, "
                                         "'2020-01-01', '2020-03-31', :pDIVISOR)"),
                          {argument, divisor});
        QStringList values;
        for (const QVariant& value : rows.at(0))
            values << QString::number(value.toDouble(), 'f', 3);
        return values;
    }
    // "INN/KPP=AMOUNT/DEBET" of each row, then the last row's totals.
    static QStringList List(const QVariant& argument, double fourth, double fifth)
    {
        const std::vector<QVariantList> rows = DM->QueryRows(
            QStringLiteral("select INN, KPP, AMOUNT, DEBET, PSUM_ARRIVAL, PSUM_DEBET, OKATO, WASTED from "
                           "PAYMENT_DEBTOR_LIST(:pTEXT, '2020-01-01', '2020-03-31', :pV1, :pV2)"),
            {argument, fourth, fifth});
        QStringList lines;
        for (const QVariantList& row : rows)
            lines << row[0].toString() + QLatin1Char('/') + row[1].toString() + QLatin1Char('=') +
                         QString::number(row[2].toDouble()) + QLatin1Char('/') + QString::number(row[3].toDouble());
        if (!rows.empty())
            lines << QStringLiteral("total ") + QString::number(rows.back()[4].toDouble()) + QLatin1Char('/') +
                         QString::number(rows.back()[5].toDouble());
        return lines;
    }
};

TEST_F(FinEcoProceduresTest, ThePanelHasThePlanAccruedPaidAndDeviations)
{
    // thousand roubles: plan 1.5 million, accrued 1400, paid 650 (the planned repayment is none)
    EXPECT_EQ(Figures(FinecoScope(QStringLiteral("46")).Argument(), 1000),
              QStringList({"1500.000", "1.400", "0.650", "1499.350", "0.750"}));
    EXPECT_EQ(Figures(QStringLiteral("46"), 1), QStringList({"1500000.000", "1400.000", "650.000", "1499350.000", "750.000"}));
    // no region: the federation's plan and every ledger row
    EXPECT_EQ(Figures(QVariant(), 1000000).at(0), QStringLiteral("25.000"));
    EXPECT_EQ(Figures(FinecoScope(QString()).Argument(), 1).at(1), QStringLiteral("1470.000"));
}

TEST_F(FinEcoProceduresTest, TheListsSelectByKindBoundsAndPeriod)
{
    const QVariant region46 = QStringLiteral("46");
    // debtors with the opening balance: 1200 - 600 and 400, none of the overpayer
    EXPECT_EQ(List(region46, 0, 0),
              QStringList({"7701000001/770101001=600/1000", "7701000001/770102001=400/400", "total 1000/1400"}));
    // overpayers, with and without the opening balance
    EXPECT_EQ(List(region46, -3, 1), QStringList({"7701000002/770201001=50/0", "total 50/0"}));
    // accruals between 500 and 2000 (mode 555 of the territory)
    EXPECT_EQ(List(QStringLiteral("#555:46"), 2000, 500), QStringList({"7701000001/770101001=1000/1000", "total 1000/1000"}));
    // the register of the territory narrowed by a KBK prefix
    EXPECT_EQ(List(QStringLiteral("#46;K0481120104"), -1, -1),
              QStringList({"7701000001/770102001=0/400", "total 0/400"}));
    // payments of the first quarter of 2020 by reporting period
    EXPECT_EQ(List(region46, -10, 12020).size(), 3);
    // no accrual for the reporting period: the overpayer
    EXPECT_EQ(List(QStringLiteral("33346"), -3, 12020).first(), QStringLiteral("7701000002/770201001=50/0"));
    // accrued for the fourth quarter of 2019 and again for the first of 2020: none
    EXPECT_TRUE(List(QStringLiteral("22246"), -5, 12020).isEmpty());
}

TEST_F(FinEcoProceduresTest, TheRegisterByKindsSplitsByTheKbksGroup)
{
    const std::vector<QVariantList> rows = DM->QueryRows(
        QStringLiteral("select AIR1D, AIR1C, WASTED, WATERC from PAYMENT_DEBTOR_LIST('#777:46', '2020-01-01', "
                       "'2020-03-31', 0, 0) order by INN, KPP"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].toDouble(), 1000);
    EXPECT_EQ(rows[0][1].toDouble(), 600);
    EXPECT_EQ(rows[1][2].toDouble(), 400);
    EXPECT_EQ(rows[2][3].toDouble(), 50);
}

TEST_F(FinEcoProceduresTest, TheSelectionNarrowsTheListByCategoryAndOkved)
{
    DM->ExecSqlText(QStringLiteral("delete from NU_ATTR"));
    DM->ExecSqlText(QStringLiteral("insert into NU_ATTR (CODE, ID) values ('0000002', 3)"));
    DM->ExecSqlText(QStringLiteral("update B0002 set OKVED = '20.15' where KOD = '0000001'"));
    DM->ExecSqlText(QStringLiteral("update B0002 set OKVED = '35.30' where KOD = '0000002'"));
    const auto payers = [](const QList<TPayerCondition>& selection) {
        const TBoundCondition statement = DebtorListStatement(selection);
        QVariantList values{QStringLiteral("46"), QDate(2020, 1, 1), QDate(2020, 3, 31), -1, -1};
        for (const auto& value : statement.Values)
            values << value.second;
        QStringList inns;
        for (const QVariantList& row : DM->QueryRows(statement.Text, values))
            inns << row[0].toString();
        return inns;
    };
    const TPayerSelectionValue category{QStringLiteral("Бюджетные"), QStringLiteral("3")};
    const TPayerSelectionValue none{QStringLiteral("Без статуса"), QStringLiteral("0")};
    EXPECT_EQ(payers({{true, TPayerSelectionKind::Categories, {category}}}), QStringList({"7701000002"}));
    EXPECT_EQ(payers({{true, TPayerSelectionKind::Categories, {none}}}),
              QStringList({"7701000001", "7701000001"}));
    EXPECT_EQ(payers({{true, TPayerSelectionKind::Categories, {category, none}},
                      {true, TPayerSelectionKind::Okved, {{QStringLiteral("20"), QStringLiteral("20")}}}}),
              QStringList({"7701000001", "7701000001"}));
}

}   // namespace
