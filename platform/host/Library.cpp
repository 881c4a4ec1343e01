#include "platform/host/Library.h"

#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

QString& LastLibraryError()
{
    static QString error;
    return error;
}

#ifdef Q_OS_WIN
QString SystemErrorText()
{
    return QStringLiteral("system error %1").arg(GetLastError());
}
#endif

// The system's load of a path (or of a plain name, which the system searches for).
LibraryHandle SystemLoad(const QString& name)
{
#ifdef Q_OS_WIN
    LibraryHandle library = LoadLibraryW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(name).utf16()));
    if (!library)
        LastLibraryError() = name + QStringLiteral(": ") + SystemErrorText();
#else
    // A module's code stays mapped after its last handle is freed: its windows, timers and Qt type
    // registrations can outlive the handle (the application object destroys leftover windows last).
    LibraryHandle library = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library)
        LastLibraryError() = QString::fromLocal8Bit(dlerror());
#endif
    return library;
}

} // namespace

QString PlatformLibraryName(const QString& fileName)
{
#ifdef Q_OS_WIN
    return fileName;
#else
    const QString name = ExtractFileName(fileName);
    const QString extension = ExtractFileExt(name);
    if (name.isEmpty() || !(extension.isEmpty() || extension.compare(QLatin1String(".dll"), Qt::CaseInsensitive) == 0))
        return fileName;
    return ExtractFilePath(fileName) + ChangeFileExt(name, QString()).toLower() + QStringLiteral(".so");
#endif
}

LibraryHandle LoadLibraryFile(const QString& path)
{
    if (path.isEmpty()) {
        LastLibraryError() = QStringLiteral("no library name");
        return nullptr;
    }
    // An absolute path keeps the system from searching for a bare name.
    return SystemLoad(QFileInfo(PlatformLibraryName(path)).absoluteFilePath());
}

LibraryHandle LoadLibraryFrom(const QString& folder, const QString& fileName)
{
    const QString name = ExtractFileName(fileName);
    if (name.isEmpty()) {
        LastLibraryError() = QStringLiteral("no library name");
        return nullptr;
    }
    // A file that is there but does not load (a damaged library) explains the failure best.
    QString brokenFileError;
    const auto loadFrom = [&](const QString& dir) -> LibraryHandle {
        const QString path = IncludeTrailingPathDelimiter(dir) + name;
        LibraryHandle library = LoadLibraryFile(path);
        if (!library && brokenFileError.isEmpty() && FileExists(PlatformLibraryName(path)))
            brokenFileError = LastLibraryError();
        return library;
    };
    if (!folder.isEmpty())
        if (LibraryHandle library = loadFrom(folder))
            return library;
    // The plain name: the program's own folder first, as the suite's libraries lie beside it.
    const QString programFolder = HostProgramFolder();
    if (!programFolder.isEmpty() && QFileInfo(programFolder) != QFileInfo(folder))
        if (LibraryHandle library = loadFrom(programFolder))
            return library;
    LibraryHandle library = SystemLoad(PlatformLibraryName(name));
    if (!library && !brokenFileError.isEmpty())
        LastLibraryError() = brokenFileError;
    return library;
}

void* LibraryExport(LibraryHandle library, const char* name)
{
    if (!library) {
        LastLibraryError() = QStringLiteral("no library loaded");
        return nullptr;
    }
#ifdef Q_OS_WIN
    void* address = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
    if (!address)
        LastLibraryError() = QString::fromLatin1(name) + QStringLiteral(": ") + SystemErrorText();
#else
    dlerror();
    void* address = dlsym(library, name);
    if (!address) {
        const char* error = dlerror();
        LastLibraryError() = error ? QString::fromLocal8Bit(error) : QString::fromLatin1(name) + QStringLiteral(": no address");
    }
#endif
    return address;
}

void FreeLibraryHandle(LibraryHandle library)
{
    if (!library)
        return;
#ifdef Q_OS_WIN
    FreeLibrary(static_cast<HMODULE>(library));
#else
    dlclose(library);
#endif
}

QString LibraryError()
{
    return LastLibraryError();
}
