#pragma once
// Drawing a formula text (the formula notation) onto any canvas, as labels, grid cells and
// pictures show designations and calculation descriptions.

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

// Draws the formula at the point in Times New Roman of the pixel size and the colour; its size,
// empty for an empty text or one that does not parse (nothing is drawn then).
QSize PaintFormulaText(QPainter& canvas, const QString& text, QPoint at, int pixelSize, const QColor& color);
