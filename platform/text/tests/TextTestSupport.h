#pragma once

#include <QString>
#include <ostream>

// Expected texts write the Russian thousands separator (a no-break space) as '_'.
inline QString nb(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0));
}

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
