#pragma once

#include <QString>

// Folders of the source tree and of its build, found at run time from the test program's own place:
// compiled tests then hold no absolute folder, and a compiler cache serves every clone of the tree.
// Call them once the application object exists.

// <source root>/relative (the root as the build folder's CMakeCache.txt records it).
QString SourcePath(const QString& relative);
// <build root>/relative, where the build root is the nearest folder above the program with a CMakeCache.txt.
QString BuildPath(const QString& relative);
