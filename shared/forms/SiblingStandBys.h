#pragma once
// The stand-bys of sibling libraries a module library binds by file name: when the library or its
// export is missing, the call clears its answer and says so in an error box.

#include <QString>
#include <cstdint>

// Clears the short-string answer (when given) and shows the message in a box "Ошибка...".
void ShowStandByError(unsigned char* result, const QString& text);
// catlib's ShowKl while catlib is missing.
void StandByCatlibPicker(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                         std::uint8_t, const char*, const unsigned char*);
// The monitoring library's ShowKl while watchpost is missing.
void StandByMethods(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                    std::uint8_t, const char*, const unsigned char*);
