#include "platform/gfx/CanvasTools.h"

QBrush HatchBrush(int style, const QColor& color)
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern,  Qt::NoBrush,       Qt::HorPattern,
                                            Qt::VerPattern,    Qt::BDiagPattern,  Qt::FDiagPattern,
                                            Qt::CrossPattern,  Qt::DiagCrossPattern};
    if (style < 0 || style >= int(std::size(styles)))
        return Qt::NoBrush;
    return QBrush(color, styles[style]);
}

void DrawXorLine(QPainter& painter, const QLine& line, const QPen& pen)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(pen);
    painter.drawLine(line);
    painter.restore();
}

QColor ExactPixel(const QImage& image, int x, int y)
{
    if (!image.valid(x, y))
        return {};
    const QRgb rgb = image.pixel(x, y);
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

bool PixelIs(const QImage& image, int x, int y, const QColor& color)
{
    return image.valid(x, y) && ExactPixel(image, x, y) == QColor(color.red(), color.green(), color.blue());
}
