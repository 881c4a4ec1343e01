#include "platform/text/TextItems.h"

#include <gtest/gtest.h>

TEST(TextItems, ExtractSeparatedItemByIndex)
{
    struct Case { const char* text; int index; const char* item; };
    const Case cases[] = {
        {"a;b;c", 1, "a"}, {"a;b;c", 2, "b"}, {"a;b;c", 3, "c"}, {"a;b;c", 4, ""}, {"a;b;c", 0, ""},
        {"a;b;", 2, "b"},  {"a;b;", 3, ""},   {"a;;c", 2, ""},   {"a;;c", 3, "c"}, {";a", 1, ""},
        {"", 1, ""},       {"abc", 1, "abc"}, {"abc", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractSeparatedItem(QString::fromUtf8(c.text), QStringLiteral(";"), c.index),
                  QString::fromUtf8(c.item))
            << c.text << " #" << c.index;
}

TEST(TextItems, CutFirstItemLeavesTheRest)
{
    QString text = QStringLiteral("12;34;");
    EXPECT_EQ(CutFirstItem(text, QStringLiteral(";")), QStringLiteral("12"));
    EXPECT_EQ(text, QStringLiteral("34;"));
    EXPECT_EQ(CutFirstItem(text, QStringLiteral(";")), QStringLiteral("34"));
    EXPECT_EQ(text, QString());

    text = QStringLiteral("abc");
    EXPECT_EQ(CutFirstItem(text, QStringLiteral(";")), QStringLiteral("abc"));
    EXPECT_TRUE(text.isEmpty());
}
