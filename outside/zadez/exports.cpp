// The exports of the older method library zadez: a picker over the named table, restricted by the
// parameters set before it.

#include "outside/catlib/ClassifierEntries.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"

#define ZADEZ_EXPORT extern "C" __attribute__((visibility("default")))

ZADEZ_EXPORT void SetParam(const char* name, const char* value)
{
    LibraryPicker().SetParam(ExportText(name).trimmed(), ExportText(value));
}

ZADEZ_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                         const char* name, std::uint8_t, std::uint8_t, const char* filter,
                         const unsigned char* position)
{
    PickIntoShortString(result, user, password, database, name, filter, position);
}

static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
