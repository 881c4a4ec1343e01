#pragma once
// The hazard module's settings in the suite's ini file of the module folder ("tarvik.ini" for the
// second product variant, else "vestra.ini"), section [FAILURE]: IMG_FOLDER, the map folder, and
// LIBARRAY, 1 for the register's library array. A file that cannot be read or written is ignored.

#include <QString>

namespace heldra {

QString HeldraIniFileName();
// The map folder, the library-array flag and the help folder: the user's documents folder when it
// holds "help/heldra.chm", else the module folder.
void ReadHeldraSettings();
// IMG_FOLDER back, and LIBARRAY=0 when the key reads as 0, so that both keys exist.
void WriteHeldraSettings();

}   // namespace heldra
