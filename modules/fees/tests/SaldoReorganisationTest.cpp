// The reorganisation of the opening balance and the move tool on the embedded database: the rows a
// move writes, a refused row leaving the ledger unchanged, the mismatch of nets, the copy of a
// source and the marking and replacing of rows.

#include "FeeFixture.h"

#include "modules/fees/core/payments/SaldoReorganisation.h"

using namespace feecalc;

namespace {

// Tests moving an opening balance between KBK codes and the tool that marks and replaces payment
// rows. ReadKbkBalances sums the ledger into balances, a TRedistribution pairs one source balance
// with its targets, and ReorganiseSaldo writes the matching rows to PAYMENT_ARRIVAL and returns
// how many it wrote. The ledger starts with the single payment P1 of 100, so an added or leftover
// row shows in a count.
const QString OldKbk = QStringLiteral("04811201010016000120");
const QString NewKbk = QStringLiteral("04811201041016000120");
const QString Okato = QStringLiteral("46204000000");

class SaldoReorganisationTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        // Dated 2020, so at 1 January 2021 the payment is already part of the opening balance, as
        // a credit of 100.
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, OKATO, KBK, PDATE, AMOUNT, DTURNS, APPTYPE, "
                                       "NAME) values ('P1', '7701000002', :OKATO, :KBK, '2020-03-01', 100, 2, 1, "
                                       "'ООО \"Полигон\"')"),
                        {Okato, OldKbk});
    }
    static QString Value(const QString& sql) { return DM->QueryFirstValue(sql); }
    // Copies the source and changes only the KBK. Territory and amounts stay equal, so the nets
    // agree.
    static TRedistribution MoveWhole(const TKbkBalance& source, const QString& kbk)
    {
        TKbkBalance target = source;
        target.Kbk = kbk;
        return {source, {target}};
    }
};

}   // namespace

TEST_F(SaldoReorganisationTest, CreditMovedToAnotherKbkIsStornoedOnTheDayBefore)
{
    const QDate date(2021, 1, 1);
    const QList<TKbkBalance> balances = ReadKbkBalances(QStringLiteral("7701000002"), QStringLiteral("1"), {}, date);
    // Asserted because the next lines take the first element.
    ASSERT_EQ(balances.size(), 1);
    EXPECT_EQ(balances.front().Kbk, OldKbk);
    EXPECT_EQ(balances.front().Credit, Currency::FromInt(100));

    // One move gives two rows, 100 on the new KBK and -100 on the old one, hence the result 2.
    EXPECT_EQ(ReorganiseSaldo(QStringLiteral("7701000002"), QStringLiteral("1"), date,
                              {MoveWhole(balances.front(), NewKbk)}),
              2);
    // Leaves P1 out and sorts by amount descending, which puts the target's row first and the
    // storno second.
    const auto rows = DM->QueryRows(QStringLiteral("select KBK, AMOUNT, DTURNS, PDATE, KPP, APPOINTMENT from "
                                                   "PAYMENT_ARRIVAL where ID <> 'P1' order by AMOUNT desc"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(0).toString(), NewKbk);
    EXPECT_EQ(rows[0].value(1).toDouble(), 100.0);
    EXPECT_EQ(rows[1].value(0).toString(), OldKbk);
    EXPECT_EQ(rows[1].value(1).toDouble(), -100.0);
    for (const QVariantList& row : rows) {
        EXPECT_EQ(row.value(2).toInt(), 2);
        // A row dated 1 January would belong to the new period; on 31 December it counts in the
        // balance opening on the date asked.
        EXPECT_EQ(row.value(3).toDate(), QDate(2020, 12, 31));
        EXPECT_EQ(row.value(4).toString(), QStringLiteral("0"));   // no KPP
    }
    EXPECT_EQ(rows[0].value(5).toString(), QStringLiteral("Реорганизация сальдо с КБК ") + OldKbk + QStringLiteral(" на ") + NewKbk);
    EXPECT_EQ(rows[1].value(5).toString(), QStringLiteral("Сторнирование сальдо с КБК ") + OldKbk);
    const QList<TKbkBalance> after = ReadKbkBalances(QStringLiteral("7701000002"), QString(), {}, date);
    Currency newCredit;
    // The new KBK's net is credit less debit. If the code is missing from the list, the amount
    // stays zero and the check fails.
    for (const TKbkBalance& balance : after)
        if (balance.Kbk == NewKbk)
            newCredit = balance.Credit - balance.Debet;
    EXPECT_EQ(newCredit, Currency::FromInt(100));
}

TEST_F(SaldoReorganisationTest, ARefusedRowLeavesTheLedgerUnchanged)
{
    const TKbkBalance source{OldKbk, Okato, {}, Currency::FromInt(100)};
    TRedistribution unchanged{source, {}};
    CopySourceAsTarget(unchanged);   // a target equal to its source has nothing to move
    // The first move is valid and the second is refused, so this shows that a refusal also takes
    // back what came before it: the ledger still holds only P1.
    EXPECT_THROW(ReorganiseSaldo(QStringLiteral("7701000002"), QStringLiteral("770101001"), QDate(2021, 1, 1),
                                 {MoveWhole(source, NewKbk), unchanged}),
                 std::exception);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ARRIVAL")), QStringLiteral("1"));

    // zero targets are skipped, and a source with only those gets no storno
    const TRedistribution zero{source, {{NewKbk, Okato, {}, {}}}};
    // Both amounts of the target are left at zero, so there is nothing to write and the result is
    // 0.
    EXPECT_EQ(ReorganiseSaldo(QStringLiteral("7701000002"), QStringLiteral("1"), QDate(2021, 1, 1), {zero}), 0);
}

TEST_F(SaldoReorganisationTest, BothCodesChangedAreNamedInOneNote)
{
    const TKbkBalance source{OldKbk, Okato, {}, Currency::FromInt(100)};
    const TKbkBalance target{NewKbk, QStringLiteral("46204501000"), {}, Currency::FromInt(100)};
    EXPECT_EQ(RedistributionNote(source, target),
              QStringLiteral("Реорганизация сальдо с КБК ") + OldKbk + QStringLiteral(" на ") + NewKbk +
                  QStringLiteral("; Реорганизация сальдо с ОКАТО/ОКТМО 46204000000 на 46204501000"));
    // With neither code changed there is nothing to name, and the note is empty.
    EXPECT_EQ(RedistributionNote(source, source), QString());
}

TEST_F(SaldoReorganisationTest, CopyLeavesTheSourceAndAMismatchStillRuns)
{
    const TKbkBalance source{OldKbk, Okato, Currency::FromInt(10), Currency::FromInt(110)};
    TRedistribution move{source, {{NewKbk, Okato, {}, Currency::FromInt(50)}, {NewKbk, Okato, {}, Currency::FromInt(50)}}};
    // The copy replaces whatever targets were there: two of 50 become one with the source's own 10
    // and 110.
    CopySourceAsTarget(move);
    ASSERT_EQ(move.Targets.size(), 1);
    EXPECT_EQ(move.Targets.front().Kbk, OldKbk);
    EXPECT_EQ(move.Targets.front().Debet, source.Debet);
    EXPECT_EQ(move.Targets.front().Credit, source.Credit);
    EXPECT_FALSE(NetMismatch(move));

    // The source's net is 110 - 10 = 100. A target of 100.02 differs by 0.02 and is reported,
    // while 100.01 differs by 0.01 and is still accepted.
    move.Targets = {{NewKbk, Okato, {}, Currency::FromDouble(100.02)}};
    EXPECT_TRUE(NetMismatch(move));
    move.Targets = {{NewKbk, Okato, {}, Currency::FromDouble(100.01)}};
    EXPECT_FALSE(NetMismatch(move));
    move.Targets = {{NewKbk, Okato, {}, Currency::FromDouble(100.02)}};
    // NetMismatch only reports: the move with 100.02 still writes its target and its storno.
    EXPECT_EQ(ReorganiseSaldo(QStringLiteral("7701000002"), QStringLiteral("1"), QDate(2021, 1, 1), {move}), 2);
}

TEST_F(SaldoReorganisationTest, MoveToolMarksByNameAndKindAndReplacesAsOneUnit)
{
    // Row 4 differs from row 1 only in the case of one letter and row 2 only in kind, so each
    // matching rule is tested by a row of its own.
    const QList<TMoveRow> rows = {
        {QStringLiteral("1"), QStringLiteral("ООО \"Полигон\""), 1},
        {QStringLiteral("2"), QStringLiteral("ООО \"Полигон\""), 2},
        {QStringLiteral("3"), QStringLiteral("АО \"Завод\""), 1},
        {QStringLiteral("4"), QStringLiteral("ООО \"полигон\""), 1},
    };
    // The spaces around the text are ignored and a part of the name is enough. Kind 1 leaves row 1
    // alone, and the lower-case name of row 4 does not match.
    EXPECT_EQ(MarkRowsByName(rows, QStringLiteral(" Полигон "), TMoveKind::Accruals), QStringList{QStringLiteral("1")});
    EXPECT_EQ(MarkRowsByName(rows, QStringLiteral("Полигон"), TMoveKind::All),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Text of spaces only marks no rows; taken as an empty search it would match every name.
    EXPECT_TRUE(MarkRowsByName(rows, QStringLiteral("  "), TMoveKind::All).isEmpty());

    TPayerReplacement replacement;
    // With no replace flag set there is nothing to do, and the call returns false.
    EXPECT_FALSE(ReplaceInMarkedRows({QStringLiteral("P1")}, replacement));
    replacement.ReplaceInn = replacement.ReplaceKpp = true;
    replacement.Inn = QStringLiteral(" 7701000009 ");
    replacement.Kpp = QStringLiteral("770901001");
    EXPECT_TRUE(ReplaceInMarkedRows({QStringLiteral("P1")}, replacement));
    // The INN is stored without its spaces, and the name stays because no flag asked to replace
    // it.
    EXPECT_EQ(Value(QStringLiteral("select INN || '/' || KPP || '/' || NAME from PAYMENT_ARRIVAL where ID = 'P1'")),
              QStringLiteral("7701000009/770901001/ООО \"Полигон\""));
}
