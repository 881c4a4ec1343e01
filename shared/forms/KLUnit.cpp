#include "shared/forms/KLUnit.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/KLObj.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>

#include <memory>

namespace klunit {

namespace {

std::unique_ptr<TKLObj> binding;
int uses = 0;
QString libraryName;

void ShowMissingClassifierLibrary()
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."),
                    QStringLiteral("Библиотека работы с классификаторами %1 отсутствует или повреждена")
                        .arg(GetClassifierLibraryName()),
                    QMessageBox::Ok);
    box.exec();
}

void MissingShowKl(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                   std::uint8_t, const char*, const unsigned char*)
{
    ShowMissingClassifierLibrary();
    ToShortString(u"0", result);
}

void MissingShowIST(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                    std::uint8_t, const unsigned char*)
{
    ShowMissingClassifierLibrary();
    ToShortString(u"0", result);
}

std::int32_t MissingShowKlM(const char*, const char*, const char*, const char*, char*, std::uint8_t, std::uint8_t,
                            const char*, const unsigned char*)
{
    ShowMissingClassifierLibrary();
    return 0;
}

std::uint8_t MissingGetKl(const char*, char*)
{
    ShowMissingClassifierLibrary();
    return 0;
}

// The pickers the library lacks speak up; its silent stand-bys stay for the rest.
void InstallMessageStandBys(TKLObj& library)
{
    const LibraryHandle handle = library.Handle();
    const auto missing = [handle](const char* name) { return !handle || !LibraryFunction<void (*)()>(handle, name); };
    if (missing("ShowKl"))
        library.Functions.ShowKl = MissingShowKl;
    if (missing("ShowIST"))
        library.Functions.ShowIST = MissingShowIST;
    if (missing("ShowKlM"))
        library.Functions.ShowKlM = MissingShowKlM;
    if (missing("GetKl"))
        library.Functions.GetKl = MissingGetKl;
}

// The lines a multiple pick wrote into its buffer.
QStringList CodesOfBuffer(const QByteArray& buffer)
{
    return FromWin1251(QByteArrayView(buffer.constData(), qstrnlen(buffer.constData(), buffer.size())))
        .split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
}

TKLFunctions& Functions()
{
    return binding->Functions;
}

// The NAME=VALUE lines of a parameter text.
TStringList ParamLines(const QString& paramsText)
{
    TStringList lines;
    lines.SetText(paramsText);
    return lines;
}

void PassParams(const QString& paramsText, bool kodpAlsoAsParam)
{
    const TStringList lines = ParamLines(paramsText);
    for (int i = 0; i < lines.Count(); ++i) {
        const QString name = lines.Names(i);
        if (name.isEmpty())
            continue;
        const QByteArray value = ToWin1251(lines.ValueFromIndex(i));
        if (name.toUpper() == QLatin1String("KODP")) {
            Functions().SetFactory(value.constData());
            if (!kodpAlsoAsParam)
                continue;
        }
        Functions().SetParam(ToWin1251(name).constData(), value.constData());
    }
}

QString ShowPicker(const QString& classifierName, const QString& filter, const QString& position, bool flag1,
                   bool flag2)
{
    unsigned char start[ShortStringSize];
    ToShortString(position.left(255), start);
    unsigned char result[ShortStringSize] = {};
    Functions().ShowKl(result, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                       ToWin1251(DBName).constData(), ToWin1251(classifierName).constData(), flag1 ? 1 : 0,
                       flag2 ? 1 : 0, ToWin1251(filter).constData(), start);
    return FromShortString(result);
}

// ---- the production reference ----

bool prodrefMessageShown = false;

void ShowMissingProdref()
{
    if (prodrefMessageShown)
        return;
    prodrefMessageShown = true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QStringLiteral("Отсутствует библиотека работы с классификаторами catlib.dll"), QMessageBox::Ok);
    box.exec();
}

int ProdrefSetHandle(WindowHandle)
{
    ShowMissingProdref();
    return 0;
}

void ProdrefShowKl(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                   std::uint8_t, const char*, const unsigned char*)
{
    ShowMissingProdref();
    ToShortString(u"", result);
}

std::int32_t ProdrefShowKlM(const char*, const char*, const char*, const char*, char* buffer, std::uint8_t,
                            std::uint8_t, const char*, const unsigned char*)
{
    ShowMissingProdref();
    buffer[0] = 0;
    return 0;
}

void ProdrefSetFactory(const char*)
{
    ShowMissingProdref();
}

void ProdrefSetParam(const char*, const char*)
{
    ShowMissingProdref();
}

struct TProdref
{
    LibraryHandle Handle = nullptr;
    TBridgeFunction<SetHandleFunc> SetHandle{"SetHandle", ProdrefSetHandle};
    TBridgeFunction<ShowKlFunc> ShowKl{"ShowKl", ProdrefShowKl};
    TBridgeFunction<ShowKlMFunc> ShowKlM{"ShowKlM", ProdrefShowKlM};
    TBridgeFunction<SetFactoryFunc> SetFactory{"SetFactory", ProdrefSetFactory};
    TBridgeFunction<SetParamFunc> SetParam{"SetParam", ProdrefSetParam};
    TBridgeFunction<CloseKlFunc> CloseKl{"CloseKl", nullptr};

    void BindAll(LibraryHandle library)
    {
        Handle = library;
        SetHandle.Bind(library), ShowKl.Bind(library), ShowKlM.Bind(library);
        SetFactory.Bind(library), SetParam.Bind(library), CloseKl.Bind(library);
    }
};

TProdref prodref;

void PassProdrefParams(const QString& kodp, const QString& paramsText)
{
    prodref.SetFactory(ToWin1251(kodp).constData());
    const TStringList lines = ParamLines(paramsText);
    for (int i = 0; i < lines.Count(); ++i)
        if (const QString name = lines.Names(i); !name.isEmpty())
            prodref.SetParam(ToWin1251(name).constData(), ToWin1251(lines.ValueFromIndex(i)).constData());
}

}   // namespace

void BindClassifierLibrary(const QString& name)
{
    libraryName = name;
    if (uses++ > 0)
        return;
    binding = std::make_unique<TKLObj>(libraryName);
    InstallMessageStandBys(*binding);
}

// A library the process holds otherwise (this module's own file, the Java bridge) stays loaded
// when its handle here goes: the loader counts every load.
void ReleaseClassifierLibrary()
{
    libraryName.clear();
    if (uses > 0 && --uses == 0)
        binding.reset();
}

void SetClassifierLibraryName(const QString& name)
{
    libraryName = name;
}

QString GetClassifierLibraryName()
{
    return libraryName.isEmpty() ? QStringLiteral("catlib.dll") : libraryName;
}

bool ClassifierLibraryLoaded()
{
    return binding && binding->Handle();
}

QString SelectClassifierCode(const QString& classifierName, const QString& filter, const QString& position,
                             const QString& paramsText, TStringList* fields, bool flag1, bool flag2)
{
    BindClassifierLibrary(libraryName);
    const auto release = qScopeGuard([] { ReleaseClassifierLibrary(); });
    PassParams(paramsText, false);
    const QString code = ShowPicker(classifierName, filter, position, flag1, flag2);
    if (!code.isEmpty() && fields)
        for (int i = 0; i < fields->Count(); ++i)
            if (const QString name = fields->Names(i); !name.isEmpty())
                fields->SetStrings(i, name + fields->NameValueSeparator + GetClassifierValue(name));
    return code;
}

int SelectClassifierCodes(const QString& classifierName, QStringList& codes, const QString& filter,
                          const QString& position, const QString& paramsText, bool flag1, bool flag2)
{
    BindClassifierLibrary(libraryName);
    const auto release = qScopeGuard([] { ReleaseClassifierLibrary(); });
    PassParams(paramsText, true);
    unsigned char start[ShortStringSize];
    ToShortString(position.left(255), start);
    QByteArray buffer(ShowKlMBufferSize, '\0');
    const int answer = Functions().ShowKlM(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                                           ToWin1251(DBName).constData(), ToWin1251(classifierName).constData(),
                                           buffer.data(), flag1 ? 1 : 0, flag2 ? 1 : 0,
                                           ToWin1251(filter).constData(), start);
    codes = CodesOfBuffer(buffer);
    return answer;
}

QString GetClassifierValue(const QString& fieldName)
{
    if (!binding)
        return QString();
    char buffer[GetKlBufferSize] = {};
    if (!Functions().GetKl(ToWin1251(fieldName).constData(), buffer))
        return QString();
    return FromWin1251(QByteArrayView(buffer, qstrnlen(buffer, sizeof buffer)));
}

void SetClassifierFactory(const QString& kodp)
{
    BindClassifierLibrary(libraryName);
    Functions().SetFactory(ToWin1251(kodp).constData());
    ReleaseClassifierLibrary();
}

void SetClassifierParam(const QString& name, const QString& value)
{
    BindClassifierLibrary(libraryName);
    Functions().SetParam(ToWin1251(name).constData(), ToWin1251(value).constData());
    ReleaseClassifierLibrary();
}

QString ShowClassifierAndClose(const QString& classifierName, const QString& filter, const QString& position,
                               const QString& paramsText)
{
    BindClassifierLibrary(libraryName);
    PassParams(paramsText, false);
    const QString code = ShowPicker(classifierName, filter, position, false, false);
    Functions().CloseKl();
    return code;
}

QString ExtractItem(const QString& text, QChar separator, int index, const QString& current)
{
    if (index < 1)
        return current;
    const QStringList items = text.split(separator);
    if (index > items.size())
        return QString();
    if (index == items.size())
        return items.last();
    return items.at(index - 1);
}

void BindProdrefLibrary()
{
    ReleaseProdrefLibrary();
    const QString local = ProgramPath + PlatformLibraryName(QStringLiteral("prodref.dll"));
    LibraryHandle library = QFile::exists(local) ? LoadLibraryFile(local) : nullptr;
    if (!library)
        library = LoadLibraryFile(PlatformLibraryName(QStringLiteral("prodref.dll")));
    prodref.BindAll(library);
    prodref.SetHandle(ApplicationWindow());
}

void ReleaseProdrefLibrary()
{
    if (!prodref.Handle)
        return;
    if (prodref.CloseKl)
        prodref.CloseKl();
    FreeLibraryHandle(prodref.Handle);
    prodref.BindAll(nullptr);
}

QString SelectProdrefCode(const QString& kodp, const QString& classifierName, const QString& filter,
                          const QString& position, const QString& paramsText, bool flag1)
{
    BindProdrefLibrary();
    const auto release = qScopeGuard([] { ReleaseProdrefLibrary(); });
    PassProdrefParams(kodp, paramsText);
    unsigned char start[ShortStringSize];
    ToShortString(position.left(255), start);
    unsigned char result[ShortStringSize] = {};
    prodref.ShowKl(result, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                   ToWin1251(DBName).constData(), ToWin1251(classifierName).constData(), flag1 ? 1 : 0, 0,
                   ToWin1251(filter).constData(), start);
    return FromShortString(result);
}

int SelectProdrefCodes(const QString& kodp, const QString& classifierName, const QString& filter,
                       const QString& paramsText, QStringList& codes)
{
    BindProdrefLibrary();
    const auto release = qScopeGuard([] { ReleaseProdrefLibrary(); });
    PassProdrefParams(kodp, paramsText);
    unsigned char start[ShortStringSize];
    ToShortString(u"", start);
    QByteArray buffer(ShowKlMBufferSize, '\0');
    const int answer = prodref.ShowKlM(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                                       ToWin1251(DBName).constData(), ToWin1251(classifierName).constData(),
                                       buffer.data(), 1, 1, ToWin1251(filter).constData(), start);
    codes = CodesOfBuffer(buffer);
    return answer;
}

}   // namespace klunit
