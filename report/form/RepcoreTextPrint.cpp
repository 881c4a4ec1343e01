/*
 * Turns a built grid into text lines, one per row that is kept, and sends them to a text file or a
 * printer. Cell texts are joined and their escapes replaced as the lines are gathered; the
 * template's hook then gets the list before the target is chosen. A form feed standing alone as a
 * list entry marks a page end.
 */
#include "report/form/RepcoreTextPrint.h"

#include "report/form/DesGridReport.h"
#include "report/form/RepcoreGrid.h"
#include "report/form/ReportFormIntf.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>

namespace {

const QString FormFeed(1, QChar(12));

QString ReplaceEscapes(const QString& line)
{
    QString result;
    result.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A backslash at the very end has no partner and is kept.
        if (c != QLatin1Char('\\') || i + 1 >= line.size()) {
            result += c;
            continue;
        }
        const QChar next = line[i + 1];
        if (next == QLatin1Char('b'))
            result += QChar(8);
        else if (next == QLatin1Char('n'))
            result += QChar(13);
        else if (next == QLatin1Char('t'))
            result += QChar(9);
        else {
            // Two backslashes and a backslash before any other character stay as they are.
            result += c;
            // The pair is consumed together, so two backslashes followed by n come out unchanged
            // and the n is not taken for an escape.
            result += next;
        }
        ++i;
    }
    return result;
}

// FileName names a report variable holding the file name, or the file itself.
QString OutputFileName(TRepcoreGrid& grid)
{
    if (auto* form = dynamic_cast<IReportForm*>(grid.Owner())) {
        const TStringList* variables = form->GetVariables();
        if (const int line = variables->IndexOfName(grid.PrintFileName); line >= 0)
            return variables->ValueFromIndex(line);
    }
    return grid.PrintFileName;
}

void WriteFile(const QString& fileName, const QStringList& lines, bool oem)
{
    // The last line is terminated too, so an empty list gives a file of one line break.
    QByteArray text = ToWin1251(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
    if (oem)
        text = AnsiToOem(text);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw Exception(QStringLiteral("Ошибка записи в файл %1: %2").arg(fileName, file.errorString()));
}

// Each form feed starts a new sheet of paper; the lines are set in the system's fixed-pitch font.
void PrintLines(const QStringList& lines, const QString& outputFile)
{
    QPrinter printer;
    if (!outputFile.isEmpty())
        printer.setOutputFileName(outputFile);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    int y = lineHeight;
    for (const QString& line : lines) {
        // y is a text baseline: with a line height of 20 and a page height of 100, lines stand at
        // 20 to 100 and the sixth, at 120, opens a new page.
        if (line == FormFeed || y > pageHeight) {
            printer.newPage();
            y = lineHeight;
            if (line == FormFeed)
                continue;
        }
        painter.drawText(0, y, QString(line).remove(QChar(8)).replace(QChar(9), QLatin1String("    ")));
        y += lineHeight;
    }
    painter.end();
}

}   // namespace

QStringList ReportTextLines(TRepcoreGrid& grid)
{
    QStringList lines;
    for (int row = 1; row < grid.RowCount(); ++row) {
        QString text;
        for (int col = 1; col < grid.ColCount(); ++col) {
            const QString cellText = grid.GetCellDisplayText(col, row);
            // Cells are joined without a separator, so any spacing between columns must come from
            // the texts themselves.
            text += IsHtmlCell(grid.FindCellProp(col, row), cellText) ? HtmlPlainText(cellText) : cellText;
        }
        // A row holding just \b, or an empty one at most 5 high, gives no line, and its EndPage is
        // not looked at.
        if (text == QLatin1String("\\b") || (text.isEmpty() && grid.GetRowHeight(row) <= 5))
            continue;
        lines << ReplaceEscapes(text);
        if (const TRowType* type = grid.Rows().FindRowType(row); type && type->EndPage)
            lines << FormFeed;
    }
    return lines;
}

void PrintReportAsText(TRepcoreGrid& grid, const QString& outputFile)
{
    QStringList lines = ReportTextLines(grid);
    if (grid.Template && grid.Template->OnPrintText)
        grid.Template->OnPrintText(grid, lines);
    if (grid.PrintTarget == TCustomReportGrid::ptTextFile) {
        WriteFile(OutputFileName(grid), lines, grid.OEM);
        return;
    }
    // Text files have returned above, so this closes printed output only; a last row with EndPage
    // has already added the form feed.
    if (lines.isEmpty() || lines.last() != FormFeed)
        lines << FormFeed;
    PrintLines(lines, outputFile);
}
