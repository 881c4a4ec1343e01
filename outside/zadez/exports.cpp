// The exports of the older method library zadez: a picker over the named table, restricted by the
// parameters set before it. The waste standards' lists "ZADEZ" (the methods whose results wait in
// MOLISTM) and "UDPOK" (the reference standards of CALCUDEL) show all their rows: their filters name
// the waste and enterprise the calculation is for, which those rows do not keep.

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
    const QString list = ExportText(name).trimmed().toUpper();
    if (list == QLatin1String("ZADEZ") || list == QLatin1String("UDPOK")) {
        const char* table = list == QLatin1String("ZADEZ") ? "MOLISTM" : "CALCUDEL";
        PickIntoShortString(result, user, password, database, table, "", position);
        return;
    }
    PickIntoShortString(result, user, password, database, name, filter, position);
}

static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
