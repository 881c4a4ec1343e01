/*
 * Moves report cells to and from the desktop's spreadsheet program. On the way out the form itself
 * writes a temporary workbook, which is then handed to the replaceable OpenSpreadsheetFile, and an
 * Exception from either step ends in a message box over the form. On the way in the clipboard text
 * is first split into rows by SpreadsheetClipboardRows, which knows nothing of grids, and
 * PasteFromExcel then writes those rows from the current cell on.
 */
#include "report/form/ExcelExchange.h"

#include "report/form/CustomRepForm.h"
#include "report/form/CustomReportGrid.h"
#include "report/output/ExcelHandler.h"

#include "platform/files/IniFile.h"
#include "platform/text/Exception.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QUrl>

// fromLocalFile is needed because a plain QUrl would take the drive letter of a Windows path for a
// URL scheme.
std::function<bool(const QString&)> OpenSpreadsheetFile = [](const QString& fileName) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
};

namespace {


bool CellByCellSetting()
{
    // The settings file lies beside the program and shares its name: app.exe reads app.ini.
    // Without the file or the key the default 0 applies and the answer is false.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const TIniFile settings(program.path() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".ini"));
    return settings.ReadInteger(QStringLiteral("DEFPARAMS"), QStringLiteral("EXCELEXPORT"), 0) != 0;
}

}   // namespace

void ExportToExcel(TCustomRepForm& form)
{
    try {
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/repXXXXXX.xml"));
        file.setAutoRemove(false);
        if (!file.open())
            throw Exception(QStringLiteral("Не удалось создать временный файл: %1").arg(file.errorString()));
        const QString fileName = file.fileName();
        // Closed before the form writes to the same name, so that no second open handle is in its
        // way.
        file.close();
        form.SaveAsWorkbook(fileName, CellByCellSetting());
        if (!OpenSpreadsheetFile(fileName))
            throw Exception(QStringLiteral("Не найдена программа для открытия таблицы %1").arg(fileName));
    } catch (const Exception& error) {
        QMessageBox::critical(&form, RepFormErrorCaption, error.Message);
    }
}

// One pass with two flags: quoted while inside a quoted cell, cellStarted once the cell has had a
// character. A quote opens quoting just at the start of a cell, so 5" keeps its quote, while
// "b""c" gives b"c.
std::vector<QStringList> SpreadsheetClipboardRows(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool cellStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch != QLatin1Char('"'))
                cell += ch;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                cell += text[++i];
            else
                quoted = false;
        } else if (ch == QLatin1Char('"') && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (ch == QLatin1Char('\t')) {
            row << cell;
            cell.clear();
            cellStarted = false;
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            // CR LF is one break; taken separately it would add an empty row.
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
            cellStarted = false;
        } else {
            cell += ch;
            cellStarted = true;
        }
    }
    // Takes a last row that has no line break. After a final break both tests fail and nothing is
    // added, but a text ending in a tab still gets its last empty cell.
    if (cellStarted || !row.isEmpty()) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

void PasteFromExcel(TCustomReportGrid& grid)
{
    const std::vector<QStringList> rows = SpreadsheetClipboardRows(QGuiApplication::clipboard()->text());
    if (rows.empty()) {
        QMessageBox::critical(&grid, RepFormErrorCaption, QStringLiteral("Таблица Excel не найдена!"));
        return;
    }
    grid.Modify = true;
    const int top = grid.CurrentRow;
    const int left = grid.CurrentCol;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Rows and columns are offsets from the starting cell: three rows pasted at row 5 end at
        // row 7, and a shorter grid grows to 8 rows.
        const int row = top + static_cast<int>(k);
        if (row >= grid.RowCount())
            grid.SetRowCount(row + 1);
        for (int c = 0; c < rows[k].size(); ++c) {
            const int col = left + c;
            if (col >= grid.ColCount())
                grid.SetColCount(col + 1);
            // The text meant for a covered cell is dropped, and the cells after it keep their
            // columns.
            if (grid.GetCellProp(col, row)->IsCovered())
                continue;
            grid.SetCellText(col, row, rows[k][c]);
            grid.FitRowHeightIfWrapped(col, row);
        }
    }
    grid.Repaint();
}
