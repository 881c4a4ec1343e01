#pragma once
// What every module library's extern "C" exports share: Windows-1251 texts in, and no exception
// crossing to the caller.

#include "platform/text/Encoding.h"

#include <QString>

// A zero-terminated Windows-1251 text; null gives an empty text.
inline QString ExportText(const char* text)
{
    return text ? FromWin1251(text) : QString();
}

// Runs the work; anything it raises ends in the fallback (after the handler, when one is given,
// has seen the exception from inside the catch).
template <typename Result, typename Work, typename OnError>
Result GuardedExport(Work work, Result fallback, OnError onError)
{
    try {
        return work();
    } catch (...) {
        try {
            onError();
        } catch (...) {
        }
        return fallback;
    }
}

template <typename Result, typename Work>
Result GuardedExport(Work work, Result fallback)
{
    return GuardedExport(work, fallback, [] {});
}
