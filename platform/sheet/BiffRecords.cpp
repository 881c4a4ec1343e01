#include "platform/sheet/BiffRecords.h"

#include "platform/sheet/NumberFormats.h"
#include "platform/text/Encoding.h"

#include <QHash>
#include <QtEndian>

#include <cstring>
#include <utility>

namespace {

enum RecordType : quint16 {
    Formula = 0x0006,
    EndOfSubstream = 0x000A,
    DateMode = 0x0022,
    Continue = 0x003C,
    Dimensions = 0x0200,
    Window1 = 0x003D,
    CodePage = 0x0042,
    BoundSheet = 0x0085,
    CellFormat = 0x00E0,
    MergedCells = 0x00E5,
    BoolErr = 0x0205,
    FormulaString = 0x0207,
    ArrayFormula = 0x0221,
    DataTable = 0x0236,
    SharedFormula = 0x04BC,
    NumberFormat = 0x041E,
    BeginOfSubstream = 0x0809,
};

constexpr quint16 Windows1251 = 0x04E3;
// The most a sheet holds (BIFF8; BIFF5 has fewer rows): FreeXL sizes its cell table from DIMENSIONS.
constexpr quint32 MaxRows = 65536;
constexpr quint32 MaxColumns = 256;

[[noreturn]] void Damaged(const QString& what)
{
    throw EBiffError(what);
}

struct Record
{
    quint16 type = 0;
    QByteArrayView data;
};

class RecordReader
{
public:
    RecordReader(const QByteArray& stream, qsizetype at) : stream_(stream), at_(at)
    {
        if (at < 0 || at > stream.size())
            Damaged(QStringLiteral("лист за концом потока книги"));
    }

    bool AtEnd() const { return at_ + 4 > stream_.size(); }

    Record Next()
    {
        const quint16 type = qFromLittleEndian<quint16>(stream_.constData() + at_);
        const quint16 length = qFromLittleEndian<quint16>(stream_.constData() + at_ + 2);
        if (at_ + 4 + length > stream_.size())
            Damaged(QStringLiteral("запись %1 обрезана").arg(type, 4, 16, QLatin1Char('0')));
        Record record{type, QByteArrayView(stream_.constData() + at_ + 4, length)};
        at_ += 4 + length;
        return record;
    }

    // The next record's type without reading it; 0 at the end.
    quint16 PeekType() const { return AtEnd() ? 0 : qFromLittleEndian<quint16>(stream_.constData() + at_); }

private:
    const QByteArray& stream_;
    qsizetype at_;
};

quint16 U16(QByteArrayView data, qsizetype at)
{
    if (at + 2 > data.size())
        Damaged(QStringLiteral("запись короче своих полей"));
    return qFromLittleEndian<quint16>(data.data() + at);
}

quint32 U32(QByteArrayView data, qsizetype at)
{
    if (at + 4 > data.size())
        Damaged(QStringLiteral("запись короче своих полей"));
    return qFromLittleEndian<quint32>(data.data() + at);
}

struct Globals
{
    bool biff8 = true;
    quint16 codePage = Windows1251;
    std::vector<quint16> cellFormats;   // the number format of every cell format, in order
    QHash<quint16, bool> dateFormats;    // number formats the workbook spells out: shows a date
};

QString EightBitText(const Globals& globals, QByteArrayView bytes)
{
    return globals.codePage == Windows1251 ? FromWin1251(bytes) : QString::fromLatin1(bytes);
}

// Characters of a BIFF8 string: one byte each (the low half of UTF-16) or two.
QString Characters(QByteArrayView data, qsizetype at, int count, bool wide)
{
    const qsizetype bytes = qsizetype(count) * (wide ? 2 : 1);
    if (count < 0 || at + bytes > data.size())
        Damaged(QStringLiteral("строка за концом записи"));
    if (!wide)
        return QString::fromLatin1(data.data() + at, count);
    QString text(count, Qt::Uninitialized);
    std::memcpy(text.data(), data.data() + at, size_t(bytes));
    for (QChar& c : text)
        c = QChar(qFromLittleEndian(c.unicode()));
    return text;
}

// A string whose length is a byte (sheet names) or two bytes (formats) long.
QString ReadString(const Globals& globals, QByteArrayView data, qsizetype at, int lengthBytes)
{
    if (at + lengthBytes > data.size())
        Damaged(QStringLiteral("нет длины строки"));
    const int count = lengthBytes == 1 ? quint8(data[at]) : U16(data, at);
    at += lengthBytes;
    if (!globals.biff8) {
        if (at + count > data.size())
            Damaged(QStringLiteral("строка за концом записи"));
        return EightBitText(globals, data.sliced(at, count));
    }
    if (at >= data.size())
        Damaged(QStringLiteral("нет флагов строки"));
    return Characters(data, at + 1, count, data[at] & 1);
}

// The text a formula gave, in its own record and the continuations after it.
QString ReadFormulaString(const Globals& globals, QByteArrayView data, RecordReader& records)
{
    const int count = U16(data, 0);
    if (!globals.biff8) {
        if (2 + count > data.size())
            Damaged(QStringLiteral("строка за концом записи"));
        return EightBitText(globals, data.sliced(2, count));
    }
    QString text;
    QByteArrayView chunk = data.sliced(2);
    while (text.size() < count) {
        if (chunk.isEmpty())
            Damaged(QStringLiteral("нет флагов строки"));
        const bool wide = chunk[0] & 1;
        const int fits = int(std::min<qsizetype>(count - text.size(), (chunk.size() - 1) / (wide ? 2 : 1)));
        text += Characters(chunk, 1, fits, wide);
        if (text.size() < count) {
            if (records.PeekType() != Continue)
                Damaged(QStringLiteral("строка формулы обрезана"));
            chunk = records.Next().data;
        }
    }
    return text;
}

QString ErrorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

bool IsDateCellFormat(const Globals& globals, quint16 cellFormat)
{
    if (cellFormat >= globals.cellFormats.size())
        return false;
    const quint16 format = globals.cellFormats[cellFormat];
    const auto known = globals.dateFormats.constFind(format);
    return known != globals.dateFormats.constEnd() ? *known : IsBuiltInDateFormat(format);
}

TSheetCell FormulaResult(const Globals& globals, QByteArrayView data, bool date1904, bool& textFollows)
{
    textFollows = false;
    const QByteArrayView result = data.sliced(6, 8);
    if (quint8(result[6]) == 0xFF && quint8(result[7]) == 0xFF) {
        switch (quint8(result[0])) {
        case 0:
            textFollows = true;
            return TSheetCell();
        case 1:
            return TSheetCell::FromBoolean(result[2] != 0);
        case 2:
            return TSheetCell::FromError(ErrorText(quint8(result[2])));
        default:
            return TSheetCell();   // an empty text
        }
    }
    double number = 0;
    std::memcpy(&number, result.data(), sizeof number);
    number = qFromLittleEndian(number);
    if (IsDateCellFormat(globals, U16(data, 4)))
        return TSheetCell::FromDate(SerialToDateTime(number, date1904));
    return TSheetCell::FromNumber(number);
}

// The used area a DIMENSIONS record claims (last row and column plus one), refused beyond a sheet's size.
void CheckDimensions(const Globals& globals, QByteArrayView data)
{
    const quint32 rowsEnd = globals.biff8 ? U32(data, 4) : U16(data, 2);
    const quint32 columnsEnd = U16(data, globals.biff8 ? 10 : 6);
    if (rowsEnd > MaxRows || columnsEnd > MaxColumns)
        Damaged(QStringLiteral("размеры листа больше допустимых: %1 строк, %2 столбцов").arg(rowsEnd).arg(columnsEnd));
}

void ScanSheet(const QByteArray& stream, qsizetype at, const Globals& globals, bool date1904, TBiffSheet& sheet)
{
    RecordReader records(stream, at);
    int depth = 0;
    bool dimensionsSeen = false;
    int pendingRow = 0;
    int pendingColumn = 0;
    while (!records.AtEnd()) {
        const Record record = records.Next();
        if (record.type == BeginOfSubstream) {
            ++depth;
            continue;
        }
        if (record.type == EndOfSubstream) {
            if (--depth <= 0)
                return;
            continue;
        }
        const QByteArrayView data = record.data;
        if (record.type == Dimensions) {
            CheckDimensions(globals, data);
            if (depth == 1 && std::exchange(dimensionsSeen, true))
                Damaged(QStringLiteral("размеры листа заданы дважды"));
        }
        if (depth != 1)
            continue;   // charts embedded in the sheet
        switch (record.type) {
        case Formula: {
            if (data.size() < 14)
                Damaged(QStringLiteral("запись формулы обрезана"));
            bool textFollows = false;
            const int row = U16(data, 0) + 1;
            const int column = U16(data, 2) + 1;
            TSheetCell cell = FormulaResult(globals, data, date1904, textFollows);
            pendingRow = textFollows ? row : 0;
            pendingColumn = column;
            if (!cell.IsEmpty())
                sheet.cells.push_back(TBiffCell{row, column, std::move(cell)});
            break;
        }
        case FormulaString:
            if (pendingRow > 0)
                sheet.cells.push_back(TBiffCell{pendingRow, pendingColumn,
                                                TSheetCell::FromText(ReadFormulaString(globals, data, records))});
            pendingRow = 0;
            break;
        case BoolErr: {
            if (data.size() < 8)
                Damaged(QStringLiteral("запись логического значения обрезана"));
            const quint8 value = quint8(data[6]);
            sheet.cells.push_back(TBiffCell{U16(data, 0) + 1, U16(data, 2) + 1,
                                            data[7] ? TSheetCell::FromError(ErrorText(value))
                                                    : TSheetCell::FromBoolean(value != 0)});
            break;
        }
        case MergedCells: {
            const int count = U16(data, 0);
            if (2 + qsizetype(count) * 8 > data.size())
                Damaged(QStringLiteral("запись объединенных ячеек обрезана"));
            for (int i = 0; i < count; ++i) {
                const qsizetype item = 2 + qsizetype(i) * 8;
                sheet.merged.append(TCellRange{U16(data, item) + 1, U16(data, item + 4) + 1, U16(data, item + 2) + 1,
                                               U16(data, item + 6) + 1});
            }
            break;
        }
        case ArrayFormula:
        case DataTable:
        case SharedFormula:
            break;   // may stand between a formula and its text
        default:
            pendingRow = 0;
            break;
        }
    }
    Damaged(QStringLiteral("лист не завершен"));
}

} // namespace

TBiffWorkbook ScanBiffWorkbook(const QByteArray& stream)
{
    TBiffWorkbook book;
    Globals globals;
    std::vector<quint32> sheetOffsets;
    bool windowSeen = false;
    RecordReader records(stream, 0);
    if (records.AtEnd() || records.PeekType() != BeginOfSubstream)
        Damaged(QStringLiteral("поток книги не начинается с записи BOF"));
    while (!records.AtEnd()) {
        const Record record = records.Next();
        const QByteArrayView data = record.data;
        if (record.type == EndOfSubstream)
            break;
        switch (record.type) {
        case BeginOfSubstream:
            globals.biff8 = U16(data, 0) >= 0x0600;
            break;
        case CodePage:
            globals.codePage = U16(data, 0);
            break;
        case DateMode:
            book.date1904 = U16(data, 0) == 1;
            break;
        case Window1:
            if (!windowSeen)
                book.activeSheet = U16(data, 10);
            windowSeen = true;
            break;
        case CellFormat:
            globals.cellFormats.push_back(U16(data, 2));
            break;
        case NumberFormat:
            globals.dateFormats.insert(U16(data, 0), IsDateFormatCode(ReadString(globals, data, 2, globals.biff8 ? 2 : 1)));
            break;
        case BoundSheet: {
            TBiffSheet sheet;
            sheetOffsets.push_back(U32(data, 0));
            if (data.size() < 6)
                Damaged(QStringLiteral("запись листа обрезана"));
            sheet.worksheet = data[5] == 0;
            sheet.name = ReadString(globals, data, 6, 1);
            book.sheets.push_back(std::move(sheet));
            break;
        }
        default:
            break;
        }
    }
    for (size_t i = 0; i < book.sheets.size(); ++i)
        if (book.sheets[i].worksheet)
            ScanSheet(stream, qsizetype(sheetOffsets[i]), globals, book.date1904, book.sheets[i]);
    return book;
}
