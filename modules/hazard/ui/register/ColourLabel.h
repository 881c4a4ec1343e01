#pragma once
// Colour labels are stored as the suite's colour numbers: red in the low byte, then green and blue.

#include <QColor>

namespace heldra {

inline QColor ColourOfLabel(int label)
{
    return QColor(label & 0xFF, (label >> 8) & 0xFF, (label >> 16) & 0xFF);
}

inline int LabelOfColour(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

}   // namespace heldra
