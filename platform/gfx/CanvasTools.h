#pragma once
// What drawing code asks of the original's canvas beyond QPainter: brushes by the canvas's style
// numbers, inverting (xor) lines, and exact pixel reads on images.

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLine>
#include <QPainter>

// The canvas's brush styles by number: 0 solid, 1 clear, 2 horizontal, 3 vertical, 4 forward
// diagonal, 5 backward diagonal, 6 cross, 7 diagonal cross. Other numbers give no fill.
// The hatch lines are drawn in the colour on a transparent ground, as the canvas draws them.
QBrush HatchBrush(int style, const QColor& color);

// Draws the line so that drawing it again restores what was under it (each pixel's colour is
// exclusive-or'ed with the pen's).
void DrawXorLine(QPainter& painter, const QLine& line, const QPen& pen);

// The colour of one pixel without alpha, comparable with a colour given by its red, green and
// blue; invalid outside the image.
QColor ExactPixel(const QImage& image, int x, int y);
bool PixelIs(const QImage& image, int x, int y, const QColor& color);
