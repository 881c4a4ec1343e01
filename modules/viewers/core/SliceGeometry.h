#pragma once
// Cutting a picture into A4 sheets: the page by orientation, the piece size in picture pixels from
// the margins, the pieces' rectangles column by column, and their file names.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace viewers {

enum TSliceOrientation { soAutomatic = 0, soPortrait = 1, soLandscape = 2 };

struct TSliceMargins
{
    int Left = 10, Right = 10, Top = 10, Bottom = 10;   // millimetres
};

// Orientation "1" (or none) portrait, "2" landscape, anything else automatic.
TSliceOrientation OrientationFromText(const QString& text);
// Automatic becomes landscape for a picture wider than high, else portrait.
TSliceOrientation DecidedOrientation(TSliceOrientation orientation, QSize picture);
// The page in millimetres: 210 x 297 portrait, 297 x 210 landscape.
QSize PageSizeMm(TSliceOrientation orientation);
// Page pixels less the margins (each pair with 5 mm more), at dotsPerInch; may come out 0 or less.
QSize TileSize(TSliceOrientation orientation, const TSliceMargins& margins, double dotsPerInch);

struct TSlicePiece
{
    int Column = 1;
    int Row = 1;
    QRect Rect;   // in the picture
};
// Columns left to right, rows top to bottom within each; the last ones end at the picture's edges,
// and a picture smaller than a tile still gives one piece.
QList<TSlicePiece> SlicePieces(QSize picture, QSize tile);
// folder/<orientation digit><picture name up to its first "."><_NNN>.jpg
QString PieceFileName(const QString& folder, int orientationDigit, const QString& pictureFile, int counter);

}   // namespace viewers
