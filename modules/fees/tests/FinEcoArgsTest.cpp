// The financial-economic analysis without its window: the payer lists' arguments by view, the
// reporting period's answer, the selection's bound conditions, the OKATO setting and the prints'
// bounds and region.

#include "modules/fees/core/analysis/FinEcoArgs.h"

#include <gtest/gtest.h>

using namespace feecalc;

namespace {

TReportingPeriod Reporting(const char* period, const char* year)
{
    return {QString::fromUtf8(period), QString::fromUtf8(year)};
}

TEST(FinEcoArgs, TheListArgumentsFollowTheView)
{
    struct TCase
    {
        int View;
        const char* Field;
        const char* Region;
        QVariant Argument;
    };
    const TCase cases[] = {
        {6, "45;46", "50", QStringLiteral("#555:45;46")},
        {6, "", "45", QStringLiteral("55545")},
        {6, "", "0", QStringLiteral("5550")},
        {1, "", "0", QVariant()},
        {1, "", "", QVariant()},
        {1, " 46-204;", "50", QStringLiteral("#46204")},
        {10, "", "45", QStringLiteral("45")},
        {10, "46", "45", QStringLiteral("#777:46")},
        {14, "", "45", QStringLiteral("33345")},
        {15, "46", "45", QStringLiteral("#222:46")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DebtorListScope(c.View, QString::fromUtf8(c.Field), QString::fromUtf8(c.Region), {}).Argument(),
                  c.Argument)
            << c.View << " " << c.Field << " " << c.Region;

    const TFinEcoScope scope = DebtorListScope(6, QStringLiteral("45;46"), QStringLiteral("50"), {});
    EXPECT_EQ(scope.Mode, QStringLiteral("555"));
    EXPECT_EQ(scope.Territories, QStringList({"45", "46"}));
    // the KBK of the selection travel with the codes of the field only
    const QList<TPayerCondition> kbk{
        {true, TPayerSelectionKind::Kbk, {{QStringLiteral("04811201010016000120"), QStringLiteral("04811201010016000120")}}}};
    EXPECT_EQ(DebtorListScope(1, QStringLiteral("46"), QStringLiteral("50"), kbk).Argument(),
              QVariant(QStringLiteral("#46;K04811201010016000120")));
    EXPECT_EQ(DebtorListScope(1, QString(), QStringLiteral("50"), kbk).Argument(), QVariant(QStringLiteral("50")));
    EXPECT_EQ(ChartFinecoArgument(QString(), QStringLiteral("0")), QVariant());
    EXPECT_EQ(ChartFinecoArgument(QString(), QStringLiteral("45")), QVariant(QStringLiteral("45")));
    EXPECT_EQ(FinecoScope(QString()).Argument(), QVariant(QStringLiteral("#")));
}

TEST(FinEcoArgs, TheListNumbersFollowTheView)
{
    struct TCase
    {
        int View;
        TReportingPeriod Reporting;
        double Fourth, Fifth;
    };
    const TCase cases[] = {
        {1, {}, 0, 0},         {10, {}, 0, 0},      {8, {}, -3, 1},   {17, {}, -3, 2},
        {3, {}, -1, -1},       {16, {}, -7, 0},     {13, {}, -2, -2}, {4, Reporting("1", "2011"), -10, 12011},
        {9, Reporting("5", "2020"), -20, 52020},    {11, Reporting("2", "2012"), -30, 22012},
        {14, Reporting("2", "2012"), -3, 22012},    {5, Reporting("3", "2019"), -5, 32019},
        {15, Reporting("3", "2019"), -5, 32019},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DebtorListNumbers(c.View, QStringLiteral("10000"), QStringLiteral("1000"), c.Reporting),
                  std::make_pair(c.Fourth, c.Fifth))
            << c.View;
    EXPECT_EQ(DebtorListNumbers(2, QStringLiteral("10000"), QStringLiteral("abc"), {}), std::make_pair(10000.0, 0.0));
    EXPECT_EQ(DebtorListNumbers(12, QStringLiteral("12,5"), QStringLiteral("1"), {}), std::make_pair(12.5, 1.0));
}

TEST(FinEcoArgs, AReportingAnswerThatIsNoNumberCountsAsTheFirstQuarterOf2011)
{
    const TReportingPeriod answer = ParseReportingAnswer(QStringLiteral("2;2012;"));
    EXPECT_EQ(answer.ListIndex(), 2);
    EXPECT_EQ(answer.BoundsYear(), 2012);
    const TReportingPeriod bad = ParseReportingAnswer(QStringLiteral("x;y;"));
    EXPECT_EQ(bad.ListIndex(), 0);
    EXPECT_EQ(bad.BoundsIndex(), 1);
    EXPECT_EQ(bad.BoundsYear(), 2011);
    EXPECT_EQ(bad.Key(), 0);
}

TEST(FinEcoArgs, TheSelectionBindsCategoriesAndOkvedAndLeavesTheKbkToTheArgument)
{
    const QList<TPayerCondition> selection{
        {true, TPayerSelectionKind::Kbk, {{QStringLiteral("K"), QStringLiteral("048")}}},
        {true, TPayerSelectionKind::Categories, {{QStringLiteral("Бюджетные"), QStringLiteral("3")},
                                                 {QStringLiteral("Без статуса"), QStringLiteral("0")}}},
        {true, TPayerSelectionKind::Okved, {{QStringLiteral("20.15"), QStringLiteral(" 20.15")}}},
    };
    const TBoundCondition statement = DebtorListStatement(selection);
    EXPECT_EQ(statement.Text.toStdString(),
              "select a.* from PAYMENT_DEBTOR_LIST(:pTEXT, :pBDATE, :pEDATE, :pVALUE1, :pVALUE2) a\n"
              "where (( exists(select ID from NU_ATTR where exists(select KOD from b0002 where b0002.kod=NU_ATTR.code "
              "and GS(b0002.INN)=GS(a.INN)) and NU_ATTR.ID in (:pK0_0))) or (not exists(select ID from NU_ATTR where "
              "exists(select KOD from b0002 where b0002.kod=NU_ATTR.code and GS(b0002.INN)=GS(a.INN)))))\n"
              "and (((GS(a.OKVED) starting with :pO1)))");
    ASSERT_EQ(statement.Values.size(), 2u);
    EXPECT_EQ(statement.Values[0].second, QVariant(3));
    EXPECT_EQ(statement.Values[1].second, QVariant(QStringLiteral("20.15")));
    EXPECT_EQ(DecodePKINDS({QStringLiteral("0")}, QStringLiteral("p")).Text.left(10), QStringLiteral("not exists"));
}

TEST(FinEcoArgs, TheOkatoSettingCutsTheRegionsCode)
{
    EXPECT_EQ(RegionOkatoField(QStringLiteral("46")), QStringLiteral("46000000000"));
    EXPECT_EQ(RegionOkatoField(QStringLiteral("46204000000")), QStringLiteral("46204000000"));
    const QString field = QStringLiteral("46204000000");
    EXPECT_EQ(ApplyOkatoSetting(field, 0), field);
    EXPECT_EQ(ApplyOkatoSetting(field, 1), QStringLiteral("46204"));
    EXPECT_EQ(ApplyOkatoSetting(field, 2), QStringLiteral("46"));
    EXPECT_EQ(ApplyOkatoSetting(field, 3), QStringLiteral("4620"));
    EXPECT_EQ(ApplyOkatoSetting(field, 4), QStringLiteral("46204"));
    EXPECT_EQ(ApplyOkatoSetting(field, 5), QString());
}

TEST(FinEcoArgs, PrintsTakeTheViewsBoundsAndRegion)
{
    const TReportingPeriod second2012 = Reporting("2", "2012");
    TFinEcoPrintSetup setup = FinEcoPrintSetup(14, QString(), QStringLiteral("46"), {}, {}, second2012);
    EXPECT_EQ(setup.MaxValue, -3);
    EXPECT_EQ(setup.MinValue, 22012);
    EXPECT_EQ(setup.Region, QStringLiteral("46"));
    setup = FinEcoPrintSetup(14, QStringLiteral("46;45"), QStringLiteral("46"), {}, {}, second2012);
    EXPECT_EQ(setup.Region, QStringLiteral("#333:46;45"));
    EXPECT_EQ(setup.Okato, QStringLiteral("46;45"));
    setup = FinEcoPrintSetup(6, QString(), QStringLiteral("46"), QStringLiteral("500"), QStringLiteral("x"), {});
    EXPECT_EQ(setup.Region, QStringLiteral("55546"));
    EXPECT_EQ(setup.MaxValue, 500);
    EXPECT_EQ(setup.MinValue, 0);
    setup = FinEcoPrintSetup(12, QStringLiteral("46"), QStringLiteral("46"), QStringLiteral("500"), {}, {});
    EXPECT_EQ(setup.MaxValue, 0);
    EXPECT_EQ(setup.Region, QStringLiteral("#46"));
}

TEST(FinEcoArgs, ViewsNameTheirListsAndHeadings)
{
    const TReportingPeriod first2011 = Reporting("1", "2011");
    EXPECT_EQ(FinEcoListLayout(4, first2011).Caption,
              QStringLiteral("Реестр плательщиков за негативное воздействие на окружающую среду за 1 кв. 2011 г."));
    const TFinEcoListLayout kinds = FinEcoListLayout(10, {});
    EXPECT_TRUE(kinds.ShowKinds);
    EXPECT_EQ(kinds.AmountField, QStringLiteral("AIR1D"));
    EXPECT_EQ(kinds.DebetField, QStringLiteral("AIR1C"));
    EXPECT_TRUE(FinEcoListLayout(16, {}).ShowOkved);
    EXPECT_TRUE(FinEcoListLayout(1, {}).DebetField.isEmpty());
    EXPECT_EQ(FinEcoBaseHeading(9, first2011),
              QStringLiteral("Список задолжников за негативное воздействие на окружающую среду за 1 кв. 2011 г. по "
                             "отчетному периоду"));
    EXPECT_TRUE(FinEcoBaseHeading(7, {}).isEmpty());
    EXPECT_FALSE(HeadingEndsWithPeriod(5));
    EXPECT_EQ(FinEcoPanelLabels(QStringLiteral("тыс. руб."))[0], QStringLiteral("Плановые показатели, тыс. руб."));
}

}   // namespace
