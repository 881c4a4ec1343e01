#include "platform/zip/ZLBStreams.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

constexpr qint64 ZLBCrcChunk = 10240;
constexpr qint64 ZLBInputChunk = 65536;
constexpr qint64 ZLBDeflateOutputChunk = 65536;
// Large output chunks keep zlib from copying most of its output into its window a second time.
constexpr qint64 ZLBInflateOutputChunk = 1 << 18;

// Ends the zlib stream however the caller leaves (a sink may throw).
struct ZLBDeflater
{
    z_stream stream{};
    bool ready = false;
    explicit ZLBDeflater(int level)
    {
        ready = deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~ZLBDeflater()
    {
        if (ready)
            deflateEnd(&stream);
    }
};

struct ZLBInflater
{
    z_stream stream{};
    bool ready = false;
    ZLBInflater() { ready = inflateInit(&stream) == Z_OK; }
    ~ZLBInflater()
    {
        if (ready)
            inflateEnd(&stream);
    }
};

// The place for the next output chunk: the caller's room, or the stream's own buffer.
class ZLBOutput
{
public:
    explicit ZLBOutput(const ZLBRoom& room) : room_(room)
    {
        if (!room_)
            own_.resize(ZLBInflateOutputChunk);
    }
    char* Next(qint64 size) { return room_ ? room_(size) : own_.data(); }

private:
    const ZLBRoom& room_;
    std::vector<char> own_;
};

bool ZLBCopyStored(QIODevice& source, qint64 available, qint64 length, const ZLBSink& sink,
                   const ZLBProgress& progress, const ZLBRoom& room)
{
    if (length > available)
        return false;
    ZLBOutput output(room);
    for (qint64 done = 0; done < length;) {
        const qint64 want = std::min<qint64>(ZLBInflateOutputChunk, length - done);
        char* chunk = output.Next(want);
        if (source.read(chunk, want) != want)
            return false;
        sink(chunk, want);
        done += want;
        if (progress)
            progress(done);
    }
    return true;
}

bool ZLBInflateBlock(QIODevice& source, qint64 available, qint64 length, const ZLBSink& sink,
                     const ZLBProgress& progress, const ZLBRoom& room)
{
    if (length == 0)
        return true;
    ZLBInflater inflater;
    if (!inflater.ready)
        return false;
    z_stream& z = inflater.stream;
    std::array<char, ZLBInputChunk> input;
    ZLBOutput output(room);
    qint64 unread = available;
    for (qint64 done = 0; done < length;) {
        if (z.avail_in == 0 && unread > 0) {
            const qint64 got = source.read(input.data(), std::min<qint64>(input.size(), unread));
            if (got <= 0)
                return false;
            unread -= got;
            z.next_in = reinterpret_cast<Bytef*>(input.data());
            z.avail_in = uInt(got);
        }
        const qint64 want = std::min<qint64>(ZLBInflateOutputChunk, length - done);
        char* chunk = output.Next(want);
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = uInt(want);
        const int result = inflate(&z, Z_NO_FLUSH);
        const qint64 produced = want - z.avail_out;
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return false;
        if (produced == 0 && (result != Z_OK || (z.avail_in == 0 && unread == 0)))
            return false;   // the stream ended, or the block ran out, before the content did
        sink(chunk, produced);
        done += produced;
        if (progress)
            progress(done);
        if (result == Z_STREAM_END && done < length)
            return false;
    }
    return true;
}

}  // namespace

quint32 ZLBCrc32(quint32 crc, const char* data, qint64 length)
{
    while (length > 0) {
        const uInt part = uInt(std::min<qint64>(length, UINT_MAX));
        crc = quint32(crc32(crc, reinterpret_cast<const Bytef*>(data), part));
        data += part;
        length -= part;
    }
    return crc;
}

bool ZLBDeviceCrc32(QIODevice& device, qint64 from, qint64 length, quint32& crc)
{
    if (!device.seek(from))
        return false;
    std::array<char, ZLBCrcChunk> buffer;
    crc = 0;
    for (qint64 done = 0; done < length;) {
        const qint64 want = std::min<qint64>(buffer.size(), length - done);
        if (device.read(buffer.data(), want) != want)
            return false;
        crc = ZLBCrc32(crc, buffer.data(), want);
        done += want;
    }
    return true;
}

bool ZLBDeflate(QIODevice& source, int zlibLevel, QByteArray& compressed, quint32& crc, qint64& length,
                const ZLBProgress& progress)
{
    ZLBDeflater deflater(zlibLevel);
    if (!deflater.ready)
        return false;
    z_stream& z = deflater.stream;
    std::array<char, ZLBInputChunk> input;
    std::array<char, ZLBDeflateOutputChunk> output;
    compressed.clear();
    crc = 0;
    length = 0;
    int flush = Z_NO_FLUSH;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (z.avail_in == 0 && flush == Z_NO_FLUSH) {
            const qint64 got = source.read(input.data(), input.size());
            if (got < 0)
                return false;
            if (got == 0)
                flush = Z_FINISH;
            crc = ZLBCrc32(crc, input.data(), got);
            length += got;
            z.next_in = reinterpret_cast<Bytef*>(input.data());
            z.avail_in = uInt(got);
        }
        z.next_out = reinterpret_cast<Bytef*>(output.data());
        z.avail_out = uInt(output.size());
        result = deflate(&z, flush);
        if (result == Z_STREAM_ERROR)
            return false;
        compressed.append(output.data(), qsizetype(output.size() - z.avail_out));
        if (progress)
            progress(qint64(z.total_in));
    }
    return true;
}

bool ZLBReadBlock(QIODevice& source, qint64 available, bool stored, qint64 length, const ZLBSink& sink,
                  const ZLBProgress& progress, const ZLBRoom& room)
{
    if (length < 0 || available < 0)
        return false;
    return stored ? ZLBCopyStored(source, available, length, sink, progress, room)
                  : ZLBInflateBlock(source, available, length, sink, progress, room);
}
