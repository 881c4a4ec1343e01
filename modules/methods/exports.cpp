// The exports of the method library: Windows-1251 texts in, and no exception crosses to the caller
// (a failed call shows its error and returns).

#include "modules/methods/core/MethodCall.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/ModuleHooks.h"

#include "shared/data/ExportGuard.h"
#include "shared/forms/ErrorMessageBox.h"

#include "platform/host/MethodExports.h"

using namespace methodbook;

#define METHODS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The bridge goes with the library.
struct TUnload
{
    ~TUnload() { GuardedExport([] { ReleaseJavaMethodBridge(); return 0; }, 0); }
} Unload;

}   // namespace

METHODS_EXPORT void CallMetodic(const char* user, const char* password, const char* database, const char* folder,
                                const char* params, MethodResultCallback callback)
{
    GuardedExport(
        [&] {
            InstallModuleHooks();
            RunCallMetodic({database != nullptr, ExportText(user), ExportText(password), ExportText(database)},
                           ExportText(folder), ExportText(params), callback, RunMethodCall);
            return 0;
        },
        0, [] { ShowDatabaseError(std::current_exception()); });
}
