#pragma once
// The conversion of an enterprise's local site coordinates into the city coordinate system: the
// site's axes turned by an angle and shifted, right- or left-handed.

#include <QPoint>

struct TSiteAxes
{
    int Angle = 0;    // UGOL: turn of the axis OX, degrees
    int ShiftX = 0;   // OX, m
    int ShiftY = 0;   // OY, m
    int Layout = 0;   // RASP: 0 right-handed, 1 left-handed
};

// X = cos f (x - OX) + sin f (y - OY), Y = sin f (OX - x) + cos f (y - OY), f the angle (360 - UGOL
// for right-handed axes) in radians; rounded to the nearest integer, halves to even.
QPoint ToCityCoordinates(QPoint local, const TSiteAxes& axes);
