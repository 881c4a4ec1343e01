// A module library for the host tests: records how the host called it.

#include <cstdint>
#include <string>

namespace {
std::string lastCall;
}

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

PROBE_EXPORT int SetHandle(void* window)
{
    lastCall += window ? "SetHandle(window)|" : "SetHandle(null)|";
    return 0;
}

PROBE_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                const char* year, const char* region, const char* task)
{
    for (const char* text : {user, password, database, kodp, year, region, task})
        lastCall += std::string(text) + "|";
    return 77;
}

PROBE_EXPORT const char* LastCall()
{
    return lastCall.c_str();
}
