#pragma once
// Writing a new .xlsx workbook: sheets of texts, numbers and dates with their formats, merged cells
// and column widths. Rows and columns count from 1, as in the reader. Nothing reaches the file before
// Close, which writes the whole workbook.

#include "platform/sheet/Workbook.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

struct TCellFormat
{
    // A spreadsheet number format such as "0.00", "#,##0.00" or "dd.mm.yyyy"; empty for the general one.
    QString numberFormat;
    bool bold = false;
    bool wrap = false;        // the text wraps inside the cell
    bool border = false;      // a thin line on every side

    friend bool operator==(const TCellFormat&, const TCellFormat&) = default;
};

class TXlsxWriter
{
public:
    // ESheetError when the file cannot be created.
    explicit TXlsxWriter(const QString& fileName);
    ~TXlsxWriter();
    TXlsxWriter(const TXlsxWriter&) = delete;
    TXlsxWriter& operator=(const TXlsxWriter&) = delete;

    // Adds a sheet and makes it the one the calls below write to; the name is at most 31 characters
    // without : \ / ? * [ ]. Returns its number.
    int AddSheet(const QString& name);
    // The sheet shown when the workbook is opened; the first one unless set.
    void SetActiveSheet(int number);

    void WriteText(int row, int column, const QString& text, const TCellFormat& format = {});
    void WriteNumber(int row, int column, double value, const TCellFormat& format = {});
    // A date (and time); shown as dd.mm.yyyy unless the format gives another number format.
    void WriteDate(int row, int column, const QDateTime& value, const TCellFormat& format = {});
    void WriteDate(int row, int column, const QDate& value, const TCellFormat& format = {});
    // Merges the range and puts the text into it.
    void MergeCells(const TCellRange& range, const QString& text, const TCellFormat& format = {});
    // Widths in characters of the default font, as the spreadsheet program counts them.
    void SetColumnWidth(int firstColumn, int lastColumn, double width);

    // Writes the workbook; ESheetError naming the file when that fails (no file is left then).
    void Close();

private:
    lxw_worksheet* Current() const;
    lxw_format* Format(const TCellFormat& format);
    void Check(int error, int row, int column) const;

    QString fileName_;
    lxw_workbook* workbook_ = nullptr;
    std::vector<lxw_worksheet*> sheets_;
    QStringList names_;
    std::vector<std::pair<TCellFormat, lxw_format*>> formats_;
};
