/*
 * Wraps zlib for whole buffers in memory. One loop, RunZlib, drives both compression and
 * decompression: the callers set up the stream and pass a step that makes the single zlib call,
 * and the loop feeds input, grows the output and turns bad statuses into EZlibError. The parted
 * compressor runs that loop on several threads, each piece with its own stream, and then joins the
 * pieces and their checksums in order.
 */
#include "platform/zip/Zlib.h"

#include <zlib.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype ZlibChunk = 64 * 1024;

// Feeds all of Data through Step (deflate or inflate; told whether the input ends with this part)
// until the stream ends, collecting the output.
template <typename Step>
QByteArray RunZlib(z_stream& stream, QByteArrayView data, Step step)
{
    // The stream must already be initialised, and the caller ends it, also when this throws.
    QByteArray result;
    qsizetype consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + consumed));
        // zlib counts in uInt; larger buffers are fed in parts.
        stream.avail_in = uInt(std::min<qsizetype>(data.size() - consumed, std::numeric_limits<uInt>::max()));
        const uInt fed = stream.avail_in;
        // True once the rest fits in one uInt. With 5,368,709,120 bytes it stays false until
        // 1,073,741,825 of them are consumed, so the step does not finish the stream too soon.
        const bool lastPart = consumed + qsizetype(fed) == data.size();
        const qsizetype before = result.size();
        result.resize(before + ZlibChunk);
        // Set again every round, because resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(result.data() + before);
        stream.avail_out = ZlibChunk;
        status = step(lastPart);
        consumed += fed - stream.avail_in;
        result.resize(before + ZlibChunk - stream.avail_out);
        // Fresh output room was given, so no progress with all input used means that the stream is
        // incomplete. Inflating empty data ends here as well.
        if (status == Z_BUF_ERROR && consumed == data.size())
            throw EZlibError(QStringLiteral("zlib: the data ends too early"));
        if (status != Z_OK && status != Z_STREAM_END)
            throw EZlibError(QStringLiteral("zlib: %1").arg(QLatin1String(stream.msg ? stream.msg : "damaged data")));
    }
    return result;
}

} // namespace

QByteArray ZlibDeflate(QByteArrayView data, int level)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw EZlibError(QStringLiteral("zlib: cannot start compression at level %1").arg(level));
    // Used only as a guard: it calls deflateEnd on every way out, including an exception from
    // RunZlib.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, deflateEnd);
    return RunZlib(stream, data, [&](bool lastPart) { return deflate(&stream, lastPart ? Z_FINISH : Z_NO_FLUSH); });
}

QByteArray PartedRawDeflate(QByteArrayView data, int level, quint32& crc, qsizetype partSize)
{
    constexpr qsizetype Window = 32 * 1024;
    // Rounds up: 2,621,440 bytes in parts of 1,048,576 make 3. Empty data still gets one part, so
    // the result is a complete, empty stream.
    const qsizetype parts = std::max<qsizetype>(1, (data.size() + partSize - 1) / partSize);
    std::vector<QByteArray> deflated(static_cast<size_t>(parts));
    std::vector<uLong> crcs(static_cast<size_t>(parts));
    std::atomic<qsizetype> next{0};
    std::atomic<bool> failed{false};
    // Threads take part numbers from the shared counter and write only the slots of their own
    // part, so the vectors need no lock. They are read after the joins.
    const auto work = [&] {
        for (qsizetype part = next++; part < parts && !failed; part = next++) {
            const qsizetype start = part * partSize;
            const QByteArrayView piece = data.sliced(start, std::min(partSize, data.size() - start));
            z_stream stream{};
            // Negative window bits give raw deflate without header or checksum, which is what lets
            // the parts be joined by simple appending.
            if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
                failed = true;
                return;
            }
            const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, deflateEnd);
            if (start > 0) {
                // Matches may reach back into the previous part, whose text the inflater already
                // has by then. With parts of 10,000 bytes, part 1 is primed with 10,000 and part 4
                // with 32,768.
                const qsizetype primed = std::min(Window, start);
                deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(data.data() + start - primed), uInt(primed));
            }
            const bool last = part == parts - 1;
            try {
                deflated[size_t(part)] = RunZlib(stream, piece, [&](bool lastPart) {
                    // a flushed part ends with Z_OK, not Z_STREAM_END: say so once its input is in
                    const int status = deflate(&stream, lastPart ? (last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH);
                    // Unused output room shows that the flush is complete. With a full buffer the
                    // status stays Z_OK, and RunZlib calls again for the rest.
                    return !last && lastPart && status == Z_OK && stream.avail_out > 0 ? Z_STREAM_END : status;
                });
            } catch (const EZlibError&) {
                // An exception that left a std::thread would end the program, so it becomes a flag
                // that also stops the other threads from taking parts.
                failed = true;
                return;
            }
            crcs[size_t(part)] = crc32(0L, reinterpret_cast<const Bytef*>(piece.data()), uInt(piece.size()));
        }
    };
    // The calling thread works too: 5 parts on 8 processors start 4 extra threads.
    const int threads = int(std::min<qsizetype>(parts, std::max(1, QThread::idealThreadCount())));
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    if (failed)
        throw EZlibError(QStringLiteral("zlib: cannot compress at level %1").arg(level));

    QByteArray result;
    qsizetype total = 0;
    for (const QByteArray& part : deflated)
        total += part.size();
    result.reserve(total);
    uLong whole = crcs[0];
    for (qsizetype part = 0; part < parts; ++part) {
        result += deflated[size_t(part)];
        // Combining needs the length of the piece being added, and the last piece may be shorter
        // than partSize.
        if (part > 0)
            whole = crc32_combine(whole, crcs[size_t(part)], z_off_t(std::min(partSize, data.size() - part * partSize)));
    }
    crc = quint32(whole);
    return result;
}

QByteArray ZlibInflate(QByteArrayView data)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw EZlibError(QStringLiteral("zlib: cannot start decompression"));
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    // The stream marks its own end, so the step does not need to know which input is last.
    return RunZlib(stream, data, [&](bool) { return inflate(&stream, Z_NO_FLUSH); });
}
