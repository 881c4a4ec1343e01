#pragma once
// Function types of the plug-in exports that every module library offers and that hosts (the host
// program, a window showing another module in a panel) call by name. Texts are zero-terminated
// Windows-1251 strings.

#include "platform/host/WindowHandle.h"

#include <cstdint>

// Makes the window the owner of the library's windows (null releases it): 0 on success, 1 on failure.
using SetHandleFunc = int (*)(WindowHandle window);
// Runs a task: user, password, database, enterprise code, year, region, task string. The result is
// the module's status or, for a window shown in a host's panel, that window's handle.
using ShowFunc = std::intptr_t (*)(const char* user, const char* password, const char* database,
                                   const char* enterpriseCode, const char* year, const char* region,
                                   const char* task);

// Tells the module the name of the host's user.
using SetUserFunc = void (*)(const char* userName);
// The host's access test for an enterprise (its code): non-zero lets the user see its data. The
// module keeps it and answers it back.
using HostAccessFunc = std::uint8_t (*)(const char* enterpriseCode);
using FindCallPrFunc = HostAccessFunc (*)(HostAccessFunc callback);
// The task numbers the module offers, one a line (CR LF between them), in a buffer the module
// keeps until the next call; null when it offers none. Arguments as Show's.
using GetTaskNumbersFunc = const char* (*)(const char* user, const char* password, const char* database,
                                           const char* enterpriseCode, const char* year, const char* region,
                                           const char* task);
// The years that hold data for the task, each followed by CR LF, into the caller's buffer (which
// must hold them all); 0 while the module knows no database.
using GetTaskYearFunc = std::int32_t (*)(const char* enterpriseCode, const char* region, std::int32_t task,
                                         std::int32_t reserved, char* buffer);
// The module's caption after its root task number ("5100Блок ...") into a buffer of
// GetTaskNameBufferSize bytes; an index the module does not know leaves the buffer untouched.
inline constexpr int GetTaskNameBufferSize = 256;
using GetTaskNameFunc = void (*)(unsigned index, char* buffer);
// The module's tree of tasks under the root task: tab-indented lines, each ending with its task
// number ("0000" for a group), CR LF between them; kept by the module. Arguments as Show's.
using GetTaskTreeFunc = const char* (*)(const char* user, const char* password, const char* database,
                                        const char* enterpriseCode, const char* year, const char* region,
                                        const char* task, std::int32_t rootTask);
// Before the host exports data for the task: 0 go on, 1 stop.
using ExportDataFunc = std::int32_t (*)(const char* user, const char* password, const char* database,
                                        const char* reserved1, const char* reserved2, const char* reserved3,
                                        const char* task);
// Imports data for the task; an empty text for a task the module does not handle.
using ImportDataFunc = const char* (*)(const char* user, const char* password, const char* database,
                                       const char* reserved1, const char* reserved2, const char* reserved3,
                                       const char* task);

// ---- pickers: offered by module libraries and by classifier libraries (catlib) ----
// Short strings (a length byte and at most 255 Windows-1251 bytes, in 256 bytes) carry codes.

// Sets the enterprise, or a named setting, for the following calls.
using SetFactoryFunc = void (*)(const char* enterpriseCode);
using SetParamFunc = void (*)(const char* name, const char* value);
// Shows a picker of the named classifier over user, password and database, starting on the code
// Position (short string), and writes the chosen code into Result (short string).
using ShowKlFunc = void (*)(unsigned char* result, const char* user, const char* password,
                            const char* database, const char* classifierName, std::uint8_t flag1,
                            std::uint8_t flag2, const char* filter, const unsigned char* position);
// A multiple pick: the chosen codes go into Buffer (ShowKlMBufferSize bytes) as lines; answers
// their number.
inline constexpr int ShowKlMBufferSize = 32001;
using ShowKlMFunc = std::int32_t (*)(const char* user, const char* password, const char* database,
                                     const char* tableName, char* buffer, std::uint8_t flag1,
                                     std::uint8_t flag2, const char* filter, const unsigned char* position);
// A multiple pick that starts with the codes Buffer holds (lines) selected; a third flag beside
// the two of ShowKlM.
using ShowKlMsFunc = std::int32_t (*)(const char* user, const char* password, const char* database,
                                      const char* tableName, char* buffer, std::uint8_t flag1, std::uint8_t flag2,
                                      std::uint8_t flag3, const char* filter, const unsigned char* position);
// A pick from a list of sources of information; as ShowKl without a filter. The pick of the
// enterprise's main objects (OsnObShow) has the same shape.
using ShowISTFunc = void (*)(unsigned char* result, const char* user, const char* password,
                             const char* database, const char* name, std::uint8_t mode, std::uint8_t flag,
                             const unsigned char* position);
// The value of a field of the row chosen last, into a buffer of GetKlBufferSize bytes; non-zero
// when there is one.
inline constexpr int GetKlBufferSize = 500;
using GetKlFunc = std::uint8_t (*)(const char* fieldName, char* buffer);
// The value of a field of one of the rows the last multiple pick chose, by its code, into a buffer
// of GetKlBufferSize bytes; below 1 when there is none.
using GetKlMFunc = std::int32_t (*)(const char* fieldName, const char* code, char* buffer);
// A property of a substance under the given conditions, as text into a buffer of
// GetKlSVParBufferSize bytes: above 0 for a number, 0 for a text or none.
inline constexpr int GetKlSVParBufferSize = 1024;
using GetKlSVParFunc = std::int32_t (*)(const char* user, const char* password, const char* database,
                                        const char* substanceCode, const char* conditions, char* buffer,
                                        std::int32_t parameter, std::int32_t unit);
// Ends the library's work (closes its windows) before it is freed.
using CloseKlFunc = std::uint8_t (*)();
