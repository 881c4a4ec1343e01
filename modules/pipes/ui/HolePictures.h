#pragma once
// The module's drawings: the hole shapes (the data module's hole pictures, indexed by the shape code;
// any other code shows the undefined shape), the profiles of a pipeline section next to the damage
// (P01 to P06), the positions of the opening on the pipe (T01 to T09) and the pictures of the
// spill response windows (BoomLines, Watercourse, DamTrapezoid, DamTriangle).

#include <QPixmap>

namespace pipes {

QPixmap HolePicture(int kind);
// A drawing by its name ("P0" or "T0" followed by the index, or a response window's picture).
QPixmap NamedPicture(const QString& name);

}   // namespace pipes
