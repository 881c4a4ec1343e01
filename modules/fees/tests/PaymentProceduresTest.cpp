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
