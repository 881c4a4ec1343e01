// Packs about 200 MB of XML data packets (Windows-1251, one file per table) into a package archive and
// unpacks it again, and prints MB/s beside zlib's own deflate and inflate of the same bytes in memory
// at the same level. The ratio archive/zlib is the figure to watch: the archive's own share of the work
// (reading and writing files, CRC-32, the registry) on top of the compression itself. Unpacking and
// inflating alternate several times, the best of each counting: the machine's other work disturbs
// single runs.

#include "platform/zip/ZLIBArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// A packet ends with the first row that reaches this size. Forty packets make some 200 MB, and
// main keeps them in memory throughout, because zlib is timed on the same bytes that went into the
// files.
constexpr qsizetype BenchPacketSize = 5 * 1024 * 1024;
constexpr int BenchPacketCount = 40;

// The generator comes by reference, so each table continues its sequence and gets other values
// than the one before.
QByteArray benchPacket(int table, QRandomGenerator& random)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone=\"yes\"?>\r\n"
                     "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                     "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"KODP\" fieldtype=\"string\" WIDTH=\"12\"/>"
                     "<FIELD attrname=\"NAME\" fieldtype=\"string\" WIDTH=\"250\"/>"
                     "<FIELD attrname=\"AMOUNT\" fieldtype=\"r8\"/><FIELD attrname=\"DATEV\" fieldtype=\"date\"/>"
                     "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    // Cyrillic words in Windows-1251: "Выброс", "вещества", "цех", "котельная".
    static const QByteArray words[] = {"\xc2\xfb\xe1\xf0\xee\xf1", "\xe2\xe5\xf9\xe5\xf1\xf2\xe2\xe0", "\xf6\xe5\xf5",
                                       "\xea\xee\xf2\xe5\xeb\xfc\xed\xe0\xff"};
    // The size is tested before a row is added, so the packet ends a little above the limit. Row
    // 17 of table 3 gets ID 3000017; at around 100 bytes a row a packet holds some 50,000 rows,
    // far below the million at which the IDs of two tables would meet.
    for (int row = 0; xml.size() < BenchPacketSize; ++row) {
        xml += "<ROW ID=\"" + QByteArray::number(table * 1000000 + row) + "\" KODP=\""
               + QByteArray::number(100000 + random.bounded(900)) + "\" NAME=\"" + words[random.bounded(4)] + ' '
               + words[random.bounded(4)] + " \xb9" + QByteArray::number(random.bounded(100)) + "\" AMOUNT=\""
               + QByteArray::number(random.bounded(100000.0), 'f', 4) + "\" DATEV=\"2024"
               + QByteArray::number(101 + random.bounded(1200)) + "\"/>\r\n";
    }
    return xml + "</ROWDATA></DATAPACKET>\r\n";
}

double megabytesPerSecond(qint64 bytes, qint64 nanoseconds)
{
    // Here a megabyte is 1024 * 1024 bytes: 209,715,200 bytes in 2,000,000,000 ns give 100.
    return double(bytes) / (1024.0 * 1024.0) / (double(nanoseconds) / 1e9);
}

// Applies to unpacking and inflating; packing and deflating are timed once per level.
constexpr int UnpackRuns = 5;

// compressed[i] is the stream of packets[i]. zlibInflateNs relies on this order, since it takes
// the size of each output from the packet.
struct ZlibStreams
{
    std::vector<QByteArray> compressed;
    qint64 deflateNs = 0;
    qint64 compressedBytes = 0;
};

ZlibStreams zlibDeflate(const std::vector<QByteArray>& packets, int level)
{
    ZlibStreams streams;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& packet : packets) {
        // compressBound gives the largest size the stream can need, so compress2 has room even for
        // data that does not shrink. length goes in as the capacity of the buffer and comes back
        // as the bytes written.
        uLongf length = compressBound(uLong(packet.size()));
        QByteArray out(qsizetype(length), Qt::Uninitialized);
        compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(packet.constData()),
                  uLong(packet.size()), level);
        // Cuts the buffer to the bytes written; without this compressedBytes would add up the
        // bounds and the inflater would be handed the unused tail too.
        out.resize(qsizetype(length));
        streams.compressedBytes += out.size();
        streams.compressed.push_back(std::move(out));
    }
    // Allocating the buffers and storing the streams are part of the measured time.
    streams.deflateNs = timer.nsecsElapsed();
    return streams;
}

qint64 zlibInflateNs(const std::vector<QByteArray>& packets, const ZlibStreams& streams)
{
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < packets.size(); ++i) {
        // A zlib stream does not carry its unpacked size, so it is taken from the original packet.
        // The output is dropped after each pass; only the time is wanted.
        uLongf length = uLongf(packets[i].size());
        QByteArray out(qsizetype(length), Qt::Uninitialized);
        uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                   reinterpret_cast<const Bytef*>(streams.compressed[i].constData()), uLong(streams.compressed[i].size()));
    }
    return timer.nsecsElapsed();
}

qint64 unpackNs(const QString& archiveName, const QString& out)
{
    QElapsedTimer timer;
    timer.start();
    {
        // The reader has a block of its own so that its destructor has run before the clock is
        // read and before the folder is removed.
        TZLBArchive reader;
        reader.OpenArchive(archiveName);
        reader.ExtractAll(out);
    }
    const qint64 ns = timer.nsecsElapsed();
    // Removing the files is not timed, and it lets the next run write into a fresh folder instead
    // of over existing files.
    QDir(out).removeRecursively();
    return ns;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    // The fixed seed gives the same packets on every run of the program, so figures from different
    // runs can be compared.
    QRandomGenerator random(2024);
    std::vector<QByteArray> packets;
    QStringList files;
    qint64 total = 0;
    for (int table = 0; table < BenchPacketCount; ++table) {
        packets.push_back(benchPacket(table, random));
        const QString name = temp.filePath(QStringLiteral("table%1.xml").arg(table));
        QFile file(name);
        // A short write counts as a failure too. The file closes at the end of each pass, so its
        // content is written out before packing starts.
        if (!file.open(QIODevice::WriteOnly) || file.write(packets.back()) != packets.back().size())
            return 1;
        files << name;
        total += packets.back().size();
    }
    std::printf("%d packets, %.1f MB of XML\n", BenchPacketCount, double(total) / (1024.0 * 1024.0));
    std::printf("%-10s %12s %12s %12s %12s %12s %12s\n", "level", "pack MB/s", "deflate MB/s", "ratio",
                "unpack MB/s", "inflate MB/s", "ratio");

    // Each archive level is paired with zlib's number for it; -1 asks zlib for its own default.
    const struct
    {
        const char* name;
        TFileCompressionLevel level;
        int zlibLevel;
    } levels[] = {{"fastest", TFileCompressionLevel::fcFastest, 1}, {"default", TFileCompressionLevel::fcDefault, -1}};
    // Larger than a real ratio can be, so the first level replaces it.
    double lowestUnpackRatio = 1e300;
    for (const auto& level : levels) {
        const QString archiveName = temp.filePath(QStringLiteral("bench-%1.vestra").arg(level.name));
        QElapsedTimer timer;
        timer.start();
        {
            // The writer's destruction falls within the timed block and is over before the archive
            // is opened for unpacking.
            TZLBArchive writer;
            writer.CompressionLevel = level.level;
            writer.CreateArchive(archiveName);
            // AddFiles gets a copy made for this level, so files stays complete for the next one.
            QStringList list = files;
            if (!writer.AddFiles(list))
                return 1;
        }
        const qint64 packNs = timer.nsecsElapsed();
        const ZlibStreams zlib = zlibDeflate(packets, level.zlibLevel);
        const QString out = temp.filePath(QStringLiteral("out-%1").arg(level.name));
        qint64 bestUnpackNs = std::numeric_limits<qint64>::max();
        qint64 bestInflateNs = std::numeric_limits<qint64>::max();
        for (int run = 0; run < UnpackRuns; ++run) {
            bestUnpackNs = std::min(bestUnpackNs, unpackNs(archiveName, out));
            bestInflateNs = std::min(bestInflateNs, zlibInflateNs(packets, zlib));
        }
        const double pack = megabytesPerSecond(total, packNs);
        const double deflate = megabytesPerSecond(total, zlib.deflateNs);
        const double unpack = megabytesPerSecond(total, bestUnpackNs);
        const double inflate = megabytesPerSecond(total, bestInflateNs);
        // The ratios compare speeds, so higher is better: 0.80 means the archive takes 1.25 times
        // as long as zlib alone.
        std::printf("%-10s %12.1f %12.1f %12.2f %12.1f %12.1f %12.2f\n", level.name, pack, deflate, pack / deflate,
                    unpack, inflate, unpack / inflate);
        lowestUnpackRatio = std::min(lowestUnpackRatio, unpack / inflate);
        std::printf("%-10s archive %.1f MB, zlib streams %.1f MB\n", "", double(QFileInfo(archiveName).size()) / 1048576.0,
                    double(zlib.compressedBytes) / 1048576.0);
        // Has to follow the line that prints the archive's size. The next level writes under
        // another name, so without this both archives would stay on disk.
        QFile::remove(archiveName);
    }
    std::printf("ratio: %.2f (unpack / inflate speed, the lower of the two levels; goal: at least 0.80)\n",
                lowestUnpackRatio);
    return 0;
}
