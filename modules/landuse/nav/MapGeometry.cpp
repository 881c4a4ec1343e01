/*
 * Packs and draws the pin glyphs and answers what lies under a picture point. EncodeGlyph and
 * DrawGlyph share one 32-byte layout but swap rows and columns, so both must change together. Hits
 * on regions go from OutlineContains through OutlineArea to SmallestOutlineAt.
 */
#include "modules/landuse/nav/MapGeometry.h"

#include <cmath>

void DrawGlyph(QImage& image, const QByteArray& glyph, QPoint origin, QColor color)
{
    for (int b = 0; b < std::min<int>(32, int(glyph.size())); ++b)
        for (int j = 0; j < 8; ++j)
            if (static_cast<unsigned char>(glyph[b]) & (1u << j)) {
                const QPoint p(origin.x() + b / 2, origin.y() + j + 8 * (b % 2));
                if (image.rect().contains(p))
                    image.setPixelColor(p, color);
            }
}

QByteArray EncodeGlyph(const QImage& picture)
{
    QByteArray glyph(32, '\0');
    for (int y = 0; y < 16; ++y)
        for (int h = 0; h < 2; ++h)
            for (int k = 0; k < 8; ++k) {
                // A black pixel at (10, 3) has h = 1 and k = 2, so it sets bit 2 of byte 7, which
                // DrawGlyph paints at (3, 10).
                const QPoint p(8 * h + k, y);
                if (picture.rect().contains(p) && (picture.pixel(p) & 0xFFFFFF) == 0)
                    glyph[2 * y + h] = char(static_cast<unsigned char>(glyph[2 * y + h]) | (1u << k));
            }
    return glyph;
}

bool OutlineContains(const TOutline& outline, QPoint point)
{
    const int n = int(outline.size());
    if (n == 0)
        return false;
    const int edges = outline.last() == outline.first() ? n - 1 : n;
    int left = 0, right = 0;
    for (int i = 0; i < edges; ++i) {
        const QPoint a = outline[i];
        const QPoint b = outline[(i + 1) % n];
        // The half-open test counts a vertex on the line once and skips level edges, which would
        // divide by zero below. For the square (0,0), (10,0), (10,10), (0,10) and point (5,5) one
        // edge crosses on each side, so it is inside.
        if (!((a.y() <= point.y() && point.y() < b.y()) || (b.y() <= point.y() && point.y() < a.y())))
            continue;
        const double x = a.x() + double(b.x() - a.x()) / (b.y() - a.y()) * (point.y() - a.y());
        if (x < point.x())
            ++left;
        else if (x > point.x())
            ++right;
    }
    return left % 2 == 1 && right % 2 == 1;
}

long double OutlineArea(const TOutline& outline)
{
    const int n = int(outline.size());
    long double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += static_cast<long double>(outline[i].x())
            * (outline[(i + n - 1) % n].y() - outline[(i + 1) % n].y());
    return std::fabs(sum) / 2;
}

int SmallestOutlineAt(const QVector<TOutline>& outlines, QPoint point)
{
    int found = -1;
    long double smallest = 0;
    for (int i = 0; i < outlines.size(); ++i) {
        if (!OutlineContains(outlines[i], point))
            continue;
        const long double area = OutlineArea(outlines[i]);
        if (found < 0 || area < smallest) {
            found = i;
            smallest = area;
        }
    }
    return found;
}

int PinAt(const QVector<TMapPin>& pins, QPoint point)
{
    for (int i = 0; i < pins.size(); ++i)
        if (std::abs(pins[i].Position.x() - point.x()) <= 4 && std::abs(pins[i].Position.y() - point.y()) <= 4)
            return i;
    return -1;
}
