// A module library for the host tests: records how the host called it.

#include <cstdint>
#include <cstring>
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

PROBE_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char* kodp, const char*,
                                        const char*, const char* task)
{
    lastCall += std::string("GetTaskNumbers(") + kodp + "," + task + ")|";
    return "3252\r\n33401";
}

PROBE_EXPORT std::int32_t GetTaskYear(const char*, const char*, std::int32_t, std::int32_t, char* buffer)
{
    std::strcpy(buffer, "2022\r\n2023\r\n");
    return 1;
}
