/*
 * Helpers that cut a sheet into column bands, reduce colours to RGB, export cell pictures and save
 * the finished bytes. SaveCellPicture relies on CellPictureSize both for the image's size and to
 * learn whether there is a picture at all. Failed writes end in an Exception, while a missing
 * picture is just an empty result.
 */
#include "report/output/SheetOutput.h"

#include "report/grid/CellPicture.h"
#include "report/grid/RepGridGeometry.h"
#include "report/grid/RepGridPainter.h"

#include "platform/files/ReplacingFile.h"
#include "platform/text/Exception.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

std::vector<std::pair<int, int>> ColumnBands(TRepGridModel& grid)
{
    std::vector<std::pair<int, int>> bands;
    const int last = grid.ColCount() - 1;
    int first = 1;
    // With columns 1 to 6 and a break after 3 the bands are 1–3 and 4–6. The break of column col
    // is stored at col - 1.
    for (int col = 1; col <= last; ++col)
        if (col == last || grid.GetColPageBreak(col - 1)) {
            bands.emplace_back(first, col);
            first = col + 1;
        }
    return bands;
}

bool HasLine(const TLineStyle* line)
{
    return line && line->Width > 0;
}

QRgb ColorRgb(TColor color)
{
    // The mask clears the alpha byte, leaving 0xRRGGBB.
    return ColorToQColor(color).rgb() & RGB_MASK;
}

QSize CellPictureSize(TRepGridModel& grid, int col, int row)
{
    const TCellProp* cell = grid.FindCellProp(col, row);
    const TRepPicture* picture = cell ? cell->Picture() : nullptr;
    if (!picture || !picture->HasGraphic())
        return {};
    if (cell->GetStretch())
        return grid.CellExtent(col, row);
    if (!picture->Image.isNull())
        return picture->Image.size();
    return VectorPictureSize(picture->Data).toSize();
}

QString SaveCellPicture(TRepGridModel& grid, int col, int row, const QString& outputFile)
{
    const QSize size = CellPictureSize(grid, col, row);
    auto* geometry = dynamic_cast<TRepGridGeometry*>(&grid);
    if (size.isEmpty() || !geometry)
        return {};
    QImage image(size, QImage::Format_RGB32);
    // JPEG has no transparency, so the cell's colour is laid underneath first.
    image.fill(ColorToQColor(grid.GetCellProp(col, row)->GetColor()));
    {
        // The inner block ends the painter before the image is saved.
        QPainter canvas(&image);
        TRepGridPainter(*geometry).PaintCellPicture(canvas, QRect(QPoint(0, 0), size), *grid.GetCellProp(col, row));
    }
    const QFileInfo output(outputFile);
    // For "report.v2.rtf", column 3 and row 5 this gives "report.v2_3_5.jpg".
    const QString name = QStringLiteral("%1_%2_%3.jpg").arg(output.completeBaseName()).arg(col).arg(row);
    if (!image.save(output.absoluteDir().filePath(name), "JPG"))
        throw Exception(QStringLiteral("Не удалось записать файл %1").arg(output.absoluteDir().filePath(name)));
    return name;
}

void SaveOutputFile(const QString& fileName, const QByteArray& bytes)
{
    TReplacingFile file(fileName);
    if (!file.Open() || file.write(bytes) != bytes.size() || !file.Commit())
        throw Exception(QStringLiteral("Не удалось записать файл %1: %2").arg(fileName, file.errorString()));
}
