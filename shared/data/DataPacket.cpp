// The packet reader.

#include "shared/data/Base64Coder.h"
#include "shared/data/DSToXML.h"

#include "platform/data/DataSet.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <cstring>

namespace {

// Deeper nesting than any packet has is refused rather than followed down the stack.
constexpr int MaxElementDepth = 64;
// The widest text a database column holds; a wider or negative WIDTH is damage, not a field.
constexpr int MaxStringWidth = 32767;

[[noreturn]] void badFormat()
{
    throw Exception(QStringLiteral("Неверный формат файла"));
}

bool sameNameIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    // Names outside ASCII (Cyrillic field names) are Windows-1251 bytes.
    return FromWin1251(a).compare(FromWin1251(b), Qt::CaseInsensitive) == 0;
}

}   // namespace

// ---- TDPTag ----

const TDPTag::Attribute* TDPTag::FindAttribute(QByteArrayView name) const
{
    for (const Attribute& attribute : Attributes)
        if (sameNameIgnoringCase(attribute.Name, name))
            return &attribute;
    return nullptr;
}

QString TDPTag::AttributeText(QByteArrayView name) const
{
    const Attribute* attribute = FindAttribute(name);
    return attribute ? attribute->Text : QString();
}

void TDPTag::Clear()
{
    Name.clear();
    StartTag = false;
    Closed = false;
    Content.clear();
    Attributes.clear();
    Children.clear();
}

// ---- TDataPacket: opening ----

TDataPacket::TDataPacket(const QString& fileName) : fileName_(fileName) {}

TDataPacket::~TDataPacket() = default;

void TDataPacket::SetFileName(const QString& name)
{
    file_.close();
    fileName_ = name;
    root_.Clear();
    fieldsTag_.Clear();
    row_.Clear();
    fields_.clear();
}

void TDataPacket::Close()
{
    pos_ = 0;
    file_.close();
    fileName_.clear();
    buffer_.clear();
    root_.Clear();
    fieldsTag_.Clear();
    row_.Clear();
    fields_.clear();
    opened_ = false;
    rowData_ = false;
    rowsEnded_ = false;
}

void TDataPacket::Open()
{
    if (opened_)
        return;
    file_.close();
    file_.setFileName(fileName_);
    if (!file_.open(QIODevice::ReadOnly)) {
        endOfFile_ = true;
        throw Exception(QStringLiteral("Ошибка открытия файла - ") + fileName_);
    }
    endOfFile_ = false;
    chunksRead_ = 0;
    readChunk();
    parseHead();
}

void TDataPacket::OpenText(const QByteArray& text)
{
    Close();
    buffer_ = text;
    pos_ = 0;
    chunksRead_ = 1;
    endOfFile_ = true;
    parseHead();
}

void TDataPacket::readChunk()
{
    if (endOfFile_)
        badFormat();
    buffer_.resize(ChunkSize);
    const qint64 count = std::max<qint64>(file_.read(buffer_.data(), ChunkSize), 0);
    buffer_.resize(count);
    endOfFile_ = count < ChunkSize;
    pos_ = 0;
    ++chunksRead_;
}

// Declaration, root, metadata and the start of the rows, all within the first chunk.
void TDataPacket::parseHead()
{
    rowData_ = false;
    rowsEnded_ = false;
    const qsizetype declaration = buffer_.indexOf("<?xml ");
    const qsizetype declarationEnd = buffer_.indexOf("?>");
    if (declaration < 0 || declarationEnd < 19)
        badFormat();
    encoding_ = xpeUndeclared;
    const QByteArray head = buffer_.mid(declaration, declarationEnd - declaration).toLower();
    const qsizetype encoding = head.indexOf("encoding=");
    if (encoding >= 1) {
        const QByteArray value = head.mid(encoding + 10);
        if (value.startsWith("windows-1251"))
            encoding_ = xpeWin1251;
        else if (value.startsWith("utf-8"))
            encoding_ = xpeUTF8;
    }

    pos_ = buffer_.indexOf("<DATAPACKET ");
    if (pos_ < 0)
        pos_ = buffer_.indexOf("<KVDATAPACKET ");
    if (pos_ < 0)
        badFormat();
    readTag(root_);

    pos_ = buffer_.indexOf("<FIELDS>", pos_);
    if (pos_ < 0)
        badFormat();
    readElement(fieldsTag_);
    if (chunksRead_ > 1)
        badFormat();
    pos_ = buffer_.indexOf("<ROWDATA>", pos_);
    if (pos_ < 0)
        badFormat();
    QByteArray skipped;
    readUpTo('<', skipped);
    rowData_ = true;

    for (const auto& child : fieldsTag_.Children) {
        if (child->Name != "FIELD")
            continue;
        const QString name = child->AttributeText("attrname");
        PacketField field{child.get(), name, ToWin1251(name), child->AttributeText("fieldtype").toLatin1(),
                          child->AttributeText("SUBTYPE").toLatin1()};
        const QByteArray& type = field.type;
        field.kind = type == "string" || (type == "bin.hex" && field.subType == "Text") ? ValueKind::Text
                     : type == "bin.hex"                                               ? ValueKind::Binary
                     : type == "fixed" || type == "r8" || type == "r4"                 ? ValueKind::Number
                     : type == "date"                                                  ? ValueKind::Date
                     : type == "dateTime"                                              ? ValueKind::DateTime
                     : type == "time"                                                  ? ValueKind::Time
                                                                                       : ValueKind::Other;
        fields_.push_back(std::move(field));
    }
    opened_ = true;
}

// ---- TDataPacket: elements ----

// Collects the characters after the current one up to the wanted one, which becomes current,
// reading further chunks as needed.
void TDataPacket::readUpTo(char wanted, QByteArray& collected)
{
    collected.clear();
    qsizetype from = pos_ + 1;
    for (;;) {
        const qsizetype at = from < buffer_.size() ? buffer_.indexOf(wanted, from) : -1;
        if (at >= 0) {
            collected.append(buffer_.constData() + from, at - from);
            pos_ = at;
            return;
        }
        if (from < buffer_.size())
            collected.append(buffer_.constData() + from, buffer_.size() - from);
        readChunk();
        from = 0;
    }
}

// The same, read in place when the buffer holds the wanted character: the view lasts until the
// next read.
QByteArrayView TDataPacket::scanUpTo(char wanted)
{
    const qsizetype from = pos_ + 1;
    const qsizetype at = from < buffer_.size() ? buffer_.indexOf(wanted, from) : -1;
    if (at < 0) {
        readUpTo(wanted, tagText_);
        return tagText_;
    }
    pos_ = at;
    return QByteArrayView(buffer_.constData() + from, at - from);
}

void TDataPacket::readElement(TDPTag& tag, int depth)
{
    if (depth > MaxElementDepth)
        badFormat();
    tag.Clear();
    if (current() != '<')
        readUpTo('<', tag.Content);
    readTag(tag);
    QByteArray text;
    while (!tag.Closed) {
        readUpTo('<', text);
        tag.Content += text;
        auto child = std::make_unique<TDPTag>();
        readElement(*child, depth + 1);
        if (!child->StartTag && child->Name == tag.Name)
            tag.Closed = true;
        else
            tag.Children.push_back(std::move(child));
    }
}

// Reads the tag that starts at the current '<' up to its '>'.
void TDataPacket::readTag(TDPTag& tag)
{
    QByteArrayView rest = scanUpTo('>');
    tag.StartTag = !rest.startsWith('/');
    tag.Closed = !tag.StartTag;
    if (!tag.StartTag)
        rest = rest.sliced(1);
    qsizetype nameEnd = 0;
    while (nameEnd < rest.size() && uchar(rest[nameEnd]) > ' ' && rest[nameEnd] != '/' && rest[nameEnd] != '>')
        ++nameEnd;
    tag.Name = rest.first(nameEnd).toByteArray();
    rest = rest.sliced(nameEnd);
    if (rest.endsWith('/')) {
        tag.Closed = true;
        rest.chop(1);
    }
    parseAttributes(tag, rest);
}

void TDataPacket::parseAttributes(TDPTag& tag, QByteArrayView text) const
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        while (i < size && uchar(text[i]) <= ' ')
            ++i;
        if (i >= size)
            break;
        const qsizetype nameStart = i;
        while (i < size && uchar(text[i]) > ' ' && text[i] != '=')
            ++i;
        if (i >= size || text[i] != '=')
            continue;   // a name without a value, such as a closing quote: skipped
        const QByteArrayView name = text.sliced(nameStart, i - nameStart);
        ++i;
        qsizetype valueStart = i;
        qsizetype valueEnd = 0;
        if (i < size && (text[i] == '"' || text[i] == '\'')) {
            const char quote = text[i];
            valueStart = ++i;
            while (i < size && text[i] != quote)
                ++i;
            valueEnd = i;
        } else {
            while (i < size && text[i] != ' ')
                ++i;
            valueEnd = i;
        }
        const QByteArrayView value = text.sliced(valueStart, valueEnd - valueStart);
        const size_t index = tag.Attributes.size();
        if (rowData_ && index < spareAttributes_.size()) {
            // Rows repeat their names: the last row's attribute gives its name and its storage.
            TDPTag::Attribute& attribute = tag.Attributes.emplace_back(std::move(spareAttributes_[index]));
            if (attribute.Name != name)
                attribute.Name = name.toByteArray();
            attribute.Value.resize(value.size());
            std::memcpy(attribute.Value.data(), value.data(), size_t(value.size()));
            continue;
        }
        TDPTag::Attribute attribute;
        attribute.Name = name.toByteArray();
        attribute.Value = value.toByteArray();
        if (!rowData_)
            attribute.Text = DecodeXmlText(attribute.Value, encoding_);
        tag.Attributes.push_back(std::move(attribute));
    }
}

// ---- TDataPacket: fields and rows ----

QString TDataPacket::FieldName(int index) const
{
    return index >= 0 && index < FieldCount() ? fields_[index].name : QString();
}

const TDPTag* TDataPacket::FieldByIndex(int index) const
{
    return index >= 0 && index < FieldCount() ? fields_[index].tag : nullptr;
}

int TDataPacket::fieldIndex(const QString& name) const
{
    for (int i = 0; i < FieldCount(); ++i)
        if (fields_[i].name == name)
            return i;
    return -1;
}

const TDPTag* TDataPacket::FindField(const QString& name) const
{
    return FieldByIndex(fieldIndex(name));
}

bool TDataPacket::NextRow()
{
    spareAttributes_ = std::move(row_.Attributes);
    row_.Clear();
    if (!opened_ || rowsEnded_)
        return false;
    readElement(row_);
    if (row_.StartTag && row_.Name == "ROW")
        return true;
    if (!row_.StartTag && row_.Name == "ROWDATA")
        rowsEnded_ = true;
    row_.Clear();
    return false;
}

bool TDataPacket::IsFieldNull(const QString& name) const
{
    return !row_.FindAttribute(ToWin1251(name));
}

const QByteArray* TDataPacket::rowValue(const PacketField& field) const
{
    for (const TDPTag::Attribute& attribute : row_.Attributes)
        if (attribute.Name == field.rowName)
            return &attribute.Value;
    const TDPTag::Attribute* attribute = row_.FindAttribute(field.rowName);
    return attribute ? &attribute->Value : nullptr;
}

QString TDataPacket::valueAsText(const PacketField& field) const
{
    const QByteArray* raw = rowValue(field);
    if (!raw)
        return QString();
    switch (field.kind) {
    case ValueKind::Text: return DecodeXmlText(*raw, encoding_);
    case ValueKind::Binary: return QString::fromLatin1(Base64Decode(*raw));
    default: break;
    }
    QString value = FromWin1251(*raw);
    if (field.kind == ValueKind::Number) {
        const qsizetype point = value.indexOf(QLatin1Char('.'));
        if (point >= 0 && FormatSettings().DecimalSeparator == QLatin1Char(','))
            value[point] = QLatin1Char(',');
        return value;
    }
    if (value.isEmpty())
        return value;
    // The milliseconds follow the seconds directly; the local decimal separator between them
    // makes the time readable by the date conversions.
    const QStringView stored(value);
    const QChar msecSeparator = FormatSettings().DecimalSeparator;
    QString text;
    switch (field.kind) {
    case ValueKind::Date:
    case ValueKind::DateTime:
        text.reserve(stored.size() + 3);
        text.append(stored.mid(6, 2)).append(QLatin1Char('.')).append(stored.mid(4, 2)).append(QLatin1Char('.'));
        text.append(stored.left(4));
        if (field.kind == ValueKind::DateTime)
            text.append(QLatin1Char(' ')).append(stored.mid(9, 8)).append(msecSeparator).append(stored.mid(17));
        return text;
    case ValueKind::Time:
        if (value.size() <= 8)
            return value;
        text.reserve(stored.size() + 1);
        return text.append(stored.left(8)).append(msecSeparator).append(stored.mid(8));
    default: return value;
    }
}

QString TDataPacket::GetFieldValue(const QString& name) const
{
    const int index = fieldIndex(name);
    return index < 0 ? QString() : valueAsText(fields_[index]);
}

QString TDataPacket::GetFieldValueByIndex(int index) const
{
    return index >= 0 && index < FieldCount() ? valueAsText(fields_[index]) : QString();
}

void TDataPacket::LoadIntoDataSet(TDataSet* dataSet)
{
    dataSet->DisableControls();
    try {
        dataSet->Open();
        std::vector<std::pair<const PacketField*, TField*>> pairs;
        for (const PacketField& field : fields_)
            if (TField* target = dataSet->FindField(field.name))
                pairs.emplace_back(&field, target);
        while (!pairs.empty() && NextRow()) {
            dataSet->Append();
            for (const auto& [field, target] : pairs)
                target->SetText(valueAsText(*field));
            if (dataSet->Modified())
                dataSet->Post();
        }
    } catch (...) {
        dataSet->EnableControls();
        throw;
    }
    dataSet->EnableControls();
}

void TDataPacket::FillFieldDefs(TDataSet* dataSet) const
{
    TFieldDefs& defs = dataSet->FieldDefs();
    defs.Clear();
    for (const PacketField& field : fields_) {
        const int width = StrToIntDef(field.tag->AttributeText("WIDTH"), 0);
        const int decimals = StrToIntDef(field.tag->AttributeText("DECIMALS"), 0);
        const bool required = field.tag->AttributeText("required") == QLatin1String("true");
        const QByteArray& type = field.type;
        TFieldType dataType = ftUnknown;
        int size = 0;
        if (type == "string") {
            dataType = field.subType == "FixedChar" ? ftFixedChar : ftString;
            if (width < 0 || width > MaxStringWidth)
                badFormat();
            size = width;
        } else if (type == "i2") {
            dataType = ftSmallint;
        } else if (type == "i4") {
            dataType = ftInteger;
        } else if (type == "r8") {
            dataType = ftFloat;
        } else if (type == "fixed") {
            dataType = decimals != 0 ? ftFloat : ftLargeint;
        } else if (type == "bin.hex") {
            dataType = field.subType == "Text" ? ftMemo : ftBlob;
        } else if (type == "dateTime") {
            dataType = ftDateTime;
        } else if (type == "date") {
            dataType = ftDate;
        } else if (type == "time") {
            dataType = ftTime;
            size = 8;
        }
        defs.Add(field.name, dataType, size, required);
    }
}

void LoadDataSetFromXmlText(TDataSet* dataSet, const QByteArray& text)
{
    TDataPacket reader;
    reader.OpenText(text);
    reader.LoadIntoDataSet(dataSet);
}
