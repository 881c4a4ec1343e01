// A document designer library whose load after an update fails: AfterInstall answers -1.

#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t AfterInstall(const char*, const char*, const char*)
{
    return -1;
}
