#include "report/template/SAXDocument.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/XmlText.h"

#include <QBuffer>
#include <QFile>
#include <cstring>

namespace {

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 32; }

QByteArrayView TrimBytes(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankByte(text[begin]))
        ++begin;
    while (end > begin && IsBlankByte(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool IsBlankText(QByteArrayView text)
{
    for (char c : text)
        if (!IsBlankByte(c))
            return false;
    return true;
}

bool IsAscii(QByteArrayView text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QString TAttributeList::GetName(int index) const
{
    return index >= 0 && index < GetCount() ? items_[index].first : QString();
}

QString TAttributeList::GetValue(int index) const
{
    return index >= 0 && index < GetCount() ? items_[index].second : QString();
}

QString TAttributeList::GetValueByName(const QString& name) const
{
    for (const auto& [itemName, value] : items_)
        if (itemName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

TSAXDocument::TSAXDocument(QIODevice* stream) : stream_(stream) {}

TSAXDocument::TSAXDocument(std::unique_ptr<QIODevice> ownedStream)
    : ownedStream_(std::move(ownedStream)), stream_(ownedStream_.get())
{
}

TSAXDocument::~TSAXDocument() = default;

std::unique_ptr<TSAXDocument> TSAXDocument::FromFile(const QString& fileName)
{
    auto file = std::make_unique<QFile>(fileName);
    file->open(QIODevice::ReadOnly);
    std::unique_ptr<TSAXDocument> document(new TSAXDocument(std::move(file)));
    document->FileName = fileName;
    return document;
}

std::unique_ptr<TSAXDocument> TSAXDocument::FromString(const QByteArray& text)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(text);
    buffer->open(QIODevice::ReadOnly);
    return std::unique_ptr<TSAXDocument>(new TSAXDocument(std::move(buffer)));
}

void TSAXDocument::FormatError()
{
    throw Exception(QStringLiteral("Неверный формат файла"));
}

void TSAXDocument::PushHandler(ISAXHandler* handler)
{
    if (currentHandler_)
        handlerStack_.push_back(currentHandler_);
    currentHandler_ = handler;
}

void TSAXDocument::PopHandler()
{
    if (handlerStack_.empty())
        return;
    currentHandler_ = handlerStack_.back();
    handlerStack_.pop_back();
}

// One block of the stream into the buffer (at most BlockSize bytes); the block is the last when the
// stream has nothing more.
void TSAXDocument::ReadBlock()
{
    if (lastBlock_)
        FormatError();
    // A small document needs no whole block; the buffer never shrinks.
    qint64 wanted = BlockSize;
    if (stream_ && !stream_->isSequential())
        wanted = qBound<qint64>(1, stream_->bytesAvailable(), BlockSize);
    if (buffer_.size() < wanted)
        buffer_.resize(wanted);
    const qint64 read = stream_ && stream_->isReadable() ? stream_->read(buffer_.data(), wanted) : -1;
    length_ = read > 0 ? read : 0;
    cursor_ = 0;
    lastBlock_ = read <= 0 || stream_->atEnd();
}

// The declaration must end ("?>") at the 20th character or later; its encoding= chooses the decoding.
void TSAXDocument::ReadHeader()
{
    ReadBlock();
    const QByteArrayView block(buffer_.constData(), length_);
    const qsizetype declarationEnd = block.indexOf("?>");
    if (!block.contains("<?xml ") || declarationEnd < 19)
        FormatError();
    cursor_ = declarationEnd + 2;

    const QByteArray declaration = block.first(declarationEnd).toByteArray().toLower();
    const qsizetype at = declaration.indexOf("encoding=");
    encoding_ = encUnknown;
    if (at >= 1) {
        const QByteArrayView value = QByteArrayView(declaration).sliced(qMin(at + 10, declaration.size()));
        if (value.startsWith("windows-1251"))
            encoding_ = encWin1251;
        else if (value.startsWith("utf-8"))
            encoding_ = encUtf8;
    }
}

char TSAXDocument::NextChar()
{
    if (cursor_ >= length_)
        ReadBlock();
    while (cursor_ >= length_)   // an empty last block raises in ReadBlock
        ReadBlock();
    return buffer_.at(cursor_++);
}

// The bytes from the cursor up to the terminator, which is passed over. Within one block the answer
// is a view into the buffer; across blocks the bytes gather in scratch_. Either stays valid only until
// the next scan.
QByteArrayView TSAXDocument::ScanTo(char terminator)
{
    const char* start = buffer_.constData() + cursor_;
    const void* hit = std::memchr(start, terminator, length_ - cursor_);
    if (hit) {
        const qsizetype size = static_cast<const char*>(hit) - start;
        cursor_ += size + 1;
        return QByteArrayView(start, size);
    }
    scratch_ = QByteArray(start, length_ - cursor_);
    for (;;) {
        ReadBlock();
        start = buffer_.constData();
        hit = std::memchr(start, terminator, length_);
        if (hit) {
            const qsizetype size = static_cast<const char*>(hit) - start;
            scratch_.append(start, size);
            cursor_ = size + 1;
            return scratch_;
        }
        scratch_.append(start, length_);
    }
}

// Goes on reading up to the next '>' until the text ends with the suffix (a comment's "--", a CDATA
// section's "]]") and is long enough for its opening and closing marks not to overlap.
QByteArray TSAXDocument::ScanDelimited(QByteArray text, QByteArrayView suffix, qsizetype minSize)
{
    while (text.size() < minSize || !text.endsWith(suffix)) {
        text.append('>');
        text.append(ScanTo('>'));
    }
    return text;
}

QString TSAXDocument::ToText(QByteArrayView bytes) const
{
    if (encoding_ != encWin1251)
        return QString::fromUtf8(bytes);
    return IsAscii(bytes) ? QString::fromLatin1(bytes) : FromWin1251(bytes);
}

QString TSAXDocument::DecodeXml(QByteArrayView bytes) const
{
    QString text = ToText(bytes);
    return bytes.contains('&') ? XmlUnescape(text) : text;
}

void TSAXDocument::DispatchStart(const QString& name)
{
    if (currentHandler_)
        currentHandler_->StartElement(*this, name, attributes_);
}

void TSAXDocument::DispatchEnd(const QString& name)
{
    if (!name.isEmpty() && currentHandler_)
        currentHandler_->EndElement(*this, name, pendingText_);
    pendingText_.clear();
}

// The text behind a tag's name: name=value pairs, the value quoted (" or ') or running to the next
// blank; a name without a value is skipped.
void TSAXDocument::ReadAttributes(QByteArrayView text)
{
    attributes_.Clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && IsBlankByte(text[i]))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && !IsBlankByte(text[i]) && text[i] != '=')
            ++i;
        const QByteArrayView name = text.sliced(nameStart, i - nameStart);
        qsizetype j = i;
        while (j < n && IsBlankByte(text[j]))
            ++j;
        if (j >= n || text[j] != '=') {
            if (i == nameStart)
                ++i;
            continue;
        }
        i = j + 1;
        while (i < n && IsBlankByte(text[i]))
            ++i;
        qsizetype valueStart = i;
        QByteArrayView value;
        if (i < n && (text[i] == '"' || text[i] == '\'')) {
            const char quote = text[i];
            valueStart = ++i;
            while (i < n && text[i] != quote)
                ++i;
            value = text.sliced(valueStart, i - valueStart);
            if (i < n)
                ++i;
        } else {
            while (i < n && !IsBlankByte(text[i]))
                ++i;
            value = text.sliced(valueStart, i - valueStart);
        }
        attributes_.Add(ToText(name), DecodeXml(value));
    }
}

// Reads the character data before the next tag and the tag itself, and dispatches its events.
TSAXDocument::TTagKind TSAXDocument::ReadTag()
{
    lastTagName_.clear();
    const QByteArrayView data = ScanTo('<');
    if (!IsBlankText(data))
        pendingText_ += DecodeXml(data);

    const char first = NextChar();
    if (first == '!') {
        QByteArray text("!");
        text.append(ScanTo('>'));
        if (text.startsWith("![CDATA[")) {
            text = ScanDelimited(std::move(text), "]]", 10);
            pendingText_ = ToText(QByteArrayView(text).sliced(8, text.size() - 10));
        } else if (text.startsWith("!--")) {
            ScanDelimited(std::move(text), "--", 5);
        }
        // any other declaration (<!DOCTYPE ...>) is passed over whole
        return TTagKind::None;
    }

    QByteArray tag;
    if (first != '>') {
        tag.append(first);
        tag.append(ScanTo('>'));
    }
    QByteArrayView text = TrimBytes(tag);
    if (text.isEmpty())
        return TTagKind::None;

    if (text.front() == '/') {
        lastTagName_ = ToText(TrimBytes(text.sliced(1)));
        DispatchEnd(lastTagName_);
        return TTagKind::End;
    }

    // <a/>, <a /> and <a x="1"/> are empty elements: the start is followed by the end at once.
    const bool empty = text.back() == '/';
    if (empty)
        text.chop(1);
    qsizetype nameEnd = 0;
    while (nameEnd < text.size() && !IsBlankByte(text[nameEnd]))
        ++nameEnd;
    lastTagName_ = ToText(text.first(nameEnd));
    ReadAttributes(text.sliced(nameEnd));
    DispatchStart(lastTagName_);
    if (!empty)
        return TTagKind::Start;
    pendingText_.clear();
    DispatchEnd(lastTagName_);
    return TTagKind::Empty;
}

void TSAXDocument::Parse()
{
    if (parsing_)
        return;
    parsing_ = true;
    struct TReleaseGuard {
        bool& flag;
        ~TReleaseGuard() { flag = false; }
    } guard{parsing_};

    handlerStack_.clear();
    if (stream_ && !stream_->isSequential())
        stream_->seek(0);
    lastBlock_ = false;
    pendingText_.clear();
    rootName_.clear();
    ReadHeader();

    try {
        if (OnStartDocument)
            OnStartDocument(*this);
        // Declarations, comments and processing instructions before the root are passed over.
        TTagKind kind;
        do
            kind = ReadTag();
        while (lastTagName_.isEmpty() || lastTagName_.startsWith(QLatin1Char('?')));
        rootName_ = lastTagName_;
        // Elements named like the root inside it keep the root open until the outer closing tag.
        for (int depth = kind == TTagKind::Start ? 1 : 0; depth > 0;) {
            kind = ReadTag();
            if (lastTagName_ != rootName_)
                continue;
            if (kind == TTagKind::Start)
                ++depth;
            else if (kind == TTagKind::End)
                --depth;
        }
    } catch (const EAbort&) {
        return;
    }
    if (OnEndDocument)
        OnEndDocument(*this);
    handlerStack_.clear();
    currentHandler_ = nullptr;
}
