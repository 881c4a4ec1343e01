/*
 * Holds a workbook in memory and answers questions about its sheets and cells. Open picks a reader
 * by the file's first bytes; the reader adds sheets and fills them through SetCell, with cells
 * made by the From functions. Each sheet keeps its rows, and each row its cells, sorted by number,
 * which lets Cell find them by binary search. Text and Value then turn a stored cell into what the
 * callers use.
 */
#include "platform/sheet/Workbook.h"

#include "platform/sheet/XlsReader.h"
#include "platform/sheet/XlsxReader.h"
#include "platform/text/Format.h"

#include <QFile>

#include <algorithm>

QString TSheetCell::Text() const
{
    switch (kind) {
    case Kind::Empty:
        return QString();
    case Kind::Number:
        return FloatToStr(number);
    case Kind::Date:
        // A time without a date (a value below one day) shows as the time alone.
        return number >= 0 && number < 1 ? TimeToStr(number) : DateTimeToStr(number);
    case Kind::Boolean:
        return number != 0 ? QStringLiteral("ИСТИНА") : QStringLiteral("ЛОЖЬ");
    case Kind::Text:
    case Kind::Error:
        return text;
    }
    // Reached only with a kind outside the enumeration, as the switch names all its values.
    return QString();
}

QVariant TSheetCell::Value() const
{
    switch (kind) {
    case Kind::Empty:
        return QVariant();
    case Kind::Number:
        return number;
    case Kind::Date:
        // A date with the time 00:00 cannot be told from a date without a time: 45366.0 comes out
        // as the QDate 15.03.2024, 45366.5 as a QDateTime at noon.
        return TimeOf(number) == 0 ? QVariant(DateToQt(number)) : QVariant(DateTimeToQt(number));
    case Kind::Boolean:
        return number != 0;
    case Kind::Text:
    case Kind::Error:
        return text;
    }
    return QVariant();
}

TSheetCell TSheetCell::FromNumber(double value)
{
    // The braces fill kind, number and text in the order of their declaration, so the fields of
    // TSheetCell cannot be reordered without changing these functions.
    return TSheetCell{Kind::Number, value, QString()};
}

TSheetCell TSheetCell::FromDate(TDateTime value)
{
    return TSheetCell{Kind::Date, value, QString()};
}

TSheetCell TSheetCell::FromText(const QString& value)
{
    return TSheetCell{Kind::Text, 0, value};
}

TSheetCell TSheetCell::FromBoolean(bool value)
{
    return TSheetCell{Kind::Boolean, value ? 1.0 : 0.0, QString()};
}

TSheetCell TSheetCell::FromError(const QString& code)
{
    return TSheetCell{Kind::Error, 0, code};
}

const TSheetCell& TWorksheet::Cell(int row, int column) const
{
    // Shared by all sheets, so that a missing cell can be returned by reference too. A reference
    // to a stored cell holds only until a later SetCell moves the vectors' elements.
    static const TSheetCell empty;
    const auto r = std::lower_bound(rows_.begin(), rows_.end(), row,
                                    [](const Row& entry, int value) { return entry.row < value; });
    if (r == rows_.end() || r->row != row)
        return empty;
    const auto c = std::lower_bound(r->cells.begin(), r->cells.end(), column,
                                    [](const Entry& entry, int value) { return entry.column < value; });
    return c == r->cells.end() || c->column != column ? empty : c->cell;
}

void TWorksheet::SetCell(int row, int column, TSheetCell cell)
{
    // Since nothing is written here, an empty cell does not erase a value set earlier at the same
    // place.
    if (cell.IsEmpty() || row < 1 || column < 1)
        return;
    // Readers deliver cells row by row and left to right, so the common case appends.
    auto r = rows_.end();
    if (rows_.empty() || rows_.back().row < row) {
        rows_.push_back(Row{row, {}});
        r = rows_.end() - 1;
    } else {
        // The last row is not below the wanted one in this branch, so the search finds an element
        // and r can be read without testing for the end. The same holds for the cells below.
        r = std::lower_bound(rows_.begin(), rows_.end(), row,
                             [](const Row& entry, int value) { return entry.row < value; });
        if (r->row != row)
            r = rows_.insert(r, Row{row, {}});
    }
    auto& cells = r->cells;
    if (cells.empty() || cells.back().column < column) {
        cells.push_back(Entry{column, std::move(cell)});
    } else {
        auto c = std::lower_bound(cells.begin(), cells.end(), column,
                                  [](const Entry& entry, int value) { return entry.column < value; });
        // A second value for the same place replaces the first. The .xls reader relies on this
        // when it lays formula results over the cells already set.
        if (c->column == column)
            c->cell = std::move(cell);
        else
            cells.insert(c, Entry{column, std::move(cell)});
    }
    lastRow_ = std::max(lastRow_, row);
    lastColumn_ = std::max(lastColumn_, column);
}

void TWorkbook::Open(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ESheetError(QStringLiteral("Не удается открыть файл %1: %2").arg(fileName, file.errorString()));
    // Eight bytes are enough for the longer of the two signatures. A shorter file gives a shorter
    // array, which matches neither or just the four-byte one.
    const QByteArray head = file.read(8);
    file.close();

    // The readers fill a separate book that replaces this one at the very end, so if reading
    // throws, the workbook opened before stays as it was.
    TWorkbook book;
    book.fileName_ = fileName;
    if (head.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")))
        ReadXls(fileName, book);
    else if (head.startsWith("PK\x03\x04"))
        ReadXlsx(fileName, book);
    else
        throw ESheetError(QStringLiteral("Файл %1 не является книгой Excel (.xls или .xlsx)").arg(fileName));
    if (book.sheets_.empty())
        throw ESheetError(QStringLiteral("В книге Excel %1 нет ни одного листа").arg(fileName));
    // A reader may leave a number that fits no sheet; ActiveSheet would then throw. The first
    // sheet takes its place, which exists because an empty book was refused above.
    if (book.activeSheet_ < 1 || book.activeSheet_ > book.SheetCount())
        book.activeSheet_ = 1;
    *this = std::move(book);
}

const TWorksheet& TWorkbook::Worksheets(int number) const
{
    if (number < 1 || number > SheetCount())
        throw ESheetError(QStringLiteral("В книге Excel %1 нет листа № %2").arg(fileName_).arg(number));
    return sheets_[size_t(number - 1)];
}

const TWorksheet* TWorkbook::SheetByName(const QString& name) const
{
    for (const TWorksheet& sheet : sheets_)
        if (sheet.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &sheet;
    return nullptr;
}

TWorksheet& TWorkbook::AddSheet(const QString& name, int rowCount)
{
    // The returned reference is good until the next AddSheet, which may move the sheets to new
    // memory.
    sheets_.emplace_back(name, rowCount);
    return sheets_.back();
}

// In the 1904 system serial 0 is 1 January 1904, day 1462 of TDateTime. In the 1900 system serial
// 1 is 1 January 1900, day 2 of TDateTime, hence the added day; from 61, 1 March 1900, the numbers
// agree. Values below 1 are times and stay as they are.
TDateTime SerialToDateTime(double serial, bool date1904)
{
    if (date1904)
        return serial + 1462;
    // The 1900 system counts a 29 February 1900 that never was: before it every serial is one short.
    return serial >= 1 && serial < 60 ? serial + 1 : serial;
}
