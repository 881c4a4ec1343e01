// What the newer module libraries share around their exports: the task string, the host's
// parameters and region lists, and the work context of a Show.

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ModuleShell.h"

#include "platform/text/Exception.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(ModuleShell, TaskStringFields)
{
    // The code is cut to four digits, so 18115;2 gives code 1811 and variant 2, while a shorter 12
    // stays 12. A field that is missing or not a number falls back to code 4 or variant 1.
    const struct
    {
        QString task;
        int code;
        int variant;
    } cases[] = {
        {QStringLiteral("1811"), 1811, 1},  {QStringLiteral("18115;2"), 1811, 2}, {QString(), 4, 1},
        {QStringLiteral("ab;x"), 4, 1},     {QStringLiteral("12"), 12, 1},        {QStringLiteral("4310;1;0;1234"), 4310, 1},
    };
    for (const auto& c : cases) {
        const TShellTask task = ParseShellTask(c.task);
        EXPECT_EQ(task.Code(), c.code) << qPrintable(c.task);
        EXPECT_EQ(task.Variant(), c.variant) << qPrintable(c.task);
    }
    // Fields are counted from 1, and one past the end reads as empty.
    EXPECT_EQ(ParseShellTask(QStringLiteral("4310;1;0;1234")).Field(4), "1234");
    EXPECT_EQ(ParseShellTask(QStringLiteral("4310;1")).Field(4), "");
    // The separator is a line feed followed by a carriage return, in that order.
    EXPECT_STREQ(KeepTaskNumbers({QStringLiteral("4300"), QStringLiteral("4301")}), "4300\n\r4301");
}

TEST(ModuleShell, ParametersAndRegionLists)
{
    // A trailing star marks a prefix and is dropped: 77 goes to the codes and 78 to the prefixes.
    SetShellParam(QStringLiteral("reglist"), QStringLiteral("77,78*"));
    EXPECT_EQ(ShellRegionCodes(), QStringList{QStringLiteral("77")});
    EXPECT_EQ(ShellRegionPrefixes(), QStringList{QStringLiteral("78")});
    // The name is matched without regard to case, so an empty value under REGLIST clears what was
    // stored under reglist.
    SetShellParam(QStringLiteral("REGLIST"), QString());
    EXPECT_TRUE(ShellRegionCodes().isEmpty());
    EXPECT_TRUE(ShellRegionPrefixes().isEmpty());

    SetShellParam(QStringLiteral("Kodp"), QStringLiteral("5"));
    EXPECT_TRUE(ShellParamsStored());
    EXPECT_EQ(ShellParam(QStringLiteral("kodp")), "5");
    SetShellParam(QStringLiteral("KODP"), QStringLiteral("6"));
    EXPECT_EQ(ShellParam(QStringLiteral("KODP")), "6");
    SetShellParam(QStringLiteral("KODP"), QString());
    EXPECT_EQ(ShellParam(QStringLiteral("KODP")), "");
}

TEST(ModuleShell, WorkContextOfAShow)
{
    // A year of 0 stands for the current one, so that expectation has to be computed.
    const int thisYear = QDate::currentDate().year();
    const struct
    {
        QString kodp, year, region;
        QString wantKodp, wantRegion;
        int wantYear;
    } cases[] = {
        {QStringLiteral(" 0000001 "), QStringLiteral("2024"), QStringLiteral(" 50 "), QStringLiteral("0000001"), QStringLiteral("50"), 2024},
        {QStringLiteral("123"), QStringLiteral("0"), QStringLiteral("123"), QString(), QStringLiteral("123"), thisYear},
        {QStringLiteral("0000001"), QStringLiteral("2024"), QStringLiteral("0"), QStringLiteral("0000001"), QString(), 2024},
        {QString(), QStringLiteral("2023"), QString(), QString(), QString(), 2023},
    };
    // Each row overwrites the same three globals, so a value left from the row before would show.
    // Spaces around a code or region are trimmed, the code 123 comes out empty, and so does region
    // 0.
    for (const auto& c : cases) {
        SetShellWorkContext(c.kodp, c.year, c.region);
        EXPECT_EQ(CurKODP, c.wantKodp) << qPrintable(c.kodp);
        EXPECT_EQ(CurRegion, c.wantRegion) << qPrintable(c.kodp);
        EXPECT_EQ(CurYear, c.wantYear) << qPrintable(c.kodp);
    }
    // Text that is not a number raises the error, whether it is in the year or in the code.
    EXPECT_THROW(SetShellWorkContext(QStringLiteral("1"), QStringLiteral("год"), QString()), EConvertError);
    EXPECT_THROW(SetShellWorkContext(QStringLiteral("A1"), QStringLiteral("2024"), QStringLiteral("50")), EConvertError);
}

}   // namespace
