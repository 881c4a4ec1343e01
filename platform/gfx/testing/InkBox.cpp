#include "platform/gfx/testing/InkBox.h"

#include <QBuffer>

QRect InkBox(const QImage& image, const QRect& area, QColor background)
{
    QRect box;
    const QRect clipped = area & image.rect();
    const QRgb ground = background.rgb();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect InkBox(const QImage& image, QColor background)
{
    return InkBox(image, image.rect(), background);
}

int CountColor(const QImage& image, const QRect& area, QColor color)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (color.rgb() & 0xFFFFFF);
    return count;
}

QByteArray EncodedImage(QSize size, QColor color, const char* format)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
