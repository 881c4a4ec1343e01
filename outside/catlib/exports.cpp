// The exports of the classifier library catlib.

#include "outside/catlib/ClassifierDialog.h"
#include "outside/catlib/PickExports.h"

#include "shared/data/ExportGuard.h"
#include "outside/catlib/SubstanceParameters.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <cstring>
#include <type_traits>

#define CATLIB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

TClassifierPicker& Picker()
{
    static TClassifierPicker picker;
    return picker;
}

// The pick behind ShowKl, ShowKlM and ShowIST; a failure is shown and chooses nothing.
QStringList Pick(const char* user, const char* password, const char* database, const char* name,
                 const QString& filter, const unsigned char* position, bool many)
{
    return GuardedPick(Picker(), user, password, database, ExportText(name), filter, position, many);
}

}   // namespace

CATLIB_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

CATLIB_EXPORT void SetFactory(const char* enterpriseCode)
{
    Picker().SetFactory(ExportText(enterpriseCode).trimmed());
}

CATLIB_EXPORT void SetParam(const char* name, const char* value)
{
    Picker().SetParam(ExportText(name).trimmed(), ExportText(value));
}

CATLIB_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                          const char* classifierName, std::uint8_t, std::uint8_t, const char* filter,
                          const unsigned char* position)
{
    const QStringList codes = Pick(user, password, database, classifierName, ExportText(filter), position, false);
    ToShortString(codes.value(0), result);
}

CATLIB_EXPORT std::int32_t ShowKlM(const char* user, const char* password, const char* database,
                                   const char* tableName, char* buffer, std::uint8_t, std::uint8_t,
                                   const char* filter, const unsigned char* position)
{
    return WriteChosenLines(Pick(user, password, database, tableName, ExportText(filter), position, true), buffer);
}

CATLIB_EXPORT void ShowIST(unsigned char* result, const char* user, const char* password, const char* database,
                           const char* name, std::uint8_t, std::uint8_t, const unsigned char* position)
{
    ToShortString(Pick(user, password, database, name, QString(), position, false).value(0), result);
}

CATLIB_EXPORT std::uint8_t GetKl(const char* fieldName, char* buffer)
{
    QString value;
    if (!Picker().ChosenValue(ExportText(fieldName), value))
        return 0;
    CopyExportText(ToWin1251(value), buffer, GetKlBufferSize);
    return 1;
}

// A number: its text and 1; a text (a formula): the text and 0; nothing known: an empty text and 0.
CATLIB_EXPORT std::int32_t GetKlSVPar(const char* user, const char* password, const char* database,
                                      const char* substanceCode, const char* conditions, char* buffer,
                                      std::int32_t parameter, std::int32_t unit)
{
    if (!buffer)
        return 0;
    buffer[0] = '\0';
    const TSubstanceParameter value = GuardedPickerCall<TSubstanceParameter>(
        [&] {
            TIBDatabase connection;
            TIBTransaction transaction(&connection);
            OpenAccount(connection, transaction, {ExportText(user), ExportText(password), ExportText(database)});
            return ReadSubstanceParameter(connection, Picker().Factory(), ExportText(substanceCode), ExportText(conditions),
                                          parameter, unit);
        },
        {});
    CopyExportText(ToWin1251(value.Text), buffer, GetKlSVParBufferSize);
    return value.Found && value.IsNumber ? 1 : 0;
}

CATLIB_EXPORT std::uint8_t CloseKl()
{
    Picker().Close();
    return 1;
}

// The exports keep the types their callers bind them with.
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&ShowKlM), ShowKlMFunc>);
static_assert(std::is_same_v<decltype(&ShowIST), ShowISTFunc>);
static_assert(std::is_same_v<decltype(&GetKl), GetKlFunc>);
static_assert(std::is_same_v<decltype(&GetKlSVPar), GetKlSVParFunc>);
static_assert(std::is_same_v<decltype(&CloseKl), CloseKlFunc>);
