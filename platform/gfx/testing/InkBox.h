#pragma once
// Ink searches on painted test images (where something darker or of another colour than the
// background was drawn), and encoded images of one colour.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QImage>
#include <QRect>

// The bounding box of the pixels inside the area whose colour differs from the background.
QRect InkBox(const QImage& image, const QRect& area, QColor background = Qt::white);
QRect InkBox(const QImage& image, QColor background = Qt::white);
// The number of pixels of exactly that colour inside the area.
int CountColor(const QImage& image, const QRect& area, QColor color);
// An image of the size filled with the colour, encoded in the format ("PNG", "BMP", "JPEG").
QByteArray EncodedImage(QSize size, QColor color, const char* format);
