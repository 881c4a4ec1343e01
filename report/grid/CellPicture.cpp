/*
 * Tells SVG from raster pictures by the bytes, decodes the raster ones with QImage and measures
 * and draws SVG with QSvgRenderer.
 */
#include "report/grid/CellPicture.h"

#include "report/expr/EngineIntf.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

const char* ImageFormat(int kind)
{
    switch (kind) {
    case ptBitmap: return "BMP";
    case ptIcon: return "ICO";
    case ptJpeg: return "JPG";
    default: return nullptr;
    }
}

} // namespace

bool IsVectorPicture(const QByteArray& bytes)
{
    // Blanks may precede the markup. An XML prolog alone proves nothing, so "<svg" must also occur
    // somewhere in the bytes.
    const QByteArray head = bytes.left(512).trimmed();
    return (head.startsWith("<?xml") || head.startsWith("<svg") || head.startsWith("<!DOCTYPE svg")) &&
           bytes.contains("<svg");
}

QImage DecodeCellImage(const QByteArray& bytes, int kind)
{
    if (IsVectorPicture(bytes))
        return {};
    // The named format may not fit: a PNG kept as ptBitmap fails as "BMP" and is then recognised
    // by its content below.
    if (const char* format = ImageFormat(kind)) {
        const QImage image = QImage::fromData(bytes, format);
        if (!image.isNull())
            return image;
    }
    return QImage::fromData(bytes);
}

QSizeF VectorPictureSize(const QByteArray& bytes)
{
    if (!IsVectorPicture(bytes))
        return {};
    const QSvgRenderer renderer(bytes);
    return renderer.isValid() ? renderer.viewBoxF().size() : QSizeF();
}

void DrawVectorPicture(QPainter& canvas, const QRectF& target, const QByteArray& bytes)
{
    QSvgRenderer renderer(bytes);
    if (renderer.isValid())
        renderer.render(&canvas, target);
}
