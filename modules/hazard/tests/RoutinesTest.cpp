#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/KindFilter.h"
#include "modules/hazard/core/TaskString.h"

#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

using namespace heldra;

TEST(HeldraRoutines, ParseNumberTextReadsLooseText)
{
    const struct { const char* Text; long double Value; } cases[] = {
        {"1,5", 1.5L}, {"1.5", 1.5L}, {"1.5E-3", 0.0015L}, {"2E3", 2000}, {"1E", 10}, {"abc", 0}, {"-12", -12}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(ParseNumberText(QString::fromUtf8(c.Text))), static_cast<double>(c.Value), 1e-12)
            << c.Text;
    // whatever the locale's separator
    const QChar kept = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_DOUBLE_EQ(static_cast<double>(ParseNumberText(QStringLiteral("1.5"))), 1.5);
    FormatSettings().DecimalSeparator = kept;
}

TEST(HeldraRoutines, CleaningAndFormattingNumbers)
{
    QString result = QStringLiteral("kept");
    CleanNumberText(QStringLiteral("12,5 кг"), result);
    EXPECT_EQ(result, QStringLiteral("12.5"));
    CleanNumberText(QStringLiteral("кг"), result);
    EXPECT_EQ(result, QStringLiteral("12.5"));   // nothing to keep: unchanged
    CleanNumberText(QString(), result);
    EXPECT_TRUE(result.isEmpty());

    EXPECT_EQ(FormatFloatOrDash(2, 0), QStringLiteral("---"));
    EXPECT_EQ(FormatFloatOrDash(0, 3.7), QStringLiteral("4"));
    EXPECT_EQ(FormatFloatOrDash(2, std::nan("")), QStringLiteral("---"));

    EXPECT_EQ(FormatSqlNumberText(QStringLiteral("3,25"), QStringLiteral("0"), 1), QStringLiteral("'3.25'"));
    EXPECT_EQ(FormatSqlNumberText(QString(), QStringLiteral("null"), 1), QStringLiteral("null"));
    EXPECT_EQ(FormatSqlNumberText(QStringLiteral("1,2,3"), QString(), 0), QStringLiteral("1.2"));
}

TEST(HeldraRoutines, TextRoutines)
{
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b;c"), QStringLiteral(";"), 2), QStringLiteral("b"));
    EXPECT_TRUE(ExtractDelimitedItem(QStringLiteral("a;b;c"), QStringLiteral(";"), 3).isEmpty());   // not ended
    EXPECT_EQ(PadDateTimeParts(QStringLiteral("9:5:0"), QStringLiteral(":")), QStringLiteral("09:05:00"));
    EXPECT_EQ(PadToLength(QStringLiteral("7"), QStringLiteral("ab"), 4, true), QStringLiteral("7abab"));
    EXPECT_EQ(AddTrailingBackslash(QStringLiteral("C:\\a")), QStringLiteral("C:\\a\\"));
    EXPECT_EQ(ReplaceAllText(QStringLiteral("it's 'x'"), QStringLiteral("'"), QString(), 0), QStringLiteral("its x"));
    EXPECT_TRUE(ReplaceAllText(QStringLiteral("aabb"), QStringLiteral("ab"), QString(), 0).isEmpty());
    // a replacement holding the old text is done once instead of looping for ever
    EXPECT_EQ(ReplaceAllText(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("aa"), 0), QStringLiteral("aa"));
}

TEST(HeldraRoutines, ListConditionBindsEveryValue)
{
    const TListCondition condition = ListToSqlCondition(QStringLiteral("12,'15',,17"), QStringLiteral(","),
                                                        QStringLiteral("id="), QStringLiteral("'"), QStringLiteral("or"));
    EXPECT_EQ(condition.DisplayText, QStringLiteral("id='12' or id='15'"));   // stops at the empty item
    EXPECT_EQ(condition.SqlText, QStringLiteral("id=? or id=?"));
    EXPECT_EQ(condition.Values, (QVariantList{QStringLiteral("12"), QStringLiteral("15")}));
    EXPECT_TRUE(ListToSqlCondition(QString(), QStringLiteral(","), QStringLiteral("id="), QString(), QStringLiteral("or"))
                    .SqlText.isEmpty());
}

TEST(HeldraRoutines, PeriodTexts)
{
    EXPECT_EQ(FormatPeriodText(EncodeDate(2010, 1, 1), EncodeDate(2010, 12, 31)), QStringLiteral("2010 год"));
    EXPECT_EQ(FormatPeriodText(EncodeDate(2011, 2, 1), EncodeDate(2011, 2, 28)), QStringLiteral("Февраль 2011 года"));
    EXPECT_EQ(FormatPeriodText(EncodeDate(2010, 1, 1), EncodeDate(2010, 6, 30)), QStringLiteral("I полугодие 2010 года"));
    EXPECT_TRUE(FormatPeriodText(EncodeDate(2010, 3, 5), EncodeDate(2010, 3, 10)).startsWith(QStringLiteral(" период с ")));
    EXPECT_EQ(MonthName(13), QStringLiteral("???"));
}

TEST(HeldraRoutines, NumbersAndDistances)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(InterpolateLinear(5, 4, 4, 9, 7)), 7);
    EXPECT_DOUBLE_EQ(static_cast<double>(InterpolateLinear(5, 6, 4, 3, 1)), 2);
    EXPECT_FALSE(IsNumberInWorkingRange(0));
    EXPECT_FALSE(IsNumberInWorkingRange(1e11));
    EXPECT_TRUE(IsNumberInWorkingRange(-3));
    EXPECT_EQ(NanToZero(std::nan("")), 0);
    EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, 4), 5);
}

TEST(HeldraTaskString, ItemsOfTheTask)
{
    const THeldraTask task = ParseTaskString(QStringLiteral("p5;1;1;'7,8';123;x"));
    EXPECT_EQ(task.TaskNumber, 5);
    EXPECT_TRUE(task.ProjectMode);
    EXPECT_TRUE(task.TaskFlag);
    EXPECT_EQ(task.ObjectText, QStringLiteral("7,8"));
    EXPECT_EQ(task.ListText, QStringLiteral("123"));   // the last item counts without a closing ";"
    EXPECT_EQ(task.Number, -1);
    EXPECT_EQ(task.RiskMode, 0);
    EXPECT_THROW(ParseTaskString(QStringLiteral("x;1")), EConvertError);
    EXPECT_EQ(SiblingTaskString(2000, 1, true, QStringLiteral("5"), QStringLiteral("0"), 2900), QStringLiteral("2000;1;1;5;0;2900"));
}

TEST(HeldraState, ParametersByNameInAnyCase)
{
    SetParamValue(QStringLiteral("a"), QStringLiteral("1"));
    SetParamValue(QStringLiteral("A"), QStringLiteral("2"));
    EXPECT_EQ(*Heldra.Params, QStringList{QStringLiteral("A=2")});
    EXPECT_EQ(GetParamValue(QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_TRUE(GetParamValue(QStringLiteral("b")).isEmpty());
    Heldra.Params.reset();
}

TEST(HeldraKindFilter, ShownAsTextBoundAsValues)
{
    TKindFilter filter;
    TKindCondition condition;
    EXPECT_FALSE(KindConditionOf(QStringLiteral("0"), condition));
    ASSERT_TRUE(KindConditionOf(QStringLiteral("1,5"), condition));
    filter.Add(condition);
    EXPECT_EQ(filter.DisplayTexts(), QStringList{QStringLiteral("(KIND=1) or  (KIND=5)")});
    QVariantList params;
    EXPECT_EQ(filter.SqlCondition(params), QStringLiteral("(KIND in (?,?))"));
    EXPECT_EQ(params, (QVariantList{1, 5}));
}
