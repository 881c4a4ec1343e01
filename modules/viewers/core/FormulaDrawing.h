#pragma once
// The drawing of a structural formula: text lines of a command and comma-separated whole numbers
// ("0,x1,y1,x2,y2" a line, "1,x,y,text" a text, "2,x1,y1,x2,y2" an erased rectangle, "3,dx,dy" the
// origin remembered and moved, "4" the last remembered origin back), run against a canvas of
// callbacks, and the extent the lines cover.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace viewers {

struct TFormulaCanvas
{
    std::function<void(QPoint from, QPoint to)> Line;
    std::function<void(QPoint topLeft, const QString& text)> Text;
    std::function<void(QRect rect)> Erase;
};

// Runs the lines from Origin; coordinates are relative to the current origin. Positions stop at 2^29
// either way.
void RunFormulaLines(const QStringList& lines, QPoint origin, const TFormulaCanvas& canvas);
// The smallest rectangle, in absolute coordinates from (0, 0), holding every line end, erased
// rectangle and text box (TextSize gives a text's box); an empty rectangle for no lines.
QRect FormulaExtent(const QStringList& lines, const std::function<QSize(const QString&)>& textSize);

}   // namespace viewers
