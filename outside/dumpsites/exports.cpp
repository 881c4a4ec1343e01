// The exports of the waste disposal objects library dumpsites: disposal objects (POLIGONS) chosen
// by identifier. "POLIGONS" filters by region and owner ("REG;KODP"), "POLIGORG" by region
// ("REG;year;"), "POLIGONSV" shows one card ("REG;KODP;year;ID='id'").

#include "outside/catlib/ClassifierEntries.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"

#define DUMPSITES_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

QStringList PickObjects(const char* user, const char* password, const char* database, const QString& name,
                        const QString& filter, const unsigned char* position)
{
    TClassifierPicker& picker = LibraryPicker();
    const QStringList items = filter.split(QLatin1Char(';'));
    picker.SetParam(QStringLiteral("REG"), items.value(0).trimmed());
    picker.SetFactory(name == QLatin1String("POLIGORG") ? QString() : items.value(1).trimmed());
    picker.SetParam(QStringLiteral("ID"), name == QLatin1String("POLIGONSV")
                                              ? items.value(3).section(QLatin1Char('='), 1).remove(QLatin1Char('\''))
                                              : QString());
    return PickCodes(user, password, database, "POLIGONS", QString(), position, false);
}

}   // namespace

DUMPSITES_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

DUMPSITES_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                             const char* name, std::uint8_t, std::uint8_t, const char* filter,
                             const unsigned char* position)
{
    ToShortString(
        PickObjects(user, password, database, ExportText(name).toUpper(), ExportText(filter), position).value(0),
        result);
}

// The disposal objects of the region, for looking through; task 51142 (the enterprise's waste
// journal) shows the enterprise's own objects. 1 when they were shown.
DUMPSITES_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* factory,
                                    const char*, const char* region, const char* task)
{
    if (ExportText(task).section(QLatin1Char(';'), 0, 0).trimmed() == QLatin1String("51142"))
        PickObjects(user, password, database, QStringLiteral("POLIGONS"),
                    ExportText(region) + QLatin1Char(';') + ExportText(factory), nullptr);
    else
        PickObjects(user, password, database, QStringLiteral("POLIGORG"), ExportText(region), nullptr);
    return 1;
}

static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
