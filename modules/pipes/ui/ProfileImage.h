#pragma once
// The route profile as a picture placed in its holder, replacing the one drawn before.

#include "modules/pipes/core/RouteProfile.h"

#include <QColor>
#include <QPixmap>

class QScrollArea;
class QWidget;

namespace pipes {

// The drawing on a white picture, highlighted parts in Highlight.
QPixmap PaintProfile(const TProfileDrawing& drawing, const QColor& highlight);
// The picture as a new image widget at the top left of the holder (a scroll box shows it as its
// content); the caller frees it before the next drawing.
QWidget* ShowProfileImage(QWidget* holder, const TProfileDrawing& drawing, const QColor& highlight);
QWidget* ShowProfileImage(QScrollArea* box, const TProfileDrawing& drawing, const QColor& highlight);

}   // namespace pipes
