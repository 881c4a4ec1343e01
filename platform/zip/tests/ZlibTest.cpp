#include "platform/zip/Zlib.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {
QByteArray SampleBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(1251);
    for (qsizetype i = 0; i < size; ++i)   // half noise, half runs: both code paths of deflate
        bytes[i] = char(i % 2 ? random.bounded(256) : i / 1000);
    return bytes;
}

QByteArray RawInflate(const QByteArray& stream, qsizetype size)
{
    z_stream inflater{};
    EXPECT_EQ(inflateInit2(&inflater, -15), Z_OK);
    QByteArray out(size + 1, Qt::Uninitialized);   // one byte more: room to show output past the end
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    inflater.avail_in = uInt(stream.size());
    inflater.next_out = reinterpret_cast<Bytef*>(out.data());
    inflater.avail_out = uInt(out.size());
    EXPECT_EQ(inflate(&inflater, Z_FINISH), Z_STREAM_END) << "the stream ends once, at its end";
    EXPECT_EQ(inflater.avail_in, 0u);
    out.resize(out.size() - inflater.avail_out);
    inflateEnd(&inflater);
    return out;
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

TEST(Zlib, PartedRawDeflateIsOneStreamWithTheDataCrc)
{
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(999), qsizetype(1000), qsizetype(1001), qsizetype(70000)}) {
        const QByteArray data = SampleBytes(size);
        quint32 crc = 0;
        const QByteArray stream = PartedRawDeflate(data, 9, crc, 1000);
        EXPECT_EQ(RawInflate(stream, size), data) << "size " << size;
        EXPECT_EQ(crc, quint32(crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()))));
    }
    // the CRC-32 check value of the nine digits, combined over parts of four bytes
    quint32 crc = 0;
    PartedRawDeflate("123456789", 6, crc, 4);
    EXPECT_EQ(crc, 0xCBF43926u);
}

TEST(Zlib, PartedRawDeflateReachesBackIntoThePartBefore)
{
    // A random block of 20,000 bytes ten times over: one deflate run stores the block once; parts
    // of 64 KB each primed with the 32 KB before them do no worse than about that, where unprimed
    // parts would store it again in each of the four parts.
    const QByteArray block = SampleBytes(40000).left(20000);
    const QByteArray data = block.repeated(10);
    quint32 crc = 0;
    const QByteArray parted = PartedRawDeflate(data, 9, crc, 64 * 1024);
    EXPECT_EQ(RawInflate(parted, data.size()), data);
    EXPECT_LT(parted.size(), ZlibDeflate(data, 9).size() * 6 / 5);
}
