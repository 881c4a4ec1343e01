/*
 * Turns a grid of node values into a picture held in memory. SetData stores the grid and calls
 * Rebuild, which fills the background, lays out the parts, paints cells, contour lines or both,
 * and then adds the colour scale and the title. Cells and contours take their levels from the same
 * LevelRange, so lines fall on the bounds between colours. NaN stands both for a missing node and
 * for a position outside the grid, and such places keep the background. Setters and public fields
 * do not repaint, so a change shows only after the next Rebuild or SetData.
 */
#include "platform/chart/ColorPlot.h"

#include "platform/text/Format.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The interval [i, i + 1] of an ascending list that holds value; -1 outside the list.
int IntervalOf(const std::vector<double>& values, double value)
{
    if (values.empty() || value < values.front() || value > values.back())
        return -1;
    if (values.size() == 1)
        return 0;
    const auto upper = std::upper_bound(values.begin(), values.end(), value);
    // In the list 0, 10, 20 the value 10 belongs to interval 1. The value 20 would give 2, which
    // has no right end, so the clamp puts it into interval 1 as well.
    return std::clamp(static_cast<int>(upper - values.begin()) - 1, 0, static_cast<int>(values.size()) - 2);
}

// Index of the closest list entry; a value halfway between two goes to the lower index, so 5 in
// the list 0, 10 gives 0. NearestValue first checks through IntervalOf that the list is not empty.
int NearestIndex(const std::vector<double>& values, double value)
{
    const auto upper = std::lower_bound(values.begin(), values.end(), value);
    if (upper == values.begin())
        return 0;
    if (upper == values.end())
        return static_cast<int>(values.size()) - 1;
    const int index = static_cast<int>(upper - values.begin());
    return value - values[index - 1] <= values[index] - value ? index - 1 : index;
}

// Also works with from greater than to, which ToImage uses to turn the y axis over. An interval of
// no width gives 0 instead of a division by zero.
double Fraction(double from, double to, double value)
{
    return to != from ? (value - from) / (to - from) : 0;
}

QColor Blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

TPColor::TPColor()
{
    colors_.fill(Qt::white);
}

void TPColor::SetUserColor(int level, const QColor& color)
{
    if (level >= 0 && level < MaxLevels)
        colors_[static_cast<size_t>(level)] = color;
}

QColor TPColor::UserColor(int level) const
{
    return level >= 0 && level < MaxLevels ? colors_[static_cast<size_t>(level)] : QColor(Qt::white);
}

void TPColor::SetGeometry(int width, int height, double xMin, double xMax, double yMax, double yMin)
{
    // At least one pixel each way, so that Rebuild can create an image. The stored picture keeps
    // its old size until then.
    size_ = QSize(qMax(1, width), qMax(1, height));
    xMin_ = xMin;
    xMax_ = xMax;
    yMax_ = yMax;
    yMin_ = yMin;
}

void TPColor::SetData(std::vector<std::vector<double>> z, std::vector<double> xs, std::vector<double> ys)
{
    z_ = std::move(z);
    xs_ = std::move(xs);
    ys_ = std::move(ys);
    Rebuild();
}

int TPColor::Levels() const
{
    return std::clamp(NumbCol, 1, MaxLevels);
}

// Columns are stored from the largest y downwards while ys_ ascends, so the row index is mirrored:
// with three ys, yIndex 0 reads row 2. A column that is too short gives NaN for the rows it lacks,
// whereas an xIndex beyond z_ throws, so callers compare z_ with xs_ first.
double TPColor::Node(size_t xIndex, size_t yIndex) const
{
    const std::vector<double>& column = z_.at(xIndex);
    const size_t row = ys_.size() - 1 - yIndex;
    return row < column.size() ? column[row] : kNaN;
}

TPColor::TRange TPColor::LevelRange() const
{
    if (!MaxMinValGraphAuto)
        return {MinValGraph, MaxValGraph};
    // The range starts inverted, so the first real value sets both ends. If it is still inverted
    // after the scan, there was no value at all and 0..0 is returned.
    TRange range{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const std::vector<double>& column : z_)
        for (double value : column)
            if (!std::isnan(value)) {
                range.Low = std::min(range.Low, value);
                range.High = std::max(range.High, value);
            }
    return range.Low <= range.High ? range : TRange{};
}

std::vector<double> TPColor::ContourLevels() const
{
    const TRange range = LevelRange();
    std::vector<double> levels;
    if (range.High <= range.Low)
        return levels;
    const double step = (range.High - range.Low) / Levels();
    // Only inner bounds are listed: a range of 0..100 in 10 levels gives the nine values 10 to 90,
    // and a single level gives none.
    for (int k = 1; k < Levels(); ++k)
        levels.push_back(range.Low + k * step);
    return levels;
}

QColor TPColor::LevelColor(double value, const TRange& range) const
{
    const double step = (range.High - range.Low) / Levels();
    const int level = step > 0 ? static_cast<int>(std::floor((value - range.Low) / step)) : 0;
    // With 0..100 in 10 levels, 35 falls into level 3. The maximum itself computes to level 10 and
    // is clamped to 9, and values outside a fixed range take the first or last colour.
    return colors_[static_cast<size_t>(std::clamp(level, 0, Levels() - 1))];
}

QColor TPColor::BlendedColor(double value, const TRange& range) const
{
    // Each level's colour sits at the middle of its level; between middles the colours blend.
    const double step = (range.High - range.Low) / Levels();
    // A range without width has no level middles to blend between, so the first colour serves for
    // everything.
    if (step <= 0)
        return colors_[0];
    // With 0..100 in 10 levels, 35 is the middle of level 3 and gives position 3, its pure colour;
    // 40 gives 3.5, an equal mix of levels 3 and 4. Below 5 and above 95 the clamp holds the end
    // colours.
    const double position = std::clamp((value - range.Low) / step - 0.5, 0.0, Levels() - 1.0);
    const int lower = std::min(static_cast<int>(position), Levels() - 1);
    const int upper = std::min(lower + 1, Levels() - 1);
    return Blend(colors_[static_cast<size_t>(lower)], colors_[static_cast<size_t>(upper)], position - lower);
}

// Bilinear interpolation: first along x on the lower and upper edges of the cell, then along y
// between the two results. Because NaN spreads through the arithmetic, one missing corner makes
// the whole cell NaN.
double TPColor::ValueAt(double x, double y) const
{
    const int column = IntervalOf(xs_, x);
    const int row = IntervalOf(ys_, y);
    if (column < 0 || row < 0 || z_.size() < xs_.size())
        return kNaN;
    const size_t j = static_cast<size_t>(column);
    const size_t k = static_cast<size_t>(row);
    // With a single node along an axis there is no second node to interpolate towards, so the node
    // at the start of the interval is returned.
    if (xs_.size() == 1 || ys_.size() == 1)
        return Node(j, k);
    const double tx = Fraction(xs_[j], xs_[j + 1], x);
    const double ty = Fraction(ys_[k], ys_[k + 1], y);
    const double bottom = Node(j, k) + (Node(j + 1, k) - Node(j, k)) * tx;
    const double top = Node(j, k + 1) + (Node(j + 1, k + 1) - Node(j, k + 1)) * tx;
    return bottom + (top - bottom) * ty;
}

double TPColor::NearestValue(double x, double y) const
{
    // The same bounds as in ValueAt, so flat cells end at the outermost nodes and are not
    // stretched to the image edges.
    if (IntervalOf(xs_, x) < 0 || IntervalOf(ys_, y) < 0 || z_.size() < xs_.size())
        return kNaN;
    return Node(static_cast<size_t>(NearestIndex(xs_, x)), static_cast<size_t>(NearestIndex(ys_, y)));
}

QRect TPColor::ImageRect() const
{
    QRect image, bar, title;
    LayOut(image, bar, title);
    return image;
}

void TPColor::LayOut(QRect& image, QRect& bar, QRect& title) const
{
    if (!Coordinates.Automatic) {
        const TPColorCoordinates& c = Coordinates;
        image = QRect(c.ImageLeft, c.ImageTop, c.ImageWidth, c.ImageHeight);
        bar = QRect(c.ColorBarLeft, c.ColorBarTop, c.ColorBarWidth, c.ColorBarHeight);
        title = QRect(c.TitleLeft, c.TitleTop, c.TitleWidth, c.TitleHeight);
        return;
    }
    const int titleHeight = Title.isEmpty() ? 0 : 24;
    // For a picture of 200 by 200 with a title, the scale is 66 wide and the image gets 134 by 176
    // below the title line of 24.
    const int barWidth = std::min(90, size_.width() / 3);
    title = QRect(0, 0, size_.width(), titleHeight);
    bar = QRect(size_.width() - barWidth, titleHeight + 8, barWidth, size_.height() - titleHeight - 16);
    image = QRect(0, titleHeight, size_.width() - barWidth, size_.height() - titleHeight);
}

QPointF TPColor::ToImage(double x, double y, const QRect& image) const
{
    return {image.left() + Fraction(xMin_, xMax_, x) * image.width(),
            image.top() + Fraction(yMax_, yMin_, y) * image.height()};
}

// Reads a pixel at its centre, hence the 0.5, with the same formula as PaintCells, so a position
// maps to the coordinates its pixel was painted for. In an image 100 wide over 0..1 the first
// column is x 0.005.
bool TPColor::PointToData(const QPoint& position, double& x, double& y) const
{
    const QRect image = ImageRect();
    if (!image.contains(position))
        return false;
    x = xMin_ + (position.x() - image.left() + 0.5) * (xMax_ - xMin_) / image.width();
    y = yMax_ - (position.y() - image.top() + 0.5) * (yMax_ - yMin_) / image.height();
    return true;
}

void TPColor::PaintCells(QImage& picture, const QRect& image) const
{
    const TRange range = LevelRange();
    const bool flat = TypeImage == dtFlat;
    // Coordinates set by hand may reach beyond the picture; the intersection keeps the direct
    // writes into scan lines inside its memory. The data coordinates are still computed from the
    // full image rectangle, so cutting does not shift the plot.
    const QRect visible = image.intersected(picture.rect());
    for (int py = visible.top(); py <= visible.bottom(); ++py) {
        // Writing QRgb values straight into the line relies on the 32-bit format that Rebuild
        // chooses for the picture.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(py));
        for (int px = visible.left(); px <= visible.right(); ++px) {
            const double x = xMin_ + (px - image.left() + 0.5) * (xMax_ - xMin_) / image.width();
            const double y = yMax_ - (py - image.top() + 0.5) * (yMax_ - yMin_) / image.height();
            const double value = flat ? NearestValue(x, y) : ValueAt(x, y);
            if (std::isnan(value))
                continue;
            line[px] = (flat ? LevelColor(value, range) : BlendedColor(value, range)).rgb();
        }
    }
}

// Marching squares: each cell is treated on its own for each level, and the crossings on its edges
// are joined by straight segments. Neighbouring cells compute the same crossing on their shared
// edge, so the segments meet in a line.
void TPColor::PaintContours(QImage& picture, const QRect& image) const
{
    if (xs_.size() < 2 || ys_.size() < 2 || z_.size() < xs_.size())
        return;
    QPainter painter(&picture);
    // The grid may extend past the image edges, and without the clip its lines would run into the
    // scale and the title.
    painter.setClipRect(image);
    painter.setPen(QPen(ColorContour, 0));
    for (double level : ContourLevels()) {
        for (size_t j = 0; j + 1 < xs_.size(); ++j) {
            for (size_t k = 0; k + 1 < ys_.size(); ++k) {
                // Corners counter-clockwise from the bottom left; edge e runs from corner e to e + 1.
                const std::array<QPointF, 4> corners{QPointF(xs_[j], ys_[k]), QPointF(xs_[j + 1], ys_[k]),
                                                     QPointF(xs_[j + 1], ys_[k + 1]), QPointF(xs_[j], ys_[k + 1])};
                const std::array<double, 4> values{Node(j, k), Node(j + 1, k), Node(j + 1, k + 1), Node(j, k + 1)};
                if (std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); }))
                    continue;
                std::array<QPointF, 4> crossing;
                std::array<bool, 4> crossed{};
                int count = 0;
                for (size_t e = 0; e < 4; ++e) {
                    const size_t next = (e + 1) % 4;
                    // A value equal to the level counts as above it. An edge is crossed only when
                    // its ends lie on different sides, so they differ and the division below has a
                    // divisor other than zero. Going round four corners the side changes an even
                    // number of times, so count is 0, 2 or 4.
                    if ((values[e] >= level) == (values[next] >= level))
                        continue;
                    const double t = (level - values[e]) / (values[next] - values[e]);
                    const QPointF at = corners[e] + (corners[next] - corners[e]) * t;
                    crossing[e] = ToImage(at.x(), at.y(), image);
                    crossed[e] = true;
                    ++count;
                }
                if (count == 2) {
                    std::vector<QPointF> ends;
                    for (size_t e = 0; e < 4; ++e)
                        if (crossed[e])
                            ends.push_back(crossing[e]);
                    painter.drawLine(QLineF(ends[0], ends[1]));
                } else if (count == 4) {
                    // A saddle: the middle of the cell decides which corners the lines cut off.
                    const double middle = (values[0] + values[1] + values[2] + values[3]) / 4;
                    // With corners 10, 0, 10, 0 and level 4 the middle is 5, on the side of corner
                    // 0. Corners 0 and 2 are then connected through the cell, and the lines cut
                    // off corners 1 and 3; otherwise they cut off corners 0 and 2.
                    if ((middle >= level) == (values[0] >= level)) {
                        painter.drawLine(QLineF(crossing[0], crossing[1]));
                        painter.drawLine(QLineF(crossing[2], crossing[3]));
                    } else {
                        painter.drawLine(QLineF(crossing[3], crossing[0]));
                        painter.drawLine(QLineF(crossing[1], crossing[2]));
                    }
                }
            }
        }
    }
}

void TPColor::PaintColorBar(QImage& picture, const QRect& bar) const
{
    if (bar.width() <= 0 || bar.height() <= 0)
        return;
    QPainter painter(&picture);
    const int levels = Levels();
    const QRect boxes(bar.left() + 4, bar.top() + 6, 16, bar.height() - 12);
    const double boxHeight = static_cast<double>(boxes.height()) / levels;
    painter.setPen(QPen(Qt::black, 0));
    for (int level = 0; level < levels; ++level) {
        // Boxes are stacked upwards from the bottom edge, with level 0 lowest. Fractional heights
        // let them fill the strip whatever the number of levels.
        const QRectF box(boxes.left(), boxes.bottom() + 1 - (level + 1) * boxHeight, boxes.width(), boxHeight);
        painter.fillRect(box, colors_[static_cast<size_t>(level)]);
        painter.drawRect(box);
    }
    // This range affects only the labels; the boxes show the level colours either way.
    const TRange range = GMaxMinValGraphAuto ? LevelRange() : TRange{GMinValGraph, GMaxValGraph};
    const int lineHeight = painter.fontMetrics().height();
    // Labels are thinned so that they do not overlap: with boxes 5 high and a text line of 14,
    // every third bound is labelled.
    const int every = std::max(1, static_cast<int>(std::ceil(lineHeight / std::max(boxHeight, 1.0))));
    for (int bound = 0; bound <= levels; bound += every) {
        const double value = range.Low + (range.High - range.Low) * bound / levels;
        const int y = qRound(boxes.bottom() + 1 - bound * boxHeight);
        painter.drawText(QRect(boxes.right() + 4, y - lineHeight / 2, bar.right() - boxes.right() - 4, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, FormatFloat(ScaleFormat, value));
    }
}

// Paints from back to front: contour lines must follow the cells or they would be covered. Each
// painter ends with its own scope before the next one opens, since an image can be painted by only
// one at a time.
void TPColor::Rebuild()
{
    picture_ = QImage(size_, QImage::Format_RGB32);
    picture_.fill(ColorImageFon);
    QRect image, bar, title;
    LayOut(image, bar, title);
    if (!z_.empty() && !xs_.empty() && !ys_.empty()) {
        if (TypeImage != dtContour)
            PaintCells(picture_, image);
        if (TypeImage == dtContour || TypeImage == dtInterpContour)
            PaintContours(picture_, image);
    }
    PaintColorBar(picture_, bar);
    if (title.width() > 0 && title.height() > 0 && !Title.isEmpty()) {
        QPainter painter(&picture_);
        painter.setPen(Qt::black);
        painter.drawText(title, Qt::AlignCenter, Title);
    }
}

// The rectangle is laid out anew from the current title and coordinates, so after changing them
// call Rebuild first, or the cut will not match the painted picture.
QImage TPColor::ImagePicture() const
{
    return picture_.copy(ImageRect());
}
