#pragma once
// Measures of the map calculation windows: the map scale (kilometres per centimetre) turning metres
// into picture pixels, the compass angle from a click or a spinner step, and the square cut of the
// map around the accident point that the stored and printed pictures show.

#include <QRect>

namespace heldra {

// Pixels per centimetre of a screen of the given pixels per inch (96 gives 38).
int PixelsPerCm(int pixelsPerInch);
// Metres as picture pixels at MapStep km per cm; 0 for a zero scale.
int MetresToPixels(double metres, double mapStep, int pixelsPerCm);

// The north after a spinner step (Up or down): above 360 stays 360, below 0 wraps.
double SpinNorthAngle(double angle, bool up, double step = 5);
// The north set by a release at (X, Y) of the 100-pixel compass image centred on (49, 49).
double CompassAngleAt(int x, int y);
// The needle's north end from the centre (49, 49) for the angle, in image pixels.
QPoint CompassNeedleEnd(double angleDeg);

// One zoom step of the map picture: a tenth of its unzoomed side, truncated.
int ZoomStep(int unzoomedSize);

// The square of side 2r + 80 around the point when the map holds it, else the whole map.
QRect PictureCut(const QSize& map, const QPoint& point, int radiusPixels);
// The radius of the stored picture: the largest of the values (in order, a later one only when
// strictly larger), 200 when that is 0.
double PictureRadius(std::initializer_list<double> values);

}   // namespace heldra
