// Reads a 20 MB template-like document (Windows-1251, block schemes with items and Cyrillic texts)
// four ways and prints MB/s for each: a plain byte scan counting '<', the reader with a handler
// that only counts events, expat counting the same events, and the reader building the template's
// blocks and items. The ratio is the counting reader's speed over expat's.

#include "report/template/CustomDestExpr.h"
#include "report/template/SAXDocument.h"

#include "platform/text/Encoding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <expat.h>

namespace {

// The block is encoded once and then repeated, so the document ends less than one block, plus the
// closing tags, above the target size.
QByteArray TemplateLikeDocument(qsizetype targetSize)
{
    QByteArray document = R"(<?xml version="1.0" encoding="windows-1251"?>)" "\r\n<repcore Version=\"5\">\r\n<exprlist>\r\n";
    // One outer item with nested items, empty elements, attributes, entities and a CDATA section,
    // so that a reader has to go through its different paths and not only through plain tags.
    const QByteArray block = ToWin1251(QStringLiteral(
        "<item>\r\n<property Status=\"ForSelect\" TableID=\"3\" TableName=\"ОСТАТКИ\"  />\r\n"
        "<out-true><dest>4</dest><P>2</P><I>30</I></out-true>\r\n<value-list>\r\n"
        "<item>\r\n<text>Сумма остатка &amp; &lt;итог&gt;</text>\r\n"
        "<prop label=\"Остаток на начало\" field=\"SUMMA\" tableID=\"3\" type=\"6\" obj=\"20\" func=\"16\" />\r\n"
        "<Params>\r\n<item>\r\n<text>2</text>\r\n<prop type=\"1\" obj=\"20\" />\r\n</item>\r\n</Params>\r\n</item>\r\n"
        "<item>\r\n<text>Наименование предприятия</text>\r\n<prop field=\"NAME\" tableID=\"3\" type=\"6\" />\r\n</item>\r\n"
        "</value-list>\r\n<where-list>\r\n<item>\r\n<prop field=\"KODP\" type=\"12\" />\r\n</item>\r\n"
        "<item>\r\n<text><![CDATA[:KODP]]></text>\r\n<prop type=\"11\" />\r\n</item>\r\n</where-list>\r\n</item>\r\n"));
    while (document.size() < targetSize)
        document += block;
    document += "</exprlist>\r\n</repcore>\r\n";
    return document;
}

class TCounter : public ISAXHandler
{
public:
    qint64 Events = 0;
    bool StartElement(ISAXDocument&, const QString&, const IAttributeList&) override { ++Events; return true; }
    bool EndElement(ISAXDocument&, const QString&, const QString&) override { ++Events; return true; }
};

// Inherits the base's constructors, so the collection's factory can create it the same way, and
// gives IsEmptyValue a fixed answer.
class TBenchBlock : public TCustomDestExpr
{
public:
    using TCustomDestExpr::TCustomDestExpr;
    bool IsEmptyValue() const override { return false; }
};

// Stands at the bottom of the handler stack. Each item it meets becomes a new block, which is
// pushed as the handler for what follows; other elements, such as repcore and exprlist, create
// nothing.
class TSchemeRoot : public ISAXHandler
{
public:
    TDocFormCollection Blocks{nullptr, TCollection::FactoryOf<TBenchBlock>()};
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList&) override
    {
        if (name != QLatin1String("item"))
            return false;
        // The cast holds because the factory given to Blocks creates TBenchBlock objects. The
        // collection keeps the block, and the document only gets a pointer to it.
        document.PushHandler(static_cast<TBenchBlock*>(Blocks.Add()));
        return true;
    }
    bool EndElement(ISAXDocument&, const QString&, const QString&) override { return true; }
};

// Expat knows no Windows-1251: the handler gives it the code of each byte.
int Win1251Encoding(void*, const XML_Char* name, XML_Encoding* info)
{
    // For another encoding the error status makes expat stop with an unknown encoding error.
    if (QByteArrayView(name).compare("windows-1251", Qt::CaseInsensitive) != 0)
        return XML_STATUS_ERROR;
    // Byte 0xC0, for example, maps to U+0410. No entry is negative, which would announce a
    // multi-byte sequence, so expat needs no convert function.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        info->map[byte] = FromWin1251(QByteArrayView(&c, 1)).at(0).unicode();
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// Counts start and end tags, reading the file in the reader's block size.
qint64 ExpatEvents(const QString& path)
{
    qint64 events = 0;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &events);
    XML_SetUnknownEncodingHandler(parser, Win1251Encoding, nullptr);
    XML_SetElementHandler(
        parser, [](void* data, const XML_Char*, const XML_Char**) { ++*static_cast<qint64*>(data); },
        [](void* data, const XML_Char*) { ++*static_cast<qint64*>(data); });
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // With blocks of the same size as the reader's, the two differ in parsing and not in how they
    // read the file.
    QByteArray block(TSAXDocument::BlockSize, Qt::Uninitialized);
    for (;;) {
        // A read error returns -1 and is taken as 0 bytes, which ends the loop as the end of the
        // file does.
        const qint64 count = std::max<qint64>(file.read(block.data(), block.size()), 0);
        // A block that is not full is the last. If the file is an exact multiple of the block
        // size, one more call with 0 bytes tells expat that the document is complete.
        const bool last = count < block.size();
        if (XML_Parse(parser, block.constData(), int(count), last) == XML_STATUS_ERROR) {
            std::printf("expat: %s\n", XML_ErrorString(XML_GetErrorCode(parser)));
            events = -1;
            break;
        }
        if (last)
            break;
    }
    XML_ParserFree(parser);
    return events;
}

// A megabyte is 1,000,000 bytes here, as in the size asked of the generator: 20,000,000 bytes in
// 0.1 s give 200.
double MegabytesPerSecond(qint64 bytes, qint64 nanoseconds)
{
    return static_cast<double>(bytes) / 1e6 / (static_cast<double>(nanoseconds) / 1e9);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("template.xml"));
    {
        // The block closes the file, so its whole content is on disk before the size is taken.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(TemplateLikeDocument(20 * 1000 * 1000));
    }
    const qint64 size = QFileInfo(path).size();

    QElapsedTimer timer;
    timer.start();
    qint64 tags = 0;
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray buffer(TSAXDocument::BlockSize, Qt::Uninitialized);
        // The search goes up to the bytes just read, not to the end of the buffer, where an
        // earlier block may have left its data. The count differs from expat's events: an empty
        // element has one '<' but two events, while CDATA and the XML declaration have a '<' but
        // no event.
        for (qint64 read; (read = file.read(buffer.data(), buffer.size())) > 0;)
            for (const char* p = buffer.constData(); (p = static_cast<const char*>(
                     std::memchr(p, '<', buffer.constData() + read - p)));
                 ++p)
                ++tags;
    }
    const qint64 scanTime = timer.nsecsElapsed();

    timer.restart();
    TCounter counter;
    {
        // Creating and destroying the reader is part of the time, as creating and freeing the
        // parser is for expat.
        auto reader = TSAXDocument::FromFile(path);
        reader->PushHandler(&counter);
        reader->Parse();
    }
    const qint64 countTime = timer.nsecsElapsed();

    timer.restart();
    const qint64 expatEvents = ExpatEvents(path);
    const qint64 expatTime = timer.nsecsElapsed();

    timer.restart();
    // Declared outside the block because the reader holds a pointer to it while parsing and its
    // blocks are counted at the end; freeing them is therefore not timed.
    TSchemeRoot scheme;
    {
        auto reader = TSAXDocument::FromFile(path);
        reader->PushHandler(&scheme);
        reader->Parse();
    }
    const qint64 buildTime = timer.nsecsElapsed();

    std::printf("document:              %.1f MB, %lld tags\n", size / 1e6, static_cast<long long>(tags));
    std::printf("plain byte scan:       %8.1f MB/s\n", MegabytesPerSecond(size, scanTime));
    std::printf("SAX reader, counting:  %8.1f MB/s (%lld events)\n", MegabytesPerSecond(size, countTime),
                static_cast<long long>(counter.Events));
    std::printf("expat, counting:       %8.1f MB/s (%lld events)\n", MegabytesPerSecond(size, expatTime),
                static_cast<long long>(expatEvents));
    std::printf("SAX reader, items:     %8.1f MB/s (%d blocks)\n", MegabytesPerSecond(size, buildTime),
                scheme.Blocks.Count());
    // Both read the same bytes, so the ratio of speeds is the inverse ratio of times: expat 200 ms
    // and the reader 160 ms give 1.25.
    std::printf("ratio: %.2f (counting reader / expat speed; goal: at least 1.00)\n",
                static_cast<double>(expatTime) / static_cast<double>(countTime));
    return 0;
}
