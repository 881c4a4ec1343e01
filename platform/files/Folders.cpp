#include "platform/files/Folders.h"

#include "platform/files/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

QString ModuleFileName()
{
    // The address of this very function lies in the binary that holds this copy of the code.
    const void* self = reinterpret_cast<const void*>(&ModuleFileName);
#ifdef Q_OS_WIN
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(self), &module))
        return QString();
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(module, buffer, MAX_PATH);
    return QDir::fromNativeSeparators(QString::fromWCharArray(buffer, int(length)));
#else
    Dl_info info{};
    if (dladdr(self, &info) == 0 || info.dli_fname == nullptr)
        return QString();
    const QString name = QFile::decodeName(info.dli_fname);
    // The main program may be reported by the name it was started with; make it absolute.
    const QFileInfo file(name);
    return file.isRelative() ? HostProgramPath() : file.absoluteFilePath();
#endif
}

QString ModuleFolder()
{
    return ExtractFilePath(ModuleFileName());
}

QString HostProgramPath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return QDir::fromNativeSeparators(QString::fromWCharArray(buffer, int(length)));
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#endif
}

QString HostProgramFolder()
{
    return ExtractFilePath(HostProgramPath());
}

QString HostProgramName()
{
    return ExtractFileName(HostProgramPath());
}

QString TempFolder()
{
    return IncludeTrailingPathDelimiter(QDir::tempPath());
}

QString NewTempFileName(const QString& prefix)
{
    QTemporaryFile file(TempFolder() + prefix + QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

QString HomeFolder()
{
    return IncludeTrailingPathDelimiter(QDir::homePath());
}

QString UserConfFileName()
{
    const QString folder = HomeFolder() + QStringLiteral(".korveco/");
    const QString earlier = folder + QStringLiteral("mossgate.conf");
    return QFileInfo::exists(earlier) ? earlier : folder + QStringLiteral("vestra.conf");
}

QString DocumentsFolder()
{
    return IncludeTrailingPathDelimiter(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
