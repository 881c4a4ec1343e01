#pragma once
// Cell text drawn at an angle: the formatted-text call under a rotation about the rectangle's centre.

#include <QRect>
#include <QString>

class QPainter;

// Positive angles (degrees) turn the text clockwise on the page. The text is laid out in a rectangle of
// the same centre with width and height swapped, so text turned by 90 degrees fills the cell.
void DrawRotatedText(QPainter& canvas, int format, const QRect& rect, const QString& text, int angle);
