// Stand-in of the library airtwo: task 3471 (the enterprise's permits for emissions into the air)
// tells which enterprise was asked for; the suite's database does not keep those permits there.

#include "outside/TaskNotice.h"

#include "platform/host/PluginExports.h"

#include <type_traits>

#define AIRTWO_EXPORT extern "C" __attribute__((visibility("default")))

AIRTWO_EXPORT std::intptr_t Show(const char*, const char*, const char*, const char* kodp, const char*, const char*,
                                 const char* task)
{
    return ShowTaskNotice(task, "3471", QStringLiteral("Разрешения на выбросы"),
                          QStringLiteral("Разрешения на выбросы в атмосферный воздух"), kodp);
}

static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
