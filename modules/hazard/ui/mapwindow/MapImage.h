#pragma once
// The controls of the map page: the map picture, shown stretched to its display size and answering a
// click in pixels of the picture, and the compass, whose needle shows the map's north.

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

namespace heldra {

class TMapImage final : public QWidget
{
    Q_OBJECT

public:
    explicit TMapImage(QWidget* parent = nullptr);

    // The picture as drawn and the size it is shown at.
    void SetPicture(const QImage& picture, const QSize& displaySize);
    // A mouse release, in pixels of the picture.
    std::function<void(const QPoint& picturePixel)> Released;
    // The mouse moving over the picture, in its pixels; the window that sets it turns tracking on.
    std::function<void(const QPoint& picturePixel)> Moved;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

class TCompassImage final : public QWidget
{
    Q_OBJECT

public:
    explicit TCompassImage(QWidget* parent = nullptr);

    void SetAngle(double degrees);
    double Angle() const { return angle_; }
    // A mouse release over the image, in its pixels.
    std::function<void(const QPoint& at)> Released;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double angle_ = 0;
    bool pressed_ = false;
};

// Writes the picture by the file name's extension: JPEG, BMP, or a Windows or enhanced metafile
// holding the bitmap. False when the file could not be written.
bool SaveMapPicture(const QImage& picture, const QString& fileName);

}   // namespace heldra
