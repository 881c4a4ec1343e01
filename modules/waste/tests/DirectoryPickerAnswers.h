#pragma once
// Doubles of the sibling libraries' pickers (ShowKl and the waste directory's ShowKlM) answering in
// turn from Answers, and "name|filter" of every call in PickerCalls.

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QStringList>
#include <cstdint>
#include <cstring>

inline QStringList Answers;
inline QStringList PickerCalls;

inline void AnswerShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t, std::uint8_t,
                         const char* filter, const unsigned char*)
{
    PickerCalls.append(FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter));
    ToShortString(Answers.isEmpty() ? QString() : Answers.takeFirst(), result);
}

inline std::int32_t AnswerShowKlM(const char*, const char*, const char*, const char* name, char* buffer, std::uint8_t,
                                   std::uint8_t, const char* filter, const unsigned char*)
{
    PickerCalls.append(FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter));
    const QByteArray lines = Answers.isEmpty() ? QByteArray() : Answers.takeFirst().toLatin1();
    memcpy(buffer, lines.constData(), size_t(lines.size()) + 1);
    return lines.isEmpty() ? 0 : 1;
}
