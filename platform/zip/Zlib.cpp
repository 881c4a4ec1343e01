#include "platform/zip/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr qsizetype ZlibChunk = 64 * 1024;

// Feeds all of Data through Step (deflate or inflate; told whether the input ends with this part)
// until the stream ends, collecting the output.
template <typename Step>
QByteArray RunZlib(z_stream& stream, QByteArrayView data, Step step)
{
    QByteArray result;
    qsizetype consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + consumed));
        // zlib counts in uInt; larger buffers are fed in parts.
        stream.avail_in = uInt(std::min<qsizetype>(data.size() - consumed, std::numeric_limits<uInt>::max()));
        const uInt fed = stream.avail_in;
        const bool lastPart = consumed + qsizetype(fed) == data.size();
        const qsizetype before = result.size();
        result.resize(before + ZlibChunk);
        stream.next_out = reinterpret_cast<Bytef*>(result.data() + before);
        stream.avail_out = ZlibChunk;
        status = step(lastPart);
        consumed += fed - stream.avail_in;
        result.resize(before + ZlibChunk - stream.avail_out);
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
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, deflateEnd);
    return RunZlib(stream, data, [&](bool lastPart) { return deflate(&stream, lastPart ? Z_FINISH : Z_NO_FLUSH); });
}

QByteArray ZlibInflate(QByteArrayView data)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw EZlibError(QStringLiteral("zlib: cannot start decompression"));
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    return RunZlib(stream, data, [&](bool) { return inflate(&stream, Z_NO_FLUSH); });
}
