#pragma once
// What every module library's extern "C" exports share: Windows-1251 texts in, and a guard that
// lets no exception cross to the caller.

#include "platform/text/Encoding.h"

#include <QString>
#include <cstring>

// The caller's zero-terminated Windows-1251 text; empty for null.
inline QString ExportText(const char* text)
{
    return text ? FromWin1251(text) : QString();
}

// Runs the work; anything it raises ends in Fallback.
template <typename Result, typename Work>
Result GuardedExport(Work work, Result fallback)
{
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

// The same, with OnError run inside the catch (where std::current_exception() is the error) before
// the fallback is returned; what OnError raises is dropped.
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

// Copies the text with its terminator into a buffer of Size bytes, cut when it does not fit.
inline void CopyExportText(const QByteArray& text, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    const int length = qMin(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.constData(), length);
    buffer[length] = '\0';
}
