/*
 * Runs a pick in an external classifier library and hands the chosen codes back as text. A pick
 * loads its library, looks up the entry points, passes the connection texts in Windows-1251 and
 * converts the answer. The loaded handles and functions sit in two file-wide records, which the
 * loaders fill and the Free functions reset. A scope guard releases the library on every way out
 * of a pick, so the next pick loads it anew.
 */
#include "modules/air/core/ClassifierPickers.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <vector>

namespace {

// The function pointers hold good only while Handle is loaded, so FreeCatlib resets the whole
// record at once. An entry point the library lacks is null, so a pick tests its function before
// calling it.
struct TCatlib
{
    LibraryHandle Handle = nullptr;
    ShowKlFunc ShowKl = nullptr;
    SetFactoryFunc SetFactory = nullptr;
    SetParamFunc SetParam = nullptr;
    ShowISTFunc ShowIST = nullptr;
    CloseKlFunc CloseKl = nullptr;
} Catlib;

struct TProdref
{
    LibraryHandle Handle = nullptr;
    ShowKlMFunc ShowKlM = nullptr;
    SetFactoryFunc SetFactory = nullptr;
} Prodref;

// Shown both when no library could be loaded and when the loaded one lacks the picking function.
const QString PickerError = QStringLiteral("Ошибка при вызове классификатора");

// The library's windows belong to the application's window during the pick.
class TOwnerDuringPick
{
public:
    explicit TOwnerDuringPick(LibraryHandle library)
        : setHandle_(LibraryFunction<SetHandleFunc>(library, "SetHandle"))
    {
        if (setHandle_)
            setHandle_(ApplicationWindow());
    }
    ~TOwnerDuringPick()
    {
        if (setHandle_)
            setHandle_(nullptr);
    }
    TOwnerDuringPick(const TOwnerDuringPick&) = delete;
    TOwnerDuringPick& operator=(const TOwnerDuringPick&) = delete;

private:
    SetHandleFunc setHandle_;
};

// CloseKl is code inside the library, so it must run before the handle is freed. Resetting the
// record makes a second call do nothing.
void FreeCatlib()
{
    if (!Catlib.Handle)
        return;
    if (Catlib.CloseKl)
        Catlib.CloseKl();
    FreeLibraryHandle(Catlib.Handle);
    Catlib = TCatlib();
}

void FreeProdref()
{
    if (!Prodref.Handle)
        return;
    FreeLibraryHandle(Prodref.Handle);
    Prodref = TProdref();
}

// The library from the program folder, else from the second folder.
LibraryHandle EnsureLoaded(LibraryHandle handle, LibraryHandle (*load)(const QString&))
{
    // A library already loaded is used again whatever its folder. The second folder is tried only
    // after the program folder fails, and only when one is set.
    if (handle)
        return handle;
    if (LibraryHandle library = load(ProgramPath))
        return library;
    return SecondPath.isEmpty() ? nullptr : load(SecondPath);
}

void SetFactoryWhenKnown(SetFactoryFunc setFactory)
{
    if (setFactory && !CurKODP.isEmpty())
        setFactory(ToWin1251(CurKODP).constData());
}

// Owns the converted texts for the length of a pick. The library gets bare pointers into these
// arrays, so the object must outlive the call.
struct TConnectionTexts
{
    QByteArray User = ToWin1251(DBUser);
    QByteArray Password = ToWin1251(DBPassword);
    QByteArray Database = ToWin1251(GetDatabasePath());
};

}   // namespace

LibraryHandle LoadClassifierLibrary(const QString& folder)
{
    const LibraryHandle library = LoadLibraryFile(folder + QStringLiteral("catlib.dll"));
    if (!library)
        return nullptr;
    // The record is written only after a successful load. A failure in the first folder thus
    // leaves Handle null, and the second folder can still fill it.
    Catlib.Handle = library;
    Catlib.ShowKl = LibraryFunction<ShowKlFunc>(library, "ShowKl");
    Catlib.SetFactory = LibraryFunction<SetFactoryFunc>(library, "SetFactory");
    Catlib.SetParam = LibraryFunction<SetParamFunc>(library, "SetParam");
    Catlib.ShowIST = LibraryFunction<ShowISTFunc>(library, "ShowIST");
    Catlib.CloseKl = LibraryFunction<CloseKlFunc>(library, "CloseKl");
    return library;
}

LibraryHandle EnsureClassifierLibrary()
{
    return EnsureLoaded(Catlib.Handle, LoadClassifierLibrary);
}

LibraryHandle LoadProdrefLibrary(const QString& folder)
{
    const LibraryHandle library = LoadLibraryFile(folder + QStringLiteral("prodref.dll"));
    if (!library)
        return nullptr;
    Prodref.Handle = library;
    Prodref.ShowKlM = LibraryFunction<ShowKlMFunc>(library, "ShowKlM");
    Prodref.SetFactory = LibraryFunction<SetFactoryFunc>(library, "SetFactory");
    return library;
}

LibraryHandle EnsureProdrefLibrary()
{
    return EnsureLoaded(Prodref.Handle, LoadProdrefLibrary);
}

// The result is cleared at the start, so a failed pick leaves an empty code and not the previous
// one. A library that did not load needs no check of its own: ShowKl is then null and the error
// message covers it.
void SelectFromClassifier(const QString& klName, const QString& currentCode, std::uint8_t flag, QString& code,
                          std::uint8_t mode, const QString& filter)
{
    code.clear();
    EnsureClassifierLibrary();
    auto release = qScopeGuard(FreeCatlib);
    SetFactoryWhenKnown(Catlib.SetFactory);
    if (!Catlib.ShowKl) {
        ShowErrorMessage(PickerError);
        return;
    }
    // Declared after the release guard and so destroyed before it: the owner window is taken back
    // while the library is still loaded. Swapping the two would call SetHandle in a freed library.
    const TOwnerDuringPick owner(Catlib.Handle);
    const TConnectionTexts connection;
    unsigned char current[ShortStringSize];
    ToShortString(currentCode, current);
    unsigned char result[ShortStringSize] = {};
    // The temporary converted strings live until this whole call ends, so their pointers hold
    // while the picker is open.
    Catlib.ShowKl(result, connection.User.constData(), connection.Password.constData(),
                  connection.Database.constData(), ToWin1251(klName).constData(), flag, mode,
                  ToWin1251(filter).constData(), current);
    code = FromShortString(result);
}

// The two flags stand in reverse order here: flag2 comes before flag1 in this signature, while
// ShowKlM takes flag1 first.
bool SelectManyFromProdref(QStringList& list, const QString& tableName, const QString& currentCode,
                           std::uint8_t flag2, const QString& filter, std::uint8_t flag1)
{
    list.clear();
    EnsureProdrefLibrary();
    auto release = qScopeGuard(FreeProdref);
    SetFactoryWhenKnown(Prodref.SetFactory);
    if (!Prodref.ShowKlM) {
        ShowErrorMessage(PickerError);
        return false;
    }
    const TOwnerDuringPick owner(Prodref.Handle);
    const TConnectionTexts connection;
    unsigned char current[ShortStringSize];
    ToShortString(currentCode, current);
    std::vector<char> buffer(ShowKlMBufferSize, '\0');
    const std::int32_t chosen =
        Prodref.ShowKlM(connection.User.constData(), connection.Password.constData(), connection.Database.constData(),
                        ToWin1251(tableName).constData(), buffer.data(), flag1, flag2,
                        ToWin1251(filter).constData(), current);
    // Zero or a negative count means nothing was chosen, and the list stays empty.
    if (chosen <= 0)
        return false;
    // Ends the text inside the buffer even if the library filled it to the last byte.
    buffer.back() = '\0';
    // Lines may end in CR LF or LF alone, and blank ones are dropped: "101\r\n\r\n102\n" gives
    // "101" and "102".
    list = FromWin1251(buffer.data()).split(QRegularExpression(QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts);
    return !list.isEmpty();
}

// Works like SelectFromClassifier, but starts from an empty current code, so the caller has no way
// to preselect an entry.
void SelectWithShowIST(const QString& name, std::uint8_t mode, QString& code)
{
    code.clear();
    EnsureClassifierLibrary();
    auto release = qScopeGuard(FreeCatlib);
    if (!Catlib.ShowIST) {
        ShowErrorMessage(PickerError);
        return;
    }
    const TConnectionTexts connection;
    unsigned char empty[ShortStringSize] = {};
    unsigned char result[ShortStringSize] = {};
    Catlib.ShowIST(result, connection.User.constData(), connection.Password.constData(),
                   connection.Database.constData(), ToWin1251(name).constData(), mode, 1, empty);
    code = FromShortString(result);
}

void ReleaseClassifierLibraries()
{
    FreeCatlib();
    FreeProdref();
}
