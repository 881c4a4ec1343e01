// Stand-in of the water library: "WATER_OBJ_OUT" picks one of the enterprise's discharge outlets (the
// classifier library's register of water objects); tasks 4006 (water-use permits) and 4008 (norms
// of permissible discharges) tell which enterprise's data were asked for, which the suite's
// database does not keep.

#include "outside/catlib/ClassifierEntries.h"

#include "outside/TaskNotice.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"

#include <type_traits>

#define WATER_EXPORT extern "C" __attribute__((visibility("default")))

WATER_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

WATER_EXPORT void SetFactory(const char* enterpriseCode)
{
    LibraryPicker().SetFactory(ExportText(enterpriseCode).trimmed());
}

WATER_EXPORT void SetParam(const char* name, const char* value)
{
    LibraryPicker().SetParam(ExportText(name).trimmed(), ExportText(value));
}

WATER_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                         const char* name, std::uint8_t, std::uint8_t, const char* filter, const unsigned char* position)
{
    if (ExportText(name).trimmed().toUpper() != QLatin1String("WATER_OBJ_OUT")) {
        ToShortString(QString(), result);
        return;
    }
    PickIntoShortString(result, user, password, database, "WATER_OBJ_OUT", filter, position);
}

WATER_EXPORT std::intptr_t Show(const char*, const char*, const char*, const char* kodp, const char*, const char*,
                                const char* task)
{
    const QString caption = QStringLiteral("Водные объекты");
    if (std::intptr_t shown = ShowTaskNotice(task, "4006", caption, QStringLiteral("Разрешения на водопользование"), kodp))
        return shown;
    return ShowTaskNotice(task, "4008", caption, QStringLiteral("Нормативы допустимых сбросов"), kodp);
}

static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
