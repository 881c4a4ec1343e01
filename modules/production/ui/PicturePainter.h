#pragma once
// Pictures laid out headless (boxes, lines, texts) painted into an image with the font they were
// measured with, and printed through the Java bridge as page pictures cut by the slicer module.

#include "modules/production/core/PictureShapes.h"

#include <QFont>
#include <QImage>

namespace prodref {

// The font pictures are measured and painted with.
QFont PictureFont();
// The picture on a white image of its size; a null image for an empty picture.
QImage PaintPicture(const TPicture& picture, const QFont& font = PictureFont());

// The sheet files the slicer module ("Slicer.dll", its ShowKlM) cuts the picture file into, one a
// line; empty when the library does not load or cuts nothing; "Ошибка в DLL" without ShowKlM.
QStringList SliceIntoSheets(const QString& pictureFile, bool editable);

// Prints the image through the template: written as a JPEG of the best quality under FileName (to the
// temporary folder, as the program's folder need not be writable), cut into sheets, one row per
// sheet in the field P1 of the data set DataSetName; without sheets (a missing slicer, or one sheet
// with SingleSheetIsPicture) the picture's own file is the one row.
// The picture and the sheets are deleted afterwards.
void PrintPictureReport(const QImage& image, const QString& fileName, const QString& dataSetName,
                        const QString& templatePath, const QString& parameters, bool singleSheetIsPicture);

}   // namespace prodref
