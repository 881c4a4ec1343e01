// The packet writer.

#include "shared/data/DSToXML.h"

#include "shared/data/Base64Coder.h"

#include "platform/data/DataSet.h"
#include "platform/files/FileNames.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr int PacketFieldTag = 128;   // calculated or lookup fields that travel in the packet
// Counted in bytes and checked after a whole row, so the buffer can exceed it by the length of one
// row.
constexpr qsizetype RowFlushSize = 10000;

[[noreturn]] void cannotCreate(const QString& path)
{
    throw Exception(QStringLiteral("Не удается создать файл ") + path);
}

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

// The field's own number text with a point as the decimal separator.
QByteArray pointNumber(const TField* field)
{
    // Only the first comma is replaced, which is enough for a single decimal separator: "12,5"
    // becomes "12.5".
    QString text = field->AsString();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        text[comma] = QLatin1Char('.');
    return text.toLatin1();
}

// Year, month and day without separators: 7 March 2021 gives 20210307.
QByteArray packetDate(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

// The milliseconds follow the seconds without a separator, always as three digits: 14:05:09 and 7
// ms gives 14:05:09007.
QByteArray packetTime(TDateTime value)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d%03d", hour, minute, second, msec);
    return text;
}

// Builds one field's metadata. The text begins inside the open fieldtype quote, so each case of
// the switch has to close that quote, and that of any attribute it adds, before the optional
// attributes follow.
QByteArray fieldElement(const TField* field, int encoding)
{
    QByteArray element = "<FIELD attrname=\"" + EncodeXmlText(field->FieldName, encoding) + "\" fieldtype=\"";
    switch (field->DataType()) {
    case ftString: element += "string\" WIDTH=\"" + number(field->Size) + '"'; break;
    case ftFixedChar: element += "string\" SUBTYPE=\"FixedChar\" WIDTH=\"" + number(field->Size) + '"'; break;
    case ftSmallint: element += "i2\""; break;
    case ftInteger: element += "i4\""; break;
    // Goes out as a fixed number without decimals, unlike the two smaller integer types, which
    // have type names of their own.
    case ftLargeint: element += "fixed\" DECIMALS=\"0\" WIDTH=\"18\""; break;
    case ftFloat: element += "r8\""; break;
    case ftCurrency:
    case ftBCD:
        // Size gives the decimals and Precision the whole width: 2 and 15 give DECIMALS="2"
        // WIDTH="15".
        element += "fixed\" DECIMALS=\"" + number(field->Size) + "\" WIDTH=\"" + number(field->Precision) + '"';
        break;
    case ftDate: element += "date\""; break;
    case ftTime: element += "time\""; break;
    case ftDateTime: element += "dateTime\""; break;
    case ftBlob: element += "bin.hex\" SUBTYPE=\"Binary\" WIDTH=\"8\""; break;
    case ftMemo: element += "bin.hex\" SUBTYPE=\"Text\" WIDTH=\"8\""; break;
    // Write builds the metadata before it opens the file, so this error leaves an existing packet
    // file untouched.
    default: throw Exception(QStringLiteral("Неизвестный тип поля ") + field->FieldName);
    }
    if (field->ReadOnly)
        element += " readonly=\"true\"";
    if (field->Required)
        element += " required=\"true\"";
    element += '>';
    if (field->FieldKind == fkInternalCalc)
        element += "<PARAM Name=\"SERVER_CALC\" Value=\"TRUE\" Type=\"boolean\" Roundtrip=\"True\" />";
    if (!field->Origin.isEmpty())
        element += "<PARAM Name=\"ORIGIN\" Value=\"" + ToWin1251(field->Origin) + "\" Roundtrip=\"True\" />";
    element += "</FIELD>";
    return element;
}

// The line that ends a packet whose rows could not all be written: the system's last error.
QByteArray errorLine(int encoding)
{
#ifdef Q_OS_WIN
    // Taken before any other call here, since later system calls may overwrite it.
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    // The pointer stays null when the system has no text for the code, and the message is then
    // empty. Trimming removes the line break that system messages end with.
    const QString message = QString::fromWCharArray(text ? text : L"").trimmed();
    // FormatMessageW allocated the text with LocalAlloc, so it has to be released this way; a null
    // pointer is accepted.
    LocalFree(text);
#else
    const int code = errno;
    const QString message = QString::fromLocal8Bit(std::strerror(code));
#endif
    const QString line = QStringLiteral("\n%1 %2\n").arg(code).arg(message);
    return encoding == 1 ? line.toUtf8() : ToWin1251(line);
}

// Holds the state of writing one packet. The constructor chooses the fields, and Write puts the
// head, the rows and the closing tags into buffer_, which flush empties into the file from time to
// time. Without a file name the same steps leave the whole packet in buffer_, which becomes the
// result. An object serves for one Write, since that call moves the buffer out.
class TPacketWriter
{
public:
    TPacketWriter(TDataSet* dataSet, const QString& fileName, bool allFields, int encoding, bool version3)
        : dataSet_(dataSet), fileName_(fileName), encoding_(encoding), version3_(version3)
    {
        for (int i = 0; i < dataSet->FieldCount(); ++i) {
            TField* field = dataSet->Fields()[i];
            // A calculated or lookup field passes only through allFields or its tag; a plain data
            // field always passes.
            if (allFields || (!field->Calculated() && !field->Lookup()) || field->Tag == PacketFieldTag)
                fields_.push_back({field, ToWin1251(field->FieldName)});
        }
        if (version3) {
            // Binary values of "out/data.v1.xml" go to "out/resources/" under names that begin
            // with "data.v1", because only the last extension is cut off.
            resourceFolder_ = ExtractFilePath(fileName) + QStringLiteral("resources/");
            resourceBase_ = QFileInfo(fileName).completeBaseName();
        }
    }

    QByteArray Write(bool currentRowOnly)
    {
        buffer_ = encoding_ == 1 ? R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                 : R"(<?xml version="1.0" encoding="windows-1251" standalone="yes"?>)";
        buffer_ += version3_ ? R"(<DATAPACKET Version="3.0">)" : R"(<DATAPACKET Version="2.0">)";
        buffer_ += "<METADATA><FIELDS>";
        for (const Column& column : fields_)
            buffer_ += fieldElement(column.field, encoding_);
        buffer_ += "</FIELDS><PARAMS/></METADATA>";

        if (!fileName_.isEmpty()) {
            file_.setFileName(fileName_);
            if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
                cannotCreate(fileName_);
        }
        // Sends the head off before the first row, so that a failure here is raised at once and
        // not treated as a row error.
        flush();
        buffer_ += "<ROWDATA>";
        std::exception_ptr rowError;
        // The single row is taken where the data set stands, without moving it, and is numbered 0.
        if (currentRowOnly)
            appendRow(0);
        else
            rowError = writeAllRows();
        // Added after a row error as well, so the rows and the packet are closed behind the error
        // line.
        buffer_ += "</ROWDATA></DATAPACKET>";
        flush();
        file_.close();
        // Raised only now, when the closing tags are written and the file is closed.
        if (rowError)
            std::rethrow_exception(rowError);
        // With a file the last flush has left this empty. The explicit move is needed because a
        // member is not moved on return by itself.
        return std::move(buffer_);
    }

private:
    struct Column
    {
        TField* field;
        QByteArray rowName;   // ROW attributes carry the name unconverted
    };

    // Any error ends the rows with the error line; it is handed back once the packet is closed.
    std::exception_ptr writeAllRows()
    {
        std::exception_ptr error;
        // Keeps attached controls from following the cursor through all the rows. Both ways out of
        // the later GotoBookmark step enable them again.
        dataSet_->DisableControls();
        const TBookmark position = dataSet_->GetBookmark();
        qsizetype rowStart = -1;   // where the row being built begins; a half row is dropped
        try {
            dataSet_->First();
            for (int row = 0; !dataSet_->Eof(); ++row) {
                // The offset is valid only while this row is being built: no flush comes between
                // here and the reset to -1, and a flush would empty the buffer and shift
                // positions.
                rowStart = buffer_.size();
                appendRow(row);
                rowStart = -1;
                if (buffer_.size() > RowFlushSize)
                    flush();
                dataSet_->Next();
            }
        } catch (...) {
            error = std::current_exception();
            // When reading a field fails halfway, the unfinished row is cut off and the complete
            // rows before it are kept.
            if (rowStart >= 0)
                buffer_.truncate(rowStart);
            // The complete rows are still written if possible. A second failure is swallowed so
            // that the first error is the one handed back.
            try {
                flush();
            } catch (...) {
            }
            // Replaces whatever is left in the buffer; Write appends the closing tags to this
            // line.
            buffer_ = errorLine(encoding_);
        }
        try {
            dataSet_->GotoBookmark(position);
        } catch (...) {
            // The controls must not stay disabled when the old record cannot be reached. In that
            // case this error leaves the method in place of a row error.
            dataSet_->EnableControls();
            throw;
        }
        dataSet_->EnableControls();
        return error;
    }

    // Appends one ROW element for the data set's current record. The number serves only to name
    // the files of binary values.
    void appendRow(int row)
    {
        buffer_ += "<ROW";
        for (const Column& column : fields_) {
            const TField* field = column.field;
            QVariant native;
            // A field without data gets no attribute at all, which is how IsFieldNull tells a null
            // from an empty text, written as name="".
            if (!field->GetData(native))
                continue;
            buffer_ += ' ' + column.rowName + "=\"";
            switch (field->DataType()) {
            case ftString:
            case ftFixedChar: buffer_ += EncodeXmlText(native.toString(), encoding_); break;
            case ftMemo: buffer_ += EncodeXmlText(field->AsString(), encoding_); break;
            case ftSmallint:
            case ftInteger:
            case ftLargeint: buffer_ += field->AsString().toLatin1(); break;
            case ftFloat:
            case ftCurrency:
            case ftBCD: buffer_ += pointNumber(field); break;
            case ftDate: buffer_ += packetDate(field->AsDateTime()); break;
            case ftTime: buffer_ += packetTime(field->AsDateTime()); break;
            case ftDateTime:
                buffer_ += packetDate(field->AsDateTime()) + 'T' + packetTime(field->AsDateTime());
                break;
            case ftBlob:
                if (version3_)
                    writeResource(field, row);
                else
                    buffer_ += Base64Encode(field->AsBytes());
                break;
            default: break;   // the metadata has refused every other type
            }
            buffer_ += '"';
        }
        buffer_ += " />";
    }

    void writeResource(const TField* field, int row)
    {
        // Row 3 of field PHOTO in packet "data.xml" goes to "resources/data_PHOTO_3". The row
        // number keeps values of the same field apart.
        const QString path = resourceFolder_ + resourceBase_ + QLatin1Char('_') + field->FieldName +
                             QLatin1Char('_') + QString::number(row);
        QFile resource(path);
        if (!resource.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // The folder is created only after a first failed attempt, so later values need no
            // check for it. A second failure is final.
            ForceDirectories(resourceFolder_);
            if (!resource.open(QIODevice::WriteOnly | QIODevice::Truncate))
                cannotCreate(path);
        }
        const QByteArray bytes = field->AsBytes();
        // A short write counts as an error just like a failed one, which returns -1.
        if (resource.write(bytes) != bytes.size())
            throw Exception(QStringLiteral("Ошибка записи файла ") + path);
    }

    // Writes the buffer to the file and empties it; without a file the buffer keeps growing.
    void flush()
    {
        if (!file_.isOpen())
            return;
        if (file_.write(buffer_) != buffer_.size())
            throw Exception(QStringLiteral("Ошибка записи файла ") + fileName_);
        buffer_.clear();
    }

    TDataSet* dataSet_;
    QString fileName_;
    int encoding_;
    bool version3_;
    std::vector<Column> fields_;
    QString resourceFolder_;
    QString resourceBase_;
    QFile file_;
    QByteArray buffer_;
};

}   // namespace

// The writer is a temporary, so its file is closed by the destructor even when Write leaves
// through an exception.
QByteArray SaveDataSetAsXmlPacket(TDataSet* dataSet, const QString& fileName, bool allFields,
                                  int encoding, bool currentRowOnly, bool version3)
{
    return TPacketWriter(dataSet, fileName, allFields, encoding, version3).Write(currentRowOnly);
}
