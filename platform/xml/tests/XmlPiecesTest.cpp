#include "platform/xml/XmlPieces.h"

#include <gtest/gtest.h>

TEST(XmlPieces, ElementsAreEscapedAndBlankOptionalOnesLeftOut)
{
    TXmlPieces p;
    p.Start(QStringLiteral("a"), {{QStringLiteral("n"), QStringLiteral("\"x\" & <y>")}});
    p.Element(QStringLiteral("b"), QStringLiteral("1 < 2 & \"3\""));
    p.Element(QStringLiteral("c"), QString());
    p.Optional(QStringLiteral("d"), QStringLiteral("   "));
    p.Optional(QStringLiteral("e"), QStringLiteral(" 5"));
    p.SelfClosing(QStringLiteral("f"));
    p.End(QStringLiteral("a"));
    EXPECT_EQ(p.Pieces, (QStringList{QStringLiteral("<a n=\"&quot;x&quot; &amp; &lt;y&gt;\">"),
                                     QStringLiteral("<b>1 &lt; 2 &amp; \"3\"</b>"), QStringLiteral("<c></c>"),
                                     QStringLiteral("<e> 5</e>"), QStringLiteral("<f />"), QStringLiteral("</a>")}));
    QStringList lines;
    EXPECT_EQ(AddXmlElement(lines, QStringLiteral("N"), QStringLiteral("   ")), 0);
    EXPECT_EQ(AddXmlElement(lines, QStringLiteral("N"), QStringLiteral(" 5")), 1);
    EXPECT_EQ(lines, QStringList{QStringLiteral("<N> 5</N>")});
}

TEST(XmlPieces, CharactersXmlForbidsAreDropped)
{
    const QChar lone[] = {QChar(0xD800), QChar(0x41)};
    const QString astral = QString::fromUcs4(U"\U0001F600");
    const struct { QString text; QString escaped; } cases[] = {
        {QStringLiteral("строка\vвторая"), QStringLiteral("строка вторая")},
        {QStringLiteral("a\x01" "b\x1F" "c\x7F"), QStringLiteral("abc\x7F")},
        {QStringLiteral("\t\n\r"), QStringLiteral("\t\n\r")},
        {QString(QChar(0xFFFE)) + QChar(0xFFFF) + QStringLiteral("x"), QStringLiteral("x")},
        {QString(lone, 2), QStringLiteral("A")},
        {astral, astral},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlEscaped(c.text), c.escaped) << qPrintable(c.escaped);
}

TEST(XmlPieces, LayoutsGiveTheirBytes)
{
    const QStringList pieces{QStringLiteral("<a>"), QStringLiteral("<b>ё</b>"), QStringLiteral("</a>")};
    const struct { TXmlLayout Layout; QByteArray Bytes; } cases[] = {
        {{}, "<?xml version=\"1.0\" encoding=\"utf-8\"?><a><b>\xD1\x91</b></a>"},
        {{true, false, false}, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><a><b>\xD1\x91</b></a>"},
        {{false, true, true}, "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<a>\r\n<b>\xD1\x91</b>\r\n</a>\r\n"},
        {{false, false, true, true, "  "},
         "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>\r\n  <b>\xD1\x91</b>\r\n</a>\r\n"},
        // indentation only where pieces stand on lines of their own
        {{false, false, false, false, "  "}, "<?xml version=\"1.0\" encoding=\"utf-8\"?><a><b>\xD1\x91</b></a>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlDocumentBytes(pieces, c.Layout), c.Bytes);
    const QStringList nested{QStringLiteral("<a x=\"1\">"), QStringLiteral("<b>"), QStringLiteral("<c />"),
                             QStringLiteral("</b>"), QStringLiteral("</a>")};
    EXPECT_EQ(XmlDocumentBytes(nested, {false, false, true, false, "\t"}),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<a x=\"1\">\r\n\t<b>\r\n\t\t<c />\r\n\t</b>\r\n</a>\r\n"));
}

TEST(XmlPieces, Dates)
{
    const QDateTime moment(QDate(2024, 3, 7), QTime(9, 5, 1));
    EXPECT_EQ(FormatXmlDate(moment, 0), QStringLiteral("2024-03-07"));
    EXPECT_EQ(FormatXmlDate(moment, 1), QStringLiteral("2024-03-07T09:05:01Z"));
    EXPECT_EQ(FormatIsoDate(QDate(2024, 3, 7)), QStringLiteral("2024-03-07"));
    EXPECT_EQ(FormatIsoDate(QDate()), QString());
    EXPECT_EQ(FormatIsoDate(QDate(2019, 3, 7)), QStringLiteral("2019-03-07"));
    EXPECT_EQ(IsoTextToDate(QStringLiteral("2019-03-07")), QDate(2019, 3, 7));
    for (const char* text : {"2019-02-31", "07.03.2019", "", "2019-03"})
        EXPECT_EQ(IsoTextToDate(QString::fromLatin1(text)), QDate(1899, 12, 30)) << text;
}

TEST(XmlPieces, DocumentIdsAndFlags)
{
    EXPECT_EQ(MakeDocumentId(QStringLiteral("12345")), QStringLiteral("12345123451234512345123451234512"));
    EXPECT_EQ(MakeDocumentId(QString(40, QLatin1Char('7'))), QString(32, QLatin1Char('7')));
    // an empty text gets a new identifier of its own each time
    const QString fresh = MakeDocumentId(QString());
    EXPECT_EQ(fresh.size(), 32);
    EXPECT_NE(fresh, MakeDocumentId(QString()));
    EXPECT_EQ(BoolToXmlText(true), QStringLiteral("true"));
    EXPECT_EQ(BoolToXmlText(false), QStringLiteral("false"));
    // a document stopped before its declaration
    TXmlLayout layout;
    layout.CrLfLines = true;
    layout.Declaration = false;
    EXPECT_EQ(XmlDocumentBytes({QStringLiteral("</a>")}, layout), QByteArray("</a>\r\n"));
}
