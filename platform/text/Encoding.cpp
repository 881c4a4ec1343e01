/*
 * Converts text to and from two single-byte code pages, and bytes directly from one page to the
 * other. All tables are built at compile time: a forward table gives the character of each byte,
 * makeReverse inverts it, and makeRecode chains one page's forward table with the other's reverse
 * table. At run time decode, encode and recode do one lookup per byte or character, and the public
 * functions merely pick the table. In the reverse tables 0 means that the page has no such
 * character, so U+0000 needs separate care wherever they are read.
 */
#include "platform/text/Encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace encoding_tables {

using ByteTable = std::array<char16_t, 256>;
using ReverseTable = std::array<std::uint8_t, 0x10000>;

// Maps consecutive bytes to consecutive characters; the caller must keep firstByte + count within
// 256.
constexpr void putRun(ByteTable& t, int firstByte, int count, char16_t firstChar)
{
    for (int i = 0; i < count; ++i)
        t[firstByte + i] = char16_t(firstChar + i);
}

template <size_t N>
constexpr void putList(ByteTable& t, int firstByte, const char16_t (&chars)[N])
{
    for (size_t i = 0; i < N; ++i)
        t[firstByte + i] = chars[i];
}

// The three parts cover 0x00-0x7F, 0x80-0xBF and 0xC0-0xFF, so no entry keeps its initial zero.
constexpr ByteTable makeWin1251()
{
    ByteTable t{};
    putRun(t, 0, 0x80, 0);
    constexpr char16_t high[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
    putList(t, 0x80, high);
    putRun(t, 0xC0, 64, 0x0410);   // А..я
    return t;
}

// The Cyrillic small letters are split in two runs, with the box characters at 0xB0-0xDF between
// them.
constexpr ByteTable makeCp866()
{
    ByteTable t{};
    putRun(t, 0, 0x80, 0);
    putRun(t, 0x80, 48, 0x0410);   // А..Я, а..п
    constexpr char16_t boxes[48] = {
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
        0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
    putList(t, 0xB0, boxes);
    putRun(t, 0xE0, 16, 0x0440);   // р..я
    constexpr char16_t tail[16] = {
        0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
        0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
    putList(t, 0xF0, tail);
    return t;
}

// Character -> byte; 0 marks "no byte" for every character but U+0000 itself.
constexpr ReverseTable makeReverse(const ByteTable& forward)
{
    ReverseTable r{};
    // Starts at 1 because byte 0 would store the same 0 that marks a missing character. The
    // unassigned byte's U+FFFD is skipped, so that character encodes as '?' and not as 0x98.
    for (int b = 1; b < 256; ++b)
        if (forward[b] != 0xFFFD)
            r[forward[b]] = std::uint8_t(b);
    return r;
}

constexpr ByteTable win1251 = makeWin1251();
constexpr ByteTable cp866 = makeCp866();
constexpr ReverseTable toWin1251 = makeReverse(win1251);
constexpr ReverseTable toCp866 = makeReverse(cp866);

// Byte -> byte between the code pages; a character the target lacks becomes '?'.
constexpr std::array<std::uint8_t, 256> makeRecode(const ByteTable& from, const ReverseTable& to)
{
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const std::uint8_t mapped = to[from[b]];
        // CP866 byte 0x80 is U+0410 and becomes 0xC0 in Windows-1251, while 0xB0 is U+2591, which
        // that page lacks, and becomes '?'. Byte 0 is let through as itself.
        t[b] = (b == 0 || mapped != 0) ? mapped : std::uint8_t('?');
    }
    return t;
}

constexpr auto oemToAnsi = makeRecode(cp866, toWin1251);
constexpr auto ansiToOem = makeRecode(win1251, toCp866);

QString decode(QByteArrayView bytes, const ByteTable& table)
{
    // The buffer starts uninitialized, which works because the loop writes each position: one byte
    // gives exactly one UTF-16 unit.
    QString result(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(result.data());
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i)
        out[i] = table[in[i]];
    return result;
}

QByteArray encode(QStringView text, const ReverseTable& table)
{
    QByteArray result;
    // Enough for the whole result, since no UTF-16 unit yields more than one byte.
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // ASCII is the same in both pages. This branch also carries U+0000 through as a zero byte;
        // the lookup below would turn it into '?'.
        if (c < 0x80) {
            result.append(char(c));
            continue;
        }
        // c stays the high surrogate, which has no table entry, so the pair ends as '?'. A lone
        // surrogate does too.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;   // one character beyond the BMP: one '?'
        const std::uint8_t b = table[c];
        result.append(b != 0 ? char(b) : '?');
    }
    return result;
}

QByteArray recode(QByteArrayView bytes, const std::array<std::uint8_t, 256>& table)
{
    QByteArray result(bytes.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        result[i] = char(table[in[i]]);
    return result;
}

} // namespace encoding_tables

QString FromWin1251(QByteArrayView bytes) { return encoding_tables::decode(bytes, encoding_tables::win1251); }
QByteArray ToWin1251(QStringView text) { return encoding_tables::encode(text, encoding_tables::toWin1251); }

bool IsWin1251Representable(QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // U+0000 has the entry 0 as well but does have a byte, so it is let pass.
        if (c != 0 && encoding_tables::toWin1251[c] == 0)
            return false;
    }
    return true;
}

void ToShortString(QStringView text, unsigned char* buffer)
{
    // The cut is made after encoding, where one byte is one character, so no character is split
    // and the length fits its single byte. Bytes of the buffer beyond the text keep their old
    // content.
    const QByteArray bytes = ToWin1251(text).left(ShortStringSize - 1);
    buffer[0] = static_cast<unsigned char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer + 1);
}

QString FromShortString(const unsigned char* shortString)
{
    // The length comes from the first byte alone; no terminator is looked for, and zero bytes
    // inside the text are kept.
    return FromWin1251(QByteArrayView(shortString + 1, shortString[0]));
}

QString FromCp866(QByteArrayView bytes) { return encoding_tables::decode(bytes, encoding_tables::cp866); }
QByteArray ToCp866(QStringView text) { return encoding_tables::encode(text, encoding_tables::toCp866); }

QByteArray OemToAnsi(QByteArrayView cp866) { return encoding_tables::recode(cp866, encoding_tables::oemToAnsi); }
QByteArray AnsiToOem(QByteArrayView win1251) { return encoding_tables::recode(win1251, encoding_tables::ansiToOem); }
