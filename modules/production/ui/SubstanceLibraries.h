#pragma once
// The substance list of the outside library wastecat, loaded for one call: the substances a user
// chooses for a composition.

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <functional>

namespace prodref {

// A substance library as one call binds it; Loaded false when the file did not load.
struct TSubstanceLibrary
{
    bool Loaded = false;
    LibraryHandle Handle = nullptr;
    SetHandleFunc SetHandle = nullptr;
    ShowKlMFunc ShowKlM = nullptr;
};
// Loads the library file (from the program folder, else by its bare name) and binds its exports;
// tests put doubles in its place.
extern std::function<TSubstanceLibrary(const QString& fileName)> LoadSubstanceLibrary;

// The lines of the substances chosen in wastecat's list "KLSV" of the enterprise (one a line, "*"
// first for an own one, code, ";", name); empty when nothing was chosen or the library did not load.
// A library without ShowKlM says "Ошибка в DLL". The library loses its window and is freed after.
QString PickSubstanceLines(bool editable, const QString& enterprise);

}   // namespace prodref
