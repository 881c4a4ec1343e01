#pragma once
// What every module library's extern "C" exports share: Windows-1251 texts in, and no exception
// crossing to the host (the export answers its failure value instead).

#include "platform/text/Encoding.h"

#include <QString>
#include <cstring>

// A zero-terminated Windows-1251 text; empty for null.
inline QString ExportText(const char* text)
{
    return text ? FromWin1251(text) : QString();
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

// Runs the export's work; anything it raises ends in the fallback.
template <typename Result, typename Work>
Result GuardedExport(Work work, Result fallback)
{
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}
