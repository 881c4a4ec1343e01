// Stand-in of the oil-spill response library vura: pickers over the suite's classifiers, among them
// the scenarios of the industrial-safety declaration (LARNDAT), which its window lets one browse, and
// the planning structure of an enterprise (task 13: its objects in OBJSTR).

#include "outside/catlib/ClassifierEntries.h"

#include "shared/data/ExportGuard.h"

#include "platform/db/IBDatabase.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <type_traits>

#define VURA_EXPORT extern "C" __attribute__((visibility("default")))

VURA_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                               const char*, const char*, const char* task)
{
    if (ExportText(task).section(QLatin1Char(';'), 0, 0).trimmed() == QLatin1String("13")) {
        LibraryPicker().SetFactory(ExportText(kodp).trimmed());
        PickCodes(user, password, database, "OBJSTR", QString(), nullptr, false);
        return 1;
    }
    PickCodes(user, password, database, "LARNDAT", QString(), nullptr, false);
    return 1;
}

// The declaration's scenarios (LARNDAT) are those of the enterprise the filter names.
VURA_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                        const char* classifierName, std::uint8_t, std::uint8_t, const char* filter,
                        const unsigned char* position)
{
    if (ExportText(classifierName).compare(QLatin1String("LARNDAT"), Qt::CaseInsensitive) == 0) {
        LibraryPicker().SetFactory(ExportText(filter).trimmed());
        PickIntoShortString(result, user, password, database, classifierName, "", position);
        return;
    }
    PickIntoShortString(result, user, password, database, classifierName, filter, position);
}

VURA_EXPORT std::int32_t ShowKlM(const char* user, const char* password, const char* database, const char* tableName,
                                 char* buffer, std::uint8_t, std::uint8_t, const char* filter,
                                 const unsigned char* position)
{
    return PickIntoLines(user, password, database, tableName, buffer, filter, position);
}

VURA_EXPORT void SetParam(const char* name, const char* value)
{
    LibraryPicker().SetParam(name ? FromWin1251(name).trimmed() : QString(), value ? FromWin1251(value) : QString());
}

// Called by the update installer after an update: the library's document designer data would be
// loaded into the database here. This stand-in has none to load; it answers how many items it loaded
// (0), or -1 when the database cannot be opened.
VURA_EXPORT std::int32_t AfterInstall(const char* user, const char* password, const char* database)
{
    return GuardedExport<std::int32_t>([&] {
        TIBDatabase connection;
        connection.DatabaseName = ExportText(database);
        connection.UserName = ExportText(user);
        connection.Password = ExportText(password);
        connection.Open();
        connection.Close();
        return 0;
    }, -1);
}

static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&ShowKlM), ShowKlMFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
