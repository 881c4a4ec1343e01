#include "platform/gfx/TextMetrics.h"

#include "platform/gfx/FontTextMetrics.h"
#include "platform/gfx/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

TEST(TextMetrics, WordsWrapAtBlanksAndALongWordKeepsItsLine)
{
    const TFixedTextMetrics metrics(6, 13);
    struct Case
    {
        const char* Text;
        int Width;
        QStringList Lines;
    } cases[] = {
        {"", 60, {""}},
        {"один два три", 60, {"один два", "три"}},
        {"один  два", 200, {"один два"}},
        {"длинноеслово да", 30, {"длинноеслово", "да"}},
        {"а\nб в", 200, {"а", "б в"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapWords(metrics, QString::fromUtf8(c.Text), c.Width), c.Lines) << c.Text;
    EXPECT_EQ(WrappedTextHeight(metrics, QStringLiteral("один два три"), 60), 26);
    EXPECT_EQ(WidestWordWidth(metrics, QStringLiteral("ab abcd\nabcdef")), 36);
}

TEST(TextMetrics, AFontMeasuresAsItsMetrics)
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(10);
    const TFontTextMetrics metrics(font);
    EXPECT_EQ(metrics.TextWidth(QStringLiteral("abcd")), QFontMetrics(font).horizontalAdvance(QStringLiteral("abcd")));
    EXPECT_EQ(metrics.LineHeight(), QFontMetrics(font).height());
}
