// Writes a 10,000-row x 20-column report sheet (texts and numbers, a framed bold header, a style per
// column kind) as an XML spreadsheet workbook, as RTF and as HTML, and prints the size and MB/s of
// each.

#include "bench/OffscreenPlatform.h"

#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"
#include "report/output/ExcelHandler.h"
#include "report/output/HTMLWriter.h"
#include "report/output/RTFWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

void Fill(TRepcoreGrid& grid, int rows, int cols)
{
    grid.SetColCount(cols + 1);
    grid.SetRowCount(rows + 1);
    TLineStyle line(1);
    TCellStyle header;
    header.Flags = tfCenter | tfWordBreak;
    for (int side = 0; side < 4; ++side)
        header.SetStyleBorder(side, &line);
    TRepFont bold;
    bold.Bold = true;
    header.SetFont(bold);
    TCellStyle number;
    number.Flags = tfRight;
    number.SetStyleBorder(3, &line);
    const int headerStyle = grid.RegisterStyle(&header);
    const int numberStyle = grid.RegisterStyle(&number);
    for (int col = 1; col <= cols; ++col) {
        grid.SetColWidth(col, 70 + col);
        grid.GetCellProp(col, 1)->StyleIndex = headerStyle;
        grid.SetCellText(col, 1, QStringLiteral("Графа %1").arg(col));
    }
    for (int row = 2; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            if (col == 1) {
                grid.SetCellText(col, row, QStringLiteral("Источник выброса %1").arg(row));
            } else {
                grid.GetCellProp(col, row)->StyleIndex = numberStyle;
                grid.SetCellText(col, row, QString::number((row % 97) * 0.25 + col, 'f', 3));
            }
        }
}

void Measure(const char* name, const std::function<qsizetype()>& write)
{
    QElapsedTimer timer;
    timer.start();
    const qsizetype bytes = write();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%-10s %8.2f MB in %7.3f s: %7.2f MB/s\n", name, bytes / 1e6, seconds, bytes / 1e6 / seconds);
}

}   // namespace

int main(int argc, char** argv)
{
    ChooseOffscreenPlatformUnlessSet();
    QApplication application(argc, argv);
    TDocRepForm form;
    Fill(*form.GetFirstGrid(), 10000, 20);
    std::printf("A 10,000 x 20 sheet:\n");
    Measure("workbook", [&] { return TExcelHandler(form).WorkbookText(false).toUtf8().size(); });
    Measure("RTF", [&] { return TRTFWriter(form).RTFText(false).size(); });
    Measure("HTML", [&] { return THTMLWriter(form).WriteHTML(QString()).size(); });
    return 0;
}
