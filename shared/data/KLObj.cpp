/*
 * Connects the module to a classifier library through a table of function pointers that starts out
 * filled with stand-bys, so callers need no null check. Loading replaces the entries the library
 * exports, and the last release puts the stand-bys back. Text goes out as Windows-1251 and comes
 * back the same way or as length-prefixed short strings. A pick comes first, and the field reads
 * after it ask the library about the row it chose, so both must go through the same loaded
 * library.
 */
#include "shared/data/KLObj.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/files/FileNames.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

#include <cstring>

namespace {

// ---- stand-bys: the same arguments as the export, no window, no choice ----

void WriteNoChoice(unsigned char* result)
{
    ToShortString(u"0", result);
}

void StandByShowKl(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                   std::uint8_t, const char*, const unsigned char*)
{
    WriteNoChoice(result);
}

std::int32_t StandByShowKlM(const char*, const char*, const char*, const char*, char* buffer, std::uint8_t,
                            std::uint8_t, const char*, const unsigned char*)
{
    std::strcpy(buffer, "0");
    return 0;
}

std::int32_t StandByShowKlMs(const char*, const char*, const char*, const char*, char* buffer, std::uint8_t,
                             std::uint8_t, std::uint8_t, const char*, const unsigned char*)
{
    std::strcpy(buffer, "0");
    return 0;
}

void StandByShowIST(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                    std::uint8_t, const unsigned char*)
{
    WriteNoChoice(result);
}

// Leaves the buffer untouched; GetKlValue tests the returned 0 before it reads the buffer.
std::uint8_t StandByGetKl(const char*, char*)
{
    return 0;
}

std::int32_t StandByGetKlM(const char*, const char*, char*)
{
    return 0;
}

void StandBySetFactory(const char*) {}

void StandBySetParam(const char*, const char*) {}

std::int32_t StandByGetKlSVPar(const char*, const char*, const char*, const char*, const char*, char*, std::int32_t,
                               std::int32_t)
{
    return 0;
}

std::uint8_t StandByCloseKl()
{
    return 0;
}

// The initialisers are positional and must follow the field order of TKLFunctions. StandByShowIST
// stands twice because ShowIST and OsnObShow share one signature.
constexpr TKLFunctions StandBys{StandByShowKl,   StandByShowKlM,    StandByShowKlMs, StandByShowIST,
                                StandByShowIST,  StandByGetKl,      StandByGetKlM,   StandBySetFactory,
                                StandBySetParam, StandByGetKlSVPar, StandByCloseKl};

// A field's value as a library wrote it; one that fills the whole buffer leaves no terminator.
QString FieldText(const char (&buffer)[GetKlBufferSize])
{
    // The length is capped at the buffer size, so a value without a terminator is not read past
    // its end.
    return FromWin1251(QByteArrayView(buffer, qstrnlen(buffer, sizeof buffer)));
}

// The export when the library has it, else the stand-by already in place.
template <typename Function>
void Bind(LibraryHandle library, const char* name, Function& function)
{
    // A missing export leaves the entry as it was, which is why Load resets the whole table before
    // it binds.
    if (const auto bound = LibraryFunction<Function>(library, name))
        function = bound;
}

}   // namespace

TKLObj::TKLObj(const QString& libraryName)
    : LibraryName(libraryName.isEmpty() ? QStringLiteral("catlib.dll") : libraryName), Functions(StandBys)
{
    Load();
}

TKLObj::~TKLObj()
{
    Unload();
}

void TKLObj::Load()
{
    // Only a loaded library counts further references; after a failed load the count stays 0 and
    // the next call tries the file again.
    if (handle_) {
        ++refCount_;
        return;
    }
    Functions = StandBys;
    const QString path = PlatformLibraryName(ProgramPath + LibraryName);
    if (!FileExists(path))
        return;
    handle_ = LoadLibraryFile(path);
    if (!handle_)
        return;
    Bind(handle_, "ShowKl", Functions.ShowKl);
    Bind(handle_, "ShowKlM", Functions.ShowKlM);
    Bind(handle_, "ShowKlMs", Functions.ShowKlMs);
    Bind(handle_, "ShowIST", Functions.ShowIST);
    Bind(handle_, "OsnObShow", Functions.OsnObShow);
    Bind(handle_, "GetKl", Functions.GetKl);
    Bind(handle_, "GetKlM", Functions.GetKlM);
    Bind(handle_, "SetFactory", Functions.SetFactory);
    Bind(handle_, "SetParam", Functions.SetParam);
    Bind(handle_, "GetKlSVPar", Functions.GetKlSVPar);
    Bind(handle_, "CloseKl", Functions.CloseKl);
    // SetHandle is optional and is looked up on the spot, so it needs no stand-by in the table.
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(handle_, "SetHandle"))
        setHandle(ApplicationWindow());
    refCount_ = 1;
}

void TKLObj::Unload()
{
    // With two references the first call only lowers the count to 1, and the second goes on to
    // free the library. A count of 0 returns before the decrement, so it cannot turn negative.
    if (refCount_ == 0 || --refCount_ > 0 || !handle_)
        return;
    // CloseKl and SetHandle run library code, so both must come before the handle is freed.
    Functions.CloseKl();
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(handle_, "SetHandle"))
        setHandle(nullptr);
    FreeLibraryHandle(handle_);
    handle_ = nullptr;
    // Nothing may call into the freed library.
    Functions = StandBys;
}

void TKLObj::ShowClassifier(const QString& classifierName, const QString& factoryCode, const QString& filter,
                            const QString& position, TStringList* fields, bool flag1, bool flag2, QString& code)
{
    Functions.SetFactory(ToWin1251(factoryCode).constData());
    TraceLog(QStringLiteral("KLName=") + classifierName + QStringLiteral(" KLFilter=") + filter +
             QStringLiteral(" KLPosition=") + position);

    // The added blank means that an empty filter reaches the library as a single space, not as an
    // empty string.
    const QByteArray filterText = ToWin1251(filter + QLatin1Char(' '));
    unsigned char positionText[ShortStringSize];
    ToShortString(position, positionText);
    // Zero-filled, so a library that writes nothing yields a short string of length 0 and an empty
    // code.
    unsigned char result[ShortStringSize] = {};
    Functions.ShowKl(result, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                     ToWin1251(DBName).constData(), ToWin1251(classifierName).constData(), flag1 ? 1 : 0,
                     flag2 ? 1 : 0, filterText.constData(), positionText);

    code = FromShortString(result);
    TraceLog(QStringLiteral("    result = \"") + code + QLatin1Char('"'));
    if (!fields)
        return;
    // Each named line is rewritten in place: "NAME=old" becomes "NAME=" and the value GetKl gives,
    // or just "NAME=" when it gives none. Lines without a name stay as they are.
    for (int i = 0; i < fields->Count(); ++i) {
        const QString name = fields->Names(i);
        if (!name.isEmpty())
            fields->SetStrings(i, name + fields->NameValueSeparator + GetKlValue(name));
    }
}

QString TKLObj::GetKlValue(const QString& fieldName)
{
    char buffer[GetKlBufferSize] = {};
    if (!Functions.GetKl(ToWin1251(fieldName).constData(), buffer))
        return QString();
    return FieldText(buffer);
}

QString TKLObj::GetKlMValue(const QString& fieldName, const QString& code)
{
    char buffer[GetKlBufferSize] = {};
    // Anything below 1 counts as no value, including a negative answer.
    if (Functions.GetKlM(ToWin1251(fieldName).constData(), ToWin1251(code).constData(), buffer) < 1)
        return QString();
    return FieldText(buffer);
}

void TKLObj::SetParam(const QString& name, const QString& value)
{
    Functions.SetParam(ToWin1251(name).constData(), ToWin1251(value).constData());
}
