#include "platform/gfx/FormattedText.h"

#include "platform/gfx/testing/InkBox.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A monospaced font, so widths count in characters.
QFont MonoFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(10);   // 6 pixels a character
    return font;
}

struct Canvas
{
    QImage Image{300, 120, QImage::Format_RGB32};
    QPainter Painter;

    Canvas()
    {
        Image.fill(Qt::white);
        Painter.begin(&Image);
        Painter.setFont(MonoFont());
        Painter.setPen(Qt::black);
    }
    int Draw(const QString& text, QRect rect, int format) { return DrawFormattedText(Painter, text, rect, format); }
    QRect Ink()
    {
        Painter.end();
        return InkBox(Image);
    }
};

} // namespace

TEST(FormattedText, BreaksLinesLikeTheOriginal)
{
    const QFontMetrics metrics(MonoFont());
    const int c = metrics.horizontalAdvance(QLatin1Char('x'));
    struct Case { const char* text; int widthChars; int format; QStringList lines; };
    const Case cases[] = {
        {"aaa bbb ccc", 7, dtWordBreak, {"aaa bbb", "ccc"}},
        {"aaa   bbb", 5, dtWordBreak, {"aaa", "bbb"}},                     // the blanks at the break go
        {"aaaaaaaaaa bb", 4, dtWordBreak, {"aaaaaaaaaa", "bb"}},          // a long word is not cut
        {"  aa bb", 4, dtWordBreak, {"  aa", "bb"}},
        {"aa\r\nbb\ncc\rdd", 20, 0, {"aa", "bb", "cc", "dd"}},              // line ends break without word break
        {"aa\n\r\nbb\r", 20, 0, {"aa", "", "bb", ""}},
        {"aa\nbb", 20, dtSingleLine | dtWordBreak, {"aa\nbb"}},
        {"aa\nbb", 20, dtSingleLine, {"aa\nbb"}},
        {"aaa bbb", 3, 0, {"aaa bbb"}},
        {"", 5, dtWordBreak, {""}},
    };
    for (const Case& k : cases) {
        const QString text = QString::fromLatin1(k.text);
        EXPECT_EQ(FormattedTextLines(metrics, text, k.widthChars * c, k.format), k.lines) << k.text;
        EXPECT_EQ(FormattedTextHeight(metrics, text, k.widthChars * c, k.format), k.lines.size() * metrics.height())
            << k.text;
    }
}

TEST(FormattedText, ExpandsTabsToTheTabStops)
{
    const QFontMetrics metrics(MonoFont());
    const int average = metrics.averageCharWidth();
    const int c = metrics.horizontalAdvance(QLatin1Char('x'));
    EXPECT_EQ(FormattedLineWidth(metrics, "ab\tc", dtExpandTabs), 8 * average + c);
    EXPECT_EQ(FormattedLineWidth(metrics, "ab\tc\td", dtExpandTabs | dtTabStop | (4 << 8)), 8 * average + c);
    // a tab is a break opportunity, and its expansion counts: "a\tb" is wider than 8 characters
    EXPECT_EQ(FormattedTextLines(metrics, "a\tb c", 8 * c, dtWordBreak | dtExpandTabs), QStringList({"a", "b c"}));
}

TEST(FormattedText, PlacesLinesByTheFlags)
{
    const QRect rect(20, 20, 200, 60);
    const int lineHeight = QFontMetrics(MonoFont()).height();
    struct Case { int format; int left; int right; int top; int bottom; int result; };
    // expected ink bounds, -1 for "not checked"
    const int centreTop = rect.top() + (rect.height() - lineHeight) / 2;
    const Case cases[] = {
        {0, rect.left(), -1, rect.top(), rect.top() + lineHeight, lineHeight},
        {dtRight, -1, rect.right(), rect.top(), rect.top() + lineHeight, lineHeight},
        {dtVCenter, rect.left(), -1, rect.top(), rect.top() + lineHeight, lineHeight},   // needs a single line
        {dtVCenter | dtSingleLine, rect.left(), -1, centreTop, centreTop + lineHeight,
         centreTop + lineHeight - rect.top()},
        {dtBottom | dtSingleLine, rect.left(), -1, rect.bottom() + 1 - lineHeight, rect.bottom() + 1, rect.height()},
    };
    for (const Case& k : cases) {
        Canvas canvas;
        EXPECT_EQ(canvas.Draw(QStringLiteral("WWW"), rect, k.format), k.result) << k.format;
        const QRect ink = canvas.Ink();
        if (k.left >= 0) {
            EXPECT_NEAR(ink.left(), k.left, 2) << k.format;
        }
        if (k.right >= 0) {
            EXPECT_NEAR(ink.right(), k.right, 2) << k.format;
        }
        EXPECT_GE(ink.top(), k.top) << k.format;
        EXPECT_LT(ink.bottom(), k.bottom) << k.format;
    }

    Canvas centred;
    centred.Draw(QStringLiteral("WWW"), rect, dtCenter);
    const QRect ink = centred.Ink();
    EXPECT_NEAR(ink.center().x(), rect.center().x(), 2);
}

TEST(FormattedText, ClipsUnlessToldNot)
{
    const QRect rect(20, 20, 40, 30);
    const QString text = QStringLiteral("WWWWWWWWWWWW");
    Canvas clipped;
    clipped.Draw(text, rect, 0);
    EXPECT_TRUE(rect.contains(clipped.Ink()));
    Canvas unclipped;
    unclipped.Draw(text, rect, dtNoClip);
    EXPECT_GT(unclipped.Ink().right(), rect.right() + 20);
    // with tab stops the bits above 80 hex give the tab length: 100 hex is no longer "no clipping"
    Canvas tabbed;
    tabbed.Draw(text, rect, dtTabStop | dtNoClip | dtExpandTabs);
    EXPECT_TRUE(rect.contains(tabbed.Ink()));
}

TEST(FormattedText, MeasuresWithoutDrawing)
{
    const QFontMetrics metrics(MonoFont());
    const int c = metrics.horizontalAdvance(QLatin1Char('x'));
    Canvas canvas;
    QRect rect(10, 10, 7 * c, 5);
    const int height = DrawFormattedText(canvas.Painter, QStringLiteral("aaa bbb ccccccccc"), rect, dtWordBreak | dtCalcRect);
    EXPECT_EQ(height, 2 * metrics.height());
    EXPECT_EQ(rect, QRect(10, 10, 9 * c, 2 * metrics.height()));   // the long word widens it
    EXPECT_TRUE(canvas.Ink().isEmpty());
    EXPECT_EQ(MeasureFormattedText(metrics, QStringLiteral("aaa bbb"), 3 * c, dtWordBreak), QSize(3 * c, 2 * metrics.height()));
}
