/*
 * Shows the map picture and the compass, and writes the picture to disk. Both widgets keep only
 * what they paint and pass mouse events to their owner through std::function members, which may
 * stay unset. Mouse positions on the map are scaled back from the widget's size to the picture's
 * own pixels. SaveMapPicture chooses the format by the file suffix: Qt encodes JPEG and BMP, while
 * the two metafile kinds are assembled here record by record from the same DibInfo and DibBits
 * bytes, little-endian on any host.
 */
#include "modules/hazard/ui/mapwindow/MapImage.h"

#include "modules/hazard/core/mapwindow/MapGeometry.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QtEndian>

namespace heldra {

TMapImage::TMapImage(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
}

void TMapImage::SetPicture(const QImage& picture, const QSize& displaySize)
{
    picture_ = picture;
    // An invalid size collapses the widget to 0 by 0, and the mouse handlers then return before
    // they divide by its width or height.
    resize(displaySize.isValid() ? displaySize : QSize(0, 0));
    update();
}

void TMapImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void TMapImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!Released || width() == 0 || height() == 0)
        return;
    const QPoint at = event->position().toPoint();
    // Multiplying before the integer division keeps the precision: a 1000-pixel picture shown 500
    // wide turns x = 121 into 242. A drag released outside the widget gives a point outside the
    // picture, so the receiver has to check the range.
    Released(QPoint(at.x() * picture_.width() / width(), at.y() * picture_.height() / height()));
}

void TMapImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!Moved || width() == 0 || height() == 0)
        return;
    const QPoint at = event->position().toPoint();
    Moved(QPoint(at.x() * picture_.width() / width(), at.y() * picture_.height() / height()));
}

TCompassImage::TCompassImage(QWidget* parent) : QWidget(parent)
{
    setFixedSize(100, 100);
}

void TCompassImage::SetAngle(double degrees)
{
    angle_ = degrees;
    update();
}

void TCompassImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawEllipse(QPoint(49, 49), 47, 47);
    const QPoint centre(49, 49);
    const QPoint north = CompassNeedleEnd(angle_);
    painter.setPen(QPen(Qt::blue, 2));
    painter.drawLine(centre, north);
    painter.setPen(QPen(Qt::red, 2));
    // The red half is the blue one mirrored through the centre: a north end at (49, 9) puts the
    // red end at (49, 89).
    painter.drawLine(centre, centre - (north - centre));
}

void TCompassImage::mousePressEvent(QMouseEvent*)
{
    pressed_ = true;
}

void TCompassImage::mouseReleaseEvent(QMouseEvent* event)
{
    pressed_ = false;
    if (Released)
        Released(event->position().toPoint());
}

void TCompassImage::mouseMoveEvent(QMouseEvent* event)
{
    // Dragged with the right button, the compass panel follows the mouse over the map.
    QWidget* panel = parentWidget();
    // The comparison is exact, so the drag stops while a second button is held. move() takes
    // coordinates of the panel's own parent, hence the mapping through that widget; the panel's
    // top left corner lands at the cursor.
    if (event->buttons() == Qt::RightButton && panel && panel->parentWidget())
        panel->move(panel->parentWidget()->mapFromGlobal(event->globalPosition().toPoint()));
}

namespace {

// Appends the low 16 bits of the value, low byte first.
void put16(QByteArray& out, int value)
{
    char bytes[2];
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes);
    out.append(bytes, 2);
}

// Takes a qint64 because 0x9AC6CDD7 does not fit a signed int; the low 32 bits are written.
void put32(QByteArray& out, qint64 value)
{
    char bytes[4];
    qToLittleEndian<quint32>(static_cast<quint32>(value), bytes);
    out.append(bytes, 4);
}

// The bitmap as a device-independent bitmap: its info header and its 24-bit rows, bottom up.
QByteArray DibInfo(const QImage& image)
{
    // The fields add up to the 40 bytes stated first: 3 × 4, then 2 × 2, then 6 × 4. The positive
    // height declares bottom-up rows, which DibBits has to match.
    QByteArray info;
    put32(info, 40);
    put32(info, image.width());
    put32(info, image.height());
    put16(info, 1);
    put16(info, 24);
    for (int i = 0; i < 6; ++i)
        put32(info, 0);
    return info;
}

QByteArray DibBits(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Each row is padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16, width 4
    // needs 12 and stays at 12. The padding remains zero from the fill.
    const int stride = (rgb.width() * 3 + 3) & ~3;
    QByteArray bits(qsizetype(stride) * rgb.height(), '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        // Reading the lines from the last one up gives the bottom-up order; the conversion to
        // RGB32 is what makes the cast to QRgb valid.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(rgb.height() - 1 - y));
        char* target = bits.data() + qsizetype(y) * stride;
        for (int x = 0; x < rgb.width(); ++x) {
            target[3 * x] = static_cast<char>(qBlue(line[x]));
            target[3 * x + 1] = static_cast<char>(qGreen(line[x]));
            target[3 * x + 2] = static_cast<char>(qRed(line[x]));
        }
    }
    return bits;
}

constexpr qint64 SourceCopy = 0x00CC0020;

QByteArray EnhancedMetafile(const QImage& image)
{
    const int w = image.width(), h = image.height();
    const QByteArray info = DibInfo(image);
    const QByteArray bits = DibBits(image);
    QByteArray picture;
    // The 80 is the twenty 32-bit fields written below, before the bitmap. The offsets further
    // down count from the start of this record, so the pixels begin at 80 + 40 = 120. Adding a
    // field means changing each of these numbers.
    const int stretchSize = 80 + info.size() + bits.size();
    put32(picture, 81);   // EMR_STRETCHDIBITS
    put32(picture, stretchSize);
    for (const int v : {0, 0, w - 1, h - 1, 0, 0, 0, 0, w, h})
        put32(picture, v);
    put32(picture, 80);
    put32(picture, info.size());
    put32(picture, 80 + info.size());
    put32(picture, bits.size());
    put32(picture, 0);
    put32(picture, SourceCopy);
    put32(picture, w);
    put32(picture, h);
    picture += info + bits;
    QByteArray end;
    for (const int v : {14, 20, 0, 16, 20})   // EMR_EOF
        put32(end, v);
    // Built last because it carries the byte count of the whole file. Its own fields make 88
    // bytes, and the 3 counts the records: header, bitmap and end.
    QByteArray header;
    put32(header, 1);   // EMR_HEADER
    put32(header, 88);
    for (const int v : {0, 0, w - 1, h - 1})
        put32(header, v);
    // The frame in hundredths of a millimetre at 96 pixels per inch.
    for (const int v : {0, 0, w * 2540 / 96, h * 2540 / 96})
        put32(header, v);
    put32(header, 0x464D4520);
    put32(header, 0x10000);
    put32(header, 88 + picture.size() + end.size());
    put32(header, 3);
    put16(header, 1);
    put16(header, 0);
    // The device size in pixels, then in millimetres, must agree with the frame above: 960 pixels
    // give 254 mm here and 25400 hundredths there.
    for (const int v : {0, 0, 0, w, h, w * 254 / 960, h * 254 / 960})
        put32(header, v);
    return header + picture + end;
}

QByteArray WindowsMetafile(const QImage& image)
{
    const int w = image.width(), h = image.height();
    const QByteArray dib = DibInfo(image) + DibBits(image);
    QByteArray records;
    auto record = [&records](int function, std::initializer_list<int> words) {
        // Record sizes count 16-bit words: two for the size itself, one for the function, then the
        // parameters.
        put32(records, 3 + static_cast<qint64>(words.size()));
        put16(records, function);
        for (const int word : words)
            put16(records, word);
    };
    record(0x020B, {0, 0});   // META_SETWINDOWORG
    record(0x020C, {h, w});   // META_SETWINDOWEXT
    // The 28 bytes are size 4, function 2, raster operation 4 and nine parameters of 2. The padded
    // rows keep the bitmap length even, so the halving is exact.
    const qint64 stretchWords = (28 + dib.size()) / 2;
    put32(records, stretchWords);
    put16(records, 0x0F43);   // META_STRETCHDIB
    put32(records, SourceCopy);
    // Parameters stand in the reverse order of the drawing call, so each height comes before its
    // width.
    for (const int v : {0, h, w, 0, 0, h, w, 0, 0})
        put16(records, v);
    records += dib;
    record(0x0000, {});   // META_EOF
    QByteArray out;
    // The placeable header with its checksum over its first ten words.
    QByteArray placeable;
    put32(placeable, 0x9AC6CDD7);
    for (const int v : {0, 0, 0, w, h, 96})
        put16(placeable, v);
    put32(placeable, 0);
    quint16 checksum = 0;
    // The XOR covers the 20 bytes written so far, so it has to run before the checksum itself is
    // appended.
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    put16(placeable, checksum);
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x300);
    // The file size in words: 18 bytes of this header plus the records, without the placeable
    // header in front.
    put32(out, (18 + records.size()) / 2);
    put16(out, 0);
    // The largest record, which is the bitmap: even with no pixels it has 34 words against 5 for
    // the longest of the others.
    put32(out, stretchWords);
    put16(out, 0);
    return placeable + out + records;
}

}   // namespace

bool SaveMapPicture(const QImage& picture, const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("wmf") || suffix == QLatin1String("emf")) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray bytes = suffix == QLatin1String("emf") ? EnhancedMetafile(picture) : WindowsMetafile(picture);
        return file.write(bytes) == bytes.size();
    }
    // A suffix other than bmp, or none at all, gives JPEG data under the name as it stands.
    return picture.save(fileName, suffix == QLatin1String("bmp") ? "BMP" : "JPG");
}

}   // namespace heldra
