// Stand-in of the waste directory wastecat: an enterprise's wastes (KLOTX) picked by identifier,
// one or several, whose key text is the enterprise code, ";" and a date; pickers over the suite's
// classifiers for other names; and its windows: the waste catalogue (KLO786) to browse, and for task
// 51304 the enterprise's wastes.

#include "outside/catlib/ClassifierEntries.h"
#include "outside/wastecat/SubstanceList.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"

#include <type_traits>

#define WASTECAT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

bool IsSubstanceList(const char* name)
{
    return ExportText(name).compare(QLatin1String("KLSV"), Qt::CaseInsensitive) == 0;
}

bool IsWasteDirectory(const char* name)
{
    return ExportText(name).compare(QLatin1String("klotx"), Qt::CaseInsensitive) == 0;
}

// The directory's picker keeps to the enterprise the key text names (all wastes without one).
void SetEnterpriseOf(const char* filter)
{
    LibraryPicker().SetFactory(ExportText(filter).section(QLatin1Char(';'), 0, 0).trimmed());
}

}   // namespace

WASTECAT_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                            const char* classifierName, std::uint8_t, std::uint8_t, const char* filter,
                            const unsigned char* position)
{
    // The substance list is common to all enterprises: the enterprise the key text names narrows nothing.
    if (IsSubstanceList(classifierName)) {
        PickIntoShortString(result, user, password, database, classifierName, "", position);
        return;
    }
    if (!IsWasteDirectory(classifierName)) {
        PickIntoShortString(result, user, password, database, classifierName, filter, position);
        return;
    }
    SetEnterpriseOf(filter);
    PickIntoShortString(result, user, password, database, "KLOTX", "", position);
}

WASTECAT_EXPORT std::int32_t ShowKlM(const char* user, const char* password, const char* database,
                                     const char* tableName, char* buffer, std::uint8_t, std::uint8_t,
                                     const char* filter, const unsigned char* position)
{
    // The substance list of a composition: the common list and the enterprise's own substances,
    // each line "sign code;name".
    if (IsSubstanceList(tableName)) {
        return CopyLines(ShowingClassifierErrors<QStringList>(
                             [&] {
                                 return PickSubstanceList({ExportText(user), ExportText(password), ExportText(database)},
                                                          ExportText(filter).trimmed(), true, InteractiveChooser());
                             },
                             {}),
                         buffer);
    }
    if (!IsWasteDirectory(tableName))
        return PickIntoLines(user, password, database, tableName, buffer, filter, position);
    SetEnterpriseOf(filter);
    return PickIntoLines(user, password, database, "KLOTX", buffer, "", position);
}

WASTECAT_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                   const char*, const char*, const char* task)
{
    // Task 51304: the enterprise's own wastes with their cards; any other task the catalogue.
    if (ExportText(task).section(QLatin1Char(';'), 0, 0).trimmed() == QLatin1String("51304")) {
        LibraryPicker().SetFactory(ExportText(kodp).trimmed());
        PickCodes(user, password, database, "KLOTX", QString(), nullptr, false);
        return 1;
    }
    PickCodes(user, password, database, "KLO786", QString(), nullptr, false);
    return 1;
}

WASTECAT_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&ShowKlM), ShowKlMFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
