#pragma once
// A picture laid out headless: its size and the frames, fills, lines and texts to paint, in picture
// pixels. Rectangles run from Left, Top to Right, Bottom with the right and bottom edge outside, as
// the original's canvas drew them.

#include <QList>
#include <QSize>
#include <QStringList>

namespace prodref {

struct TPictureShape
{
    enum TKind { skFrame, skFill, skLine, skText };
    TKind Kind = skLine;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;   // a line runs from Left, Top to Right, Bottom
    unsigned Color = 0;                             // 0xRRGGBB: a fill's colour, a text's colour
    int PenWidth = 1;                               // frames and lines
    QStringList Lines;                              // a text's lines from Top down
    bool Centred = false;                           // each text line centred between Left and Right
};

struct TPicture
{
    QSize Size;
    QList<TPictureShape> Shapes;

    void Frame(int left, int top, int right, int bottom, int penWidth = 1);
    void Fill(int left, int top, int right, int bottom, unsigned color);
    void Line(int x1, int y1, int x2, int y2);
    // Lines written from Left, Top down, each centred up to Right when Centred.
    void Text(int left, int top, int right, const QStringList& lines, bool centred, unsigned color = 0);
};

}   // namespace prodref
