#pragma once
// Function types of the method library's calculation call (methodbook's CallMetodic; the Java
// bridge offers the same export for its own methods). Texts are zero-terminated Windows-1251 strings.

#include <cstdint>

// Receives the results of a calculation: the method number and an XML data packet with one row per
// pollutant. The packet belongs to the library and lives until the callback returns.
using MethodResultCallback = void (*)(std::int32_t methodCode, const char* packet);

// Runs a method for the parameter text of name=value lines; user, password and database may be
// null (the library reads its settings), folder is the suite's program folder.
using CallMetodicFunc = void (*)(const char* user, const char* password, const char* database, const char* folder,
                                 const char* params, MethodResultCallback callback);
