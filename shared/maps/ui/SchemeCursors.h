#pragma once
// The scheme's own mouse cursors, drawn here: a magnifier with a plus (zoom in) or a minus (zoom
// out), a cross with a small circle (add a point) and a four-way arrow (measure and size).

#include <QCursor>

enum class TSchemeCursor { ZoomIn = 5, ZoomOut = 6, AddDot = 8, Size = 12 };

const QCursor& SchemeCursor(TSchemeCursor which);
