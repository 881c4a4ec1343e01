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
using JavaCallServiceFunc = void (*)(const char* user, const char* password, const char* database,
                                     const char* service, const char* params);
