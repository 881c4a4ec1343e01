#pragma once
// The module's drawings: the hole shapes (the data module's hole pictures, indexed by the shape code;
// any other code shows the undefined shape), the profiles of a pipeline section next to the damage
// (P01 to P06) and the positions of the opening on the pipe (T01 to T09).

#include <QPixmap>

namespace pipes {

QPixmap HolePicture(int kind);
// "P0" or "T0" followed by the index.
QPixmap NamedPicture(const QString& name);

}   // namespace pipes
