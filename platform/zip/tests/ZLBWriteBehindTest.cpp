/*
 * Checks a writer that passes chunks on to a device: their order, the checksum, the use of the
 * writer's own buffer and the handling of a refused write. An in-memory device with limited room
 * collects what arrives, and chunks of differing length and letter show any mix-up.
 */
#include "platform/zip/ZLBStreams.h"
#include "platform/zip/ZLBWriteBehind.h"

#include <QBuffer>

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Takes writes until its room is used up, then refuses them.
class TLimitedDevice final : public QIODevice
{
public:
    explicit TLimitedDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    QByteArray Data;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        // A write that does not fit is refused whole, so Data never grows beyond the room.
        if (Data.size() + length > room_) {
            setErrorString(QStringLiteral("Нет места на диске"));
            return -1;
        }
        Data.append(data, length);
        return length;
    }

private:
    qint64 room_;
};

// Neighbouring chunks differ in both length and letter: chunk 27 is 1027 times 'b'.
QByteArray chunkOf(int index)
{
    return QByteArray(1000 + index, char('a' + index % 26));
}

}  // namespace

TEST(ZLBWriteBehindTest, WritesEveryChunkInOrderAndSumsWhatItWrote)
{
    TLimitedDevice device(1 << 30);
    QByteArray expected;
    {
        TZLBWriteBehind writer(device, true);
        for (int i = 0; i < 200; ++i) {
            // The chunk is a temporary that is gone after this statement, so Write must not rely
            // on the caller's bytes once it has returned.
            ASSERT_TRUE(writer.Write(chunkOf(i).constData(), chunkOf(i).size()));
            expected += chunkOf(i);
        }
        ASSERT_TRUE(writer.Finish());
        EXPECT_EQ(writer.Crc(), ZLBCrc32(0, expected.constData(), expected.size()));
    }
    EXPECT_EQ(device.Data, expected);
}

// Chunks filled in the writer's own room go out without a copy, in order among copied ones.
TEST(ZLBWriteBehindTest, ChunksPlacedInItsRoomKeepTheirOrderAmongCopiedOnes)
{
    TLimitedDevice device(1 << 30);
    QByteArray expected;
    {
        TZLBWriteBehind writer(device, true);
        for (int i = 0; i < 200; ++i) {
            const QByteArray chunk = chunkOf(i);
            if (i % 3 == 0) {
                ASSERT_TRUE(writer.Write(chunk.constData(), chunk.size()));
            } else {
                // For odd i one byte more is asked for than is written: chunk 1 asks for 1002 and
                // uses 1001.
                char* room = writer.Room(chunk.size() + i % 2);   // a room may be larger than its use
                std::memcpy(room, chunk.constData(), size_t(chunk.size()));
                ASSERT_TRUE(writer.Write(room, chunk.size()));
            }
            expected += chunk;
        }
        ASSERT_TRUE(writer.Finish());
        EXPECT_EQ(writer.Crc(), ZLBCrc32(0, expected.constData(), expected.size()));
    }
    EXPECT_EQ(device.Data, expected);
}

TEST(ZLBWriteBehindTest, AFailedWriteStopsTheRestAndKeepsTheDevicesError)
{
    // Chunks 0 to 3 take 4006 bytes; chunk 4 with its 1004 would make 5010 and is refused.
    TLimitedDevice device(5000);
    TZLBWriteBehind writer(device, false);
    bool refused = false;
    // The refusal may show only in a later Write or in Finish, so the test does not demand it at a
    // fixed chunk.
    for (int i = 0; i < 200 && !refused; ++i)
        refused = !writer.Write(chunkOf(i).constData(), chunkOf(i).size());
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(writer.ErrorString(), QStringLiteral("Нет места на диске"));
    EXPECT_LE(device.Data.size(), 5000);
}
