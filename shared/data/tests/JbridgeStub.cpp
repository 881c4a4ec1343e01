// A stand-in Java bridge for the tests: remembers the arguments of its last CallService call.
// Built twice, with and without the CallService export.

#include <string>

namespace {
std::string lastCall;
}

extern "C" {

#ifdef WITH_CALL_SERVICE
__attribute__((visibility("default"))) void CallService(const char* user, const char* password,
                                                        const char* database, const char* service,
                                                        const char* params)
{
    lastCall = std::string(user) + '|' + password + '|' + database + '|' + service + '|' + params;
}
#endif

__attribute__((visibility("default"))) const char* LastCall()
{
    return lastCall.c_str();
}
}
