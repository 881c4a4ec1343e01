// The personal account's rules without a window: the year it opens on, the balance captions and
// the statements its filters make.

#include "modules/fees/core/payments/PersonalAccount.h"

#include <gtest/gtest.h>

using namespace feecalc;

TEST(PersonalAccountRules, YearFromTheModuleTheHostOrToday)
{
    struct Case
    {
        const char* ModuleYear;
        int ShellYear;
        int Year;
        bool BecomesModuleYear;
    } cases[] = {
        {"-1", 0, 2026, true},       // no year, no bridge: today's, kept by the module
        {"-1", 2019, 2019, true},    // no year: the host's
        {"0", 2019, 2026, false},    // 0: today's, the module's year stays
        {"abc", 2019, 2026, false},  // no number: the same
        {"2020", 2019, 2020, false},
    };
    for (const Case& c : cases) {
        const TAccountYear year = AccountYear(QString::fromLatin1(c.ModuleYear), c.ShellYear, 2026);
        EXPECT_EQ(year.Year, c.Year) << c.ModuleYear;
        EXPECT_EQ(year.BecomesModuleYear, c.BecomesModuleYear) << c.ModuleYear;
    }
}

TEST(PersonalAccountRules, BalanceCaptionsTellDebtFromOverpayment)
{
    const TBalanceCaption zero = BalanceCaption(QDate(2020, 1, 1), Currency());
    EXPECT_EQ(zero.Text, QStringLiteral("По состоянию на 01.01.2020\nпереплата, руб.:"));
    EXPECT_EQ(zero.Amount, QStringLiteral("0.00"));
    EXPECT_FALSE(zero.Debt);
    const TBalanceCaption debt = BalanceCaption(QDate(2020, 12, 31), Currency::FromDouble(1900.5));
    EXPECT_EQ(debt.Text, QStringLiteral("По состоянию на 31.12.2020\nзадолженность, руб.:"));
    EXPECT_EQ(debt.Amount, QStringLiteral("1900.50"));
    EXPECT_TRUE(debt.Debt);
    EXPECT_EQ(BalanceCaption(QDate(2020, 1, 1), Currency::FromDouble(-300)).Amount, QStringLiteral("300.00"));
}

TEST(PersonalAccountRules, StatementsBindEveryValueAndOrderByMode)
{
    TAccountFilter filter;
    filter.Inn = QStringLiteral("7701000002");
    filter.KppPrefix = QStringLiteral("770101001");
    filter.Territory = CleanTerritoryText(QStringLiteral("46'204;45 or 1=1"));
    filter.QuarterMode = true;
    filter.Quarter = 5;
    filter.Year = 2020;
    filter.Kbk = QStringLiteral("04811201000012000120' --");
    filter.OrderField = QStringLiteral("PYEAR; drop table B0002");
    const TAccountStatements statements = AccountStatements(filter);
    EXPECT_EQ(filter.Territory, QStringLiteral("46204;4511"));
    EXPECT_TRUE(statements.Select.contains(QStringLiteral("PQ=:pPQ and PYEAR=:pPYEAR")));
    EXPECT_TRUE(statements.Select.endsWith(QStringLiteral("order by (PQ+(4*PYEAR))")));
    EXPECT_FALSE(statements.Select.contains(QStringLiteral("drop")));
    EXPECT_FALSE(statements.Select.contains(QStringLiteral("0481")));
    EXPECT_TRUE(statements.Count.startsWith(QStringLiteral("select count(*) from PAYMENT_ARRIVAL")));
    EXPECT_EQ(statements.ValueList(),
              (QVariantList{filter.Inn, 1, filter.KppPrefix, filter.Territory, 5, 2020, filter.Kbk}));

    filter.QuarterMode = false;
    filter.OrderField = QStringLiteral("PQ");
    filter.Descending = true;
    filter.Status = ArrearsFilter;
    const QString select = AccountStatements(filter).Select;
    EXPECT_TRUE(select.contains(QStringLiteral("PDATE>=:pBDATE and PDATE<=:pEDATE")));
    EXPECT_TRUE(select.contains(QStringLiteral(" and (GetNumValue(RETREC)=4) and (GetNumValue(RETREC)<>10)")));
    EXPECT_TRUE(select.endsWith(QStringLiteral("order by PQ DESC")));

    // the opener's condition comes last, in parentheses, its values after the others
    filter.Kbk.clear();
    filter.Territory.clear();
    filter.Extra.Sql = QStringLiteral("DTURNS = :CND1 or AMOUNT > :CND2");
    filter.Extra.Values = {{QStringLiteral("CND1"), 2}, {QStringLiteral("CND2"), 100}};
    const TAccountStatements narrowed = AccountStatements(filter);
    EXPECT_TRUE(narrowed.Count.endsWith(QStringLiteral(" and (DTURNS = :CND1 or AMOUNT > :CND2)")));
    EXPECT_TRUE(narrowed.Select.contains(QStringLiteral(" and (DTURNS = :CND1 or AMOUNT > :CND2) order by PQ DESC")));
    EXPECT_EQ(narrowed.ValueList(), (QVariantList{filter.Inn, 1, filter.KppPrefix, filter.Start, filter.End, 2, 100}));
}

TEST(PersonalAccountRules, TheFirstColumnShowsTheStatusAndTickOrOnlyTheActMark)
{
    struct Case
    {
        QVariant Retrec;
        bool Ticked, ActSetUp, Included;
        std::optional<int> Icon;
        TAccountMark Mark;
    };
    const Case cases[] = {
        {QVariant(), false, false, true, 0, NoMark},
        {QStringLiteral(" 2 "), true, false, true, 2, TickedMark},
        {5, false, false, true, 0, NoMark},                // offsets show the credited icon
        {15, true, false, true, std::nullopt, TickedMark}, // no writer sets 15: no status icon
        {18, false, false, true, 18, NoMark},
        {2, true, true, true, std::nullopt, InActMark},    // the set-up hides status and tick
        {2, false, true, false, std::nullopt, OutOfActMark},
    };
    for (const Case& c : cases) {
        const TRowPictures pictures = AccountRowPictures(c.Retrec, c.Ticked, c.ActSetUp, c.Included);
        EXPECT_EQ(pictures.StatusIcon, c.Icon) << c.Retrec.toString().toStdString();
        EXPECT_EQ(pictures.Mark, c.Mark) << c.Retrec.toString().toStdString();
    }
}
