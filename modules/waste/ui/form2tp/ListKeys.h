#pragma once
// The keys of the list windows outside their grids: Up moves the focus back, Down and Enter forward.

class QKeyEvent;
class QWidget;

namespace waste {

// True when the key moved the focus (the event is then taken).
bool MoveFocusOutsideGrids(QWidget* window, QKeyEvent* event);

}   // namespace waste
