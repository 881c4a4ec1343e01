#pragma once
// Function types of the Java bridge library (jbridge), which modules load by name and which calls
// back into the module for the rows of its reports. Texts are zero-terminated Windows-1251 strings.

#include <cstdint>

// The module's answer to one request of the bridge about the data set DataSetName; Arg carries the
// request's argument (a field name, parameter lines). Length and IsBlob describe a field value. The
// answer stays valid until the next call; null means no answer.
using JavaRowCallbackFunc = const char* (*)(int request, const char* dataSetName, char* arg,
                                            std::int32_t* length, std::uint8_t* isBlob);

// Makes the data set Name known to the bridge, which reads it through RowCallback.
using JavaAddDataSetFunc = void (*)(const char* name, JavaRowCallbackFunc rowCallback);
using JavaPrintFunc = int (*)(const char* templateName, const char* params, std::uint8_t restoreFocus);
using JavaSaveAsFunc = int (*)(const char* templateName, const char* params, const char* fileName);
using JavaSaveToDBFunc = int (*)(const char* templateName, const char* params, const char* key,
                                 std::uint8_t flag);
using JavaRemoveFromDBFunc = int (*)(const char* key);
// Writes a line into the bridge's own log.
using JavaWriteLogFunc = void (*)(const char* text);
// Writes a line of a kind ("info", ...) into the host's log.
using JavaWriteKorvecoLogFunc = void (*)(const char* kind, const char* text);
using JavaCallServiceFunc = void (*)(const char* user, const char* password, const char* database,
                                     const char* service, const char* params);

// The host's services behind the bridge.
// The host's period and year; -1 when it has none.
using JavaShellValueFunc = std::int32_t (*)();
// The host's card of a nature user for a text of Name=Value lines ("id=<enterprise code>" opens an
// existing one); the code of an enterprise the card created, or null.
using JavaEditNuFunc = const char* (*)(const char* text);
// The data of an enterprise of a region changed (an application document was loaded into it).
using JavaChangeNuFunc = void (*)(const char* enterpriseCode, const char* region);
// The nature user's general information for an enterprise of a region; the code of the nature user
// the user chose there, or null.
using JavaShowNuFunc = const char* (*)(const char* enterpriseCode, const char* region, std::int32_t mode,
                                       std::uint8_t flag);
// A ready-made block of the payment declaration for a request of Name=Value items separated by ';';
// a text that starts with "E" is an error.
using JavaGetMPXmlFunc = const char* (*)(const char* request);
// A form of the Java host for a task of an enterprise; -1 when no form was shown.
using JavaShowFormFunc = std::int32_t (*)(const char* enterpriseCode, const char* region, std::int32_t year,
                                          const char* task, std::int32_t flag);
// The host's property store: a named value of a section; null when there is none.
using JavaGetPropertyFunc = const char* (*)(const char* section, const char* name);
using JavaSetPropertyFunc = void (*)(const char* section, const char* name, const char* value);
// A topic of a help file in the host's help viewer.
using JavaShowHelpFunc = void (*)(const char* helpFile, const char* topic);
using JavaAdminStateFunc = void (*)(const char* first, const char* second);
// Map tiles of a provider: getTileUrl fetches the tile at Url (UTF-16) into the host's tile cache and
// answers non-zero when it is there.
using JavaGetTileFunc = void (*)(std::int32_t provider, std::int32_t x, std::int32_t y, std::int32_t zoom);
using JavaGetTileUrlFunc = std::int32_t (*)(std::int32_t provider, std::int32_t x, std::int32_t y, std::int32_t zoom,
                                            const char16_t* url);
// The text the host reads from an internet address; null when none.
using JavaGetInetDataFunc = const char* (*)(const char* url);
