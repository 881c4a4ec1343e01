#include "platform/sheet/XlsxWriter.h"

#include <QFile>

#include <xlsxwriter.h>

namespace {

const QString DefaultDateFormat = QStringLiteral("dd.mm.yyyy");

lxw_datetime ToLxw(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    return lxw_datetime{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                        time.second() + time.msec() / 1000.0};
}

} // namespace

TXlsxWriter::TXlsxWriter(const QString& fileName) : fileName_(fileName)
{
    workbook_ = workbook_new(QFile::encodeName(fileName).constData());
    if (!workbook_)
        throw ESheetError(QStringLiteral("Не удается создать книгу Excel %1").arg(fileName));
}

TXlsxWriter::~TXlsxWriter()
{
    if (workbook_)
        lxw_workbook_free(workbook_);   // dropped without Close: nothing is written
}

int TXlsxWriter::AddSheet(const QString& name)
{
    // The library compares names byte for byte; the spreadsheet program refuses a workbook whose
    // names differ only in the case of Cyrillic letters too.
    for (const QString& known : names_)
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            throw ESheetError(QStringLiteral("Лист \"%1\" уже есть в книге Excel %2").arg(name, fileName_));
    const QByteArray utf8 = name.toUtf8();
    const lxw_error valid = workbook_validate_sheet_name(workbook_, utf8.constData());
    if (valid != LXW_NO_ERROR)
        throw ESheetError(QStringLiteral("Недопустимое имя листа \"%1\" книги Excel %2: %3")
                              .arg(name, fileName_, QString::fromUtf8(lxw_strerror(valid))));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, utf8.constData());
    if (!sheet)
        throw ESheetError(QStringLiteral("Не удается добавить лист \"%1\" в книгу Excel %2").arg(name, fileName_));
    sheets_.push_back(sheet);
    names_.append(name);
    return int(sheets_.size());
}

void TXlsxWriter::SetActiveSheet(int number)
{
    if (number < 1 || number > int(sheets_.size()))
        throw ESheetError(QStringLiteral("В книге Excel %1 нет листа № %2").arg(fileName_).arg(number));
    worksheet_activate(sheets_[size_t(number - 1)]);
}

lxw_worksheet* TXlsxWriter::Current() const
{
    if (sheets_.empty())
        throw ESheetError(QStringLiteral("В книге Excel %1 нет листа для записи").arg(fileName_));
    return sheets_.back();
}

lxw_format* TXlsxWriter::Format(const TCellFormat& format)
{
    if (format == TCellFormat())
        return nullptr;
    for (const auto& [known, handle] : formats_)
        if (known == format)
            return handle;
    lxw_format* handle = workbook_add_format(workbook_);
    if (!format.numberFormat.isEmpty())
        format_set_num_format(handle, format.numberFormat.toUtf8().constData());
    if (format.bold)
        format_set_bold(handle);
    if (format.wrap)
        format_set_text_wrap(handle);
    if (format.border)
        format_set_border(handle, LXW_BORDER_THIN);
    formats_.emplace_back(format, handle);
    return handle;
}

void TXlsxWriter::Check(int error, int row, int column) const
{
    if (error != LXW_NO_ERROR)
        throw ESheetError(QStringLiteral("Не удается записать ячейку (%1, %2) книги Excel %3: %4")
                              .arg(row)
                              .arg(column)
                              .arg(fileName_, QString::fromUtf8(lxw_strerror(lxw_error(error)))));
}

void TXlsxWriter::WriteText(int row, int column, const QString& text, const TCellFormat& format)
{
    Check(worksheet_write_string(Current(), lxw_row_t(row - 1), lxw_col_t(column - 1), text.toUtf8().constData(),
                                 Format(format)),
          row, column);
}

void TXlsxWriter::WriteNumber(int row, int column, double value, const TCellFormat& format)
{
    Check(worksheet_write_number(Current(), lxw_row_t(row - 1), lxw_col_t(column - 1), value, Format(format)), row,
          column);
}

void TXlsxWriter::WriteDate(int row, int column, const QDateTime& value, const TCellFormat& format)
{
    TCellFormat dateFormat = format;
    if (dateFormat.numberFormat.isEmpty())
        dateFormat.numberFormat = DefaultDateFormat;
    lxw_datetime when = ToLxw(value);
    Check(worksheet_write_datetime(Current(), lxw_row_t(row - 1), lxw_col_t(column - 1), &when, Format(dateFormat)),
          row, column);
}

void TXlsxWriter::WriteDate(int row, int column, const QDate& value, const TCellFormat& format)
{
    WriteDate(row, column, QDateTime(value, QTime(0, 0)), format);
}

void TXlsxWriter::MergeCells(const TCellRange& range, const QString& text, const TCellFormat& format)
{
    Check(worksheet_merge_range(Current(), lxw_row_t(range.top - 1), lxw_col_t(range.left - 1),
                                lxw_row_t(range.bottom - 1), lxw_col_t(range.right - 1), text.toUtf8().constData(),
                                Format(format)),
          range.top, range.left);
}

void TXlsxWriter::SetColumnWidth(int firstColumn, int lastColumn, double width)
{
    Check(worksheet_set_column(Current(), lxw_col_t(firstColumn - 1), lxw_col_t(lastColumn - 1), width, nullptr), 1,
          firstColumn);
}

void TXlsxWriter::Close()
{
    lxw_workbook* workbook = std::exchange(workbook_, nullptr);
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        QFile::remove(fileName_);
        throw ESheetError(QStringLiteral("Не удается записать книгу Excel %1: %2")
                              .arg(fileName_, QString::fromUtf8(lxw_strerror(error))));
    }
}
