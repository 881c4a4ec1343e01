/*
 * Shows a picture in a scroll area and keeps map drawings over it in two layers. SetPicture stores
 * the untouched picture; Redraw copies it and paints the area, grid lines and objects into that
 * copy, and Paint adds further strokes on top. The canvas displays the copy pixel for pixel, so
 * its mouse positions are picture pixels. Marks are child widgets of the canvas, which lets them
 * scroll with the map and outlive a Redraw. A left press goes to the Pressed hook first and may
 * otherwise start a drag that scrolls the map.
 */
#include "modules/hazard/ui/riskfield/RiskMapView.h"

#include "shared/maps/ObjParam.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace heldra {

namespace {

class TMapCanvas final : public QWidget
{
public:
    explicit TMapCanvas(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, image_);
    }

private:
    // A reference to the view's own image: the view replaces or paints it, then has to call resize
    // and update here for the change to show.
    const QImage& image_;
};

QImage MarkImage()
{
    // A small target: a red ring on white, white being transparent.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    painter.setBrush(QColor(255, 230, 0));
    // With the 2 pixel pen the ring reaches from 1 to 15, leaving a clear pixel on each side of
    // the 16 pixel square.
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    painter.drawPoint(8, 8);
    return image;
}

}   // namespace

TRiskMark::TRiskMark(const QString& key, QWidget* parent) : QLabel(parent), key_(key)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Asks for the name anew at each hover or press, so the tooltip follows a renamed object; without
// a hook it is emptied.
void TRiskMark::takeName()
{
    setToolTip(NameOf ? NameOf(key_) : QString());
}

void TRiskMark::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    takeName();
}

void TRiskMark::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    takeName();
}

TRiskMapView::TRiskMapView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ScrollBox"));
    // The canvas binds to drawn_ itself, so later assignments to that member reach it without
    // handing the image over again.
    canvas_ = new TMapCanvas(drawn_, this);
    canvas_->setObjectName(QStringLiteral("ImageMap"));
    canvas_->installEventFilter(this);
    setWidget(canvas_);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Base);
}

void TRiskMapView::SetPicture(const QByteArray& picture, int mapType)
{
    picture_ = QImage();
    if (mapType == 2 && !picture.isEmpty()) {
        // A metafile cannot be drawn here: a plain sheet with a note keeps the binding usable.
        picture_ = QImage(600, 400, QImage::Format_RGB32);
        picture_.fill(Qt::white);
        QPainter painter(&picture_);
        painter.setPen(Qt::darkGray);
        // An outline extends one pixel past its rectangle on the right and bottom; shrinking by 1
        // keeps it inside the 600 by 400 sheet.
        painter.drawRect(picture_.rect().adjusted(0, 0, -1, -1));
        painter.drawText(picture_.rect(), Qt::AlignCenter, QStringLiteral("Карта-схема в формате WMF не отображается"));
    } else if (!picture.isEmpty()) {
        // Data that cannot be decoded leaves the picture null, the same state as empty data: the
        // canvas shrinks to nothing.
        picture_.loadFromData(picture);
    }
    drawn_ = picture_;
    canvas_->resize(drawn_.size());
    canvas_->update();
}

// Starts again from the stored picture, so whatever Paint added is lost and must be drawn again
// afterwards. Later items cover earlier ones: points, then installations, then pipelines.
void TRiskMapView::Redraw(const TRiskMapBinding& binding, const TCalcRect& area, int gridStep, const TRiskMapObjects& objects)
{
    // RGB32 because QPainter cannot draw on a palette image.
    drawn_ = picture_.isNull() ? QImage() : picture_.convertToFormat(QImage::Format_RGB32);
    if (drawn_.isNull()) {
        canvas_->resize(0, 0);
        return;
    }
    QPainter painter(&drawn_);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRectF(binding.RefX - 7, binding.RefY - 7, 14, 14));
    if (binding.Bound()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::red);
        painter.drawRect(QRect(QPoint(area.Left, area.Top), QPoint(area.Right, area.Bottom)));
        if (gridStep > 0) {
            const TGridLines lines = GridLinesOf(area, gridStep);
            painter.setPen(Qt::white);
            // The area's corners may come in either order: Left 300 and Right 100 still give lines
            // from 100 to 300.
            const int top = std::min(area.Top, area.Bottom), bottom = std::max(area.Top, area.Bottom);
            const int left = std::min(area.Left, area.Right), right = std::max(area.Left, area.Right);
            for (int x : lines.Xs)
                painter.drawLine(x, top, x, bottom);
            for (int y : lines.Ys)
                painter.drawLine(left, y, right, y);
        }
    }
    // The pen thickens with the radius: 7 gives a 3 pixel outline, 5 or less gives 1. The label
    // stands on a white box, starting 2 pixels left of the centre and 20 above it.
    const auto circle = [&painter](QPoint at, int radius, const QColor& colour, const QString& label) {
        painter.setPen(QPen(colour, std::max(1, radius - 4)));
        painter.setBrush(colour);
        painter.drawEllipse(QRect(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
        painter.setPen(colour);
        const QRect text = painter.fontMetrics().boundingRect(label);
        painter.fillRect(QRect(QPoint(at.x() - 2, at.y() - 20), text.size()), Qt::white);
        painter.drawText(QRect(QPoint(at.x() - 2, at.y() - 20), text.size()), Qt::AlignLeft | Qt::AlignTop, label);
    };
    for (const TRiskPoint& point : objects.Points)
        circle(point.Pixel, objects.PointRadius, ColorFromStored(objects.PointColour), point.Label);
    for (const TRiskInstallation& installation : objects.Installations)
        circle(installation.Pixel, objects.InstallationRadius, ColorFromStored(objects.InstallationColour), installation.Label);
    const QColor pipeColour = ColorFromStored(objects.PipelineColour);
    for (const TRiskPipeline& pipeline : objects.Pipelines) {
        painter.setPen(QPen(pipeColour, objects.PipelineWidth));
        painter.drawLine(pipeline.Start, pipeline.End);
        const QPoint at = PipelineLabelAt(pipeline);
        const QRect text = painter.fontMetrics().boundingRect(pipeline.Label);
        painter.fillRect(QRect(at, text.size()), Qt::white);
        painter.drawText(QRect(at, text.size()), Qt::AlignLeft | Qt::AlignTop, pipeline.Label);
    }
    painter.end();
    canvas_->resize(drawn_.size());
    canvas_->update();
}

// Draws on the current copy without clearing it, so the strokes last until the next Redraw or
// SetPicture. Nothing happens without a picture.
void TRiskMapView::Paint(const std::function<void(QPainter& painter)>& draw)
{
    if (drawn_.isNull())
        return;
    QPainter painter(&drawn_);
    draw(painter);
    painter.end();
    canvas_->update();
}

void TRiskMapView::DelMarks()
{
    qDeleteAll(marks_);
    marks_.clear();
}

TRiskMark* TRiskMapView::CreateMark(int x, int y, const QString& key)
{
    static const QPixmap image = QPixmap::fromImage(MarkImage());
    auto* mark = new TRiskMark(key, canvas_);
    mark->setPixmap(image);
    // Centres the 16 pixel mark on the point: (100, 50) puts its corner at (92, 42).
    mark->setGeometry(x - 8, y - 8, 16, 16);
    mark->NameOf = MarkName;
    mark->show();
    // One mark per key, shared with the pipeline marks: a new one replaces the old, whose pointer
    // becomes invalid. For an unknown key the value is null and the delete does nothing.
    delete marks_.value(key);
    marks_.insert(key, mark);
    return mark;
}

TRiskMark* TRiskMapView::CreatePipeline(QPoint start, QPoint end, int width, int colour, const QString& key)
{
    const QRect box = QRect(start, end).normalized();
    // The box can come out 0 wide or high when the end lies one pixel before the start; at least 1
    // keeps the image valid for painting.
    QImage image(std::max(1, box.width()), std::max(1, box.height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The XOR inverts the three colour bytes, 0x0000FF becoming 0xFFFF00, so the mark stands out
    // against a line drawn in the given colour.
    painter.setPen(QPen(ColorFromStored(colour ^ 0xFFFFFF), width == 0 ? 1 : width));
    painter.drawLine(start - box.topLeft(), end - box.topLeft());
    painter.end();
    auto* mark = new TRiskMark(key, canvas_);
    mark->setPixmap(QPixmap::fromImage(image));
    mark->setGeometry(QRect(box.topLeft(), image.size()));
    mark->NameOf = MarkName;
    mark->show();
    delete marks_.value(key);
    marks_.insert(key, mark);
    return mark;
}

bool TRiskMapView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != canvas_)
        return QScrollArea::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint pixel = mouse->position().toPoint();
        // A hook that answers true consumes the press, and no drag begins.
        if (Pressed && Pressed(pixel))
            return true;
        const QSize area = viewport()->size();
        if (!dragging_ && (drawn_.width() > area.width() || drawn_.height() > area.height())) {
            dragging_ = true;
            dragStart_ = mouse->globalPosition().toPoint();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && dragging_) {
            dragging_ = false;
            const QPoint moved = mouse->globalPosition().toPoint() - dragStart_;
            // The map moves on release, in one step, and only along an axis where the picture
            // exceeds the viewport. With a viewport 500 wide and a picture of 800, a drag of -120
            // raises the horizontal bar by 120.
            const int dx = viewport()->width() < drawn_.width() ? moved.x() : 0;
            const int dy = viewport()->height() < drawn_.height() ? moved.y() : 0;
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - dx);
            verticalScrollBar()->setValue(verticalScrollBar()->value() - dy);
        }
    }
    // The base class watches the canvas too: it adjusts the scroll bars when the canvas is
    // resized, so these events must reach it.
    return QScrollArea::eventFilter(watched, event);
}

}   // namespace heldra
