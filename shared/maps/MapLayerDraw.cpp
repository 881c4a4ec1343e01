// tMapLayer: painting a layer in the style of its kind and state, its label, the edit overlay with
// numbered points, and the hit mask the mouse reads.

#include "shared/maps/MapLayer.h"

#include "shared/maps/MapScheme.h"

#include "platform/gfx/CanvasTools.h"
#include "platform/gfx/PlaneGeometry.h"
#include "platform/text/Rounding.h"
#include "shared/data/TabUtil.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The box starts radius pixels up and left of the centre, so callers pass the centre itself:
// radius 5 at (20, 20) fills the box from (15, 15) with side 10.
void circle(QPainter& painter, QPoint at, int radius)
{
    painter.drawEllipse(QRect(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
}

// The corners of the strip around p0-p1 at half-width 2·w: A, B on one side, C, D on the other.
// Coincident points have no direction: no corners.
bool stripCorners(QPoint p0, QPoint p1, int w, QPoint& a, QPoint& b, QPoint& c, QPoint& d)
{
    const double distance = DistanceBetweenPoints(p0, p1);
    if (distance == 0)
        return false;
    // The offset has length 2·w along the segment and is turned a quarter when added to the ends.
    // For (0,0)-(100,0) with w = 5, ox is 10 and oy is 0, so a = (0,10), b = (100,10), c =
    // (100,-10), d = (0,-10). The order a, b, c, d walks round the outline, and the polygons built
    // from it rely on that.
    const int ox = TruncInt(2.0 * w * (p1.x() - p0.x()) / distance);
    const int oy = TruncInt(2.0 * w * (p1.y() - p0.y()) / distance);
    a = {p0.x() - oy, p0.y() + ox};
    b = {p1.x() - oy, p1.y() + ox};
    c = {p1.x() + oy, p1.y() - ox};
    d = {p0.x() + oy, p0.y() - ox};
    return true;
}

// Two strokes of length 10 back from Q towards P, turned by π/8 to either side.
void arrowHead(QPainter& painter, QPoint p, QPoint q)
{
    // The angle points from Q back to P. For P (0,0) and Q (100,0) it is π, and the strokes end at
    // (90,-3) and (90,3) after truncation.
    const double back = std::atan2(double(p.y() - q.y()), double(p.x() - q.x()));
    for (const double turn : {std::numbers::pi / 8, -std::numbers::pi / 8}) {
        const QPoint end(TruncInt(q.x() + 10 * std::cos(back + turn)), TruncInt(q.y() + 10 * std::sin(back + turn)));
        painter.drawLine(q, end);
    }
}

}   // namespace

// Keeps IMSCALE in step with the zoom while the picture is painted. storedScale_ moves only when
// the update succeeds, so a failed write is tried again at the next drawing, and an unchanged zoom
// costs no query.
void tMapLayer::storePictureScale()
{
    const double zoom = Form->GetZoom();
    if (zoom == storedScale_ || ID.isEmpty())
        return;
    if (ExecSQL(QStringLiteral("update OBJSTR set IMSCALE = ? where ID = ?"), {zoom, ID}))
        storedScale_ = zoom;
}

// A door or window without a linked parent gets 0, which folds its four corners onto its two
// points; parents are linked by TMapScheme::linkParents.
int tMapLayer::parentRectWidth() const
{
    return ParentLayer ? ParentLayer->Params.RectWidth : 0;
}

// Paints the picture and origin mark of a layer without points, or the figure of a layer with
// them, then renews the hit mask. The scheme has to size PlanImage, and EditImage for an edited
// layer, beforehand, because a null image is skipped.
void tMapLayer::Draw()
{
    if (!Visible || !Form)
        return;
    if (!Form->PlanImage.isNull() && ContentKind != 3) {
        if (!Picture.isNull()) {
            storePictureScale();
            const double z = Form->GetZoom();
            const QSize size(TruncInt(Picture.width() * z), TruncInt(Picture.height() * z));
            // The plan must be replaced before a painter opens on it. The new image needs no fill,
            // as the picture is then stretched over its full size.
            if (Form->PlanImage.size() != size)
                Form->PlanImage = QImage(size, QImage::Format_RGB32);
            QPainter painter(&Form->PlanImage);
            painter.drawImage(QRect(QPoint(0, 0), size), Picture);
        }
        // Marks the origin from which the coordinate readout is measured; a negative coordinate
        // means no origin has been set.
        if (FirstRef.X >= 0 && FirstRef.Y >= 0) {
            QPainter painter(&Form->PlanImage);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::white);
            const QPoint at = FirstRef.Screen();
            circle(painter, at, 5);
            DrawLabel(painter, at.x(), at.y() + 4, QStringLiteral("0,0"));
        }
    }
    // An edited layer goes to the separate edit image, overlay first and its normal style on top,
    // and leaves the plan without its figure.
    if (PointNumbering || EditView) {
        DrawEditOverlay(Form->EditImage);
        DrawStyled(Form->EditImage);
    } else {
        DrawStyled(Form->PlanImage);
    }
    UpdateHitMask();
}

void tMapLayer::DrawStyled(QImage& image)
{
    if (image.isNull() || ContentKind != 3)
        return;
    QPainter painter(&image);
    const QColor color = Selected ? Params.SelColor : Params.MainColor;
    // A stored width of zero or less is raised to one pixel.
    painter.setPen(QPen(color, std::max(1, Selected ? Params.SelLine : Params.MainLine)));
    painter.setBrush(color);
    painter.setFont(Selected ? Params.SelFont() : Params.MainFont());
    drawShape(painter, true, true);
    if (ShowLabel)
        DrawObjectLabel(painter);
}

// The kind's figure in the painter's pen; fills follow FillMode for strips, rectangles and polygons.
void tMapLayer::drawShape(QPainter& painter, bool arrows, bool fill)
{
    std::vector<QPoint> points;
    for (const TDot& dot : Dots)
        points.push_back(dot.Screen());
    // Read before areaBrush swaps the brush, since the hatch and the solid fallback circles are
    // both built from this colour.
    const QColor brushColor = painter.brush().color();
    const auto polyline = [&] { painter.drawPolyline(points.data(), static_cast<int>(points.size())); };
    const auto areaBrush = [&] {
        if (!fill)
            return;
        if (Params.FillMode == 8 && !Params.Brush.isNull())
            painter.setBrush(QBrush(Params.Brush));
        else
            painter.setBrush(HatchBrush(Params.FillMode, brushColor));
    };
    const size_t n = points.size();
    switch (Kind) {
    case okPoint:
        painter.setBrush(brushColor);
        for (const QPoint& p : points)
            circle(painter, p, circleRadius());
        return;
    case okLine: case okArrowLine:
        // Cases that break out of the switch end in the circles at the bottom, so an unfinished
        // figure still shows its points; cases that return have drawn their figure.
        if (n < 2)
            break;
        polyline();
        // One head per segment, at its far end: three points give two heads. The hit mask asks for
        // none.
        if (Kind == okArrowLine && arrows)
            for (size_t i = 1; i < n; ++i)
                arrowHead(painter, points[i - 1], points[i]);
        return;
    case okStrip: case okDoor: case okWindow: {
        QPoint a, b, c, d;
        const int w = Kind == okStrip ? Params.RectWidth : parentRectWidth();
        if (n != 2 || !stripCorners(points[0], points[1], w, a, b, c, d))
            break;
        if (Kind == okStrip) {
            areaBrush();
            painter.drawPolygon(QPolygon({d, a, b, c, d}));
        } else if (Kind == okDoor) {
            painter.setBrush(Qt::white);
            // E lies as far beyond C as B lies before it: b = (100,10) and c = (100,-10) give e =
            // (100,-30). Closing the polygon from E to D draws the slanting line beside the
            // opening.
            const QPoint e(2 * c.x() - b.x(), 2 * c.y() - b.y());
            painter.drawPolygon(QPolygon({d, a, b, c, d, e}));
        } else {
            painter.setBrush(Qt::white);
            // Starting at the second point and returning to the first adds the centre line to the
            // outline in a single polygon.
            painter.drawPolygon(QPolygon({points[1], points[0], a, b, c, d, points[0]}));
        }
        return;
    }
    case okRectangle:
        if (n != 2)
            break;
        areaBrush();
        {
            // The canvas's rectangle leaves out its right and bottom edges.
            const QRect box = QRect(QPoint(points[0].x(), points[0].y() - 2), QPoint(points[1].x(), points[1].y() + 2))
                                  .normalized();
            // Points (10,10) and (50,30) become a box two pixels taller at top and bottom, and the
            // outline drawn runs from (10,8) to (49,31).
            painter.drawPolygon(QPolygon({box.topLeft(), QPoint(box.right() - 1, box.top()),
                                          QPoint(box.right() - 1, box.bottom() - 1), QPoint(box.left(), box.bottom() - 1)}));
        }
        return;
    case okPolygon:
        if (n >= 3) {
            areaBrush();
            painter.drawPolygon(points.data(), static_cast<int>(n));
            return;
        }
        if (n == 2) {
            polyline();
            return;
        }
        break;
    case okIcon:
        for (const QPoint& p : points) {
            // The square in the state's colour shows through the icon's transparent pixels, so
            // selection is visible; an index outside the list leaves the bare square.
            painter.fillRect(QRect(p.x() - 8, p.y() - 8, 16, 16), brushColor);
            const auto& icons = Form->IconList;
            if (IconIndex >= 0 && IconIndex < static_cast<int>(icons.size()))
                painter.drawImage(QPoint(p.x() - 8, p.y() - 8), icons[IconIndex]);
        }
        return;
    default:
        return;
    }
    // Too few or too many points for the figure: circles around them.
    painter.setBrush(brushColor);
    // While the mask is drawn the radius is 10 instead of 5, which gives the lone point of an
    // unfinished line a larger target.
    for (const QPoint& p : points)
        circle(painter, p, circleRadius());
}

void tMapLayer::DrawEditOverlay(QImage& image)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setPen(Qt::magenta);
    painter.setBrush(Qt::magenta);
    DrawNumberedPoints(painter);
    // Icons, doors and windows get just their numbered points here; their figure comes from
    // DrawStyled.
    if (Kind >= okPoint && Kind <= okPolygon)
        drawShape(painter, true, true);
    MaskDrawing = false;
}

void tMapLayer::DrawNumberedPoints(QPainter& painter)
{
    for (int n = 0; n < static_cast<int>(Dots.size()); ++n) {
        const QPoint at = Dots[n].Screen();
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        if (n == CurrentIndex) {
            // Flipping the high bits gives the current point a contrasting colour: magenta FF00FF
            // turns into the green 0FF00F.
            painter.setPen(QColor::fromRgb(pen.color().rgb() ^ 0xF0F0F0));
            painter.setBrush(QColor::fromRgb(brush.color().rgb() ^ 0xF0F0F0));
        }
        circle(painter, at, circleRadius());
        // Restored before the label, because DrawLabel takes its ink from the pen.
        painter.setPen(pen);
        painter.setBrush(brush);
        DrawLabel(painter, at.x(), at.y(), QString::number(n));
    }
}

// The anchor depends on the kind, and too few points mean no label. Strips, rectangles, doors and
// windows show Num, the others Name; the ink is MainColor even for a selected object.
void tMapLayer::DrawObjectLabel(QPainter& painter)
{
    painter.setBrush(Qt::white);
    painter.setPen(Params.MainColor);
    const size_t n = Dots.size();
    const auto p = [&](size_t i) { return Dots[i].Screen(); };
    switch (Kind) {
    case okPoint: case okIcon:
        if (n >= 1)
            DrawLabel(painter, p(0).x(), p(0).y(), Name);
        break;
    case okLine: case okArrowLine:
        // Only the first segment counts, however many points the line has.
        if (n >= 2)
            DrawLabel(painter, (p(0).x() + p(1).x()) / 2, (p(0).y() + p(1).y()) / 2, Name);
        break;
    case okPolygon:
        if (n >= 2) {
            // The label sits at the mean of the corners: (0,0), (30,0) and (0,30) give (10,10).
            long long sx = 0, sy = 0;
            for (size_t i = 0; i < n; ++i) {
                sx += p(i).x();
                sy += p(i).y();
            }
            DrawLabel(painter, static_cast<int>(sx / static_cast<long long>(n)),
                      static_cast<int>(sy / static_cast<long long>(n)), Name);
        }
        break;
    case okStrip: case okRectangle: case okDoor: case okWindow:
        // Centred between the points at the lower one's height, and held at zero or above:
        // (-40,10) and (20,30) give (0,30).
        if (n >= 2)
            DrawLabel(painter, std::max(0, (p(0).x() + p(1).x()) / 2), std::max(0, std::max(p(0).y(), p(1).y())), Num);
        break;
    default:
        break;
    }
}

// A near-white halo first, so the label stays readable on any ground and on the white see-through
// edit image.
void tMapLayer::DrawLabel(QPainter& painter, int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QColor ink = painter.pen().color();
    // Text is drawn from its baseline, so adding the ascent makes y the top of the text.
    const QPoint at(x + Params.NPOSX, y + Params.NPOSY + painter.fontMetrics().ascent());
    painter.setPen(QColor(254, 254, 254));
    for (const QPoint offset : {QPoint(-1, -1), QPoint(-1, 1), QPoint(1, -1), QPoint(1, 1)})
        painter.drawText(at + offset, text);
    painter.setPen(ink);
    painter.drawText(at, text);
}

void tMapLayer::UpdateHitMask()
{
    // Points and icons get no mask.
    if (Kind < okLine || Kind > okWindow || Kind == okIcon || !Form)
        return;
    // The bounds start inside out, so a layer without points on a non-empty plan ends with right <
    // left and a null MaskRect.
    int left = Form->PlanImage.width(), top = Form->PlanImage.height(), right = 0, bottom = 0;
    for (const TDot& dot : Dots) {
        left = std::min(left, dot.GetX());
        top = std::min(top, dot.GetY());
        right = std::max(right, dot.GetX());
        bottom = std::max(bottom, dot.GetY());
    }
    if (right < left || bottom < top)
        MaskRect = QRect();
    else
        MaskRect = QRect(QPoint(left - 5, top - 5), QPoint(right + 5, bottom + 5));
    // Strips, doors and windows reach beyond their points by their width.
    if (!MaskRect.isNull() && (Kind == okStrip || Kind == okDoor || Kind == okWindow)) {
        // For RectWidth 5 the strip reaches 10 pixels from its centre line and the rectangle grows
        // by 20 on each side, leaving room for the outline.
        const int w = 2 * (Kind == okStrip ? Params.RectWidth : parentRectWidth());
        MaskRect.adjust(-2 * w, -2 * w, 2 * w, 2 * w);
    }
    // At least one white pixel, so the mask is a valid image even when there is nothing to hit.
    Mask = QImage(MaskRect.size().expandedTo(QSize(1, 1)), QImage::Format_Grayscale8);
    Mask.fill(Qt::white);
    if (MaskRect.isNull())
        return;
    // The flag makes the points' accessors subtract the mask's corner, so it must be set before
    // the points are read and cleared afterwards, or later drawing would be shifted.
    MaskDrawing = true;
    {
        QPainter painter(&Mask);
        // A thin line gets at least three pixels so that the mouse can catch it.
        const int lineWidth = std::max(3, Selected ? Params.SelLine : Params.MainLine);
        painter.setPen(QPen(Qt::black, lineWidth));
        painter.setBrush(Qt::black);
        const int fill = Params.FillMode;
        Params.FillMode = 0;   // the mask holds the whole area
        // During editing the mask holds the point circles alone, without the figure between them.
        if (PointNumbering || EditView)
            DrawNumberedPoints(painter);
        else
            drawShape(painter, false, true);
        // Params is the layer's live style, so the real fill must be back before the next
        // painting.
        Params.FillMode = fill;
    }
    MaskDrawing = false;
}

// Lays the whole mask rectangle over the plan, white ground included; the next RedrawPlan wipes
// it.
void tMapLayer::CopyMaskToPlan()
{
    if (!Form || Mask.isNull() || MaskRect.isNull())
        return;
    QPainter painter(&Form->PlanImage);
    painter.drawImage(MaskRect.topLeft(), Mask);
}
