// Stand-in of the waste directory wastecat: pickers over the suite's classifiers, and its window,
// the waste catalogue (KLO786) to browse.

#include "outside/catlib/ClassifierEntries.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"

#include <type_traits>

#define WASTECAT_EXPORT extern "C" __attribute__((visibility("default")))

WASTECAT_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                            const char* classifierName, std::uint8_t, std::uint8_t, const char* filter,
                            const unsigned char* position)
{
    PickIntoShortString(result, user, password, database, classifierName, filter, position);
}

WASTECAT_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char*,
                                   const char*, const char*, const char*)
{
    PickCodes(user, password, database, "KLO786", QString(), nullptr, false);
    return 1;
}

WASTECAT_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
