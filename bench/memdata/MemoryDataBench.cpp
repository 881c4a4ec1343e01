// Loads a 100,000-row data packet into TkvMemoryData, sorts it on two fields and locates 10,000
// enterprise codes (not a sort field); prints the times, the memory the loaded rows take and the
// time per code against its goal of 20 us.

#include "../packet/SampleTable.h"

#include "shared/data/DSToXML.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int Rows = 100000;
constexpr int Keys = 10000;
constexpr double LocateGoalMicroseconds = 20;

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Bytes in live allocations as glibc counts them; the difference of two readings is the net growth
// between them.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.xml"));
    {
        // The sample table is destroyed at the end of this block, before the first heap reading,
        // so its rows do not distort the memory per row.
        std::unique_ptr<TkvMemoryData> sample = MakeSampleTable(Rows);
        SaveDataSetAsXmlPacket(sample.get(), path, false, xpeUTF8, false, false);
    }

    const size_t heapBefore = heapInUse();
    QElapsedTimer timer;
    timer.start();
    TkvMemoryData table;
    table.FileName = path;
    table.FieldsFromXML = true;
    table.Open();
    const double loadTime = milliseconds(timer);
    const double bytesPerRow = double(heapInUse() - heapBefore) / table.RecordCount();
    std::printf("load %d rows:            %8.1f ms  (%.0f rows/s)\n", table.RecordCount(), loadTime,
                table.RecordCount() / loadTime * 1e3);
    std::printf("memory per row:          %8.0f bytes\n", bytesPerRow);

    timer.restart();
    table.SortOnFields(QStringLiteral("NAME;YEAR_"), true, false);
    std::printf("sort on NAME;YEAR_:      %8.1f ms\n", milliseconds(timer));

    timer.restart();
    int found = 0;
    // Takes every seventh row: i = 1 looks for the code of row 7, i = 9,999 for that of row
    // 69,993. This stays below Rows, so no code is looked for twice.
    for (int i = 0; i < Keys; ++i)
        found += table.Locate(QStringLiteral("KODP"), SampleCode(int(qint64(i) * 7 % Rows)), {}) ? 1 : 0;
    const double locateTime = milliseconds(timer);
    std::printf("locate %d codes:      %8.1f ms  (%.1f us each, %d found)\n", Keys, locateTime,
                locateTime * 1e3 / Keys, found);
    // A locate of 15 us gives 0.75; lower is better.
    std::printf("ratio:                   %8.2f  (locate time per code / %.0f us; goal: at most 1.00)\n",
                locateTime * 1e3 / Keys / LocateGoalMicroseconds, LocateGoalMicroseconds);
    // A code that is not found makes the program fail, so a fast but wrong lookup does not pass
    // for a good result.
    return found == Keys ? 0 : 1;
}
