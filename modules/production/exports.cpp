// The exports of the production reference library prodref: Windows-1251 texts in and out, and no
// exception crosses to the caller.

#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <type_traits>

using namespace prodref;

// C linkage keeps the plain names a host looks up, and default visibility keeps them exported even
// when the library is built with hidden symbols.
#define PRODREF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int ManyKeysBufferSize = 32001;
// Kept at file scope because the caller gets a pointer into it, which stays good until the next
// successful call.
QByteArray TaskListText;   // the latest answer of GetTaskNumbers

// Whichever of the exports calling this comes first starts the module. The flag is set before
// StartModule, so a start that throws is not tried again by the next call.
void EnsureStarted()
{
    static bool started = false;
    if (!started) {
        started = true;
        StartModule();
    }
}

struct TUnload
{
    // Runs when the library is unloaded or the process ends. An exception leaving a destructor
    // would end the process, hence the guard.
    ~TUnload() { GuardedExport([] { EndModule(); return 0; }, 0); }
} Unload;

// A call that failed: its message, and nothing of it left open.
void ReportFailedCall()
{
    // The message comes first, while the exception is still the current one; releasing the task
    // follows.
    ShowCurrentException();
    ReleaseTask();
}

TConnectionArgs Connection(const char* user, const char* password, const char* database)
{
    return {ExportText(user), ExportText(password), ExportText(database)};
}

}   // namespace

PRODREF_EXPORT int SetHandle(WindowHandle window)
{
    return GuardedExport([&] { EnsureStarted(); SetApplicationWindow(window); return 0; }, 1);
}

PRODREF_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { EnsureStarted(); MS.UserName = ExportText(userName); return 0; }, 0);
}

PRODREF_EXPORT void SetFactory(const char* code)
{
    GuardedExport([&] { EnsureStarted(); SetModuleFactory(ExportText(code)); return 0; }, 0);
}

PRODREF_EXPORT void SetParam(const char* name, const char* value)
{
    GuardedExport(
        [&] {
            EnsureStarted();
            // A null value is passed on as no value at all, which SetModuleParam can tell from an
            // empty text.
            SetModuleParam(ExportText(name), value ? std::optional<QString>(ExportText(value)) : std::nullopt);
            return 0;
        },
        0);
}

PRODREF_EXPORT HostAccessFunc FindCallPr(HostAccessFunc callback)
{
    // Goes straight through without starting the module, and the caller gets back whatever
    // SetHostCallback returns.
    return SetHostCallback(callback);
}

PRODREF_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char*, const char*,
                                          const char*, const char* task)
{
    return GuardedExport<const char*>(
        [&]() -> const char* {
            EnsureStarted();
            // An unreadable task returns null before MS.AppType or TaskListText changes, so the
            // pointer handed out earlier stays good.
            const std::optional<TTaskString> read = ReadTaskString(ExportText(task));
            if (!read)
                return nullptr;
            MS.AppType = read->Variant;
            // a fresh copy each call, so the caller's pointer of the call before is not reused
            QByteArray text = ToWin1251(TaskNumbersText());
            TaskListText = QByteArray(text.constData(), text.size());
            return TaskListText.constData();
        },
        nullptr);
}

PRODREF_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* factory,
                                  const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            EnsureStarted();
            RunShow(Connection(user, password, database), ExportText(factory), ExportText(year), ExportText(region),
                    ExportText(task));
            // The result is 0 on success and failure alike; a failure shows through
            // ReportFailedCall's message.
            return 0;
        },
        0, ReportFailedCall);
}

PRODREF_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                           const char* tableName, std::uint8_t editable, std::uint8_t canSelect, const char* filter,
                           const unsigned char* initialCode)
{
    GuardedExport(
        [&] {
            EnsureStarted();
            const QString initial = initialCode ? FromShortString(initialCode) : QString();
            const std::optional<QStringList> chosen =
                RunPicker(Connection(user, password, database), ExportText(tableName), editable != 0, canSelect != 0,
                          ExportText(filter), initial, false);
            // A cancelled picker leaves the caller's buffer as it was. The cut to 255 characters
            // follows from the short string's length being a single byte.
            if (chosen && result)
                ToShortString(chosen->value(0).left(255), result);
            return 0;
        },
        0, ReportFailedCall);
}

PRODREF_EXPORT std::int32_t ShowKlM(const char* user, const char* password, const char* database,
                                    const char* tableName, char* buffer, std::uint8_t editable, std::uint8_t canSelect,
                                    const char* filter, const unsigned char* initialCode)
{
    return GuardedExport<std::int32_t>(
        [&]() -> std::int32_t {
            EnsureStarted();
            const std::optional<QStringList> chosen =
                RunPicker(Connection(user, password, database), ExportText(tableName), editable != 0, canSelect != 0,
                          ExportText(filter), initialCode ? FromShortString(initialCode) : QString(), true);
            // Without a buffer the picker has still been shown, but the answer is 0 as when it is
            // cancelled.
            if (!chosen || !buffer)
                return 0;
            QByteArray text;
            // Each key ends with a line break of two bytes, the last one too: keys 7 and 12 give 1
            // + 2 + 2 + 2 = 7 bytes, and the call returns 2.
            for (const QString& key : *chosen)
                text += ToWin1251(key) + "\r\n";
            // The caller's buffer must have room for ManyKeysBufferSize bytes, because its real
            // size is not passed in.
            CopyExportText(text, buffer, ManyKeysBufferSize);
            return static_cast<std::int32_t>(chosen->size());
        },
        0, ReportFailedCall);
}

PRODREF_EXPORT std::uint8_t CloseKl()
{
    return GuardedExport<std::uint8_t>([] { CloseDockedForms(); return 0; }, 0);
}

// Names with C linkage carry no types, so a changed parameter or result would still link. These
// checks stop the build when an export no longer matches its pointer type.
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetUser), SetUserFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&FindCallPr), FindCallPrFunc>);
static_assert(std::is_same_v<decltype(&GetTaskNumbers), GetTaskNumbersFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&ShowKlM), ShowKlMFunc>);
static_assert(std::is_same_v<decltype(&CloseKl), CloseKlFunc>);
