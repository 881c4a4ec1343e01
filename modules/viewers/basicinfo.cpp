// basicinfo.so: the nature user's general information; every call goes to the Java bridge's card.

#include "modules/viewers/core/NatureUserShim.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/JavaBridgeExports.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QPointer>

#include <type_traits>

#define BASICINFO_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

viewers::TNatureUserShim& Shim()
{
    static viewers::TNatureUserShim shim;
    return shim;
}

// The bridge is loaded for the call and freed after it; without it or its card, no code.
std::optional<QString> CallBridgeShowNu(const QString& kodp, const QString& region, int mode, int flag)
{
    SetModuleFolder();
    const LibraryHandle library = LoadLibraryFile(ProgramPath + PlatformLibraryName(QStringLiteral("jbridge.dll")));
    if (!library)
        return std::nullopt;
    std::optional<QString> code;
    if (const auto showNu = LibraryFunction<JavaShowNuFunc>(library, "showNu")) {
        const QPointer<QWidget> foreground = QApplication::activeWindow();
        const char* answer = showNu(ToWin1251(kodp).constData(), ToWin1251(region).constData(), mode, std::uint8_t(flag));
        if (answer)
            code = FromWin1251(answer);
        if (foreground)
            foreground->activateWindow();
    }
    FreeLibraryHandle(library);
    return code;
}

}   // namespace

BASICINFO_EXPORT void SetParam(const char* name, const char* value)
{
    Shim().SetParam(ExportText(name), ExportText(value));
}

BASICINFO_EXPORT void SetFactory(const char* code)
{
    Shim().SetFactory(ExportText(code));
}

BASICINFO_EXPORT std::intptr_t Show(const char*, const char*, const char*, const char* kodp, const char*, const char* region,
                                    const char* task)
{
    return GuardedExport([&]() -> std::intptr_t {
        return Shim().Show(ExportText(kodp), ExportText(region), ExportText(task), CallBridgeShowNu);
    }, std::intptr_t(0));
}

BASICINFO_EXPORT void ShowKl(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t mode,
                             std::uint8_t flag, const char* key)
{
    if (result)
        result[0] = 0;
    GuardedExport(
        [&] {
            const QString code = Shim().ShowKl(mode, flag, ExportText(key), CallBridgeShowNu);
            if (result)
                ToShortString(code, result);
            return 0;
        },
        0, [] { ShowError(ExceptionMessage(std::current_exception())); });
}

static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
