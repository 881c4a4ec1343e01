#include "platform/text/Case.h"

#include <algorithm>

namespace case_detail {

char16_t asciiUpper(char16_t c) { return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c; }
char16_t asciiLower(char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c; }

// Characters keep their count: the simple (one-to-one) case mappings only.
template <typename Map>
QString mapChars(const QString& text, Map map)
{
    QString result = text;
    for (QChar& c : result)
        c = QChar(map(c.unicode()));
    return result;
}

// Collation close to the Russian locale's: symbols before digits before letters, Latin before
// Cyrillic, Ё right after Е; ties between letters differing only in case go to the lower case.
struct Weight
{
    int group;
    char32_t key;
};

Weight weightOf(char16_t c)
{
    const char16_t folded = QChar::toLower(c);
    const QChar q(folded);
    if (q.isDigit())
        return {1, folded};
    if (!q.isLetter())
        return {0, folded};
    if (folded == 0x0451)   // ё sorts between е (0x0435) and ж (0x0436)
        return {2, char32_t(0x0435) * 2 + 1};
    return {2, char32_t(folded) * 2};
}

int compareFolded(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        const Weight wx = weightOf(x);
        const Weight wy = weightOf(y);
        if (wx.group != wy.group)
            return wx.group < wy.group ? -1 : 1;
        if (wx.key != wy.key)
            return wx.key < wy.key ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace case_detail

using namespace case_detail;

QString AnsiUpperCase(const QString& text) { return mapChars(text, [](char16_t c) { return QChar::toUpper(c); }); }
QString AnsiLowerCase(const QString& text) { return mapChars(text, [](char16_t c) { return QChar::toLower(c); }); }
QString UpperCase(const QString& text) { return mapChars(text, asciiUpper); }
QString LowerCase(const QString& text) { return mapChars(text, asciiLower); }

int AnsiCompareText(const QString& a, const QString& b) { return compareFolded(a, b); }

int AnsiCompareStr(const QString& a, const QString& b)
{
    if (const int folded = compareFolded(a, b))
        return folded;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool lowerA = QChar::isLower(a[i].unicode());
        if (a[i] != b[i] && lowerA != QChar::isLower(b[i].unicode()))
            return lowerA ? -1 : 1;
    }
    return 0;
}

int CompareText(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = int(asciiUpper(a[i].unicode())) - int(asciiUpper(b[i].unicode()));
        if (d != 0)
            return d;
    }
    return int(a.size() - b.size());
}

bool AnsiSameText(const QString& a, const QString& b) { return AnsiCompareText(a, b) == 0; }
bool SameText(const QString& a, const QString& b) { return CompareText(a, b) == 0; }
