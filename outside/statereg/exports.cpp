// Stand-in of the state-registration library statereg: task 111 (the additional information of an
// enterprise's objects of negative impact) tells which enterprise was asked for; the suite's
// database does not keep that information.

#include "outside/TaskNotice.h"

#include "platform/host/PluginExports.h"

#include <type_traits>

#define STATEREG_EXPORT extern "C" __attribute__((visibility("default")))

STATEREG_EXPORT std::intptr_t Show(const char*, const char*, const char*, const char* kodp, const char*, const char*,
                                   const char* task)
{
    return ShowTaskNotice(task, "111", QStringLiteral("Государственный учет"),
                          QStringLiteral("Дополнительные сведения об объектах"), kodp);
}

static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
