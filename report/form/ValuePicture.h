#pragma once
// "Рисунок" applied to a data field or a variable: the cell shows the picture whose file the value
// names (a .bmp, .png, .jpg, .ico or .svg path) in place of the value's text, and its row grows to
// the picture. The function's further arguments are read as for a cell: the second, when 1, keeps
// the bitmap's corner colour transparent; the third, when 1, widens the picture to the cell's width.
// Applied to a cell reference the function keeps its own way (report/expr/CellAttributeFunctions.h).

#include "report/grid/CellProp.h"

#include <QSize>
#include <optional>

class TCustomItem;

struct TValuePicture
{
    int Col = 0;
    int Width = 0;          // the cell's, pixels
    TRepPicture Picture;
    QSize Natural;          // pixels
    bool Stretch = false;   // widened to the cell's width
};

// The picture the item's current value names; none when the item is no picture of a value, or the
// value names no picture file that reads.
std::optional<TValuePicture> ReadValuePicture(TCustomItem& item);
// The picture's size in the cell: its own, or with Stretch the cell's width, made smaller where
// needed, in its proportions, to fit the cell's width and the room's height.
QSize FitValuePicture(const TValuePicture& picture, int room);
// The picture at that size into the cell, whose text goes.
void PutValuePicture(TCellProp& cell, const TValuePicture& picture, QSize size);
