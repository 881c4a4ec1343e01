// The exports of the waste directory library wastecat: the enterprise's wastes in KLOTX, chosen by
// identifier. The key text of a pick is the enterprise code, ";" and a date.

#include "outside/catlib/PickExports.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"

#define WASTECAT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The wastes of the enterprise the filter names (all wastes without one).
QStringList PickWastes(const char* user, const char* password, const char* database, const char* filter,
                       const unsigned char* position, bool many)
{
    TClassifierPicker picker;
    picker.SetFactory(ExportText(filter).section(QLatin1Char(';'), 0, 0).trimmed());
    return GuardedPick(picker, user, password, database, QStringLiteral("KLOTX"), QString(), position, many);
}

}   // namespace

WASTECAT_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                            const char*, std::uint8_t, std::uint8_t, const char* filter, const unsigned char* position)
{
    ToShortString(PickWastes(user, password, database, filter, position, false).value(0), result);
}

WASTECAT_EXPORT std::int32_t ShowKlM(const char* user, const char* password, const char* database, const char*,
                                     char* buffer, std::uint8_t, std::uint8_t, const char* filter,
                                     const unsigned char* position)
{
    return WriteChosenLines(PickWastes(user, password, database, filter, position, true), buffer);
}

// The directory of the enterprise, for looking through; 1 when it was shown.
WASTECAT_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                   const char*, const char*, const char*)
{
    PickWastes(user, password, database, kodp, nullptr, false);
    return 1;
}

static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&ShowKlM), ShowKlMFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
