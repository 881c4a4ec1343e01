// The payment ledger's codes and rules, the fine and the structured selections, headless.

#include "FeeFixture.h"

#include "modules/fees/core/payments/FineCalc.h"
#include "modules/fees/core/payments/OperationSelection.h"
#include "modules/fees/core/payments/PayerSelection.h"
#include "modules/fees/core/payments/PaymentLedger.h"

using namespace feecalc;

namespace {

Currency Money(const char* text)
{
    return Currency::FromDouble(QString::fromLatin1(text).toDouble());
}

TEST(PaymentLedgerCodes, SplitIsCheckedToHalfAKopeck)
{
    TAmountSplit split;
    split.AN4 = Money("60.00");
    split.AN5 = Money("39.996");
    EXPECT_TRUE(SplitConsistent(Money("100.00"), split));
    split.AN5 = Money("39.99");
    EXPECT_FALSE(SplitConsistent(Money("100.00"), split));
    split.AN5 = Money("39.995");   // exactly 0.005 off still counts
    EXPECT_TRUE(SplitConsistent(Money("100.00"), split));
    // the parts are summed, AN1 and AN3 are not in the split
    TAmountSplit parts;
    parts.AN2 = Money("10");
    parts.AL1 = Money("20");
    parts.AS3 = Money("70");
    EXPECT_TRUE(SplitConsistent(Money("100"), parts));
}

TEST(PaymentLedgerCodes, NullStatusBehavesAsZero)
{
    for (const QVariant& status : {QVariant(), QVariant(QString()), QVariant(0), QVariant(QStringLiteral(" "))}) {
        EXPECT_EQ(StatusCode(status), 0);
        EXPECT_EQ(StatusWord(status), QStringLiteral("зачислен"));
        ASSERT_TRUE(StatusIcon(status));
        EXPECT_EQ(StatusIcon(status)->Legend, QStringLiteral("- зачисленные"));
        EXPECT_TRUE(IsCredited(status));
        EXPECT_TRUE(IsTurnover(status));
    }
}

TEST(PaymentLedgerCodes, StatusWordsIconsAndCrediting)
{
    const struct
    {
        int code;
        const char* word;
        const char* legend;   // nullptr: no icon
        bool credited;
    } cases[] = {
        {1, "вернуть", "- подлежащие возврату", false},
        {2, "уточнить", "- подлежащие уточнению", false},
        {3, "возвращен", "- возвращенные", false},
        {4, "недоимка", "- зачисленные", true},
        {6, "сторно", "- зачисленные", true},
        {10, "график погаш.", "- график погашения реструктурированной задолженности", true},
        {11, "зачислен", "- платеж скорректирован", true},
        {12, "зачислен", "- доначисленный платеж", true},
        {13, "зачислен", "- списанная задолженность", true},
        {18, "зачислен", "- истек срок исковой давности", true},
        {15, "зачислен", nullptr, true},
        {19, "зачислен", nullptr, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusWord(c.code), QString::fromUtf8(c.word)) << c.code;
        const auto icon = StatusIcon(c.code);
        ASSERT_EQ(icon.has_value(), c.legend != nullptr) << c.code;
        if (icon)
            EXPECT_EQ(icon->Legend, QString::fromUtf8(c.legend)) << c.code;
        EXPECT_EQ(IsCredited(c.code), c.credited) << c.code;
    }
    EXPECT_EQ(StatusIcon(12)->Icon, 12);
    EXPECT_EQ(StatusIcon(5)->Icon, 0);
    EXPECT_FALSE(IsTurnover(10));
    EXPECT_EQ(TurnSideColumn(DebitTurn), QStringLiteral("Дебет"));
    EXPECT_EQ(AppTypeWord(PenaltyApp), QStringLiteral("пеня"));
}

TEST(PaymentLedgerCodes, PurposeFromTheKbksFourteenthCharacter)
{
    EXPECT_EQ(AppTypeFromKbkDigit(QStringLiteral("04811201000012000120")), 2);
    EXPECT_EQ(AppTypeFromKbkDigit(QStringLiteral("04811201000013000120")), 3);
    EXPECT_EQ(AppTypeFromKbkDigit(QStringLiteral("04811201000010000120")), 1);   // 0
    EXPECT_EQ(AppTypeFromKbkDigit(QStringLiteral("0481120100001X000120")), 1);   // no digit
    EXPECT_EQ(AppTypeFromKbkDigit(QStringLiteral("048112")), 1);                 // too short
}

class PaymentKbkKindTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from KLKBK"));
        DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PKIND) values (1, '04811201000011000120', 0)"));
        DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PKIND) values (2, '04811690050056000140', 3)"));
        DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK) values (3, '18211690050056000140')"));
    }
};

TEST_F(PaymentKbkKindTest, PurposeFromTheClassifiersKind)
{
    EXPECT_EQ(AppTypeOfKbk(QStringLiteral("04811201000011000120")), 1);   // kind 0 is the fee
    EXPECT_EQ(AppTypeOfKbk(QStringLiteral("04811690050056000140")), 3);
    EXPECT_EQ(AppTypeOfKbk(QStringLiteral("18211690050056000140")), 4);   // no kind
    EXPECT_EQ(AppTypeOfKbk(QStringLiteral("99999999999999999999")), 4);   // not in the classifier
    EXPECT_EQ(AppTypeOfKbk(QString()), 4);
}

TEST(FineCalc, StartsOnTheQuartersTwentyFirstAndTakesAThreeHundredthOfTheRate)
{
    EXPECT_EQ(FineStartDate(QDate(2026, 5, 14), 2020), QDate(2020, 4, 21));
    EXPECT_EQ(FineStartDate(QDate(2026, 1, 1), 2020), QDate(2020, 1, 21));
    EXPECT_EQ(FineStartDate(QDate(2026, 12, 31), -1), QDate(2026, 10, 21));   // no year: today's
    EXPECT_EQ(FineDays(QDate(2020, 4, 1), QDate(2020, 4, 30)), 30);
    EXPECT_DOUBLE_EQ(FineAmount(1000, 30, 3), 3.0);
}

TEST(PayerSelection, ConditionsKeepTheOrderTheirValuesChangedIn)
{
    TPayerConditions conditions;
    conditions.Update(TPayerSelectionKind::Kbk, {{QStringLiteral("04811201000011000120"), QStringLiteral("04811201000011000120")}});
    conditions.Update(TPayerSelectionKind::Categories,
                      {{QStringLiteral("Крупные"), QStringLiteral("3")}, {QStringLiteral("Без статуса"), QStringLiteral("0")}});
    ASSERT_EQ(conditions.Rows().size(), 2);
    EXPECT_EQ(conditions.Rows()[1].Filter(), QStringLiteral("(PKIND=3) or (PKIND=0)"));
    EXPECT_EQ(conditions.Rows()[1].Name(), QStringLiteral("Крупные, Без статуса"));

    TBoundCondition bound = BoundCondition(conditions.SwitchedOn(), QStringLiteral("pSel"));
    EXPECT_EQ(bound.Text, QStringLiteral("(KBK = :pSel0) and (GNV(PKIND) = :pSel1 or GNV(PKIND) = :pSel2)"));
    ASSERT_EQ(bound.Values.size(), 3u);
    EXPECT_EQ(bound.Values[0].second, QVariant(QStringLiteral("04811201000011000120")));
    EXPECT_EQ(bound.Values[1].second, QVariant(3));
    EXPECT_EQ(bound.Values[2].second, QVariant(0));

    // new values of a kind move its condition to the end; a switched-off one is kept but not handed on
    conditions.Update(TPayerSelectionKind::Kbk, {{QStringLiteral("1"), QStringLiteral("1")}});
    EXPECT_EQ(conditions.Rows()[1].Kind, TPayerSelectionKind::Kbk);
    conditions.Toggle(0);
    ASSERT_EQ(conditions.SwitchedOn().size(), 1);
    EXPECT_EQ(conditions.SwitchedOn()[0].Kind, TPayerSelectionKind::Kbk);
    conditions.Update(TPayerSelectionKind::Kbk, {});
    EXPECT_EQ(conditions.Rows().size(), 1);

    // an OKVED code is a prefix; a quote in it stays a value
    const TBoundCondition okved =
        BoundCondition({TPayerCondition{true, TPayerSelectionKind::Okved, {{QStringLiteral("x"), QStringLiteral(" 20.1' ")}}}},
                       QStringLiteral("p"));
    EXPECT_EQ(okved.Text, QStringLiteral("(GS(OKVED) starting with :p0)"));
    EXPECT_EQ(okved.Values[0].second, QVariant(QStringLiteral("20.1'")));
}

TEST(OperationSelection, OnlyTheValuesSetBecomeConditions)
{
    EXPECT_TRUE(TOperationSelection{}.Bound(QStringLiteral("p")).IsEmpty());
    TOperationSelection selection{13, 4, QStringLiteral("04811201000011000120")};
    const TBoundCondition bound = selection.Bound(QStringLiteral("pSel"));
    EXPECT_EQ(bound.Text, QStringLiteral("APPTYPE = :pSelAPPTYPE and BTYPE = :pSelBTYPE and KBK = :pSelKBK"));
    EXPECT_EQ(bound.Values[0].second, QVariant(13));
    EXPECT_EQ(bound.Values[1].second, QVariant(4));
    EXPECT_EQ(OperationTypeNames().size(), 10);
}

}   // namespace
