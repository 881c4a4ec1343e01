// Rich text in cells: what a fragment reads as (text, fonts, blocks), what is dropped, and how a
// rich cell is drawn.

#include "report/grid/CellHtml.h"
#include "report/grid/CellHtmlDocument.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

// Contents of script, style, title and comments vanish, list items get a bullet or a number, table
// cells are parted by tabs and rows by line breaks.
TEST(CellHtml, FragmentsReadAsTheirPlainText)
{
    // A less-than sign that opens no tag stays as text. A reference that is unknown or lacks its
    // semicolon or digits is kept as written, while the numbers 0 and 99999999 become U+FFFD.
    // White space collapses to one blank, yet the no-break space survives.
    const struct
    {
        const char* Source;
        const char* Plain;
    } cases[] = {
        {"<b>Итого</b><br>по <i>предприятию</i>", "Итого\nпо предприятию"},
        {"до <script>alert('<b>x</b>')</script>после", "до после"},
        {"<style>b {color:red}</style>текст", "текст"},
        {"<img src=http://example.com/a.png>текст <a href='http://x'>ссылка</a>", "текст ссылка"},
        {"<html><head><title>Заголовок</title></head><body>  a  &amp;\n &#969;&#x3C0; &lt;&omega;&nbsp;</body></html>",
         "a & ωπ <ω\u00A0"},
        {"<unknown attr=\"a>b\">x</unknown> <!-- комментарий --> y", "x y"},
        {"<p>один</p><p align=center>два</p>", "один\nдва"},
        {"<ul><li>а<li>б</ul><ol><li>в</li><li>г</li></ol>", "• а\n• б\n1. в\n2. г"},
        {"<table><tr><td>1</td><td>2</td></tr><tr><th>3</th><td>4</td></tr></table>", "1\t2\n3\t4"},
        {"a < b, x<y", "a < b, x<y"},
        {"&bogus; &amp &#; &#0; &#99999999;", "&bogus; &amp &#; \uFFFD \uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlPlainText(QString::fromUtf8(c.Source)), QString::fromUtf8(c.Plain)) << c.Source;
}

TEST(CellHtml, RunsCarryTheirFonts)
{
    // A run ends where the formatting changes, so even the blank between the italic and the
    // underlined text is a run of its own, number 3 of the nine.
    const THtmlText text = ParseCellHtml(QStringLiteral(
        "<b>Итого</b><br>по <i>предприятию</i> <u><font size=5 color=#ff0000>к</font></u>"
        "<span style=\"font-weight:bold; font-size:14pt; color:blue\">с</span>m<sup>3</sup><sub>2</sub>"));
    ASSERT_EQ(text.Blocks.size(), 1u);
    const std::vector<THtmlRun>& runs = text.Blocks[0].Runs;
    ASSERT_EQ(runs.size(), 9u);
    EXPECT_EQ(runs[0].Text, QStringLiteral("Итого"));
    EXPECT_TRUE(runs[0].Font.Bold);
    EXPECT_EQ(runs[1].Text, QStringLiteral("\nпо "));
    EXPECT_EQ(runs[1].Font, THtmlFont());
    EXPECT_TRUE(runs[2].Font.Italic && !runs[2].Font.Bold);
    EXPECT_EQ(runs[3].Text, QStringLiteral(" "));
    EXPECT_TRUE(runs[4].Font.Underline);
    // Font size 5 is two steps above the HTML default of 3, and two steps turn a base of 10 points
    // into 15; the absolute 14pt below ignores the base.
    EXPECT_EQ(runs[4].Font.SizeStep, 2);
    EXPECT_EQ(runs[4].Font.Color, qRgb(255, 0, 0));
    EXPECT_DOUBLE_EQ(runs[4].Font.Points(10), 15);
    EXPECT_TRUE(runs[5].Font.Bold);
    EXPECT_DOUBLE_EQ(runs[5].Font.Points(10), 14);
    EXPECT_EQ(runs[5].Font.Color, qRgb(0, 0, 255));
    EXPECT_EQ(runs[7].Text, QStringLiteral("3"));
    EXPECT_EQ(runs[7].Font.Script, 1);
    EXPECT_EQ(runs[8].Font.Script, -1);

    // Leading blanks and upper case do not matter, but a fragment that starts with another tag
    // does not count.
    EXPECT_TRUE(StartsAsHtml(QStringLiteral("  <HTML><body>x")));
    EXPECT_FALSE(StartsAsHtml(QStringLiteral("<b>x</b>")));
}

// Forged fragments end without crash and keep their text: nesting past the limits, unclosed tags.
TEST(CellHtml, DeepAndBrokenNestingKeepsTheText)
{
    // 2000 rounds open 12000 elements and close none; the one letter at the very end must still
    // come through.
    QString deep;
    for (int i = 0; i < 2000; ++i)
        deep += QStringLiteral("<table><tr><td><b><ul><li>");
    deep += QStringLiteral("x");
    EXPECT_EQ(HtmlPlainText(deep).trimmed().right(1), QStringLiteral("x"));
    // Tags closed in the wrong order lose no text, and a tag whose quote never ends is kept as
    // plain characters.
    EXPECT_EQ(HtmlPlainText(QStringLiteral("<b>a<i>b</b>c</i>")), QStringLiteral("abc"));
    EXPECT_EQ(HtmlPlainText(QStringLiteral("a<b title=\"x")), QStringLiteral("a<b title=\"x"));
}

TEST(CellHtml, TheDocumentDrawsBoldAndItalicOnTwoLines)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const THtmlText text = ParseCellHtml(QStringLiteral("<b>Итого</b><br>по <i>предприятию</i>"));
    // A line break becomes U+2028 inside the one text block, so the block count is 1 while the
    // layout shows two lines.
    const auto document = CellHtmlDocument(text, font, 10, 0);
    ASSERT_EQ(document->blockCount(), 1);
    const QTextBlock block = document->firstBlock();
    EXPECT_EQ(block.text(), QStringLiteral("Итого\u2028по предприятию"));
    document->setTextWidth(400);
    EXPECT_GT(document->size().height(), 0);   // lays the document out
    EXPECT_EQ(block.layout()->lineCount(), 2);
    EXPECT_TRUE(block.begin().fragment().charFormat().font().bold());

    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    DrawCellHtml(canvas, QRect(10, 10, 180, 40), text, font, 10, Qt::black, 0);
    canvas.end();
    // A pixel that is not pure white counts as ink: some must lie inside the cell's rectangle and
    // none outside it.
    bool inked = false;
    bool outside = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                (QRect(10, 10, 180, 40).contains(x, y) ? inked : outside) = true;
    EXPECT_TRUE(inked);
    EXPECT_FALSE(outside);
}
