#pragma once
// Where a window dragged over the brigade window's client panel docks: a band along each side of
// the panel (a fifth of its width or height deep, the left one starting at the object panel's
// edge), or the page control in the middle.

#include <QPoint>
#include <QRect>

namespace brigadeplan {

enum class TDockSide { Left, Top, Right, Bottom, Centre };

struct TDockArea
{
    int Width = 0;              // the client panel's client width W
    int Height = 0;             // and height H
    int ObjectPanelWidth = 0;   // L
};

// The band the point (panel coordinates) falls into. Where a side band meets a top or bottom band
// the one whose outer edge is relatively nearer wins, the side band on a tie.
TDockSide ComputeDockingSide(const TDockArea& area, QPoint at);
// The strip the side panel takes (2c wide or 2d high), or for the centre the middle rectangle.
QRect DockingOutline(const TDockArea& area, TDockSide side);

}   // namespace brigadeplan
