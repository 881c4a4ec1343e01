/*
 * Lets the user pick classifier codes, and opens tasks and forms, through libraries whose exported
 * functions are found by name at run time. The pickers on the shared Catlib entries work between
 * BindCatlib and FreeCatlib; the calls into a named library load it through TCalledLibrary and
 * free it on return. In both cases the enterprise goes in first, then the connection and the texts
 * in the Windows-1251 encoding, and the answer comes back in a buffer owned by the caller. The
 * Java calls bind the bridge themselves before using it.
 */
#include "modules/impact/ui/SiblingLibraries.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <vector>

namespace impactreg {

// Each entry is tested before use, so a picker called while nothing is bound returns an empty
// result instead of calling through a null pointer.
TCatlib Catlib;

namespace {

const QString DllError = QStringLiteral("Ошибка в DLL");

template <typename Function>
Function Bound(LibraryHandle library, const char* name)
{
    return LibraryFunction<Function>(library, name);
}

QString ModuleFolderWithDelimiter()
{
    // An empty folder stays empty: adding the delimiter to it would give "/", the root of the
    // drive, instead of no path.
    return IR.ModuleFolder.isEmpty() ? QString() : IR.ModuleFolder + QLatin1Char('/');
}

// The connection as the called libraries take it.
struct TConnection
{
    // The callers keep this structure in a local variable, because the libraries get raw pointers
    // into these arrays and the arrays must outlive the call.
    QByteArray User, Password, Database;
};

TConnection Connection()
{
    // Without the data module the three fields stay empty, and constData() of an empty QByteArray
    // still points to a terminated empty string, so the libraries get no null pointers.
    if (!DM)
        return {};
    return {ToWin1251(DM->MainDB.UserName), ToWin1251(DM->MainDB.Password), ToWin1251(DM->MainDB.DatabaseName)};
}

QByteArray ShortString(const QString& text)
{
    // The text is cut to 255 characters, the most that the single length byte of a short string
    // can count; the rest of the buffer stays zero.
    QByteArray buffer(ShortStringSize, '\0');
    ToShortString(text.left(255), reinterpret_cast<unsigned char*>(buffer.data()));
    return buffer;
}

QStringList BufferLines(const std::vector<char>& buffer)
{
    // The buffer must be zero-terminated, which is why the callers write a zero into its last byte
    // first. Any of the three line ends separates codes and blank lines are dropped:
    // "12\r\n15\n\n18" gives 12, 15 and 18.
    return FromWin1251(buffer.data()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
}

// A library loaded for one call: the application window is handed to it and taken back, and it is
// freed at the end.
class TCalledLibrary
{
public:
    explicit TCalledLibrary(const QString& name)
        : handle_(LoadLibraryFrom(ModuleFolderWithDelimiter(), name))
    {
        if (auto setHandle = Bound<SetHandleFunc>(handle_, "SetHandle"))
            setHandle(ApplicationWindow());
    }
    ~TCalledLibrary()
    {
        if (!handle_)
            return;
        // The window is withdrawn while the library is still loaded; after the freeing, the
        // function pointer would lead into unloaded code.
        if (auto setHandle = Bound<SetHandleFunc>(handle_, "SetHandle"))
            setHandle(nullptr);
        FreeLibraryHandle(handle_);
    }
    // A copy would hold the same handle and free it a second time.
    TCalledLibrary(const TCalledLibrary&) = delete;
    TCalledLibrary& operator=(const TCalledLibrary&) = delete;

    bool Loaded() const { return handle_ != nullptr; }
    template <typename Function>
    Function Entry(const char* name) const
    {
        return Bound<Function>(handle_, name);
    }
    // The enterprise and the region, to a library that takes them.
    void PassContext() const
    {
        // Each export is optional: a library without SetFactory or SetParam simply doesn't get
        // that value.
        if (auto setFactory = Entry<SetFactoryFunc>("SetFactory"))
            setFactory(ToWin1251(IR.Factory).constData());
        if (auto setParam = Entry<SetParamFunc>("SetParam"))
            setParam("REG", ToWin1251(IR.Region).constData());
    }

private:
    LibraryHandle handle_;
};

}   // namespace

void BindCatlib()
{
    BindCatlibEntries(Catlib, ModuleFolderWithDelimiter());
}

void FreeCatlib()
{
    FreeCatlibEntries(Catlib);
}

QString SelectFromClassifier(const QString& tableName, const QString& filter, const QString& initialCode, bool flag6,
                             bool flag7, bool closeAfter)
{
    if (!Catlib.ShowKl)
        return QString();
    // Region and enterprise are set before ShowKl, since the call itself carries neither.
    if (Catlib.SetParam)
        Catlib.SetParam("REG", ToWin1251(IR.Region).constData());
    if (Catlib.SetFactory)
        Catlib.SetFactory(ToWin1251(IR.Factory).constData());
    const TConnection connection = Connection();
    // Zero-filled, so a picker that writes nothing leaves a length of 0, which reads as an empty
    // code.
    unsigned char result[ShortStringSize] = {};
    QByteArray initial = ShortString(initialCode);
    // The strings converted inside the argument list live until this statement ends, so their
    // pointers are good only during the call.
    Catlib.ShowKl(result, connection.User.constData(), connection.Password.constData(), connection.Database.constData(),
                  ToWin1251(tableName).constData(), flag6, flag7, ToWin1251(filter).constData(),
                  reinterpret_cast<const unsigned char*>(initial.constData()));
    if (closeAfter && Catlib.CloseKl)
        Catlib.CloseKl();
    return FromShortString(result);
}

QStringList SelectManyFromClassifier(const QString& tableName, const QString& filter, const QString& initialCode,
                                     bool flag6, bool flag7, bool closeAfter)
{
    if (!Catlib.ShowKlM)
        return {};
    const QString factory = IR.Factory;
    const QString region = IR.Region;
    const int year = IR.Year;
    // The guard holds its own copies from before the call and puts them back on leaving the
    // function, so whatever changes these three fields while the picker is open does not last.
    const auto restore = qScopeGuard([&] {
        IR.Factory = factory;
        IR.Region = region;
        IR.Year = year;
    });
    if (Catlib.SetFactory)
        Catlib.SetFactory(ToWin1251(IR.Factory).constData());
    const TConnection connection = Connection();
    std::vector<char> buffer(ShowKlMBufferSize, '\0');
    QByteArray initial = ShortString(initialCode);
    const bool chosen = Catlib.ShowKlM(connection.User.constData(), connection.Password.constData(),
                                       connection.Database.constData(), ToWin1251(tableName).constData(), buffer.data(),
                                       flag6, flag7, ToWin1251(filter).constData(),
                                       reinterpret_cast<const unsigned char*>(initial.constData()))
                        != 0;
    if (closeAfter && Catlib.CloseKl)
        Catlib.CloseKl();
    // Ends the text inside the buffer even if the library filled it to the last byte; otherwise
    // BufferLines would read past the end.
    buffer.back() = '\0';
    return chosen ? BufferLines(buffer) : QStringList();
}

bool PickersMayEdit()
{
    return !IR.ReadOnly;
}

QStringList SelectManyWithSelection(const QString& kodp, const QString& tableName, const QStringList& selected,
                                    bool editable, const QString& filter)
{
    if (!Catlib.ShowKlMs)
        return {};
    if (Catlib.SetFactory)
        Catlib.SetFactory(ToWin1251(kodp).constData());
    const TConnection connection = Connection();
    std::vector<char> buffer(ShowKlMBufferSize, '\0');
    // The same buffer carries the selection in and the choice out. The codes go in one per line,
    // {"12", "15"} as "12\n15", and the cut to one byte less than the buffer keeps a closing zero.
    const QByteArray initial = ToWin1251(selected.join(QLatin1Char('\n'))).left(ShowKlMBufferSize - 1);
    std::copy(initial.begin(), initial.end(), buffer.begin());
    // No initial code is given here; the starting selection travels in the buffer instead.
    const QByteArray position = ShortString(QString());
    const int count = Catlib.ShowKlMs(connection.User.constData(), connection.Password.constData(),
                                      connection.Database.constData(), ToWin1251(tableName).constData(), buffer.data(),
                                      false, editable, false, ToWin1251(filter).constData(),
                                      reinterpret_cast<const unsigned char*>(position.constData()));
    if (Catlib.CloseKl)
        Catlib.CloseKl();
    buffer.back() = '\0';
    // A count of zero or less gives an empty list, whatever is left in the buffer, which may still
    // hold the selection passed in.
    return count > 0 ? BufferLines(buffer) : QStringList();
}

std::optional<QString> SelectFromModule(const QString& libraryName, const QString& tableName, const QString& filter,
                                        const QString& initialCode, bool flag6, bool flag7)
{
    const TCalledLibrary library(libraryName);
    // The two failures differ for the caller: no value means the library did not load, an empty
    // string means it loaded but has no ShowKl, or nothing was chosen.
    if (!library.Loaded())
        return std::nullopt;
    library.PassContext();
    const auto showKl = library.Entry<ShowKlFunc>("ShowKl");
    if (!showKl) {
        ShowError(DllError);
        return QString();
    }
    const TConnection connection = Connection();
    unsigned char result[ShortStringSize] = {};
    QByteArray initial = ShortString(initialCode);
    showKl(result, connection.User.constData(), connection.Password.constData(), connection.Database.constData(),
           ToWin1251(tableName).constData(), flag6, flag7, ToWin1251(filter).constData(),
           reinterpret_cast<const unsigned char*>(initial.constData()));
    // The code is copied into a QString before the library is freed, as its destructor runs after
    // the return value is built.
    return FromShortString(result);
}

QStringList SelectManyFromModule(const QString& libraryName, const QString& tableName, const QString& filter,
                                 const QString& initialCode, bool flag6, bool flag7)
{
    const TCalledLibrary library(libraryName);
    if (!library.Loaded())
        return {};
    if (auto setFactory = library.Entry<SetFactoryFunc>("SetFactory"))
        setFactory(ToWin1251(IR.Factory).constData());
    if (auto setParam = library.Entry<SetParamFunc>("SetParam")) {
        setParam("REG", ToWin1251(IR.Region).constData());
        setParam("YEAR", "0");
        // Settings are lines of the form name=value. For each name the first line that begins with
        // it and "=" is passed without that prefix, so "BirdFac=5" sends "5"; a name with no line
        // is not sent. The "=" in the prefix keeps a longer name from matching a shorter one.
        for (const char* name : {"TableBird", "BirdFac", "BirdField", "BirdUField"}) {
            const QString prefix = QString::fromLatin1(name) + QLatin1Char('=');
            for (const QString& line : IR.PickerSettings)
                if (line.startsWith(prefix)) {
                    setParam(name, ToWin1251(line.mid(prefix.size())).constData());
                    break;
                }
        }
    }
    const auto showKlM = library.Entry<ShowKlMFunc>("ShowKlM");
    if (!showKlM) {
        ShowError(DllError);
        return {};
    }
    const TConnection connection = Connection();
    std::vector<char> buffer(ShowKlMBufferSize, '\0');
    QByteArray initial = ShortString(initialCode);
    const bool chosen = showKlM(connection.User.constData(), connection.Password.constData(),
                                connection.Database.constData(), ToWin1251(tableName).constData(), buffer.data(), flag6,
                                flag7, ToWin1251(filter).constData(),
                                reinterpret_cast<const unsigned char*>(initial.constData()))
                        != 0;
    buffer.back() = '\0';
    return chosen ? BufferLines(buffer) : QStringList();
}

void ShowOtherModuleTask(const QString& libraryName, const QString& task)
{
    const TCalledLibrary library(libraryName);
    if (!library.Loaded())
        return;
    const auto show = library.Entry<ShowFunc>("Show");
    if (!show) {
        ShowError(DllError);
        return;
    }
    const TConnection connection = Connection();
    // Joined by semicolons: task "T" with AppType 2 in read-only mode gives "T;2;1".
    const QString taskString = task + QLatin1Char(';') + QString::number(IR.AppType)
                               + (IR.ReadOnly ? QStringLiteral(";1") : QStringLiteral(";0"));
    show(connection.User.constData(), connection.Password.constData(), connection.Database.constData(),
         ToWin1251(IR.Factory).constData(), QByteArray::number(IR.Year).constData(), ToWin1251(IR.Region).constData(),
         ToWin1251(taskString).constData());
}

void ShowJavaTaskForm(const QString& task)
{
    BindJavaBridge();
    if (!JavaBridge.ShowJavaForm) {
        // The message appears only when the bridge is loaded but lacks the entry; with no bridge
        // at all the call ends silently.
        if (JbridgeHandle)
            ShowError(DllError);
        return;
    }
    JavaBridge.ShowJavaForm(ToWin1251(IR.Factory).constData(), ToWin1251(IR.Region).constData(), IR.Year,
                            ToWin1251(task).constData(), 1);
}

void NotifyNatureUserChanged(const QString& enterpriseCode, const QString& region)
{
    BindJavaBridge();
    // Handles a missing entry as ShowJavaTaskForm does: a message if the bridge is loaded, silence
    // if it isn't.
    if (!JavaBridge.changeNu) {
        if (JbridgeHandle)
            ShowError(DllError);
        return;
    }
    JavaBridge.changeNu(ToWin1251(enterpriseCode).constData(), ToWin1251(region).constData());
}

}   // namespace impactreg
