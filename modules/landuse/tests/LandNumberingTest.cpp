// The numbers of new sheets and restrictions, the entry rule and the cadastral map's search text.

#include "modules/landuse/core/LandNumbering.h"

#include <gtest/gtest.h>

using namespace landuse;

TEST(LandNumbering, SheetNumbersWithAndWithoutAProject)
{
    const struct
    {
        QStringList sheets;
        const char *project, *next;
    } cases[] = {
        {{"7-1", "7-3", "12"}, "7", "7-13"},   // 12 does not begin with 7 and counts as 12
        {{"7-1", "7-3"}, "7", "7-4"},
        {{"1-5", "12"}, "1", "1-6"},           // 12 begins with 1: its rest after the separator is empty
        {{}, "12", "12-1"},
        {{"1", "2а", "5"}, "", "6"},            // 2а is no whole number
        {{}, "", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextSheetNumber(c.sheets, QString::fromUtf8(c.project)), QString::fromUtf8(c.next))
            << c.sheets.join(QLatin1Char(',')).toStdString() << " / " << c.project;
    EXPECT_EQ(NextWholeNumber({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7")}), 8);
    EXPECT_EQ(NextWholeNumber({QStringLiteral("пять"), QString()}), 1);
    EXPECT_EQ(NextWholeNumber({}), 1);
}

TEST(LandNumbering, EntryNeedsALeafInACityOrALongRegion)
{
    const struct
    {
        bool leaf;
        const char* region;
        bool allowed;
    } cases[] = {{true, "45", false}, {true, "77", true}, {true, "78", true}, {true, "92", true}, {true, "99", true},
                 {true, "45201", true}, {false, "77", false}, {false, "45201", false}, {true, "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(EntryAllowed(c.leaf, QString::fromLatin1(c.region)), c.allowed) << c.region << " " << c.leaf;
}

TEST(LandNumbering, CadastralSearchKeepsTheFourthColon)
{
    EXPECT_EQ(CadastralSearchPath(QStringLiteral("86:01:0101001:12:3")),
              QStringLiteral("/#text=86%3A01%3A0101001%3A12:3&type=1&app=search&opened=1"));
    EXPECT_EQ(CadastralSearchText(QStringLiteral("86:01:0101001:12")), QStringLiteral("86%3A01%3A0101001%3A12"));
    EXPECT_EQ(CadastralSearchText(QStringLiteral(":86:01:0101001:12")), QStringLiteral("86%3A01%3A0101001:12"));
    EXPECT_EQ(CadastralSearchText(QStringLiteral("86")), QStringLiteral("86"));
}
