#include "modules/production/core/PictureShapes.h"

namespace prodref {

void TPicture::Frame(int left, int top, int right, int bottom, int penWidth)
{
    TPictureShape shape;
    shape.Kind = TPictureShape::skFrame;
    shape.Left = left, shape.Top = top, shape.Right = right, shape.Bottom = bottom;
    shape.PenWidth = penWidth;
    Shapes << shape;
}

void TPicture::Fill(int left, int top, int right, int bottom, unsigned color)
{
    TPictureShape shape;
    shape.Kind = TPictureShape::skFill;
    shape.Left = left, shape.Top = top, shape.Right = right, shape.Bottom = bottom;
    shape.Color = color;
    Shapes << shape;
}

void TPicture::Line(int x1, int y1, int x2, int y2)
{
    TPictureShape shape;
    shape.Left = x1, shape.Top = y1, shape.Right = x2, shape.Bottom = y2;
    Shapes << shape;
}

void TPicture::Text(int left, int top, int right, const QStringList& lines, bool centred, unsigned color)
{
    TPictureShape shape;
    shape.Kind = TPictureShape::skText;
    shape.Left = left, shape.Top = top, shape.Right = right;
    shape.Lines = lines;
    shape.Centred = centred;
    shape.Color = color;
    Shapes << shape;
}

}   // namespace prodref
