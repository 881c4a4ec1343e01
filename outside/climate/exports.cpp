// Stand-in of the climate library: the journal of meteorological observations (CLIMATE_TMONITOR)
// as a picker of the enterprise's rows.

#include "outside/catlib/ClassifierEntries.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QMessageBox>
#include <type_traits>

#define CLIMATE_EXPORT extern "C" __attribute__((visibility("default")))

CLIMATE_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char*, const char*,
                                  const char*, const char*)
{
    PickCodes(user, password, database, "CLIMATE_TMONITOR", QString(), nullptr, false);
    return 1;
}

// Only the journal is served; its filter holds the enterprise, region, year and date, each followed
// by ";", and the journal needs the enterprise and the region.
CLIMATE_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                           const char* tableName, std::uint8_t, std::uint8_t, const char* filter,
                           const unsigned char* position)
{
    if (result)
        result[0] = 0;
    if (ExportText(tableName).trimmed().compare(QLatin1String("CLIMATE_TMONITOR"), Qt::CaseInsensitive) != 0)
        return;
    const QStringList parts = ExportText(filter).split(QLatin1Char(';'));
    const QString enterprise = parts.value(0).trimmed();
    if (enterprise.isEmpty() || parts.value(1).trimmed().isEmpty()) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка"), QStringLiteral("Выберите природорользователя")).exec();
        return;
    }
    LibraryPicker().SetFactory(enterprise);
    PickIntoShortString(result, user, password, database, "CLIMATE_TMONITOR", "", position);
}

CLIMATE_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
