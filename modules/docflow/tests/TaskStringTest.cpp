// The task strings, the sections of the tasks and the digits of typed numbers.

#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/core/TaskString.h"
#include "modules/docflow/core/Tasks.h"

#include "platform/text/Exception.h"

#include <gtest/gtest.h>

namespace paperflow {
namespace {

TEST(TaskStringTest, ItemsOfTheTaskString)
{
    const TPaperflowTask plain = ParsePaperflowTask(QStringLiteral("2001;1;0"));
    EXPECT_EQ(plain.Number, 2001);
    EXPECT_EQ(plain.AppType, 1);
    EXPECT_FALSE(plain.ReadOnly);
    const TPaperflowTask readOnly = ParsePaperflowTask(QStringLiteral("2001;2;1;x"));
    EXPECT_EQ(readOnly.AppType, 2);
    EXPECT_TRUE(readOnly.ReadOnly);
    EXPECT_THROW(ParsePaperflowTask(QStringLiteral("2001")), Exception);
    EXPECT_THROW(ParsePaperflowTask(QStringLiteral("x;1")), Exception);
}

TEST(TaskStringTest, ClosedTaskNumberNeedsItsSeparator)
{
    EXPECT_EQ(ClosedTaskNumber(QStringLiteral("951;")), 951);
    EXPECT_EQ(ClosedTaskNumber(QStringLiteral("951")), 0);
    EXPECT_EQ(ClosedTaskNumber(QStringLiteral("x;")), 0);
}

TEST(TaskStringTest, DigitsToInt)
{
    EXPECT_EQ(DigitsToInt(QStringLiteral("№ 12-а/3")), 123);
    EXPECT_EQ(DigitsToInt(QStringLiteral("без номера")), 0);
    EXPECT_EQ(DigitsToInt(QStringLiteral("99999999999")), 0);
}

TEST(TaskStringTest, SectionsOfTheTasks)
{
    EXPECT_EQ(TaskSection(2001), 0);
    EXPECT_EQ(TaskSection(2002), 0);
    EXPECT_EQ(TaskSection(2003), 1);
    EXPECT_EQ(TaskSection(2005), 3);
    EXPECT_EQ(TaskSection(2006), 4);
    EXPECT_EQ(TaskSection(2007), std::nullopt);
    EXPECT_EQ(YearOrCurrent(0), QDate::currentDate().year());
    EXPECT_EQ(YearOrCurrent(2024), 2024);
}

}   // namespace
}   // namespace paperflow
