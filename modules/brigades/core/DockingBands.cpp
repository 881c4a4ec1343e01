/*
 * Picks the docking side for a dragged window from the point's relative depth in the side bands,
 * and gives the rectangle to outline for that side.
 */
#include "modules/brigades/core/DockingBands.h"

#include <optional>

namespace brigadeplan {

TDockSide ComputeDockingSide(const TDockArea& area, QPoint at)
{
    const int W = area.Width;
    const int H = area.Height;
    const int L = area.ObjectPanelWidth;
    const int c = W / 5;
    const int d = H / 5;
    const int x = at.x();
    const int y = at.y();
    // A panel under 5 pixels wide or high has bands of zero depth; leaving here avoids dividing by
    // them.
    if (c <= 0 || d <= 0 || x < L || x > W || y < 0 || y > H)
        return TDockSide::Centre;
    // The side band and its relative depth, then the top or bottom one.
    std::optional<std::pair<TDockSide, double>> side;
    if (L < x && x < L + c)
        side = {TDockSide::Left, double(x - L) / c};
    else if (W - c < x && x < W)
        side = {TDockSide::Right, double(W - x) / c};
    std::optional<std::pair<TDockSide, double>> edge;
    if (0 < y && y < d)
        edge = {TDockSide::Top, double(y) / d};
    else if (H - d < y && y < H)
        edge = {TDockSide::Bottom, double(H - y) / d};
    // With W = 1000, H = 500, L = 200 the point (250, 40) has depth 50/200 = 0.25 on the left and
    // 40/100 = 0.4 at the top, so Left wins.
    if (side && edge)
        return edge->second < side->second ? edge->first : side->first;
    if (side)
        return side->first;
    if (edge)
        return edge->first;
    return TDockSide::Centre;
}

QRect DockingOutline(const TDockArea& area, TDockSide side)
{
    const int c = area.Width / 5;
    const int d = area.Height / 5;
    const int L = area.ObjectPanelWidth;
    switch (side) {
    case TDockSide::Left: return {L, 0, 2 * c, area.Height};
    case TDockSide::Right: return {area.Width - 2 * c, 0, 2 * c, area.Height};
    case TDockSide::Top: return {L, 0, area.Width - L, 2 * d};
    case TDockSide::Bottom: return {L, area.Height - 2 * d, area.Width - L, 2 * d};
    case TDockSide::Centre: break;
    }
    // QRect built from two points includes both corners.
    return QRect(QPoint(L + c, d), QPoint(area.Width - c, area.Height - d));
}

}   // namespace brigadeplan
