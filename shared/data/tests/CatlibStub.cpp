// A classifier library for the tests that lacks GetKl and the other optional exports and records
// how it was called. ShowKl answers "K" followed by the start position.

#include <cstdint>
#include <cstring>
#include <string>

namespace {
std::string calls;
}

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

STUB_EXPORT int SetHandle(void* window)
{
    calls += window ? "SetHandle(window)|" : "SetHandle(null)|";
    return 0;
}

STUB_EXPORT void SetFactory(const char* code)
{
    calls += std::string("SetFactory(") + code + ")|";
}

STUB_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                        const char* name, std::uint8_t flag1, std::uint8_t flag2, const char* filter,
                        const unsigned char* position)
{
    const std::string start(reinterpret_cast<const char*>(position) + 1, position[0]);
    calls += std::string("ShowKl(") + user + ',' + password + ',' + database + ',' + name + ',' +
             std::to_string(flag1) + ',' + std::to_string(flag2) + ",[" + filter + "],[" + start + "])|";
    const std::string code = "K" + start;
    result[0] = static_cast<unsigned char>(code.size());
    std::memcpy(result + 1, code.data(), code.size());
}

STUB_EXPORT std::uint8_t CloseKl()
{
    calls += "CloseKl|";
    return 1;
}

STUB_EXPORT const char* Calls()
{
    return calls.c_str();
}

STUB_EXPORT void ClearCalls()
{
    calls.clear();
}
