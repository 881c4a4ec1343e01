/*
 * Feeds small documents to the SAX reader and compares the events its handlers receive with
 * expected lists. Most tests go through ParseEvents or ParseError, which build a new reader, push
 * a recording handler and parse once; the later ones use a root handler that pushes children,
 * aborts or fails, to check the handler stack and how errors leave Parse. The block tests size
 * their documents from BlockSize, so that a chosen byte falls on the edge of a block.
 */
#include "report/template/SAXDocument.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

const QByteArray kDecl1251 = R"(<?xml version="1.0" encoding="windows-1251"?>)";
const QByteArray kDeclUtf8 = R"(<?xml version="1.0" encoding="utf-8"?>)";
const QString kFormatError = QStringLiteral("Неверный формат файла");

// Records every event as "S:name a=v ..." or "E:name=text".
class TRecorder : public ISAXHandler
{
public:
    QStringList Events;

    bool StartElement(ISAXDocument&, const QString& name, const IAttributeList& attributes) override
    {
        QString event = QStringLiteral("S:") + name;
        for (int i = 0; i < attributes.GetCount(); ++i)
            event += QLatin1Char(' ') + attributes.GetName(i) + QLatin1Char('=') + attributes.GetValue(i);
        Events << event;
        return true;
    }
    bool EndElement(ISAXDocument&, const QString& name, const QString& text) override
    {
        Events << QStringLiteral("E:") + name + QLatin1Char('=') + text;
        return true;
    }
};

// The handler has to be pushed before Parse, and each call needs a new reader because a document
// is read once. The reader holds a plain pointer to the recorder, which therefore has to live
// through the parse.
QStringList ParseEvents(const QByteArray& document)
{
    auto reader = TSAXDocument::FromString(document);
    TRecorder recorder;
    reader->PushHandler(&recorder);
    reader->Parse();
    return recorder.Events;
}

QString ParseError(const QByteArray& document)
{
    try {
        ParseEvents(document);
    } catch (const Exception& e) {
        return e.Message;
    }
    // A marker that differs from kFormatError, so a damaged document that parses without an error
    // fails the comparison.
    return QStringLiteral("(parsed)");
}

} // namespace

TEST(SAXDocument, DeclarationMustEndAtTwentiethCharacterOrLater)
{
    // The opening with its space takes 6 characters and the version 13, so the closing "?>" starts
    // at character 20, counted from 1: the earliest place accepted.
    EXPECT_EQ(ParseEvents(R"(<?xml version="1.0"?><a/>)"), QStringList({"S:a", "E:a="}));
    EXPECT_EQ(ParseError(R"(<?xml v="1.000000"?><a/>)"), kFormatError);   // "?>" at 19
    // Here "?>" starts at character 22, which is late enough; what is wrong is the missing space
    // after xml.
    EXPECT_EQ(ParseError(R"(<?xmlversion="1.0000"?><a/>)"), kFormatError);
    EXPECT_EQ(ParseError("<a>no declaration at all, but long enough</a>"), kFormatError);
}

TEST(SAXDocument, DamagedInputGivesFormatError)
{
    // Apart from the empty document, each case has a good declaration, so the error must come from
    // what follows it: no root, an unfinished tag, comment or CDATA section, or a root left open.
    const QList<QByteArray> damaged{
        "",
        kDecl1251,
        kDecl1251 + "<r",
        kDecl1251 + "<r><a>text",
        kDecl1251 + "<r></a></b>",                       // the root never closes
        kDecl1251 + "<r><!-- never ends </r>",
        kDecl1251 + "<r><![CDATA[ never ends </r>",
        kDecl1251 + "<r><r></r>",                          // nested root keeps it open
    };
    for (const QByteArray& document : damaged)
        EXPECT_EQ(ParseError(document), kFormatError) << document.constData();
}

TEST(SAXDocument, DecodesByTheDeclaredEncoding)
{
    // Cyrillic stands in the attribute name, its value and the text, so each must be decoded. The
    // letters ё and Ё lie outside the continuous run of the alphabet in both Windows-1251 and
    // Unicode.
    const QString body = QStringLiteral("<r имя=\"Значение\">Текст ёЁ</r>");
    const QStringList expected{QStringLiteral("S:r имя=Значение"), QStringLiteral("E:r=Текст ёЁ")};
    EXPECT_EQ(ParseEvents(kDecl1251 + ToWin1251(body)), expected);
    EXPECT_EQ(ParseEvents(kDeclUtf8 + body.toUtf8()), expected);
    // without an encoding the text is UTF-8; the encoding name is compared in small letters
    EXPECT_EQ(ParseEvents(R"(<?xml version="1.0" ?>)" + body.toUtf8()), expected);
    EXPECT_EQ(ParseEvents(R"(<?xml version="1.0" ENCODING="Windows-1251"?>)" + ToWin1251(body)), expected);
}

TEST(SAXDocument, EntitiesCdataAndComments)
{
    // 1055 is the Unicode number of П, also in a Windows-1251 document: character references do
    // not depend on the encoding.
    EXPECT_EQ(ParseEvents(kDecl1251 + R"(<r a="&lt;&amp;&quot;" b='&#1055;'>&apos;x&gt; &#1055;</r>)"),
              QStringList({QStringLiteral("S:r a=<&\" b=П"), QStringLiteral("E:r='x> П")}));
    // a CDATA section replaces the text gathered before it and is not decoded
    EXPECT_EQ(ParseEvents(kDecl1251 + "<r>before<![CDATA[<b>&amp;]]>" + ToWin1251(u"ж") + "</r>"),
              QStringList({"S:r", QStringLiteral("E:r=<b>&amp;ж")}));
    // The section's data ends with ">]]" and is followed directly by the real "]]>". Neither the
    // inner ">" nor the first two brackets may end it or get lost.
    EXPECT_EQ(ParseEvents(kDeclUtf8 + "<r><![CDATA[" + QStringLiteral("щ>]]").toUtf8() + "]]></r>"),
              QStringList({"S:r", QStringLiteral("E:r=щ>]]")}));
    // The comment holds a ">" and a "-- >" with a space; just the unbroken "-->" closes it.
    EXPECT_EQ(ParseEvents(kDecl1251 + "<!-- before -->\r\n<!DOCTYPE r>\r\n<r><!-- <x> -- > --><a/></r>"),
              QStringList({"S:r", "S:a", "E:a=", "E:r="}));
}

// Text is handed over with the next end event. In the last part of the second case, x stands
// before c and y inside it, so c ends with xy and nothing is left for b.
TEST(SAXDocument, TagsAttributesAndText)
{
    // every self-closing form ends its element; unquoted values are read, names without one skipped
    EXPECT_EQ(ParseEvents(kDecl1251 + "<r><a/><b /><c x=\"1\"/><d x=1 flag y='2'>t</d></r>"),
              QStringList({"S:r", "S:a", "E:a=", "S:b", "E:b=", "S:c x=1", "E:c=", "S:d x=1 y=2", "E:d=t",
                           "E:r="}));
    // blank text is dropped, other text kept untrimmed; text before a child joins the child's text
    EXPECT_EQ(ParseEvents(kDecl1251 + "<r>\r\n  <a> v </a>\r\n<b>x<c>y</c></b></r>"),
              QStringList({"S:r", "S:a", "E:a= v ", "S:b", "S:c", "E:c=xy", "E:b=", "E:r="}));
    // elements named like the root keep it open; nothing after the root's end is read
    EXPECT_EQ(ParseEvents(kDecl1251 + "<r><r>in</r></r><after/>garbage <<"),
              QStringList({"S:r", "S:r", "E:r=in", "E:r="}));
}

TEST(SAXDocument, AttributeListLookup)
{
    TAttributeList list;
    list.Add("Status", "Value");
    EXPECT_EQ(list.GetValueByName("status"), "Value");
    EXPECT_EQ(list.GetValueByName("TableID"), "");
    // An index past the end gives an empty string; the list holds one pair here.
    EXPECT_EQ(list.GetName(5), "");
    EXPECT_EQ(TAttributeList().GetCount(), 0);
}

namespace {

// Pushes a child for every "item" start; the child pops itself at its "item" end.
class TChildHandler final : public ISAXHandler
{
public:
    // Points to the root handler's log, so the events of both handlers form one sequence. It must
    // be set before the first event, as it is used without a null check.
    QStringList* Log = nullptr;
    bool StartElement(ISAXDocument&, const QString& name, const IAttributeList&) override
    {
        *Log << "child:" + name;
        return true;
    }
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override
    {
        *Log << "child/" + name + "=" + text;
        // Without this pop, the elements after item would still be logged as the child's.
        if (name == QLatin1String("item"))
            document.PopHandler();
        return true;
    }
};

class TRootHandler : public ISAXHandler
{
public:
    QStringList Log;
    // Owns the children, since the reader keeps plain pointers. A child pops itself from within
    // its own EndElement, so it must not be destroyed at that moment; it stays here until the root
    // handler goes. The unique_ptr keeps its address fixed when the vector grows.
    std::vector<std::unique_ptr<TChildHandler>> Children;
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList&) override
    {
        Log << "root:" + name;
        if (name == QLatin1String("item")) {
            Children.push_back(std::make_unique<TChildHandler>());
            Children.back()->Log = &Log;
            document.PushHandler(Children.back().get());
        }
        // ISAXDocument offers handlers no Parse, hence the cast to the reader itself.
        if (name == QLatin1String("again"))
            dynamic_cast<TSAXDocument&>(document).Parse();   // a running parse is not entered again
        if (name == QLatin1String("stop"))
            throw EAbort();
        if (name == QLatin1String("fail"))
            throw Exception("handler failed");
        return true;
    }
    bool EndElement(ISAXDocument&, const QString& name, const QString&) override
    {
        Log << "root/" + name;
        return true;
    }
};

} // namespace

TEST(SAXDocument, HandlerStack)
{
    auto reader = TSAXDocument::FromString(kDecl1251 + "<r><item><x>1</x></item><again/><y/></r>");
    TRootHandler root;
    int started = 0, ended = 0;
    reader->OnStartDocument = [&](TSAXDocument&) { ++started; };
    reader->OnEndDocument = [&](TSAXDocument&) { ++ended; };
    reader->PopHandler();   // an empty stack changes nothing
    reader->PushHandler(&root);
    // With root as the sole handler there is none below it to return to, so root stays current and
    // still receives the events of the parse.
    reader->PopHandler();
    reader->Parse();
    // The root logs the start of item, but its end goes to the child, which then pops; from again
    // onwards the root is current. A nested Parse that did run would add events between
    // "root:again" and "root/again" or raise the counters below.
    EXPECT_EQ(root.Log, QStringList({"root:r", "root:item", "child:x", "child/x=1", "child/item=",
                                     "root:again", "root/again", "root:y", "root/y", "root/r"}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(reader->RootName(), "r");
}

TEST(SAXDocument, AbortEndsQuietlyOtherErrorsReachTheCaller)
{
    auto reader = TSAXDocument::FromString(kDecl1251 + "<r><stop/><never/></r>");
    TRootHandler root;
    bool ended = false;
    reader->OnEndDocument = [&](TSAXDocument&) { ended = true; };
    reader->PushHandler(&root);
    EXPECT_NO_THROW(reader->Parse());
    EXPECT_EQ(root.Log, QStringList({"root:r", "root:stop"}));
    // OnEndDocument is not called after an abort, so it marks a document read to its end, whereas
    // a normal return from Parse does not.
    EXPECT_FALSE(ended);

    auto failing = TSAXDocument::FromString(kDecl1251 + "<r><fail/></r>");
    TRootHandler other;
    failing->PushHandler(&other);
    EXPECT_THROW(failing->Parse(), Exception);
}

TEST(SAXDocument, ReadsAcrossBlocks)
{
    const qsizetype block = TSAXDocument::BlockSize;
    // a comment that spans the end of the first block is skipped whole
    QByteArray document = kDeclUtf8 + "<r>";
    // Pads to 10 bytes before the block's end. The comment is 5 + 40 + 4 = 49 bytes long, so its
    // last 39 lie in the second block.
    document += QByteArray(block - 10 - document.size(), ' ');
    document += "<!-- " + QByteArray(40, 'c') + " --><a>" + QStringLiteral("жж").toUtf8() + "</a>";
    document += "<b>" + QByteArray(2 * block, 'x') + "</b></r>";
    const QStringList events = ParseEvents(document);
    // ASSERT guards the indexes below: the six events are the starts and ends of r, a and b.
    ASSERT_EQ(events.size(), 6);
    EXPECT_EQ(events[2], QStringLiteral("E:a=жж"));
    // Four characters for "E:b=" and then the whole text, which is longer than a block and so has
    // to be gathered from several.
    EXPECT_EQ(events[4].size(), 4 + 2 * block);

    // a two-byte character split by the block end, inside a CDATA section
    QByteArray split = kDeclUtf8 + "<r><![CDATA[";
    // The padding ends one byte before the block does, so the first byte of ы is the last of this
    // block and the second opens the next.
    split += QByteArray(block - 1 - split.size(), 'y') + QStringLiteral("ы").toUtf8() + "]]></r>";
    EXPECT_TRUE(ParseEvents(split).at(1).endsWith(QStringLiteral("yы")));

    // a document one byte longer than a block is read to its last byte
    QByteArray longer = kDecl1251 + "<r>";
    // The 4 is the length of the closing tag. Its final ">" is thus the single byte of the second
    // block, and losing it would leave the root open.
    longer += QByteArray(block + 1 - longer.size() - 4, ' ') + "</r>";
    ASSERT_EQ(longer.size(), block + 1);
    EXPECT_EQ(ParseEvents(longer), QStringList({"S:r", "E:r="}));
}

TEST(SAXDocument, ReadsCallersStreamAndFiles)
{
    QByteArray bytes = kDecl1251 + "<r/>";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TSAXDocument reader(&buffer);
    TRecorder recorder;
    reader.PushHandler(&recorder);
    reader.Parse();
    EXPECT_EQ(recorder.Events, QStringList({"S:r", "E:r="}));
    // The reader leaves the caller's stream open after parsing.
    EXPECT_TRUE(buffer.isOpen());

    // FromFile itself does not report a missing file; the error appears in Parse, which finds an
    // empty stream.
    auto missing = TSAXDocument::FromFile("/nonexistent/template.xml");
    EXPECT_EQ(missing->FileName, "/nonexistent/template.xml");
    EXPECT_THROW(missing->Parse(), Exception);
}
