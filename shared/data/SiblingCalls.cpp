#include "shared/data/SiblingCalls.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Encoding.h"

#include <QFile>

LibraryHandle LoadSiblingLibrary(const char* fileName, std::vector<LibraryHandle>& handles)
{
    const QString path = ProgramPath + PlatformLibraryName(QString::fromLatin1(fileName));
    if (!QFile::exists(path))
        return nullptr;
    LibraryHandle handle = LoadLibraryFile(path);
    if (handle)
        handles.push_back(handle);
    return handle;
}

QString PickWithShowKl(const TBridgeFunction<ShowKlFunc>& showKl, const QString& classifier, std::uint8_t flagA,
                       std::uint8_t flagB, const QString& param, const QString& current)
{
    unsigned char output[ShortStringSize] = {};
    unsigned char start[ShortStringSize];
    ToShortString(current, start);
    showKl(output, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
           ToWin1251(classifier).constData(), flagA, flagB, ToWin1251(param).constData(), start);
    return FromShortString(output);
}
