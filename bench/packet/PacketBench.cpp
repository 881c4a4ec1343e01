// Writes a 100,000-row data packet, reads it back row by row with every value as text, and parses
// the same file with expat alone. Prints rows per second for each; the reader's time against
// expat's is the figure to watch.

#include "SampleTable.h"

#include "shared/data/DSToXML.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <expat.h>

namespace {

constexpr int Rows = 100000;

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

void report(const char* what, int rows, double time)
{
    std::printf("%-28s %8.1f ms  %10.0f rows/s\n", what, time * 1e3, rows / time);
}

// Counts ROW elements, reading the file in 1 MiB pieces as the packet reader does.
int ExpatRows(const QString& path)
{
    int rows = 0;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &rows);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char**) {
        if (std::strcmp(name, "ROW") == 0)
            ++*static_cast<int*>(data);
    });
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(chunk.data(), chunk.size());
        const bool last = count < chunk.size();
        if (XML_Parse(parser, chunk.constData(), int(std::max<qint64>(count, 0)), last) == XML_STATUS_ERROR) {
            std::printf("expat: %s\n", XML_ErrorString(XML_GetErrorCode(parser)));
            break;
        }
        if (last)
            break;
    }
    XML_ParserFree(parser);
    return rows;
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.xml"));
    std::unique_ptr<TkvMemoryData> table = MakeSampleTable(Rows);

    QElapsedTimer timer;
    timer.start();
    SaveDataSetAsXmlPacket(table.get(), path, false, xpeUTF8, false, false);
    const double writeTime = seconds(timer);
    std::printf("packet: %d rows, %.1f MB (UTF-8)\n", Rows, double(QFileInfo(path).size()) / 1e6);
    report("write", Rows, writeTime);

    timer.restart();
    TDataPacket reader(path);
    reader.Open();
    int rows = 0;
    qsizetype checksum = 0;
    while (reader.NextRow()) {
        for (int i = 0; i < reader.FieldCount(); ++i)
            checksum += reader.GetFieldValueByIndex(i).size();
        ++rows;
    }
    const double readTime = seconds(timer);
    report("read (every value as text)", rows, readTime);

    timer.restart();
    const int expatRows = ExpatRows(path);
    const double expatTime = seconds(timer);
    report("expat parse alone", expatRows, expatTime);
    std::printf("checksum: %lld\n", static_cast<long long>(checksum));
    std::printf("ratio: %.2f (read / expat time; goal: at most 1.30)\n", readTime / expatTime);
    return rows == Rows && expatRows == Rows ? 0 : 1;
}
