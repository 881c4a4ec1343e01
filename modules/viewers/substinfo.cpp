// substinfo.so: a substance's additional information, shown (or edited) in one modal window.

#include "modules/viewers/ui/SubstInfoForm.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <type_traits>

#define SUBSTINFO_EXPORT extern "C" __attribute__((visibility("default")))

SUBSTINFO_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

// TableName "KLSV" or "KLSV" and a suffix; Key 'kod' or 'kod';'kodp'. The last argument (the
// current value) and the second flag are not used.
SUBSTINFO_EXPORT void ShowKl(unsigned char*, const char* user, const char* password, const char* database,
                             const char* tableName, std::uint8_t editable, std::uint8_t, const char* key,
                             const unsigned char*)
{
    GuardedExport(
        [&] {
            SetModuleFolder();
            viewers::ShowSubstanceInfo({ExportText(user), ExportText(password), ExportText(database), ExportText(tableName),
                                        editable != 0, viewers::ParseSubstanceKey(ExportText(key))});
            return 0;
        },
        0, [] { ShowError(ExceptionMessage(std::current_exception())); });
}

static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
