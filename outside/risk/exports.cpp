// Stand-in of the risk library: its classifier pickers over the suite's database, for the enterprise
// the caller sets.

#include "outside/catlib/ClassifierEntries.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <type_traits>

#define RISK_EXPORT extern "C" __attribute__((visibility("default")))

RISK_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                        const char* classifierName, std::uint8_t, std::uint8_t, const char* filter,
                        const unsigned char* position)
{
    PickIntoShortString(result, user, password, database, classifierName, filter, position);
}

RISK_EXPORT void SetFactory(const char* enterpriseCode)
{
    LibraryPicker().SetFactory(enterpriseCode ? FromWin1251(enterpriseCode).trimmed() : QString());
}

static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
