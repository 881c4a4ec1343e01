#include "platform/gfx/FormattedText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

struct TFormat
{
    int Flags;
    int TabWidth;   // pixels; 0 when tabs are not expanded
};

TFormat ParseFormat(const QFontMetrics& metrics, int format)
{
    int tabChars = 8;
    if (format & dtTabStop) {
        tabChars = (format >> 8) & 0xFF;
        if (tabChars == 0)
            tabChars = 8;
        format &= ~0xFF00;
    }
    return {format, (format & dtExpandTabs) ? tabChars * metrics.averageCharWidth() : 0};
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString WithoutTrailingBlanks(const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && IsBlank(line[end - 1]))
        --end;
    return line.left(end);
}

// Calls draw(segment, x) for each run between tabs and returns the line's width.
template <typename Draw>
int WalkLine(const QFontMetrics& metrics, const QString& line, const TFormat& format, Draw draw)
{
    if (format.TabWidth <= 0) {
        draw(line, 0);
        return metrics.horizontalAdvance(line);
    }
    int x = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != QLatin1Char('\t'))
            continue;
        const QString segment = line.mid(start, i - start);
        draw(segment, x);
        x += metrics.horizontalAdvance(segment);
        if (i < line.size())
            x = (x / format.TabWidth + 1) * format.TabWidth;
        start = i + 1;
    }
    return x;
}

int LineWidth(const QFontMetrics& metrics, const QString& line, const TFormat& format)
{
    return WalkLine(metrics, line, format, [](const QString&, int) {});
}

QStringList Paragraphs(const QString& text, int flags)
{
    if (flags & dtSingleLine)
        return {text};
    QString unified = text;
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

// As many as Paragraphs gives, without splitting the text.
qsizetype ParagraphCount(const QString& text, int flags)
{
    if (flags & dtSingleLine)
        return 1;
    qsizetype count = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool crBeforeLf = text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n');
        if (text[i] == QLatin1Char('\n') || (text[i] == QLatin1Char('\r') && !crBeforeLf))
            ++count;
    }
    return count;
}

// Greedy breaking after runs of blanks; a word wider than the line stands on a line of its own.
void BreakParagraph(const QFontMetrics& metrics, const QString& paragraph, int width, const TFormat& format,
                    QStringList& lines)
{
    const qsizetype length = paragraph.size();
    qsizetype start = 0;
    do {
        qsizetype end = -1;
        for (qsizetype position = start; position < length;) {
            qsizetype wordEnd = position;
            while (wordEnd < length && !IsBlank(paragraph[wordEnd]))
                ++wordEnd;
            qsizetype blankEnd = wordEnd;
            while (blankEnd < length && IsBlank(paragraph[blankEnd]))
                ++blankEnd;
            const int wordRight = LineWidth(metrics, paragraph.mid(start, wordEnd - start), format);
            if (wordRight > width && end >= 0)
                break;
            end = position = blankEnd;
            if (wordRight > width)
                break;
        }
        if (end < 0 || end >= length) {
            lines << paragraph.mid(start);
            return;
        }
        lines << WithoutTrailingBlanks(paragraph.mid(start, end - start));
        start = end;
    } while (start < length);
}

QStringList Lines(const QFontMetrics& metrics, const QString& text, int width, const TFormat& format)
{
    QStringList lines;
    for (const QString& paragraph : Paragraphs(text, format.Flags)) {
        if (format.Flags & dtWordBreak)
            BreakParagraph(metrics, paragraph, width, format, lines);
        else
            lines << paragraph;
    }
    return lines;
}

int WidestLine(const QFontMetrics& metrics, const QStringList& lines, const TFormat& format)
{
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, LineWidth(metrics, line, format));
    return widest;
}

} // namespace

int DrawFormattedText(QPainter& canvas, const QString& text, QRect& rect, int format)
{
    const QFontMetrics metrics(canvas.font(), canvas.device());
    const TFormat parsed = ParseFormat(metrics, format);
    const QStringList lines = Lines(metrics, text, rect.width(), parsed);
    const int lineHeight = metrics.height();
    const int height = static_cast<int>(lines.size()) * lineHeight;
    if (parsed.Flags & dtCalcRect) {
        rect.setWidth(WidestLine(metrics, lines, parsed));
        rect.setHeight(height);
        return height;
    }

    int top = rect.top();
    const bool placedVertically = (parsed.Flags & dtSingleLine) && (parsed.Flags & (dtVCenter | dtBottom));
    if (placedVertically)
        top += (parsed.Flags & dtVCenter) ? (rect.height() - lineHeight) / 2 : rect.height() - lineHeight;

    canvas.save();
    if (!(parsed.Flags & dtNoClip))
        canvas.setClipRect(rect, Qt::IntersectClip);
    int baseline = top + metrics.ascent();
    for (const QString& line : lines) {
        const int width = LineWidth(metrics, line, parsed);
        int left = rect.left();
        if (parsed.Flags & dtRight)
            left += rect.width() - width;
        else if (parsed.Flags & dtCenter)
            left += (rect.width() - width) / 2;
        WalkLine(metrics, line, parsed, [&](const QString& segment, int x) {
            if (!segment.isEmpty())
                canvas.drawText(QPoint(left + x, baseline), segment);
        });
        baseline += lineHeight;
    }
    canvas.restore();
    return placedVertically ? top + height - rect.top() : height;
}

QSize MeasureFormattedText(const QFontMetrics& metrics, const QString& text, int width, int format)
{
    const TFormat parsed = ParseFormat(metrics, format);
    const QStringList lines = Lines(metrics, text, width, parsed);
    return {WidestLine(metrics, lines, parsed), static_cast<int>(lines.size()) * metrics.height()};
}

int FormattedTextHeight(const QFontMetrics& metrics, const QString& text, int width, int format)
{
    const qsizetype lines = (format & dtWordBreak) ? Lines(metrics, text, width, ParseFormat(metrics, format)).size()
                                                   : ParagraphCount(text, format);
    return static_cast<int>(lines) * metrics.height();
}

QStringList FormattedTextLines(const QFontMetrics& metrics, const QString& text, int width, int format)
{
    return Lines(metrics, text, width, ParseFormat(metrics, format));
}

int FormattedLineWidth(const QFontMetrics& metrics, const QString& line, int format)
{
    return LineWidth(metrics, line, ParseFormat(metrics, format));
}
