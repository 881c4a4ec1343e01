#include "modules/viewers/core/FormulaDrawing.h"

#include <QList>

#include <algorithm>

namespace viewers {

namespace {

struct TFormulaLine
{
    QChar Command;
    QList<int> Numbers;   // a number that is no whole number counts as 0
    QString Text;         // "1": the rest of the line after x and y
};

TFormulaLine ParseLine(const QString& line)
{
    TFormulaLine parsed;
    if (line.isEmpty())
        return parsed;
    parsed.Command = line.at(0);
    const QStringList items = line.mid(2).split(QLatin1Char(','));
    const int numbers = parsed.Command == QLatin1Char('1') ? 2 : int(items.size());
    for (int i = 0; i < numbers && i < items.size(); ++i)
        parsed.Numbers << items[i].trimmed().toInt();
    if (parsed.Command == QLatin1Char('1'))
        parsed.Text = line.mid(2).section(QLatin1Char(','), 2);
    return parsed;
}

// The rectangle with both points as corners, whichever way round.
QRect Span(QPoint a, QPoint b)
{
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

int Number(const TFormulaLine& line, int index)
{
    return line.Numbers.value(index);
}

// Positions stay within 2^29 either way, far beyond any drawing, so that their sums and the sizes of
// rectangles between them are whole numbers still.
constexpr qint64 FarthestPosition = qint64(1) << 29;

QPoint Moved(QPoint from, int dx, int dy)
{
    const auto bounded = [](qint64 value) { return int(std::clamp(value, -FarthestPosition, FarthestPosition)); };
    return QPoint(bounded(qint64(from.x()) + dx), bounded(qint64(from.y()) + dy));
}

// Runs the lines, handing each drawn item in absolute coordinates to the visitor.
template <typename Visit>
void WalkLines(const QStringList& lines, QPoint origin, Visit visit)
{
    QList<QPoint> stack;
    for (const QString& text : lines) {
        const TFormulaLine line = ParseLine(text);
        const auto at = [&](int x, int y) { return Moved(origin, Number(line, x), Number(line, y)); };
        switch (line.Command.unicode()) {
        case '0':
        case '2':
            visit(line.Command, at(0, 1), at(2, 3), QString());
            break;
        case '1':
            visit(line.Command, at(0, 1), QPoint(), line.Text);
            break;
        case '3':
            stack << origin;
            origin = line.Numbers.size() == 1 ? Moved(origin, 0, Number(line, 0)) : Moved(origin, Number(line, 0), Number(line, 1));
            break;
        case '4':
            if (!stack.isEmpty())
                origin = stack.takeLast();
            break;
        default:
            break;
        }
    }
}

}   // namespace

void RunFormulaLines(const QStringList& lines, QPoint origin, const TFormulaCanvas& canvas)
{
    WalkLines(lines, origin, [&](QChar command, QPoint a, QPoint b, const QString& text) {
        if (command == QLatin1Char('0') && canvas.Line)
            canvas.Line(a, b);
        else if (command == QLatin1Char('2') && canvas.Erase)
            canvas.Erase(Span(a, b));
        else if (command == QLatin1Char('1') && canvas.Text)
            canvas.Text(a, text);
    });
}

QRect FormulaExtent(const QStringList& lines, const std::function<QSize(const QString&)>& textSize)
{
    QRect extent;
    const auto add = [&extent](const QRect& rect) { extent = extent.isNull() ? rect : extent.united(rect); };
    WalkLines(lines, QPoint(), [&](QChar command, QPoint a, QPoint b, const QString& text) {
        if (command == QLatin1Char('1'))
            add(QRect(a, textSize ? textSize(text) : QSize(1, 1)));
        else
            add(Span(a, b));
    });
    return extent;
}

}   // namespace viewers
