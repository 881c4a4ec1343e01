/*
 * Creates, reads and changes DBF tables one record at a time. Open checks the header, fills the
 * field list and offsets, opens the memo file if a field needs one, and moves to the first visible
 * record. The getters and setters work on a copy of the current record in memory; memo texts that
 * were set wait in a separate map. Append or Edit must come before a setter, and Post writes
 * memos, record and header in that order. Moving to another record or closing drops changes that
 * were not posted.
 */
#include "platform/dbf/DbfTable.h"

#include "platform/dbf/DbfMemo.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"

#include <QtEndian>

#include <cmath>

namespace {

constexpr int FileHeaderSize = 32;
constexpr int FieldDescriptorSize = 32;
constexpr char HeaderEnd = '\x0D';
constexpr char FileEnd = '\x1A';
constexpr char Live = ' ';
constexpr char Erased = '*';

// Code page marks of the header (the language driver byte).
constexpr quint8 MarkWindows1251 = 0xC9;
constexpr quint8 MarkFoxProCp866 = 0x65;
constexpr quint8 MarkDBaseCp866 = 0x26;

// Without a memo field every format gets 0x03, which ReadHeader takes for dBase III. A FoxPro
// table without memos therefore reads back as dBase III, which does no harm to its records, as the
// format mainly decides how the memo file is named and read.
quint8 VersionByte(TDbfFormat format, bool memo)
{
    if (!memo)
        return 0x03;
    switch (format) {
    case TDbfFormat::DBase3:
        return 0x83;
    case TDbfFormat::DBase4:
        return 0x8B;
    case TDbfFormat::FoxPro:
        return 0xF5;
    }
    return 0x03;
}

// The lengths the kinds of field always have; only numbers have decimals.
TDbfFieldDef Normalised(TDbfFieldDef field)
{
    field.name = field.name.toUpper();
    // Zero means the type has no fixed length and the given one stays. ReadHeader uses the same
    // rule to check the lengths found in a file.
    const int fixedLength = field.type == 'D' ? 8 : field.type == 'L' ? 1 : field.type == 'M' ? 10 : 0;
    if (fixedLength > 0)
        field.length = fixedLength;
    if (field.type != 'N' && field.type != 'F')
        field.decimals = 0;
    return field;
}

// Why a field cannot stand in a table; empty when it can. Names of tables read are taken as they
// are; names of new tables keep to what every DBF program reads.
QString FieldProblem(const TDbfFieldDef& field, bool newTable)
{
    static const QString allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    // Ten characters is the limit for a new name because the descriptor has 11 bytes for it, and
    // the last one stays zero as the terminator.
    if (field.name.isEmpty()
        || (newTable
            && (field.name.size() > 10 || !field.name[0].isLetter()
                || !std::all_of(field.name.begin(), field.name.end(), [](QChar c) { return allowed.contains(c); }))))
        return QStringLiteral("недопустимое имя поля \"%1\"").arg(field.name);
    switch (field.type) {
    case 'C':
        if (field.length < 1 || field.length > 254)
            return QStringLiteral("длина текстового поля %1 вне пределов 1-254").arg(field.name);
        break;
    case 'N':
    case 'F':
        // Decimals need room for the point and at least one digit before it: a field of length 5
        // can have 3 decimals, as in 1.234, but not 4.
        if (field.length < 1 || field.length > 20 || field.decimals < 0
            || (field.decimals > 0 && field.decimals > field.length - 2))
            return QStringLiteral("неверная длина числового поля %1").arg(field.name);
        break;
    case 'D':
    case 'L':
    case 'M':
        break;
    default:
        return QStringLiteral("неизвестный тип поля %1").arg(field.name);
    }
    return QString();
}

QByteArray HeaderBytes(quint8 version, int recordCount, int headerLength, int recordLength, quint8 codePageMark)
{
    QByteArray header(FileHeaderSize, '\0');
    char* raw = header.data();
    const QDate today = QDate::currentDate();
    raw[0] = char(version);
    // The year is stored as its distance from 1900 in one byte, so 2024 becomes 124.
    raw[1] = char(today.year() - 1900);
    raw[2] = char(today.month());
    raw[3] = char(today.day());
    qToLittleEndian<quint32>(quint32(recordCount), raw + 4);
    qToLittleEndian<quint16>(quint16(headerLength), raw + 8);
    qToLittleEndian<quint16>(quint16(recordLength), raw + 10);
    raw[29] = char(codePageMark);
    return header;
}

} // namespace

void TDbfTable::Create(const QString& fileName, const QList<TDbfFieldDef>& definitions, TDbfFormat format,
                       TDbfCodePage codePage)
{
    const auto fail = [&](const QString& reason) {
        throw EDbfError(QStringLiteral("Не удается создать таблицу DBF %1: %2").arg(fileName, reason));
    };
    // All definitions are checked before the file is opened for writing, so a bad definition
    // leaves an existing file of that name untouched.
    if (definitions.isEmpty() || definitions.size() > 255)
        fail(QStringLiteral("число полей должно быть от 1 до 255"));
    QList<TDbfFieldDef> fields;
    // The record starts with one byte for the deletion flag, ahead of the first field.
    int recordLength = 1;
    bool memo = false;
    for (const TDbfFieldDef& definition : definitions) {
        const TDbfFieldDef field = Normalised(definition);
        const QString problem = FieldProblem(field, true);
        if (!problem.isEmpty())
            fail(problem);
        // The names compared are already in upper case, so "Sum" and "SUM" count as the same
        // field.
        if (std::any_of(fields.begin(), fields.end(), [&](const TDbfFieldDef& f) { return f.name == field.name; }))
            fail(QStringLiteral("поле %1 названо дважды").arg(field.name));
        memo = memo || field.type == 'M';
        recordLength += field.length;
        fields.append(field);
    }
    if (recordLength > 65535)
        fail(QStringLiteral("запись длиннее 65535 байт"));

    // One descriptor for each field and the closing 0x0D byte follow the fixed part: three fields
    // give 32 + 96 + 1 = 129.
    const int headerLength = FileHeaderSize + FieldDescriptorSize * int(fields.size()) + 1;
    const quint8 mark = codePage == TDbfCodePage::Windows1251 ? MarkWindows1251
                        : format == TDbfFormat::FoxPro        ? MarkFoxProCp866
                                                              : MarkDBaseCp866;
    QByteArray bytes = HeaderBytes(VersionByte(format, memo), 0, headerLength, recordLength, mark);
    // Offset 0 is the deletion flag, so the first field is at 1. After a field of length 10, the
    // next one is at 11.
    int offset = 1;
    for (const TDbfFieldDef& field : fields) {
        QByteArray descriptor(FieldDescriptorSize, '\0');
        const QByteArray name = field.name.toLatin1();
        std::copy(name.begin(), name.end(), descriptor.begin());
        descriptor[11] = field.type;
        // FoxPro keeps each field's place in the record; dBase leaves the four bytes empty.
        if (format == TDbfFormat::FoxPro)
            qToLittleEndian<quint32>(quint32(offset), descriptor.data() + 12);
        descriptor[16] = char(quint8(field.length));
        descriptor[17] = char(quint8(field.decimals));
        bytes += descriptor;
        offset += field.length;
    }
    bytes += HeaderEnd;
    bytes += FileEnd;

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(file.errorString());
    file.close();
    // The memo file is created last, once the table itself has been written, and under the name
    // that ReadHeader will look for.
    if (memo)
        TDbfMemoFile::Create(TDbfMemoFile::FileNameFor(fileName, format), format);
}

TDbfTable::TDbfTable() = default;
TDbfTable::~TDbfTable() = default;

void TDbfTable::RequireWritable() const
{
    // A table that is not open is refused here too, with the same message.
    if (!Active() || readOnly_)
        throw EDbfError(QStringLiteral("Таблица DBF %1 открыта только для чтения").arg(file_.fileName()));
}

void TDbfTable::WriteFailed() const
{
    throw EDbfError(QStringLiteral("Не удается записать таблицу DBF %1: %2").arg(file_.fileName(), file_.errorString()));
}

void TDbfTable::Fail(const QString& reason) const
{
    throw EDbfError(QStringLiteral("Таблица DBF %1 повреждена: %2").arg(file_.fileName(), reason));
}

void TDbfTable::Open(const QString& fileName, bool readOnly)
{
    // Opening another table closes the current one first, which drops an edit that was not posted.
    Close();
    file_.setFileName(fileName);
    if (!file_.open(readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        throw EDbfError(QStringLiteral("Не удается открыть таблицу DBF %1: %2").arg(fileName, file_.errorString()));
    readOnly_ = readOnly;
    // A damaged header or first record must not leave the table half open, so everything is reset
    // before the error goes on to the caller.
    try {
        ReadHeader();
        First();
    } catch (...) {
        Close();
        throw;
    }
}

void TDbfTable::ReadHeader()
{
    const QByteArray header = file_.read(FileHeaderSize);
    if (header.size() < FileHeaderSize)
        Fail(QStringLiteral("файл короче заголовка"));
    version_ = quint8(header[0]);
    switch (version_) {
    case 0x03:
    case 0x83:
        format_ = TDbfFormat::DBase3;
        break;
    case 0x8B:
        format_ = TDbfFormat::DBase4;
        break;
    case 0xF5:
        format_ = TDbfFormat::FoxPro;
        break;
    default:
        Fail(QStringLiteral("неизвестная версия 0x%1").arg(version_, 2, 16, QLatin1Char('0')));
    }
    const quint8 mark = quint8(header[29]);
    // Any mark other than the two for code page 866 is read as Windows-1251, including a zero byte
    // from a program that set none.
    codePage_ = mark == MarkFoxProCp866 || mark == MarkDBaseCp866 ? TDbfCodePage::Cp866 : TDbfCodePage::Windows1251;
    const quint32 count = qFromLittleEndian<quint32>(header.constData() + 4);
    headerLength_ = qFromLittleEndian<quint16>(header.constData() + 8);
    recordLength_ = qFromLittleEndian<quint16>(header.constData() + 10);
    // The shortest valid header has one field: 32 + 32 + 1 = 65 bytes.
    if (headerLength_ < FileHeaderSize + FieldDescriptorSize + 1 || headerLength_ > file_.size())
        Fail(QStringLiteral("неверная длина заголовка %1").arg(headerLength_));

    const QByteArray descriptors = file_.read(headerLength_ - FileHeaderSize);
    fields_.clear();
    offsets_.clear();
    int offset = 0;
    bool memo = false;
    qsizetype at = 0;
    // Stops at the 0x0D byte or where no whole descriptor is left. The check after the loop tells
    // the two apart.
    for (; at + FieldDescriptorSize <= descriptors.size() && descriptors[at] != HeaderEnd; at += FieldDescriptorSize) {
        const char* raw = descriptors.constData() + at;
        TDbfFieldDef field;
        // The name ends at the first zero byte or after 11 bytes, so a name that fills its whole
        // place is read without running into the type.
        field.name = QString::fromLatin1(raw, qsizetype(qstrnlen(raw, 11))).trimmed().toUpper();
        field.type = raw[11];
        field.length = quint8(raw[16]);
        field.decimals = quint8(raw[17]);
        if (field.type == 'C' && format_ == TDbfFormat::FoxPro)
            field.decimals = 0;
        // A date must be 8 bytes long, a logical field 1 and a memo 10. Another length would give
        // the parsers and PutRaw a field of the wrong width.
        const bool lengthFits = Normalised(field).length == field.length;
        const QString problem = FieldProblem(field, false);
        if (!problem.isEmpty() || !lengthFits)
            Fail(problem.isEmpty() ? QStringLiteral("неверная длина поля %1").arg(field.name) : problem);
        memo = memo || field.type == 'M';
        // The added 1 steps over the deletion flag. Fields of length 10 and 5 start at 1 and 11,
        // and the record length must then be 16.
        offsets_.append(offset + 1);
        offset += field.length;
        fields_.append(field);
    }
    if (fields_.isEmpty() || at >= descriptors.size() || descriptors[at] != HeaderEnd)
        Fail(QStringLiteral("нет конца описания полей"));
    // The offsets come from the field lengths and the record positions from the header's record
    // length, so a mismatch would shift what is read.
    if (recordLength_ != offset + 1)
        Fail(QStringLiteral("длина записи %1 не равна сумме длин полей %2").arg(recordLength_).arg(offset + 1));
    // The sum is made in 64 bits, since count times length can exceed 32. With a header of 65,
    // records of 11 and a count of 3, the file needs at least 98 bytes; the end mark is not
    // required.
    if (qint64(headerLength_) + qint64(count) * recordLength_ > file_.size())
        Fail(QStringLiteral("записей меньше, чем указано в заголовке (%1)").arg(count));
    recordCount_ = int(count);

    memo_.reset();
    if (memo) {
        const QString memoName = TDbfMemoFile::FileNameFor(file_.fileName(), format_);
        if (!QFile::exists(memoName))
            throw EDbfError(QStringLiteral("Не найден файл примечаний %1 таблицы DBF %2").arg(memoName, file_.fileName()));
        // The memo file is opened in the same mode as the table, so Post can write memos whenever
        // it can write records.
        memo_ = std::make_unique<TDbfMemoFile>();
        memo_->Open(memoName, format_, readOnly_);
    }
}

void TDbfTable::Close()
{
    // Nothing is posted here: the record being edited and the waiting memo texts are dropped.
    file_.close();
    memo_.reset();
    fields_.clear();
    offsets_.clear();
    memos_.clear();
    recordCount_ = 0;
    recNo_ = 1;
    state_ = State::Browse;
}

int TDbfTable::FieldIndex(const QString& name) const
{
    // If a table read from disk has two fields of one name, the first is found.
    for (qsizetype i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int TDbfTable::Field(const QString& name) const
{
    const int index = FieldIndex(name);
    if (index < 0)
        throw EDbfError(QStringLiteral("В таблице DBF %1 нет поля %2").arg(file_.fileName(), name));
    return index;
}

void TDbfTable::ReadRecord()
{
    // The record is filled with blanks first, so past the end every field reads as empty and the
    // record does not count as deleted.
    record_ = QByteArray(recordLength_, Live);
    if (Eof() || recNo_ < 1)
        return;
    if (!file_.seek(RecordOffset(recNo_)) || file_.read(record_.data(), recordLength_) != recordLength_)
        Fail(QStringLiteral("не читается запись %1").arg(recNo_));
}

// Moves on from the current position to the first record that may be shown.
void TDbfTable::Skip()
{
    for (;; ++recNo_) {
        ReadRecord();
        // At the end ReadRecord has left a blank record, so the loop stops there even if all
        // remaining records are erased.
        if (Eof() || ShowDeleted || record_[0] != Erased)
            return;
    }
}

void TDbfTable::First()
{
    // Leaving edit mode comes first in every move. Otherwise a later Post would write the old
    // changes to the new position.
    Cancel();
    recNo_ = 1;
    Skip();
}

void TDbfTable::Next()
{
    Cancel();
    if (Eof())
        return;
    ++recNo_;
    Skip();
}

void TDbfTable::Go(int recNo)
{
    Cancel();
    // Unlike First and Next, this does not pass over erased records: the number asked for becomes
    // current, and Deleted tells its state.
    if (recNo < 1 || recNo > recordCount_)
        throw EDbfError(QStringLiteral("В таблице DBF %1 нет записи %2").arg(file_.fileName()).arg(recNo));
    recNo_ = recNo;
    ReadRecord();
}

// Looks at the flag bytes alone, so the current record and an edit in progress are left as they
// are. With ShowDeleted off, a table whose records are all erased counts as empty.
bool TDbfTable::IsEmpty()
{
    for (int recNo = 1; recNo <= recordCount_; ++recNo) {
        char flag = Live;
        if (!file_.seek(RecordOffset(recNo)) || !file_.getChar(&flag))
            Fail(QStringLiteral("не читается запись %1").arg(recNo));
        if (ShowDeleted || flag != Erased)
            return false;
    }
    return true;
}

bool TDbfTable::Deleted() const
{
    return !Eof() && record_.startsWith(Erased);
}

QByteArray TDbfTable::Raw(int field) const
{
    // Until a record of the current length has been loaded there is nothing to cut a field from,
    // and the result is empty.
    if (record_.size() != recordLength_)
        return QByteArray();
    return record_.mid(offsets_[field], fields_[field].length);
}

void TDbfTable::PutRaw(int field, const QByteArray& bytes)
{
    const int length = fields_[field].length;
    // The field must keep its exact width or all fields after it would shift. Longer input is cut
    // at the field's length, shorter input is filled with spaces.
    QByteArray padded = bytes.left(length);
    padded.append(QByteArray(length - padded.size(), ' '));
    record_.replace(offsets_[field], length, padded);
}

QString TDbfTable::Decode(QByteArrayView bytes) const
{
    return codePage_ == TDbfCodePage::Cp866 ? FromCp866(bytes) : FromWin1251(bytes);
}

QByteArray TDbfTable::Encode(QStringView text) const
{
    return codePage_ == TDbfCodePage::Cp866 ? ToCp866(text) : ToWin1251(text);
}

bool TDbfTable::IsNull(const QString& name) const
{
    const int field = Field(name);
    // A memo set but not yet posted is judged by its waiting text, since the record still holds
    // the old block number.
    if (fields_[field].type == 'M' && memos_.contains(field))
        return memos_.value(field).isEmpty();
    const QByteArray raw = Raw(field).trimmed();
    // Blank means null for every type. A logical "?" and a memo block number of 0 also count as
    // null.
    return raw.isEmpty() || (fields_[field].type == 'L' && raw == "?") || (fields_[field].type == 'M' && raw.toLongLong() == 0);
}

QString TDbfTable::AsString(const QString& name) const
{
    const int field = Field(name);
    switch (fields_[field].type) {
    case 'N':
    case 'F':
        return IsNull(name) ? QString() : FloatToStr(AsFloat(name));
    case 'D': {
        const QDate date = AsDate(name);
        return date.isValid() ? DateToStr(DateFromQt(date)) : QString();
    }
    case 'L':
        return IsNull(name) ? QString() : AsBoolean(name) ? QStringLiteral("True") : QStringLiteral("False");
    case 'M': {
        // The waiting text comes first, so a caller reads back what it has just set even before
        // Post gives it a block.
        if (memos_.contains(field))
            return memos_.value(field);
        if (IsNull(name))
            return QString();
        return Decode(memo_->Read(quint32(Raw(field).trimmed().toULongLong())));
    }
    default: {
        QByteArray raw = Raw(field);
        // Trailing spaces and zero bytes are padding, so spaces at the end of a stored text are
        // lost on reading. Leading ones stay.
        while (raw.endsWith(' ') || raw.endsWith('\0'))
            raw.chop(1);
        return Decode(raw);
    }
    }
}

double TDbfTable::AsFloat(const QString& name) const
{
    const int field = Field(name);
    // Null is tested before the type, so an empty field gives 0 whatever its type.
    if (IsNull(name))
        return 0;
    const char type = fields_[field].type;
    if (type != 'N' && type != 'F' && type != 'C')
        throw EDbfError(QStringLiteral("Поле %1 таблицы DBF %2 не числовое").arg(fields_[field].name, file_.fileName()));
    bool ok = false;
    // Text fields may hold a decimal comma, so "12,5" is read as 12.5.
    const double value = Raw(field).trimmed().replace(',', '.').toDouble(&ok);
    if (!ok)
        throw EDbfError(QStringLiteral("В поле %1 записи %2 таблицы DBF %3 не число: %4")
                            .arg(fields_[field].name)
                            .arg(recNo_)
                            .arg(file_.fileName(), Decode(Raw(field).trimmed())));
    return value;
}

qint64 TDbfTable::AsInteger(const QString& name) const
{
    return qRound64(AsFloat(name));
}

QDate TDbfTable::AsDate(const QString& name) const
{
    const int field = Field(name);
    if (fields_[field].type != 'D')
        throw EDbfError(QStringLiteral("Поле %1 таблицы DBF %2 не дата").arg(fields_[field].name, file_.fileName()));
    // The date is stored as eight digits, such as 20240315. A blank field or an impossible day
    // gives an invalid QDate, not an error.
    return QDate::fromString(QString::fromLatin1(Raw(field)), QStringLiteral("yyyyMMdd"));
}

bool TDbfTable::AsBoolean(const QString& name) const
{
    const int field = Field(name);
    const QByteArray raw = Raw(field).trimmed().toUpper();
    // A blank or "?" reads as false here; IsNull tells that apart from a stored "F".
    return raw == "T" || raw == "Y";
}

void TDbfTable::RequireEditing() const
{
    if (state_ == State::Browse)
        throw EDbfError(QStringLiteral("Таблица DBF %1 не в режиме правки").arg(file_.fileName()));
}

void TDbfTable::SetString(const QString& name, const QString& value)
{
    RequireEditing();
    const int field = Field(name);
    switch (fields_[field].type) {
    case 'N':
    case 'F': {
        const QString text = value.trimmed();
        // Empty text clears a number or date field to blanks, which reads back as null, not as
        // zero.
        if (text.isEmpty()) {
            PutRaw(field, QByteArray());
            return;
        }
        bool ok = false;
        const double number = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            throw EDbfError(QStringLiteral("\"%1\" не число для поля %2 таблицы DBF %3").arg(value, fields_[field].name, file_.fileName()));
        PutNumber(field, number);
        return;
    }
    case 'D': {
        if (value.trimmed().isEmpty()) {
            PutRaw(field, QByteArray());
            return;
        }
        TDateTime date = 0;
        if (!TryStrToDate(value.trimmed(), date))
            throw EDbfError(QStringLiteral("\"%1\" не дата для поля %2 таблицы DBF %3").arg(value, fields_[field].name, file_.fileName()));
        // For a date field SetDate stores the bytes itself and does not call back here, so the two
        // cannot loop.
        SetDate(name, DateToQt(date));
        return;
    }
    case 'L':
        // Text starting with T or Y in either case, or exactly "1", is true. All else stores "F",
        // empty text included; Clear is the way to make the field null.
        SetBoolean(name, value.trimmed().startsWith(QLatin1Char('T'), Qt::CaseInsensitive)
                             || value.trimmed().startsWith(QLatin1Char('Y'), Qt::CaseInsensitive) || value.trimmed() == u"1");
        return;
    case 'M':
        // The text waits here until Post, so a cancelled edit adds nothing to the memo file.
        memos_.insert(field, value);
        return;
    default:
        PutRaw(field, Encode(value));
    }
}

void TDbfTable::PutNumber(int field, double value)
{
    const TDbfFieldDef& def = fields_[field];
    // The value is rounded to the field's decimals before its width is checked. In a field of
    // length 5 with 2 decimals, 12.5 is stored as "12.50", while 999.99 needs six characters and
    // is refused rather than cut. The finite check is needed because "inf" or "nan" could fit by
    // width.
    const QByteArray text = QByteArray::number(value, 'f', def.decimals);
    if (text.size() > def.length || !std::isfinite(value))
        throw EDbfError(QStringLiteral("Число %1 не помещается в поле %2 (%3,%4) таблицы DBF %5")
                            .arg(FloatToStr(value), def.name)
                            .arg(def.length)
                            .arg(def.decimals)
                            .arg(file_.fileName()));
    // Numbers are aligned to the right, so 12.5 in a field of length 8 with 2 decimals gets three
    // spaces in front.
    PutRaw(field, QByteArray(def.length - text.size(), ' ') + text);
}

void TDbfTable::SetFloat(const QString& name, double value)
{
    RequireEditing();
    const int field = Field(name);
    const char type = fields_[field].type;
    if (type == 'N' || type == 'F')
        PutNumber(field, value);
    else if (type == 'C' || type == 'M')
        SetString(name, FloatToStr(value));
    else
        throw EDbfError(QStringLiteral("Поле %1 таблицы DBF %2 не числовое").arg(fields_[field].name, file_.fileName()));
}

void TDbfTable::SetInteger(const QString& name, qint64 value)
{
    RequireEditing();
    const int field = Field(name);
    const char type = fields_[field].type;
    if (type == 'N' || type == 'F')
        PutNumber(field, double(value));
    else if (type == 'C' || type == 'M')
        SetString(name, QString::number(value));
    else
        throw EDbfError(QStringLiteral("Поле %1 таблицы DBF %2 не числовое").arg(fields_[field].name, file_.fileName()));
}

void TDbfTable::SetDate(const QString& name, const QDate& value)
{
    RequireEditing();
    const int field = Field(name);
    const char type = fields_[field].type;
    if (type == 'C' || type == 'M')
        SetString(name, value.isValid() ? DateToStr(DateFromQt(value)) : QString());
    else if (type == 'D')
        PutRaw(field, value.isValid() ? value.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray());
    else
        throw EDbfError(QStringLiteral("Поле %1 таблицы DBF %2 не дата").arg(fields_[field].name, file_.fileName()));
}

void TDbfTable::SetBoolean(const QString& name, bool value)
{
    RequireEditing();
    const int field = Field(name);
    if (fields_[field].type != 'L')
        throw EDbfError(QStringLiteral("Поле %1 таблицы DBF %2 не логическое").arg(fields_[field].name, file_.fileName()));
    PutRaw(field, value ? "T" : "F");
}

void TDbfTable::Clear(const QString& name)
{
    RequireEditing();
    const int field = Field(name);
    if (fields_[field].type == 'M')
        memos_.insert(field, QString());
    else
        PutRaw(field, QByteArray());
}

void TDbfTable::Append()
{
    RequireWritable();
    // The position is not moved, so Cancel can reload the record that was current before. The new
    // record exists in memory alone until Post.
    Cancel();
    record_ = QByteArray(recordLength_, ' ');
    state_ = State::Insert;
}

void TDbfTable::Edit()
{
    RequireWritable();
    if (Eof())
        throw EDbfError(QStringLiteral("В таблице DBF %1 нет текущей записи").arg(file_.fileName()));
    state_ = State::Edit;
}

void TDbfTable::Post()
{
    RequireEditing();
    // Memos are written first because the record must hold their block numbers. Changed text goes
    // to new blocks and the old ones are not reused. Block 8 is stored as "8" behind nine spaces,
    // and an empty text stores blanks and takes no block.
    for (auto memo = memos_.constBegin(); memo != memos_.constEnd(); ++memo) {
        const QByteArray text = Encode(memo.value());
        PutRaw(memo.key(), text.isEmpty() ? QByteArray()
                                          : QByteArray::number(memo_->Write(text)).rightJustified(10, ' '));
    }
    // A new record goes right behind the last one, over the old end mark, which is why the mark is
    // written again after it. With 3 records the insert becomes number 4.
    const int target = state_ == State::Insert ? recordCount_ + 1 : recNo_;
    if (!file_.seek(RecordOffset(target)) || file_.write(record_) != recordLength_)
        WriteFailed();
    if (state_ == State::Insert) {
        ++recordCount_;
        if (file_.write(&FileEnd, 1) != 1)
            throw EDbfError(QStringLiteral("Не удается записать таблицу DBF %1: %2").arg(file_.fileName(), file_.errorString()));
    }
    recNo_ = target;
    memos_.clear();
    state_ = State::Browse;
    // The header comes after the record, so its count does not run ahead of the records;
    // ReadHeader refuses a file that is shorter than its count demands.
    WriteHeader();
}

void TDbfTable::WriteHeader()
{
    const QByteArray header = HeaderBytes(version_, recordCount_, headerLength_, recordLength_, 0);
    // Only the date and the count change; the rest of the header (the code page mark among it) stays.
    if (!file_.seek(1) || file_.write(header.constData() + 1, 7) != 7 || !file_.flush())
        WriteFailed();
}

void TDbfTable::Cancel()
{
    // Without an edit in progress nothing is read, so the moving methods can call this each time
    // at no cost.
    if (state_ == State::Browse)
        return;
    state_ = State::Browse;
    memos_.clear();
    // Setters change the record in memory directly, so the stored one is read again to undo them.
    ReadRecord();
}

void TDbfTable::Delete()
{
    RequireWritable();
    Cancel();
    if (Eof())
        throw EDbfError(QStringLiteral("В таблице DBF %1 нет текущей записи").arg(file_.fileName()));
    // Erasing sets the flag byte in place. The record keeps its number and its data, and the count
    // in the header stays the same.
    if (!file_.seek(RecordOffset(recNo_)) || file_.write(&Erased, 1) != 1 || !file_.flush())
        WriteFailed();
    record_[0] = Erased;
    // With erased records hidden, the next visible one becomes current, so a loop that deletes
    // must not call Next after it. With ShowDeleted on, the position stays on the erased record.
    if (!ShowDeleted)
        Skip();
}

void TDbfTable::Zap()
{
    RequireWritable();
    Cancel();
    recordCount_ = 0;
    // Cutting the file at the header's length removes all records, erased ones too, and keeps the
    // field descriptions. The end mark is then written where the first record will go.
    if (!file_.resize(headerLength_) || !file_.seek(headerLength_) || file_.write(&FileEnd, 1) != 1)
        WriteFailed();
    WriteHeader();
    if (memo_)
        memo_->Clear();
    // With a count of 0 this ends past the last record and leaves a blank record in memory instead
    // of the old data.
    First();
}
