// The source catalogue of the classifier library as the viewer tests see it: SetHandle and ShowIST
// are recorded as lines and ShowIST answers the code VESTRA_TEST_PICK names, or none.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Never destroyed: a module that unloads at exit may still call in.
std::string& calls = *new std::string;

}   // namespace

STUB_EXPORT int SetHandle(void* window)
{
    calls += window ? "SetHandle(window)\n" : "SetHandle(null)\n";
    return 0;
}

STUB_EXPORT void ShowIST(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t mode,
                         std::uint8_t flag, const unsigned char* position)
{
    calls += "ShowIST|" + std::string(name ? name : "<null>") + "|" + std::to_string(mode) + "|" + std::to_string(flag) + "|" +
             (position ? std::string(reinterpret_cast<const char*>(position) + 1, position[0]) : "<null>") + "\n";
    const char* pick = std::getenv("VESTRA_TEST_PICK");
    const std::size_t length = pick ? std::min<std::size_t>(std::strlen(pick), 255) : 0;
    result[0] = static_cast<unsigned char>(length);
    if (length)
        std::memcpy(result + 1, pick, length);
}

STUB_EXPORT const char* RecordedCalls()
{
    return calls.c_str();
}

STUB_EXPORT void ClearRecordedCalls()
{
    calls.clear();
}
