/*
 * Fills a workbook from an .xls file out of two sources: FreeXL for the ordinary cells and the
 * project's own record scan for the rest. ReadXls runs the scan, opens the file with FreeXL, and
 * then for each sheet copies FreeXL's cells first and lays the scan's cells and merged ranges over
 * them. The two sources are matched by sheet name. Failures from either side are turned into an
 * ESheetError that names the file, so a book may be left half filled when one is thrown.
 */
#include "platform/sheet/XlsReader.h"

#include "platform/sheet/BiffRecords.h"
#include "platform/sheet/CompoundFile.h"

#include <QDateTime>
#include <QFile>

#include <freexl.h>

namespace {

constexpr int XlsRowCount = 65536;

[[noreturn]] void Damaged(const QString& fileName, const QString& reason)
{
    throw ESheetError(QStringLiteral("Книга Excel %1 повреждена: %2").arg(fileName, reason));
}

// Owns the FreeXL handle: opened in the constructor, closed in the destructor, also when an
// exception leaves ReadXls.
class FreeXlBook
{
public:
    FreeXlBook(const QString& fileName) : fileName_(fileName)
    {
        const int result = freexl_open(QFile::encodeName(fileName).constData(), &handle_);
        if (result != FREEXL_OK)
            Damaged(Reason(result));
    }
    ~FreeXlBook() { freexl_close(handle_); }
    // A copy would hold the same handle, and it would be closed twice.
    FreeXlBook(const FreeXlBook&) = delete;
    FreeXlBook& operator=(const FreeXlBook&) = delete;

    // The leading :: is needed, since inside the class the plain name finds this one-argument
    // member and hides the function above.
    [[noreturn]] void Damaged(const QString& reason) const { ::Damaged(fileName_, reason); }

    unsigned int Info(unsigned short what) const
    {
        unsigned int value = 0;
        Check(freexl_get_info(handle_, what, &value));
        return value;
    }

    // Throws on any result but FREEXL_OK, so the calls in ReadXls can follow one another without
    // tests between them.
    void Check(int result) const
    {
        if (result != FREEXL_OK)
            Damaged(Reason(result));
    }

    const void* Handle() const { return handle_; }

private:
    static QString Reason(int result)
    {
        switch (result) {
        case FREEXL_INSUFFICIENT_MEMORY:
            return QStringLiteral("не хватает памяти");
        case FREEXL_INVALID_CFBF_HEADER:
        case FREEXL_CFBF_INVALID_SIGNATURE:
        case FREEXL_CFBF_INVALID_SECTOR_SIZE:
            return QStringLiteral("неверный заголовок файла");
        case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
            return QStringLiteral("в файле нет книги");
        case FREEXL_UNSUPPORTED_CHARSET:
        case FREEXL_INVALID_CHARACTER:
            return QStringLiteral("неизвестная кодировка текста");
        case FREEXL_CRAFTED_FILE:
            return QStringLiteral("файл искажен");
        default:
            return QStringLiteral("ошибка чтения (код FreeXL %1)").arg(result);
        }
    }

    QString fileName_;
    const void* handle_ = nullptr;
};

// FreeXL hands dates and times out as texts: "2024-03-15", "2024-03-15 14:30:00", "14:30:00".
std::optional<TDateTime> DateTimeFromText(const char* text, unsigned char type)
{
    const QString value = QString::fromLatin1(text);
    switch (type) {
    case FREEXL_CELL_DATE: {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        // No value here means the text did not parse; the caller decides what to do with it.
        return date.isValid() ? std::optional(DateFromQt(date)) : std::nullopt;
    }
    case FREEXL_CELL_DATETIME: {
        const QDateTime when = QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return when.isValid() ? std::optional(DateTimeFromQt(when)) : std::nullopt;
    }
    // Stands for FREEXL_CELL_TIME, as CellFromFreeXl comes here with the three date and time types
    // only. The result is then a fraction of a day, 0.5 for "12:00:00".
    default: {
        const QTime time = QTime::fromString(value, QStringLiteral("HH:mm:ss"));
        return time.isValid() ? std::optional(TimeFromQt(time)) : std::nullopt;
    }
    }
}

TSheetCell CellFromFreeXl(const FreeXlBook& book, const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return TSheetCell::FromNumber(value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return TSheetCell::FromNumber(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return TSheetCell::FromText(QString::fromUtf8(value.value.text_value));
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        const auto when = DateTimeFromText(value.value.text_value, value.type);
        // A date that does not exist, such as "2024-02-30", stops the reading of the whole
        // workbook and is not passed on as text.
        if (!when)
            book.Damaged(QStringLiteral("неверная дата %1").arg(QString::fromLatin1(value.value.text_value)));
        return TSheetCell::FromDate(*when);
    }
    // Types not listed become an empty cell, which SetCell ignores, so they leave no trace in the
    // sheet.
    default:
        return TSheetCell();
    }
}

TBiffWorkbook ScanRecords(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ESheetError(QStringLiteral("Не удается открыть файл %1: %2").arg(fileName, file.errorString()));
    try {
        const QByteArray document = file.readAll();
        // BIFF8 workbooks keep their records in "Workbook", BIFF5 ones in "Book". The newer name
        // is tried first and the other only when it is absent, so a file holding both is read from
        // "Workbook".
        std::optional<QByteArray> stream = ReadCompoundStream(document, QStringLiteral("Workbook"));
        if (!stream)
            stream = ReadCompoundStream(document, QStringLiteral("Book"));
        // This ESheetError passes the handlers below untouched: they catch two other classes, so
        // the message is not wrapped a second time.
        if (!stream)
            Damaged(fileName, QStringLiteral("в файле нет книги"));
        return ScanBiffWorkbook(*stream);
    } catch (const ECompoundFileError& e) {
        // Damaged does not return, which is why the function needs no return statement after the
        // handlers.
        Damaged(fileName, e.Message);
    } catch (const EBiffError& e) {
        Damaged(fileName, e.Message);
    }
}

} // namespace

void ReadXls(const QString& fileName, TWorkbook& book)
{
    // Our own scan checks the records first: FreeXL trusts lengths that a damaged file may forge.
    TBiffWorkbook records = ScanRecords(fileName);
    const FreeXlBook freeXl(fileName);
    // Asked before any sheet is added, so a protected workbook gets its own message and not one
    // about damage.
    if (freeXl.Info(FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
        throw ESheetError(QStringLiteral("Книга Excel %1 защищена паролем").arg(fileName));

    const unsigned int sheetCount = freeXl.Info(FREEXL_BIFF_SHEET_COUNT);
    // The range test also covers a scan that found no sheets, where activeSheet is still 0. The
    // index is turned into a name because the loop below looks for the active sheet by name and
    // not by its position in the scan.
    const QString activeName = records.activeSheet >= 0 && size_t(records.activeSheet) < records.sheets.size()
                                   ? records.sheets[size_t(records.activeSheet)].name
                                   : QString();
    for (unsigned short index = 0; index < sheetCount; ++index) {
        const char* rawName = nullptr;
        freeXl.Check(freexl_get_worksheet_name(freeXl.Handle(), index, &rawName));
        const QString name = QString::fromUtf8(rawName);
        TWorksheet& sheet = book.AddSheet(name, XlsRowCount);
        // The sheet has just been added, so the count is its number from 1: for the third sheet it
        // is 3.
        if (name == activeName)
            book.SetActiveSheetNumber(book.SheetCount());

        // FreeXL's size and cell calls below refer to the selected sheet, so without this step
        // they would not follow the loop.
        freeXl.Check(freexl_select_active_worksheet(freeXl.Handle(), index));
        unsigned int rows = 0;
        unsigned short columns = 0;
        freeXl.Check(freexl_worksheet_dimensions(freeXl.Handle(), &rows, &columns));
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value;
                freeXl.Check(freexl_get_cell_value(freeXl.Handle(), row, column, &value));
                // FreeXL counts from 0 and the worksheet from 1: row 0, column 2 becomes row 1,
                // column 3, the cell C1. Going by rows and then columns keeps SetCell on its quick
                // path of appending.
                sheet.SetCell(int(row) + 1, int(column) + 1, CellFromFreeXl(freeXl, value));
            }
        }
        // The scan's sheet of the same name (names are unique in a workbook) adds the rest.
        for (TBiffSheet& scanned : records.sheets) {
            if (!scanned.worksheet || scanned.name != name)
                continue;
            // Must follow FreeXL's cells: where both have a value for a place, the one written
            // last stays, and that has to be the formula result from the scan.
            for (TBiffCell& cell : scanned.cells)
                sheet.SetCell(cell.row, cell.column, std::move(cell.cell));
            for (const TCellRange& range : scanned.merged)
                sheet.AddMergedCells(range);
            // The cells' contents were moved out above, so the scanned sheet is marked as used up
            // and the test at the top of the loop passes it over from now on.
            scanned.worksheet = false;
        }
    }
}
