// Stand-in of the risk library: its classifier pickers over the suite's database, for the enterprise
// the caller sets.

#include "outside/catlib/ClassifierEntries.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <type_traits>

#define RISK_EXPORT extern "C" __attribute__((visibility("default")))

// The pipeline sections (RISKTR) and the elements of a pipeline (RISKELEM) are the rows of B3009;
// the key text of enterprise, region and year narrows them to the enterprise where the table has one.
RISK_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                        const char* classifierName, std::uint8_t, std::uint8_t, const char* filter,
                        const unsigned char* position)
{
    const QString name = ExportText(classifierName);
    if (name.compare(QLatin1String("RISKTR"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("RISKELEM"), Qt::CaseInsensitive) == 0) {
        LibraryPicker().SetFactory(ExportText(filter).section(QLatin1Char(';'), 0, 0).trimmed());
        PickIntoShortString(result, user, password, database, "B3009", "", position);
        return;
    }
    PickIntoShortString(result, user, password, database, classifierName, filter, position);
}

RISK_EXPORT void SetFactory(const char* enterpriseCode)
{
    LibraryPicker().SetFactory(enterpriseCode ? FromWin1251(enterpriseCode).trimmed() : QString());
}

static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
