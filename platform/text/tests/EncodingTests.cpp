#include "platform/text/Encoding.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// The reference character of one byte through the C library's converter; U+FFFD when it has none.
char16_t iconvChar(const char* codePage, unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-16LE", codePage);
    EXPECT_NE(cd, iconv_t(-1));
    char in[1] = {char(byte)};
    char out[4] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1))
        return 0xFFFD;
    return char16_t(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
}

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

} // namespace

TEST(Encoding, TablesMatchTheReferenceConverter)
{
    const QByteArray bytes = allBytes();
    const QString win = FromWin1251(bytes);
    const QString oem = FromCp866(bytes);
    ASSERT_EQ(win.size(), 256);
    ASSERT_EQ(oem.size(), 256);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(win[b].unicode(), iconvChar("CP1251", uchar(b))) << "cp1251 byte " << b;
        EXPECT_EQ(oem[b].unicode(), iconvChar("CP866", uchar(b))) << "cp866 byte " << b;
    }
}

TEST(Encoding, RoundTripsAndReplacement)
{
    QByteArray bytes = allBytes();
    bytes.remove(0x98, 1);   // unassigned in Windows-1251
    EXPECT_EQ(ToWin1251(FromWin1251(bytes)), bytes);
    EXPECT_EQ(ToCp866(FromCp866(allBytes())), allBytes());

    EXPECT_EQ(ToWin1251(u"Ёж € 漢"), QByteArray("\xA8\xE6 \x88 ?"));
    EXPECT_EQ(ToWin1251(QString::fromUtf8("a\xF0\x9F\x98\x80z")), QByteArray("a?z"));   // one character, one '?'
    EXPECT_TRUE(IsWin1251Representable(u"Привет, №1 «ёлка»"));
    EXPECT_FALSE(IsWin1251Representable(u"漢"));
}

TEST(Encoding, ShortStringsCarryALengthByteAndAreCutAt255Bytes)
{
    unsigned char buffer[ShortStringSize];
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    ToShortString(u"Код 7", buffer);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer), 6), QByteArray("\x05\xCA\xEE\xE4 7"));
    EXPECT_EQ(buffer[6], 0xEE);   // nothing written beyond the text
    EXPECT_EQ(FromShortString(buffer), QStringLiteral("Код 7"));

    ToShortString(QString(300, QChar(u'я')), buffer);
    EXPECT_EQ(buffer[0], 255);
    EXPECT_EQ(FromShortString(buffer), QString(255, QChar(u'я')));

    ToShortString(QString(), buffer);
    EXPECT_EQ(FromShortString(buffer), QString());
}

TEST(Encoding, OemAnsiByteConversion)
{
    const QString text = QStringLiteral("Привет, Ёжик! №5");
    EXPECT_EQ(OemToAnsi(ToCp866(text)), ToWin1251(text));
    EXPECT_EQ(AnsiToOem(ToWin1251(text)), ToCp866(text));
    EXPECT_EQ(OemToAnsi(QByteArray("\xC4\xB3")), QByteArray("??"));   // box drawing has no Windows-1251 byte
    EXPECT_EQ(AnsiToOem(QByteArray("\x88")), QByteArray("?"));        // nor the euro sign a CP866 one
}
