#include "platform/zip/Zlib.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
QByteArray SampleBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(1251);
    for (qsizetype i = 0; i < size; ++i)   // half noise, half runs: both code paths of deflate
        bytes[i] = char(i % 2 ? random.bounded(256) : i / 1000);
    return bytes;
}
} // namespace

TEST(Zlib, RoundTripsAtEveryKindOfLevel)
{
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(70000), qsizetype(1 << 20)}) {
        const QByteArray data = SampleBytes(size);
        for (const int level : {-1, 0, 1, 9}) {
            const QByteArray stream = ZlibDeflate(data, level);
            EXPECT_EQ(ZlibInflate(stream), data) << "size " << size << " level " << level;
        }
    }
}

TEST(Zlib, StreamsCarryTheZlibHeader)
{
    EXPECT_EQ(ZlibDeflate("", -1).toHex(), QByteArray("789c030000000001"));
    EXPECT_EQ(ZlibDeflate("", 9).left(2).toHex(), QByteArray("78da"));
    const QByteArray text = QByteArray(1000, 'a');
    EXPECT_LT(ZlibDeflate(text).size(), 30);
    EXPECT_EQ(ZlibInflate(ZlibDeflate(text) + "trailing"), text);
}

TEST(Zlib, DamagedOrShortStreamsRaise)
{
    const QByteArray stream = ZlibDeflate(SampleBytes(5000));
    EXPECT_THROW(ZlibInflate(stream.left(stream.size() / 2)), EZlibError);
    EXPECT_THROW(ZlibInflate(QByteArray()), EZlibError);
    EXPECT_THROW(ZlibInflate("not a zlib stream"), EZlibError);
    QByteArray damaged = stream;
    damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 0xFF);   // the Adler-32 check
    EXPECT_THROW(ZlibInflate(damaged), EZlibError);
}
