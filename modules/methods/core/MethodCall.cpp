/*
 * Routes a method call either to the Java bridge library or to the windows of this library.
 * RunCallMetodic reads the method number first, because the choice decides whether the data module
 * is opened at all. The bridge handle, its entry point and the flag of the loading attempt are
 * shared state that lasts until ReleaseJavaMethodBridge.
 */
#include "modules/methods/core/MethodCall.h"

#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/FileNames.h"
#include "platform/host/Library.h"
#include "platform/text/Encoding.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace methodbook {

namespace {

LibraryHandle javaBridge = nullptr;
CallMetodicFunc javaCallMetodic = nullptr;
// Set even when loading fails, so a missing bridge is not searched for again on later calls.
bool javaBridgeTried = false;

const QString JavaBridgeFile = QStringLiteral("jbridge.dll");

QString withDelimiter(const QString& folder)
{
    return IncludeTrailingPathDelimiter(folder);
}

// The fallback joins folder and file name directly, so folder must end with a path delimiter.
void loadJavaBridge(const QString& folder)
{
    if (javaBridgeTried)
        return;
    javaBridgeTried = true;
    QString path = withDelimiter(QCoreApplication::applicationDirPath()) + JavaBridgeFile;
    if (!FileExists(PlatformLibraryName(path)))
        path = folder + JavaBridgeFile;
    if (!FileExists(PlatformLibraryName(path)))
        return;
    javaBridge = LoadLibraryFile(path);
    javaCallMetodic = LibraryFunction<CallMetodicFunc>(javaBridge, "CallMetodic");
}

}   // namespace

bool IsJavaMethod(int number)
{
    static constexpr std::array<int, 13> ownMethods = {60, 61, 140, 141, 143, 144, 145, 146, 168, 169, 172, 173, 174};
    return number > 37 && std::find(ownMethods.begin(), ownMethods.end(), number) == ownMethods.end();
}

void ForwardToJavaBridge(const QString& folder, const QString& params, MethodResultCallback callback)
{
    loadJavaBridge(folder);
    if (!javaCallMetodic)
        return;
    // The converted strings are temporaries that live only until this call returns, so the
    // pointers are valid for the bridge during the call alone.
    javaCallMetodic(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
                    ToWin1251(folder).constData(), ToWin1251(params).constData(), callback);
}

void ReleaseJavaMethodBridge()
{
    // The entry point is cleared with the handle because it would point into unloaded code;
    // resetting the flag lets a later call load the bridge again.
    FreeLibraryHandle(javaBridge);
    javaBridge = nullptr;
    javaCallMetodic = nullptr;
    javaBridgeTried = false;
}

void RunCallMetodic(const TCallConnection& connection, const QString& folder, const QString& params,
                    MethodResultCallback callback, const std::function<void(int method)>& run)
{
    ProgramPath = folder.isEmpty() ? GetProgramFolder() : withDelimiter(folder);
    const int method = MethodNumberOf(params);
    if (IsJavaMethod(method)) {
        // Java methods skip ConnectModule, so the connection settings are read from the settings
        // file unless a database name is already known.
        if (DBName.isEmpty()) {
            ResolveSettingsFile();
            ReadConnectionFromIni();
        }
        ForwardToJavaBridge(ProgramPath, params, callback);
        return;
    }
    ConnectModule(connection.Given, connection.User, connection.Password, connection.Database);
    try {
        // Stored before the windows run, so that it is in place for results produced there.
        ResultCallback = callback;
        const int parsed = ParseCallParams(params);
        run(parsed);
    } catch (...) {
        CloseModuleData();
        throw;
    }
    CloseModuleData();
}

}   // namespace methodbook
