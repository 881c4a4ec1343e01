// Writes a 100,000-row .xlsx workbook in the shape of a payment or permit list (a code, a Cyrillic
// name, an INN as text, an amount, a date, a quantity: six columns, a third of the names repeated so
// the shared strings matter), then reads it three times and prints rows per second of the best run,
// and the same for reading each cell's text as the loaders do.

#include "platform/sheet/XlsxWriter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Rows = 100000;
constexpr int Columns = 6;

void WriteWorkbook(const QString& fileName)
{
    TXlsxWriter writer(fileName);
    writer.AddSheet(QStringLiteral("Платежи"));
    const TCellFormat money{QStringLiteral("#,##0.00")};
    for (int row = 1; row <= Rows; ++row) {
        writer.WriteNumber(row, 1, 301 + row % 900);
        writer.WriteText(row, 2, row % 3 == 0 ? QStringLiteral("ООО «Северная ТЭЦ»")
                                              : QStringLiteral("Котельная № %1 цеха %2").arg(row).arg(row % 40));
        writer.WriteText(row, 3, QStringLiteral("02%1").arg(70000000 + row));
        writer.WriteNumber(row, 4, row * 12.37, money);
        writer.WriteDate(row, 5, QDate(2024, 1, 1).addDays(row % 700));
        writer.WriteNumber(row, 6, row % 1000 / 8.0);
    }
    writer.Close();
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("bench.xlsx"));
    WriteWorkbook(fileName);
    std::printf("workbook: %d rows x %d columns, %.1f MB\n", Rows, Columns,
                double(QFileInfo(fileName).size()) / (1024.0 * 1024.0));

    qint64 bestOpen = std::numeric_limits<qint64>::max();
    qint64 bestText = std::numeric_limits<qint64>::max();
    qsizetype characters = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        TWorkbook book;
        book.Open(fileName);
        bestOpen = std::min(bestOpen, timer.nsecsElapsed());

        timer.restart();
        const TWorksheet& sheet = book.Worksheets(1);
        characters = 0;
        for (int row = 1; row <= sheet.LastRow(); ++row)
            for (int column = 1; column <= sheet.LastColumn(); ++column)
                characters += sheet.CellText(row, column).size();
        bestText = std::min(bestText, timer.nsecsElapsed());
    }
    std::printf("open (read every cell):  %10.0f rows/s  (%.3f s)\n", Rows / (double(bestOpen) / 1e9),
                double(bestOpen) / 1e9);
    std::printf("cell texts of all rows:  %10.0f rows/s  (%.3f s, %lld characters)\n", Rows / (double(bestText) / 1e9),
                double(bestText) / 1e9, static_cast<long long>(characters));
    std::printf("open and texts together: %10.0f rows/s\n", Rows / (double(bestOpen + bestText) / 1e9));
    return 0;
}
