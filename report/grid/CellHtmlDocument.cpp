/*
 * Rebuilds the parsed blocks of a cell as a QTextDocument and paints it. CellHtmlDocument sets up
 * an empty document and has a TDocumentBuilder fill it through a cursor, block by block and run by
 * run. Fill and InsertTable call each other, so a table inside a table cell nests. DrawCellHtml
 * builds a new document on each call and must give it the paint device and the width before
 * reading its height, since the vertical placement depends on that height.
 */
#include "report/grid/CellHtmlDocument.h"

#include "platform/gfx/FormattedText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace {

class TDocumentBuilder
{
public:
    TDocumentBuilder(const QFont& baseFont, double basePoints, Qt::Alignment cellAlign)
        : baseFont_(baseFont), basePoints_(basePoints > 0 ? basePoints : 10), cellAlign_(cellAlign)
    {
        // Run sizes are computed in points and scaled by this factor: a base font of 20 pixels at
        // 10 points gives 2, so a 12 point run becomes 24 pixels. A font set in points reports no
        // pixel size and gets the 96 dpi factor.
        pixelsPerPoint_ = baseFont.pixelSize() > 0 ? baseFont.pixelSize() / basePoints_ : 96.0 / 72;
    }

    // The blocks from the cursor's block on, which is empty and takes the first of them.
    void Fill(QTextCursor& cursor, const std::vector<THtmlBlock>& blocks)
    {
        // True while the cursor stands in an empty block still to be used: at the start and after
        // a table. A new document or table cell already has one block, so inserting another first
        // would leave a blank line on top.
        bool reuse = true;
        // The open list of each level, at index level - 1. A table or plain paragraph closes them
        // all, so a numbered item after it starts a new list.
        std::vector<QTextList*> lists;
        for (const THtmlBlock& block : blocks) {
            if (block.Table) {   // a table goes after the cursor's block
                lists.clear();
                InsertTable(cursor, *block.Table);
                reuse = true;
                continue;
            }
            if (!reuse)
                cursor.insertBlock();
            reuse = false;
            // insertBlock carries over the previous block's format, list membership included. The
            // fresh format drops that, so it must be set before AddToList.
            QTextBlockFormat format;
            format.setAlignment(Alignment(block.Align));
            cursor.setBlockFormat(format);
            if (block.ListLevel > 0)
                AddToList(cursor, block, lists);
            else
                lists.clear();
            for (const THtmlRun& run : block.Runs) {
                QString text = run.Text;
                // insertText would turn "\n" into a new block; the line separator keeps the break
                // inside the paragraph or list item.
                text.replace(QLatin1Char('\n'), QChar::LineSeparator);
                cursor.insertText(text, CharFormat(run.Font));
            }
        }
    }

private:
    Qt::Alignment Alignment(THtmlAlign align) const
    {
        switch (align) {
        case THtmlAlign::Left: return Qt::AlignLeft;
        case THtmlAlign::Center: return Qt::AlignHCenter;
        case THtmlAlign::Right: return Qt::AlignRight;
        case THtmlAlign::Default: break;
        }
        return cellAlign_;
    }

    QTextCharFormat CharFormat(const THtmlFont& font) const
    {
        QFont qfont = baseFont_;
        // setPixelSize needs a value above 0. Script runs keep their full size here, as Qt shrinks
        // them itself for the vertical alignment set below.
        qfont.setPixelSize(qMax(1, qRound(font.Points(basePoints_) * pixelsPerPoint_)));
        qfont.setBold(baseFont_.bold() || font.Bold);
        qfont.setItalic(baseFont_.italic() || font.Italic);
        qfont.setUnderline(baseFont_.underline() || font.Underline);
        qfont.setStrikeOut(baseFont_.strikeOut() || font.StrikeOut);
        QTextCharFormat format;
        format.setFont(qfont);
        if (font.Script != 0)
            format.setVerticalAlignment(font.Script > 0 ? QTextCharFormat::AlignSuperScript
                                                        : QTextCharFormat::AlignSubScript);
        // A run without a color gets no foreground and so is painted in the palette's text color,
        // which DrawCellHtml sets.
        if (font.HasColor)
            format.setForeground(QColor::fromRgb(font.Color));
        return format;
    }

    // Items of one level and kind that follow each other form one list.
    void AddToList(QTextCursor& cursor, const THtmlBlock& block, std::vector<QTextList*>& lists)
    {
        const auto level = static_cast<std::size_t>(block.ListLevel);
        const QTextListFormat::Style style = block.ListNumber > 0 ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
        // An item closes the lists deeper than its own: with levels 1, 2, 1, 2 the third item
        // rejoins the first list, while the fourth starts a new one. Skipped levels are filled
        // with null.
        if (lists.size() > level)
            lists.resize(level);
        lists.resize(level, nullptr);
        QTextList*& list = lists[level - 1];
        if (list && list->format().style() == style) {
            list->add(cursor.block());
            return;
        }
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(block.ListLevel);
        list = cursor.createList(format);
    }

    // The table after the cursor's block; the cursor moves into the empty block after it.
    void InsertTable(QTextCursor& cursor, const THtmlTable& table)
    {
        int columns = 0;
        for (const auto& row : table.Rows)
            columns = qMax(columns, static_cast<int>(row.size()));
        if (table.Rows.empty() || columns == 0)
            return;
        QTextTableFormat format;
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellSpacing(0);
        format.setCellPadding(2);
        QTextTable* inserted = cursor.insertTable(static_cast<int>(table.Rows.size()), columns, format);
        for (std::size_t r = 0; r < table.Rows.size(); ++r)
            for (std::size_t c = 0; c < table.Rows[r].size(); ++c) {
                QTextCursor cell = inserted->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
                Fill(cell, table.Rows[r][c]);
            }
        // Qt keeps a block after every table; stepping there from the last cell gives Fill the
        // empty block it reuses.
        cursor = inserted->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }

    QFont baseFont_;
    double basePoints_;
    double pixelsPerPoint_ = 1;
    Qt::Alignment cellAlign_;
};

} // namespace

std::unique_ptr<QTextDocument> CellHtmlDocument(const THtmlText& text, const QFont& baseFont, double basePoints,
                                                int format)
{
    auto document = std::make_unique<QTextDocument>();
    // Qt's default margin would push the text away from the cell's edges.
    document->setDocumentMargin(0);
    document->setDefaultFont(baseFont);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(format & dtWordBreak ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document->setDefaultTextOption(option);
    const Qt::Alignment align = format & dtRight ? Qt::AlignRight : format & dtCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    QTextCursor cursor(document.get());
    TDocumentBuilder(baseFont, basePoints, align).Fill(cursor, text.Blocks);
    return document;
}

void DrawCellHtml(QPainter& canvas, const QRect& rect, const THtmlText& text, const QFont& baseFont,
                  double basePoints, const QColor& color, int format)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const std::unique_ptr<QTextDocument> document = CellHtmlDocument(text, baseFont, basePoints, format);
    document->documentLayout()->setPaintDevice(canvas.device());
    document->setTextWidth(rect.width());
    const double height = document->size().height();
    double top = rect.top();
    if (format & dtBottom)
        top = rect.top() + rect.height() - height;
    else if (format & dtVCenter)
        top = rect.top() + (rect.height() - height) / 2;
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip);
    // Text taller than the rectangle starts at its top, so the end is cut and not the beginning:
    // with top 100, height 20 and a text 30 high, bottom alignment gives 90, raised to 100.
    canvas.translate(rect.left(), qMax<double>(rect.top(), top));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, color);
    document->documentLayout()->draw(&canvas, context);
    canvas.restore();
}
