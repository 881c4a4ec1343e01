#pragma once
// Loading libraries by file name and binding their exports by name.
//
// Callers name libraries as the suite always has ("Repcore.dll"); on this system a module library is
// built as "<name>.so" in lower case without a "lib" prefix, so a ".dll" name (or a name without an
// extension) is mapped to that file. A library or export that is missing gives a null handle or
// address; LibraryError() tells why, for a trace line. Callers show their own message.

#include <QString>

using LibraryHandle = void*;   // null: no library

// "Repcore.dll" -> "repcore.so"; "catlib" -> "catlib.so"; other names (and folders) unchanged.
QString PlatformLibraryName(const QString& fileName);

// Loads the library file at exactly this path (its name mapped as above).
LibraryHandle LoadLibraryFile(const QString& path);
// Loads Folder + FileName; when that fails, the plain name: from the host program's folder, then
// from the system's library search path.
LibraryHandle LoadLibraryFrom(const QString& folder, const QString& fileName);
// Address of an export, null when the library is null or lacks it.
void* LibraryExport(LibraryHandle library, const char* name);
// Drops one load of the library (the system counts loads); a null handle is ignored.
void FreeLibraryHandle(LibraryHandle library);
// The system's text for the last failure of the functions above.
QString LibraryError();

// Binds an export to a function pointer type: auto show = LibraryFunction<ShowFunc>(lib, "Show").
template <typename Function>
Function LibraryFunction(LibraryHandle library, const char* name)
{
    return reinterpret_cast<Function>(LibraryExport(library, name));
}
