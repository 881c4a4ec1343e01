#pragma once
// The geometry of the region map scheme: pin glyphs (16 by 16, one colour, 32 bytes), child-region
// outlines in picture pixels, and what lies under a map point.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QVector>

using TOutline = QVector<QPoint>;

// Paints the set pixels of the glyph with its top left corner at origin: byte b, bit j is the
// pixel (b / 2, j + 8 * (b % 2)).
void DrawGlyph(QImage& image, const QByteArray& glyph, QPoint origin, QColor color);
// The glyph of the picture's top left 16 by 16 pixels: byte 2y + h, bit k set for a black pixel
// (8h + k, y). Drawn again it shows the picture mirrored about its leading diagonal.
QByteArray EncodeGlyph(const QImage& picture);

// Whether the outline contains the point: the crossings of its edges with the point's horizontal
// line are odd both left and right of the point. The closing edge counts unless the last vertex
// repeats the first.
bool OutlineContains(const TOutline& outline, QPoint point);
// Half the absolute sum of x(i) * (y(i-1) - y(i+1)).
long double OutlineArea(const TOutline& outline);
// The outline of smallest area that contains the point (the earlier one on equal areas); -1 for none.
int SmallestOutlineAt(const QVector<TOutline>& outlines, QPoint point);

struct TMapPin
{
    QString Code;
    QString Name;
    QPoint Position;
    int Type = 0;
    QColor Normal = Qt::black;
    QColor Highlight = Qt::red;
};

// The first pin within 4 pixels of the point in both directions; -1 for none.
int PinAt(const QVector<TMapPin>& pins, QPoint point);
