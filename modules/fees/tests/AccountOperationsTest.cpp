// What the personal account writes by hand, on the embedded database: storno and copy of a row,
// the duplicate warnings, which status fits which row, the date and notes of entries.

#include "FeeFixture.h"

#include "modules/fees/core/payments/AccountOperations.h"

using namespace feecalc;

namespace {

class AccountOperationsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        DM->ExecSqlText(QStringLiteral(
            "insert into PAYMENT_ARRIVAL (ID, INN, PDATE, AMOUNT, DTURNS, APPTYPE, RETREC, INQ_ID, PQ, PYEAR, AN1, "
            "NOTE) values ('R2', '7701000002', '2020-04-01', 250, 2, 1, 2, 'INQ-77', 2, 2020, 250, 'пометка')"));
    }
    static QString Value(const QString& sql) { return DM->QueryFirstValue(sql); }
};

}   // namespace

TEST_F(AccountOperationsTest, StornoKeepsStatusAndInquiryAndNetsToZero)
{
    StornoLedgerRow(QStringLiteral("R2"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where RETREC = 2 and INQ_ID = 'INQ-77'")),
              QStringLiteral("2"));
    EXPECT_EQ(Value(QStringLiteral("select sum(AMOUNT) from PAYMENT_ARRIVAL")).toDouble(), 0.0);
    EXPECT_EQ(Value(QStringLiteral("select AN1 from PAYMENT_ARRIVAL where ID <> 'R2'")).toDouble(), 250.0);
    EXPECT_EQ(Value(QStringLiteral("select APPOINTMENT from PAYMENT_ARRIVAL where ID <> 'R2'")),
              QStringLiteral("сторнирование платежа"));
}

TEST_F(AccountOperationsTest, CopyRepeatsTheRowWithoutInquiryAndNoteAndIsWarnedOf)
{
    EXPECT_EQ(DuplicateWarning(QStringLiteral("R2")), QString());
    CopyLedgerRow(QStringLiteral("R2"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where ID <> 'R2' and AMOUNT = 250 and "
                                   "INQ_ID is null and NOTE is null")),
              QStringLiteral("1"));
    EXPECT_EQ(DuplicateWarning(QStringLiteral("R2")), QStringLiteral("Такой платеж, возможно, уже есть"));
    // another day of the same quarter and year
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set PDATE = '2020-05-05' where ID <> 'R2'"));
    EXPECT_EQ(DuplicateWarning(QStringLiteral("R2")),
              QStringLiteral("Платеж за данный квартал и год на такую сумму, возможно, уже есть"));
}

TEST(AccountOperationRules, StatusFitsOnlyItsRows)
{
    struct Case
    {
        int Retrec, Dturns;
        double Amount;
        bool Refused;
    } cases[] = {
        {2, 1, 100.0, true},    // "Уточнить платеж" on an accrual
        {2, 1, -100.0, false},  // ... on an overpayment
        {1, 2, 100.0, false},   // "Вернуть платеж" on a payment
        {18, 2, 100.0, true},   // "Истек срок исковой давности" on a payment
        {18, 1, 100.0, false},
        {7, 2, 100.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!StatusRefusal(c.Retrec, c.Dturns, Currency::FromDouble(c.Amount)).IsEmpty(), c.Refused)
            << c.Retrec << " " << c.Dturns << " " << c.Amount;
    EXPECT_EQ(StatusRefusal(18, 2, Currency()).Text, QStringLiteral("Указанный статус можно применять только к начислениям"));
}

TEST(AccountOperationRules, EntryDateAndNotes)
{
    EXPECT_EQ(EntryDate(QDate(2024, 2, 29), 2023), QDate(2023, 2, 28));
    EXPECT_EQ(EntryDate(QDate(2026, 7, 15), 2020), QDate(2020, 7, 15));
    const TLedgerRowText payment{2, 1, 0, QStringLiteral("2"), QStringLiteral("2020"), QDate(2020, 4, 1),
                                 QStringLiteral("250")};
    EXPECT_EQ(EntryNote(payment, QStringLiteral("0000002"), QStringLiteral("Полигон")),
              QStringLiteral("Добавлен платеж по 0000002 Полигон за 2 кв. 2020 от 01.04.2020 на сумму 250"));
    EXPECT_EQ(DeleteNote(payment), QStringLiteral("Удален платеж за 2 кв. 2020 от 01.04.2020 на сумму 250"));
    const TLedgerRowText other{2, 2, 0, {}, {}, {}, {}};
    EXPECT_EQ(EntryNote(other, {}, {}), QStringLiteral("Что-то добавили"));
    EXPECT_EQ(DeleteNote(other), QStringLiteral("Что-то стерли"));
}
