#pragma once
// Workbooks made from the input, so that mutations reach the readers of a workbook's cells past the
// file format: the input is UTF-8 text whose form feeds separate the sheets, line ends the rows and
// tabs the cells; a cell that reads as a number is written as one.

#include "fuzz/FuzzInput.h"

#include "platform/sheet/XlsxWriter.h"

// The workbook's path in InputFolder.
inline QString WriteTextWorkbook(const QString& name, const QByteArray& text)
{
    const QString path = InputFolder().filePath(name);
    TXlsxWriter writer(path);
    const QStringList sheets = QString::fromUtf8(text).split(QLatin1Char('\f'));
    for (qsizetype s = 0; s < sheets.size() && s < 8; ++s) {
        writer.AddSheet(QStringLiteral("Лист%1").arg(s + 1));
        const QStringList rows = sheets[s].split(QLatin1Char('\n'));
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split(QLatin1Char('\t'));
            for (qsizetype c = 0; c < cells.size() && c < 200; ++c) {
                if (cells[c].isEmpty())
                    continue;
                bool number = false;
                const double value = cells[c].toDouble(&number);
                if (number)
                    writer.WriteNumber(int(r) + 1, int(c) + 1, value);
                else
                    writer.WriteText(int(r) + 1, int(c) + 1, cells[c]);
            }
        }
    }
    writer.Close();
    return path;
}
