// The exports of the classifier library catlib.

#include "outside/catlib/ClassifierEntries.h"
#include "outside/catlib/NomogramDialog.h"
#include "outside/catlib/SubstanceParameters.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QRegularExpression>
#include <cstring>
#include <type_traits>

// C linkage keeps the plain function name, by which callers look the export up. The visibility
// attribute exports it even when the library is built with hidden symbols.
#define CATLIB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// A null pointer reads as an empty text, so callers may leave out optional arguments.
QString Text(const char* text)
{
    return text ? FromWin1251(text) : QString();
}

}   // namespace

CATLIB_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

CATLIB_EXPORT void SetFactory(const char* enterpriseCode)
{
    // The code stays with the shared picker for later calls. GetKlSVPar also takes the enterprise
    // from there, so this call has to come before a query for a "*" substance.
    LibraryPicker().SetFactory(Text(enterpriseCode).trimmed());
}

CATLIB_EXPORT void SetParam(const char* name, const char* value)
{
    // Only the name is trimmed; the value goes on as given. A register's settings, such as
    // REESTRMODE, have to be set before the window is opened.
    LibraryPicker().SetParam(Text(name).trimmed(), Text(value));
}

// A name beginning with "GRAPH_" goes to the nomogram reader and does not use the account; any
// other is picked from the database. The mode matters only to the nomogram, and the unnamed byte
// is ignored.
CATLIB_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                          const char* classifierName, std::uint8_t mode, std::uint8_t, const char* filter,
                          const unsigned char* position)
{
    // A nomogram: the mode, the abscissa (or the point) as the filter and the figure as the position.
    if (const QString name = Text(classifierName); IsNomogramName(name)) {
        // The empty fallback means that the result is written after a shown error too, so the
        // caller does not read an old value.
        ToShortString(ShowingClassifierErrors<QString>(
                          [&] { return ReadNomogram(name, mode, Text(filter), position ? FromShortString(position) : QString()); },
                          QString()),
                      result);
        return;
    }
    PickIntoShortString(result, user, password, database, classifierName, filter, position);
}

// The unnamed bytes are there for the callers' signature and have no effect. Three chosen units
// give 3 and the buffer "113", "168", "796" with CR LF between them.
CATLIB_EXPORT std::int32_t ShowKlM(const char* user, const char* password, const char* database,
                                   const char* tableName, char* buffer, std::uint8_t, std::uint8_t,
                                   const char* filter, const unsigned char* position)
{
    return PickIntoLines(user, password, database, tableName, buffer, filter, position);
}

// Buffer: the codes selected at the start, one a line; then the chosen ones.
CATLIB_EXPORT std::int32_t ShowKlMs(const char* user, const char* password, const char* database,
                                    const char* tableName, char* buffer, std::uint8_t, std::uint8_t, std::uint8_t,
                                    const char* filter, const unsigned char* position)
{
    // Read before the pick, because the same buffer receives the new choice. It has to hold
    // zero-terminated text on entry; "113" CR LF "796" starts with two rows selected.
    const QStringList selected = buffer ? Text(buffer).split(QRegularExpression(QStringLiteral("[\\r\\n]+")),
                                                             Qt::SkipEmptyParts)
                                        : QStringList();
    return PickIntoLines(user, password, database, tableName, buffer, filter, position, selected);
}

// A single choice without a filter. When nothing is chosen, value(0) gives an empty text instead
// of reading past the end of the list.
CATLIB_EXPORT void ShowIST(unsigned char* result, const char* user, const char* password, const char* database,
                           const char* name, std::uint8_t, std::uint8_t, const unsigned char* position)
{
    ToShortString(PickCodes(user, password, database, name, QString(), position, false).value(0), result);
}

// The same pick as ShowIST under a second exported name.
CATLIB_EXPORT void OsnObShow(unsigned char* result, const char* user, const char* password, const char* database,
                             const char* name, std::uint8_t mode, std::uint8_t flag, const unsigned char* position)
{
    ShowIST(result, user, password, database, name, mode, flag, position);
}

// Answers from the last choice. Without a choice, after CloseKl or for an unknown field it returns
// 0 and leaves the buffer untouched. Besides the columns, "$TableName" gives the name of the table
// picked from.
CATLIB_EXPORT std::uint8_t GetKl(const char* fieldName, char* buffer)
{
    QString value;
    if (!LibraryPicker().ChosenValue(Text(fieldName), value))
        return 0;
    CopyText(ToWin1251(value), buffer, GetKlBufferSize);
    return 1;
}

// The code says which of the chosen rows to read: after 113 and 796 were chosen, 168 answers 0
// although the table has it. As in GetKl, the buffer needs GetKlBufferSize bytes.
CATLIB_EXPORT std::int32_t GetKlM(const char* fieldName, const char* code, char* buffer)
{
    QString value;
    if (!buffer || !LibraryPicker().ChosenValueOf(Text(code), Text(fieldName), value))
        return 0;
    CopyText(ToWin1251(value), buffer, GetKlBufferSize);
    return 1;
}

// A number: its text and 1; a text (a formula): the text and 0; nothing known: an empty text and 0.
CATLIB_EXPORT std::int32_t GetKlSVPar(const char* user, const char* password, const char* database,
                                      const char* substanceCode, const char* conditions, char* buffer,
                                      std::int32_t parameter, std::int32_t unit)
{
    if (!buffer)
        return 0;
    // Emptied before any step that can fail.
    buffer[0] = '\0';
    // After a shown error the value is a default one, so the caller gets the same empty text and 0
    // as for an unknown property.
    const TSubstanceParameter value = ShowingClassifierErrors<TSubstanceParameter>(
        [&] {
            // Each call opens a connection of its own. Locals are destroyed in reverse order, so
            // the transaction ends before the connection it belongs to.
            TIBDatabase connection;
            TIBTransaction transaction(&connection);
            OpenAccount(connection, transaction, {Text(user), Text(password), Text(database)});
            return ReadSubstanceParameter(connection, LibraryPicker().Factory(), Text(substanceCode), Text(conditions),
                                          parameter, unit);
        },
        {});
    CopyText(ToWin1251(value.Text), buffer, GetKlSVParBufferSize);
    // A 0 alone does not mean that nothing was found: for a formula the buffer holds a text such
    // as "NH3".
    return value.Found && value.IsNumber ? 1 : 0;
}

// Drops the choice, so GetKl and GetKlM answer 0 until the next pick.
CATLIB_EXPORT std::uint8_t CloseKl()
{
    LibraryPicker().Close();
    return 1;
}

// The exports keep the types their callers bind them with.
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
// A lookup by name carries no type, so a changed parameter would only show as garbled arguments at
// run time; here it stops the build.
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&ShowKlM), ShowKlMFunc>);
static_assert(std::is_same_v<decltype(&ShowKlMs), ShowKlMsFunc>);
static_assert(std::is_same_v<decltype(&ShowIST), ShowISTFunc>);
// OsnObShow has no type of its own and is bound with that of ShowIST, so the two signatures have
// to change together.
static_assert(std::is_same_v<decltype(&OsnObShow), ShowISTFunc>);
static_assert(std::is_same_v<decltype(&GetKlM), GetKlMFunc>);
static_assert(std::is_same_v<decltype(&GetKl), GetKlFunc>);
static_assert(std::is_same_v<decltype(&GetKlSVPar), GetKlSVParFunc>);
static_assert(std::is_same_v<decltype(&CloseKl), CloseKlFunc>);
