// Stand-in of the licence library permitdesk: task 5121 tells which enterprise's licences were
// asked for; the suite's database keeps no licences.

#include "outside/TaskNotice.h"

#include "platform/host/PluginExports.h"

#include <type_traits>

#define PERMITDESK_EXPORT extern "C" __attribute__((visibility("default")))

PERMITDESK_EXPORT std::intptr_t Show(const char*, const char*, const char*, const char* kodp, const char*, const char*,
                                     const char* task)
{
    return ShowTaskNotice(task, "5121", QStringLiteral("Сведения о лицензиях"), QStringLiteral("Сведения о лицензиях"),
                          kodp);
}

static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
