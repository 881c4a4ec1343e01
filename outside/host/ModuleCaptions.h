#pragma once
// The Russian names of the suite's libraries that the host lists.

#include <QString>

// The module's name for a library file name without its extension (any case); empty for a library
// the suite does not know.
QString ModuleCaption(const QString& libraryName);
