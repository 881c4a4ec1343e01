// The payment ledger's procedures on the embedded database: a payer's balance and that every
// procedure prepares with its arguments.

#include "FeeFixture.h"

using namespace feecalc;

namespace {

class PaymentProceduresTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        // the payer 7701000001: an accrual of 2019, one of 2020, a payment of 2020 in another
        // territory, a planned repayment and a storno pair
        for (const char* row : {
                 "'7701000001', '770101001', '46204000000', '04811201000011000120', '2019-12-10', 1000, 1, 1, null",
                 "'7701000001', '770101001', '46204000000', '04811201000011000120', '2020-04-20', 500, 1, 1, 0",
                 "'7701000001', '770102001', '45000000000', '04811201000011000120', '2020-02-03', 300, 2, 1, null",
                 "'7701000001', '770101001', '46204000000', '04811201000011000120', '2020-05-01', 700, 2, 1, 10",
                 "'7701000001', '770101001', '46204000000', '04811201000012000120', '2020-06-01', 80, 1, 2, 4",
                 "'7701000002', null, '46204000000', '04811201000011000120', '2020-06-01', 99, 1, 1, null",
             })
            DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, OKATO, KBK, PDATE, AMOUNT, DTURNS, "
                                           "APPTYPE, RETREC) values (") +
                            QLatin1String(row) + QLatin1Char(')'));
    }

    // BDEBET, BCREDIT, EDEBET and ECREDIT (or the columns named) of the balance.
    QStringList Balance(const QString& arguments, const QString& columns = QStringLiteral("BDEBET, BCREDIT, EDEBET, ECREDIT"))
    {
        QStringList values;
        for (const QString& column : columns.split(QStringLiteral(", ")))
            values << DM->QueryFirstValue(QStringLiteral("select ") + column + QStringLiteral(" from PAYMENT_BALANCE(") +
                                          arguments + QLatin1Char(')'));
        return values;
    }
};

const QString Year2020 = QStringLiteral("'2020-01-01', '2020-12-31'");

TEST_F(PaymentProceduresTest, BalanceGivesOpeningAndClosingDebitAndCredit)
{
    // all territories (no region), all purposes: the planned repayment is no turnover
    EXPECT_EQ(Balance(QStringLiteral("'7701000001', '1', '', '0', ") + Year2020 + QStringLiteral(", 2, -1")),
              QStringList({"1000", "0", "1580", "300"}));
    // territory prefixes (also as a condition text of prefixes), a KPP prefix, a purpose, a KBK
    EXPECT_EQ(Balance(QStringLiteral("'7701000001', '1', '((OKATO starting 46))', '0', ") + Year2020 +
                      QStringLiteral(", 1, -1")),
              QStringList({"1000", "0", "1580", "0"}));
    EXPECT_EQ(Balance(QStringLiteral("'7701000001', '770102', '', '0', ") + Year2020 + QStringLiteral(", 1, -1")),
              QStringList({"0", "0", "0", "300"}));
    EXPECT_EQ(Balance(QStringLiteral("'7701000001', '0', '', '0', ") + Year2020 + QStringLiteral(", 1, 2")),
              QStringList({"0", "0", "80", "0"}));
    EXPECT_EQ(Balance(QStringLiteral("'7701000001', '1', '', '048112010000120', ") + Year2020 + QStringLiteral(", 1, -1")),
              QStringList({"0", "0", "80", "0"}));
    // a region: the territories of its klreg rows
    EXPECT_EQ(Balance(QStringLiteral("'7701000001', '1', '46203', '0', ") + Year2020 + QStringLiteral(", 2, -1")),
              QStringList({"1000", "0", "1580", "0"}));
    // the arrears apart
    EXPECT_EQ(Balance(QStringLiteral("'7701000001', '1', '', '0', ") + Year2020 + QStringLiteral(", 2, -1"),
                      QStringLiteral("BNDEBET, ENDEBET")),
              QStringList({"0", "80"}));
}

TEST_F(PaymentProceduresTest, ScheduleRowsChangeNothingAndAStornoPairNetsToZero)
{
    const QString arguments = QStringLiteral("'7701000002', '1', '', '0', ") + Year2020 + QStringLiteral(", 2, -1");
    const QStringList before = Balance(arguments);
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, PDATE, AMOUNT, DTURNS, APPTYPE, RETREC) values "
                                   "('7701000002', '2020-07-01', 5000, 2, 1, 10)"));
    EXPECT_EQ(Balance(arguments), before);
    // the storno copies the row with its amount negated
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, OKATO, KBK, PDATE, AMOUNT, DTURNS, APPTYPE, "
                                   "APPOINTMENT) select INN, OKATO, KBK, PDATE, -AMOUNT, DTURNS, APPTYPE, "
                                   "'сторнирование платежа' from PAYMENT_ARRIVAL where INN = '7701000002' and "
                                   "RETREC is null"));
    EXPECT_EQ(Balance(arguments), QStringList({"0", "0", "0", "0"}));
}

TEST_F(PaymentProceduresTest, RowsWithoutIdTakeOneFromTheGenerator)
{
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where ID is null or ID = ''")),
              QStringLiteral("0"));
    const QString id = DM->NewId();
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN) values (:ID, '1')"), {id});
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select INN from PAYMENT_ARRIVAL where ID = :ID"), {id}),
              QStringLiteral("1"));
}

TEST_F(PaymentProceduresTest, KbkBalanceAndSuccessorCarry)
{
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select sum(DEBET) from PAYMENT_KBKBALANCE('7701000001', '1', '46', "
                                                 "'2020-12-31')")),
              QStringLiteral("1580"));
    // a successor without INN takes nothing
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RES from PAYMENT_BALANCECARRY('0000002', '0000009', 1)")),
              QStringLiteral("0"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RES from PAYMENT_BALANCECARRY('0000002', '0000001', 1)")),
              QStringLiteral("1"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INN = '7701000001'")),
              QStringLiteral("6"));
}

// With the fixture's rows of 2020 in the territory 46 (accruals of 500 on 20 April, 80 of penalty
// and 99 of another payer on 1 June, a planned repayment of 700) and these arrivals: 250 of the fee
// (federal budget) and 30 of penalty on 1 June; 20 of fine, 5 other and a refund of 40 on 15 July.
TEST_F(PaymentProceduresTest, AnalysisProceduresSumTheLedgerByDayKbkAndForm)
{
    for (const char* row : {
             "'2020-06-01', 250, 1, null, '04811201000011000120', 1",
             "'2020-06-01', 30, 2, null, '04811201000012000120', null",
             "'2020-07-15', 20, 3, null, '04811201000013000120', null",
             "'2020-07-15', 5, 4, null, null, null",
             "'2020-07-15', 40, 1, 1, '04811201000011000120', null",
         })
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, OKATO, DTURNS, PDATE, AMOUNT, APPTYPE, RETREC, KBK, "
                                       "BTYPE) values ('7701000001', '46204000000', 2, ") +
                        QLatin1String(row) + QLatin1Char(')'));
    const auto rows = [](const QString& sql) {
        QStringList lines;
        for (const QVariantList& row : DM->QueryRows(sql)) {
            QStringList values;
            for (const QVariant& value : row)
                values << (value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate)
                                                              : QString::number(value.toDouble()));
            lines << values.join(QLatin1Char(' '));
        }
        return lines;
    };
    // by day: fee, fine, penalty and accrued; the other arrival only in its total
    EXPECT_EQ(rows(QStringLiteral("select PDATE, AMOUNT, AMOUNTF, AMOUNTP, AMOUNTOPLANE from "
                                  "ARRIVAL_BY_DATE('#46', '2020-01-01', '2020-12-31')")),
              QStringList({"2020-04-20 0 0 0 500", "2020-06-01 250 0 30 179", "2020-07-15 0 20 0 0"}));
    EXPECT_EQ(rows(QStringLiteral("select cast(VAL as double precision) from CONST where ID in (5006, 50061, 50062, "
                                  "50063, 50064, 50065) order by ID")),
              QStringList({"3", "250", "30", "20", "5", "679"}));
    // by KBK over every territory: accrued and credited, the payment of 300 in Moscow included
    EXPECT_EQ(rows(QStringLiteral("select SUMP, AMOUNT from PAYMENT_PAY_REPORT(null, '2020-01-01', '2020-12-31') "
                                  "order by KBK")),
              QStringList({"599 550", "80 30", "0 20"}));
    // the forms of the territory in thousands; a value typed by hand stays and enters the debt
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_1PNV (YEAR_, REG, B0101) values (2020, '46', 1)"));
    DM->ExecSqlText(QStringLiteral("execute procedure PAYMENT_RECALC('#46', '2020-01-01', '2020-12-31 23:59:59', 2)"));
    EXPECT_EQ(rows(QStringLiteral("select B0101, B0301, B0302, B0303, B0501, B0701, B0702, B0703, B0801, B0802, B0803 "
                                  "from PAYMENT_1PNV where YEAR_ = 2020 and REG = '46'")),
              QStringList({"1 0.599 0 0.599 0.599 0.25 0.25 0 1.349 -0.25 0.599"}));
    DM->ExecSqlText(QStringLiteral("execute procedure PAYMENT_RECALC('#46', '2020-01-01', '2020-12-31 23:59:59', 1)"));
    EXPECT_EQ(rows(QStringLiteral("select B0103 from PAYMENT_1BF where YEAR_ = 2020 and REG = '46'")), QStringList({"0.25"}));
}

TEST_F(PaymentProceduresTest, EveryProcedureAndLookUpPreparesWithItsArguments)
{
    EXPECT_EQ(Database->PrepareErrors({
                  "select * from PAYMENT_BALANCE(:pINN, :pKPP, :pOKATO, :pKBK, :pBDATE, :pEDATE, 2, :pMODE)",
                  "select sum(bDEBET) bDEBET, sum(eDEBET) eDEBET, sum(bCREDIT) bCREDIT, sum(eCREDIT) eCREDIT "
                  "from PAYMENT_NEWACT(:INN, :OKATO, :BDATE, :EDATE, -1)",
                  "select RES from PAYMENT_BALANCECARRY(:KODP, :SUCCESSOR, 1)",
                  "select AMOUNT, OKATO from PAYMENT_DEBET(:pKODP, :pREG, :pYEAR, :pQ, :pDATE, 0)",
                  "execute procedure PAYMENT_DEBET(:pKODP, :pREG, :pYEAR, :pQ, :pDATE, 1)",
                  "execute procedure PAYMENT_DEBET_NEW(:pKODP, :pREG, :pYEAR, :pQ, :pDATE, 1)",
                  "select * from PAYMENT_GETINFO(:pINN, :pOKATO, :pYear, :pQ)",
                  "select KBK, OKATO, DEBET, CREDIT from PAYMENT_KBKBALANCE(:INN, :KPP, :OKATO, :PDATE)",
                  "select B0101, B0301, B0701, B0801, B0901 from PAYMENT_FINECO(:pREG, :pQ, :pBDATE, :pEDATE, :pDIVISOR)",
                  "select a.* from PAYMENT_DEBTOR_LIST(:pTEXT, :pBDATE, :pEDATE, 0, 0) a",
                  "select PDATE, AMOUNT, AMOUNTF, AMOUNTP, AMOUNTOPLANE from ARRIVAL_BY_DATE(:pOKATO, :pBDATE, :pEDATE)",
                  "select KBK, SUMP, AMOUNT from PAYMENT_PAY_REPORT(:pOKATO, :pBDATE, :pEDATE)",
                  "execute procedure PAYMENT_RECALC(:pREG, :pBD, :pED, :pMODE)",
                  "select NAME from FULLNAMEREG(:pKR)",
                  "select KODP from GETMAINPR(:pKODP)",
                  "select * from GETREGOWNER(:KOD)",
                  "select ID from GENID",
                  "select GetNumValue(RETREC), GNV(AN4), GS(INN) from PAYMENT_ARRIVAL",
                  // the look-ups of the selection dialogs
                  "select OKTMO from KLOKATO where KOD = :KOD",
                  "select KBK from KLKBK where ID = :ID",
                  "select PKIND, OKVED from B0002 where GNV(PKIND) = :p0 and GS(OKVED) starting with :p1",
              }).join(QLatin1Char('\n')).toStdString(),
              "");
}

}   // namespace
