#pragma once
// Doubles of the sibling libraries' pickers for window tests: each call takes the next answer in
// turn (an empty one when none is left) and keeps "name|filter" of the call.

#include "modules/waste/ui/SiblingLibraries.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QStringList>
#include <cstring>

inline QStringList Answers;
inline QStringList PickerCalls;

inline void AnswerShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                         std::uint8_t, const char* filter, const unsigned char*)
{
    PickerCalls.append(FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter));
    ToShortString(Answers.isEmpty() ? QString() : Answers.takeFirst(), result);
}

inline std::int32_t AnswerShowKlM(const char*, const char*, const char*, const char* name, char* buffer, std::uint8_t,
                                  std::uint8_t, const char* filter, const unsigned char*)
{
    PickerCalls.append(FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter));
    const QByteArray lines = Answers.isEmpty() ? QByteArray() : Answers.takeFirst().toLatin1();
    std::memcpy(buffer, lines.constData(), size_t(lines.size()) + 1);
    return lines.isEmpty() ? 0 : 1;
}

inline void IgnoreSetParam(const char*, const char*) {}

// The waste directory's, the classifier library's and the disposal objects library's pickers answer
// from Answers; nothing answered or called yet.
inline void UseScriptedPickers()
{
    Siblings.WasteCatShowKl = AnswerShowKl;
    Siblings.WasteCatShowKlM = AnswerShowKlM;
    Siblings.CatShowKl = AnswerShowKl;
    Siblings.CatSetParam = IgnoreSetParam;
    Siblings.DumpShowKl = AnswerShowKl;
    Answers.clear();
    PickerCalls.clear();
}
