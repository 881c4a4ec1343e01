#pragma once
// Spreadsheet workbooks read from .xls and .xlsx files, in place of driving the spreadsheet program:
// the sheets by number and name, the active sheet, and per cell its value and the text the loaders
// take from it. Rows and columns count from 1, as in the spreadsheet program.
//
// A cell's text is its value converted to text with the suite's format settings, not its display
// format: whole numbers without a fraction ("12"), fractions with the decimal comma ("2,5"), dates
// as dd.mm.yyyy (with the time when there is one), formulas as the value last calculated.

#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

// Raised when a workbook cannot be read: a missing or damaged file, a sheet that is not there.
// The message is Russian and names the file.
class ESheetError : public Exception
{
public:
    using Exception::Exception;
};

struct TSheetCell
{
    enum class Kind : quint8 { Empty, Number, Date, Text, Boolean, Error };

    Kind kind = Kind::Empty;
    // Number; Date as TDateTime (days since 30.12.1899); Boolean 0 or 1.
    double number = 0;
    // Text; Error as the spreadsheet program writes it ("#DIV/0!").
    QString text;

    bool IsEmpty() const { return kind == Kind::Empty; }
    // The cell's text as told at the top of this file.
    QString Text() const;
    // Invalid for an empty cell; double, QDateTime (QDate when there is no time), QString or bool.
    QVariant Value() const;

    static TSheetCell FromNumber(double value);
    static TSheetCell FromDate(TDateTime value);
    static TSheetCell FromText(const QString& value);
    static TSheetCell FromBoolean(bool value);
    static TSheetCell FromError(const QString& code);
};

// A rectangle of cells, corners included.
struct TCellRange
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool Contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    friend bool operator==(const TCellRange&, const TCellRange&) = default;
};

class TWorksheet
{
public:
    TWorksheet(QString name, int rowCount) : name_(std::move(name)), rowCount_(rowCount) {}

    QString Name() const { return name_; }
    // Every row the sheet can hold (65536 in .xls, 1048576 in .xlsx), not only the used ones.
    int RowCount() const { return rowCount_; }
    // The row and the column of the last cell holding a value; 0 on an empty sheet.
    int LastRow() const { return lastRow_; }
    int LastColumn() const { return lastColumn_; }

    // The cell at (row, column); an empty cell outside the used area. Merged cells keep their value
    // in the top left cell only.
    const TSheetCell& Cell(int row, int column) const;
    QString CellText(int row, int column) const { return Cell(row, column).Text(); }
    const QList<TCellRange>& MergedCells() const { return merged_; }

    // Filled by the readers. An empty cell is not stored.
    void SetCell(int row, int column, TSheetCell cell);
    void AddMergedCells(const TCellRange& range) { merged_.append(range); }

private:
    struct Entry
    {
        int column;
        TSheetCell cell;
    };
    struct Row
    {
        int row;
        std::vector<Entry> cells;   // by column
    };

    QString name_;
    int rowCount_;
    int lastRow_ = 0;
    int lastColumn_ = 0;
    std::vector<Row> rows_;         // by row; both levels sparse, so memory follows the cells read
    QList<TCellRange> merged_;
};

class TWorkbook
{
public:
    // Reads the whole workbook; the kind (.xls or .xlsx) is told by the file's content, not its name.
    void Open(const QString& fileName);

    QString FileName() const { return fileName_; }
    int SheetCount() const { return int(sheets_.size()); }
    // The sheet by its number, from 1; ESheetError when the workbook has no such sheet.
    const TWorksheet& Worksheets(int number) const;
    // The sheet of that name (compared without regard to case); nullptr when there is none.
    const TWorksheet* SheetByName(const QString& name) const;
    // The sheet that was shown when the workbook was last saved.
    const TWorksheet& ActiveSheet() const { return Worksheets(activeSheet_); }
    int ActiveSheetNumber() const { return activeSheet_; }

    // Filled by the readers.
    TWorksheet& AddSheet(const QString& name, int rowCount);
    void SetActiveSheetNumber(int number) { activeSheet_ = number; }

private:
    QString fileName_;
    std::vector<TWorksheet> sheets_;
    int activeSheet_ = 1;
};

// Excel's serial day numbers (1900 date system, with its 29 February 1900, or the 1904 system) to
// the suite's TDateTime.
TDateTime SerialToDateTime(double serial, bool date1904);
