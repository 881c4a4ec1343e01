#pragma once
// The graphics a report cell holds besides its kinds' own: a PNG where a bitmap is named (a bitmap
// stands for any raster picture) and SVG where a metafile is named (the vector picture of this
// platform, as charts write it). Which one a picture is, is read from its bytes.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The raster image of the bytes: by the kind's format, else by what the bytes are; a null image for
// a vector picture and for metafiles of other platforms.
QImage DecodeCellImage(const QByteArray& bytes, int kind);
bool IsVectorPicture(const QByteArray& bytes);
// The size of a vector picture in pixels (its view box); empty when the bytes are no vector picture.
QSizeF VectorPictureSize(const QByteArray& bytes);
void DrawVectorPicture(QPainter& canvas, const QRectF& target, const QByteArray& bytes);
