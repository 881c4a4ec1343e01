/*
 * Plays a stored page picture back through QPainter to find out what was printed on it. For the
 * texts, the picture goes to a paint device whose engine drops paths, polygons and pixmaps and
 * appends each text item to a vector owned by the caller. For the image, the same picture is drawn
 * on a white bitmap. The PDF page count is separate: it searches the bytes of the file and plays
 * nothing.
 */
#include "PrintedPages.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTextItem>

namespace {

class TTextRecordingEngine : public QPaintEngine
{
public:
    // Declaring every feature keeps QPainter from emulating missing ones, so operations arrive
    // here as they were issued. The vector is held by reference and must outlive the engine.
    explicit TTextRecordingEngine(std::vector<TDrawnText>& texts) : QPaintEngine(AllFeatures), texts_(texts) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Text points arrive in logical coordinates, so the latest transform is kept to turn them into
    // device pixels in drawTextItem.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        texts_.push_back({textItem.text(), transform_.map(p)});
    }
    Type type() const override { return User; }

private:
    std::vector<TDrawnText>& texts_;
    QTransform transform_;
};

class TTextRecordingDevice : public QPaintDevice
{
public:
    TTextRecordingDevice(QSize size, std::vector<TDrawnText>& texts) : size_(size), engine_(texts) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // At 96 dots per inch, 960 pixels make 254 mm.
        case PdmWidthMM: return qRound(size_.width() * 25.4 / 96);
        case PdmHeightMM: return qRound(size_.height() * 25.4 / 96);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    // paintEngine() is const but has to hand out a modifiable engine, hence mutable.
    mutable TTextRecordingEngine engine_;
};

} // namespace

std::vector<TDrawnText> DrawnTexts(const QPicture& page)
{
    std::vector<TDrawnText> texts;
    TTextRecordingDevice device(page.boundingRect().size(), texts);
    QPainter painter(&device);
    painter.drawPicture(0, 0, page);
    return texts;
}

QStringList TextsOf(const std::vector<TDrawnText>& texts)
{
    QStringList result;
    for (const TDrawnText& text : texts)
        result << text.Text;
    return result;
}

QImage RenderPage(const QPicture& page)
{
    QImage image(page.boundingRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, page);
    return image;
}

int PdfPageCount(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so binary parts do no harm. The last class needs
    // one more character that is not "s": "/Type /Page" before a line break counts, "/Type /Pages"
    // does not.
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}
