// Show's task string and the task numbers the module offers.

#include "modules/climate/core/TaskString.h"

#include "platform/text/Exception.h"

#include <gtest/gtest.h>

using namespace climate;

TEST(TaskStringTest, YearSectionAndParameterText)
{
    const struct
    {
        const char* task;
        const char* year;
        int number, variant, parsedYear, section;
        const char* param;
    } cases[] = {
        {"2001;1", "2020", 2001, 1, 2020, 0, ""},
        {"2001;1;YEAR=2015", "2020", 2001, 1, 2015, 0, ""},      // overrides the argument
        {"2001;1;YEAR=15", "2020", 2001, 1, 2020, 0, ""},        // too short: the argument stands
        {"2001;1;YEAR=20x5", "2020", 2001, 1, 0, 0, ""},         // no number
        {"2001;1;;TASK=140;", "", 2001, 1, 0, 140, "TASK=140"},
        {"2002;1;;#05.03.2012", "", 2002, 1, 0, 0, "#05.03.2012"},
        {"2003;2;;01.02.2024;3;P1;06:00;0", "", 2003, 2, 0, 0, "01.02.2024;3;P1;06:00;0"},
        {"2003;2;;'x';", "", 2003, 2, 0, 0, "x"},
    };
    for (const auto& c : cases) {
        const TClimateTask task = ParseClimateTask(QString::fromUtf8(c.task), QString::fromUtf8(c.year));
        EXPECT_EQ(task.Number, c.number) << c.task;
        EXPECT_EQ(task.Variant, c.variant) << c.task;
        EXPECT_EQ(task.Year, c.parsedYear) << c.task;
        EXPECT_EQ(task.SectionCmd, c.section) << c.task;
        EXPECT_EQ(task.Param, QString::fromUtf8(c.param)) << c.task;
    }
    EXPECT_EQ(JournalDayText(QStringLiteral("#05.03.2012")), QStringLiteral("05.03.2012"));
    EXPECT_EQ(JournalDayText(QStringLiteral("05.03.2012")), QString());
}

TEST(TaskStringTest, NumbersThatAreNoIntegersRaise)
{
    EXPECT_THROW(ParseClimateTask(QStringLiteral("x;1"), QString()), Exception);
    EXPECT_THROW(ParseClimateTask(QStringLiteral("2001;y"), QString()), Exception);
    EXPECT_THROW(ParseClimateTask(QStringLiteral("2001;1"), QStringLiteral("год")), Exception);
}

TEST(TaskStringTest, TaskNumbersByVariantAndEnterprise)
{
    EXPECT_EQ(ClimateTaskNumbers(QStringLiteral("0;2"), QStringLiteral("0000001")), QStringLiteral("2002"));
    EXPECT_EQ(ClimateTaskNumbers(QStringLiteral("0;2"), QString()), QStringLiteral("2003"));
    EXPECT_EQ(ClimateTaskNumbers(QStringLiteral("0;1"), QStringLiteral("0000001")), QStringLiteral("2001"));
    EXPECT_EQ(ClimateTaskNumbers(QStringLiteral("0;x"), QString()), QStringLiteral("2004"));
    EXPECT_EQ(ClimateTaskNumbers(QString(), QStringLiteral("0000001")), QStringLiteral("2001"));
}
