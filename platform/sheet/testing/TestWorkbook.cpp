#include "platform/sheet/testing/TestWorkbook.h"

#include "platform/sheet/XlsxWriter.h"

bool WriteTestWorkbook(const QString& fileName, const TXlsSheetRows& rows)
{
    return WriteTestWorkbook(fileName, {{QStringLiteral("Лист1"), rows}});
}

bool WriteTestWorkbook(const QString& fileName, const std::vector<std::pair<QString, TXlsSheetRows>>& sheets)
{
    if (fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return WriteXlsWorkbook(fileName, sheets);
    try {
        TXlsxWriter writer(fileName);
        for (const auto& [name, rows] : sheets) {
            writer.AddSheet(name);
            for (size_t r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c)
                    if (!rows[r][c].isEmpty())
                        writer.WriteText(int(r) + 1, c + 1, rows[r][c]);
        }
        writer.Close();
    } catch (const ESheetError&) {
        return false;
    }
    return true;
}
