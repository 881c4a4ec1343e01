#include "platform/ui/ColorPlot.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The index of the last element not above Value (0 before the first), for interpolation.
int CellOf(const std::vector<double>& axis, double value)
{
    const auto upper = std::upper_bound(axis.begin(), axis.end(), value);
    const int index = int(upper - axis.begin()) - 1;
    return std::clamp(index, 0, std::max(int(axis.size()) - 2, 0));
}

}   // namespace

TColorPlot::TColorPlot(QWidget* parent) : QWidget(parent), colours_(MaxLevels, Qt::white)
{
    setMouseTracking(true);
}

void TColorPlot::SetUserColor(int index, const QColor& colour)
{
    if (index >= 0 && index < MaxLevels)
        colours_[index] = colour;
}

void TColorPlot::SetGeometry(int width, int height, double xLeft, double xRight, double yTop, double yBottom)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    xLeft_ = xLeft, xRight_ = xRight, yTop_ = yTop, yBottom_ = yBottom;
    setMinimumSize(width_, height_);
}

void TColorPlot::SetData(std::vector<std::vector<double>> z, std::vector<double> xs, std::vector<double> ys)
{
    z_ = std::move(z);
    xs_ = std::move(xs);
    ys_ = std::move(ys);
}

std::optional<QPointF> TColorPlot::PixelToData(QPoint pixel) const
{
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= width_ || pixel.y() >= height_)
        return std::nullopt;
    const double fx = width_ > 1 ? double(pixel.x()) / (width_ - 1) : 0;
    const double fy = height_ > 1 ? double(pixel.y()) / (height_ - 1) : 0;
    return QPointF(xLeft_ + fx * (xRight_ - xLeft_), yTop_ + fy * (yBottom_ - yTop_));
}

double TColorPlot::ValueAt(double x, double y) const
{
    if (xs_.empty() || ys_.empty())
        return 0;
    const int j = CellOf(xs_, x), i = CellOf(ys_, y);
    const int j1 = std::min(j + 1, int(xs_.size()) - 1), i1 = std::min(i + 1, int(ys_.size()) - 1);
    const double tx = j1 == j ? 0 : std::clamp((x - xs_[j]) / (xs_[j1] - xs_[j]), 0.0, 1.0);
    const double ty = i1 == i ? 0 : std::clamp((y - ys_[i]) / (ys_[i1] - ys_[i]), 0.0, 1.0);
    const double top = z_[j][i] * (1 - tx) + z_[j1][i] * tx;
    const double bottom = z_[j][i1] * (1 - tx) + z_[j1][i1] * tx;
    return top * (1 - ty) + bottom * ty;
}

double TColorPlot::nearestAt(double x, double y) const
{
    if (xs_.empty() || ys_.empty())
        return 0;
    const auto nearest = [](const std::vector<double>& axis, double value) {
        const auto upper = std::lower_bound(axis.begin(), axis.end(), value);
        if (upper == axis.begin())
            return 0;
        if (upper == axis.end())
            return int(axis.size()) - 1;
        const int index = int(upper - axis.begin());
        return value - axis[index - 1] <= axis[index] - value ? index - 1 : index;
    };
    return z_[nearest(xs_, x)][nearest(ys_, y)];
}

int TColorPlot::levelOf(double value, double min, double max) const
{
    const int levels = std::clamp(NumbCol, 1, MaxLevels);
    if (max <= min)
        return 0;
    return std::clamp(int(std::floor((value - min) / (max - min) * levels)), 0, levels - 1);
}

void TColorPlot::Rebuild()
{
    image_ = QImage(std::max(width_, 1), std::max(height_, 1), QImage::Format_RGB32);
    image_.fill(ColorImageFon);
    if (z_.empty() || xs_.empty() || ys_.empty() || width_ == 0 || height_ == 0)
        return;
    double min = MinValGraph, max = MaxValGraph;
    if (MaxMinValGraphAuto && GMaxMinValGraphAuto) {
        min = max = z_[0][0];
        for (const auto& column : z_)
            for (double value : column)
                min = std::min(min, value), max = std::max(max, value);
    } else if (!MaxMinValGraphAuto) {
        min = MinValGraph, max = MaxValGraph;
    } else {
        min = GMinValGraph, max = GMaxValGraph;
    }
    const bool interpolate = TypeImage == dtInterp || TypeImage == dtInterpContour || TypeImage == dtContour;
    std::vector<int> level(size_t(width_) * height_);
    for (int py = 0; py < height_; ++py)
        for (int px = 0; px < width_; ++px) {
            const QPointF data = *PixelToData({px, py});
            const double value = interpolate ? ValueAt(data.x(), data.y()) : nearestAt(data.x(), data.y());
            level[size_t(py) * width_ + px] = levelOf(value, min, max);
        }
    const bool fill = TypeImage != dtContour;
    const bool contour = TypeImage == dtContour || TypeImage == dtInterpContour;
    const QRgb contourColour = ColorContour.rgb();
    for (int py = 0; py < height_; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(py));
        for (int px = 0; px < width_; ++px) {
            const int here = level[size_t(py) * width_ + px];
            if (fill)
                line[px] = colours_[here].rgb();
            const bool border = (px + 1 < width_ && level[size_t(py) * width_ + px + 1] != here)
                                || (py + 1 < height_ && level[size_t(py + 1) * width_ + px] != here);
            if (contour && border)
                line[px] = contourColour;
        }
    }
    update();
}

void TColorPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorImageFon);
    if (!image_.isNull())
        painter.drawImage(0, 0, image_);
}

void TColorPlot::mouseMoveEvent(QMouseEvent* event)
{
    const auto data = PixelToData(event->position().toPoint());
    if (data && OnPointerMove)
        OnPointerMove(*data, ValueAt(data->x(), data->y()));
    QWidget::mouseMoveEvent(event);
}
