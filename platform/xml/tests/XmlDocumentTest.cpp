#include "platform/xml/XmlDocument.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const UserConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<app-settings>
  <properties>
    <property key="regions">77,50</property>
    <property key="proxyUser">Иван</property>
  </properties>
</app-settings>
)";

QString PropertyText(const TXmlDocument& document, QStringView section, const QString& key)
{
    const QDomElement element =
        FindChildByAttribute(FindChildByPath(document.DocumentElement(), section), QStringLiteral("key"), key);
    return element.isNull() ? QStringLiteral("<none>") : element.text();
}

} // namespace

TEST(XmlDocument, ReadsAndRewritesUserConfiguration)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("vestra.conf"));
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(UserConfig);
    }

    TXmlDocument document;
    document.LoadFromFile(fileName);
    EXPECT_EQ(document.DocumentElement().tagName(), QStringLiteral("app-settings"));
    EXPECT_EQ(PropertyText(document, u"properties", QStringLiteral("regions")), QStringLiteral("77,50"));
    EXPECT_EQ(PropertyText(document, u"properties", QStringLiteral("proxyUser")), QStringLiteral("Иван"));
    EXPECT_EQ(PropertyText(document, u"properties", QStringLiteral("proxyPassword")), QStringLiteral("<none>"));
    EXPECT_TRUE(FindChildByPath(document.DocumentElement(), u"brigadeplan_setting/view").isNull());

    // Change one value, add one to an existing section and one to a section path the file lacks.
    QDomElement properties = FindChildByPath(document.DocumentElement(), u"properties");
    SetElementText(FindChildByAttribute(properties, QStringLiteral("key"), QStringLiteral("regions")),
                   QStringLiteral("45;46"));
    AppendElement(properties, QStringLiteral("property")).setAttribute(QStringLiteral("key"), QStringLiteral("byOkato"));
    SetElementText(FindChildByAttribute(properties, QStringLiteral("key"), QStringLiteral("byOkato")),
                   QStringLiteral("true"));
    QDomElement nested = ForceChildByPath(document.DocumentElement(), u"brigadeplan_setting/view");
    QDomElement mode = AppendElement(nested, QStringLiteral("property"));
    mode.setAttribute(QStringLiteral("key"), QStringLiteral("режим"));
    SetElementText(mode, QStringLiteral("<схема> & план"));
    EXPECT_EQ(ForceChildByPath(document.DocumentElement(), u"brigadeplan_setting/view"), nested);
    document.SaveToFile(fileName);

    TXmlDocument reread;
    reread.LoadFromFile(fileName);
    EXPECT_EQ(PropertyText(reread, u"properties", QStringLiteral("regions")), QStringLiteral("45;46"));
    EXPECT_EQ(PropertyText(reread, u"properties", QStringLiteral("byOkato")), QStringLiteral("true"));
    EXPECT_EQ(PropertyText(reread, u"properties", QStringLiteral("proxyUser")), QStringLiteral("Иван"));
    EXPECT_EQ(PropertyText(reread, u"brigadeplan_setting/view", QStringLiteral("режим")),
              QStringLiteral("<схема> & план"));
    EXPECT_EQ(FindChildByPath(reread.DocumentElement(), u"properties").elementsByTagName(QStringLiteral("property")).size(), 3);
    const QByteArray saved = reread.SaveToBytes();
    EXPECT_TRUE(saved.startsWith("<?xml") && saved.left(60).contains("UTF-8")) << saved.toStdString();
}

TEST(XmlDocument, Windows1251DocumentsStayInTheirCodePage)
{
    const QByteArray bytes = ToWin1251(u"<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<doc name=\"Отчёт\">Выбросы</doc>\n");
    TXmlDocument document;
    document.LoadFromBytes(bytes);
    EXPECT_EQ(document.DocumentElement().attribute(QStringLiteral("name")), QStringLiteral("Отчёт"));
    EXPECT_EQ(document.DocumentElement().text(), QStringLiteral("Выбросы"));
    const QByteArray saved = document.SaveToBytes();
    EXPECT_TRUE(saved.contains(ToWin1251(u">Выбросы<"))) << saved.toStdString();
}

TEST(XmlDocument, AnInstructionNamedLikeTheDeclarationChoosesNoEncoding)
{
    // Written in the encoding it names (UTF-7), the document would read back as UTF-8 and lose its text.
    TXmlDocument document;
    document.LoadFromBytes("<?xmlversion encoding=\"UTF-7\"?><config/>");
    document.DocumentElement().setAttribute(QStringLiteral("host"), QStringLiteral("хост"));
    TXmlDocument reread;
    reread.LoadFromBytes(document.SaveToBytes());
    EXPECT_EQ(reread.DocumentElement().attribute(QStringLiteral("host")), QStringLiteral("хост"));
}

TEST(XmlDocument, FailuresRaiseWithTheFileAndTheParsersPosition)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("отчет.xml"));
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<DATA_PACKET_NI>\n<ORG_INFO>\n</DATA_PACKET_NI>");
    }
    TXmlDocument document;
    try {
        document.LoadFromFile(fileName);
        FAIL() << "no error raised";
    } catch (const EXmlError& e) {
        EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Ошибка в XML-документе ") + fileName + QStringLiteral(", строка 3")))
            << e.what();
        EXPECT_EQ(e.Line, 3);
        EXPECT_GT(e.Column, 0);
        EXPECT_FALSE(e.Reason.isEmpty());
    }
    EXPECT_THROW(document.LoadFromFile(QStringLiteral("/nonexistent/vestra.conf")), EXmlError);
    EXPECT_THROW(document.SaveToFile(QStringLiteral("/nonexistent/vestra.conf")), EXmlError);
}

TEST(XmlDocument, ElementsByNameAmongChildrenAndAtTheTop)
{
    TXmlDocument document;
    document.LoadFromBytes(R"(<DATA_PACKET_NI INN="7701000001" YEAR="2023">
  <ORG_INFO><INN>7701000001</INN><FNAME>Завод</FNAME><RPT_MSP_WASTE><RPT_MSP_TR_ORGS/>
    <RPT_MSP_WASTE_FACT><WST_CODE>73310001724</WST_CODE></RPT_MSP_WASTE_FACT>
    <RPT_MSP_WASTE_FACT><WST_CODE>40211001624</WST_CODE><RPT_MSP_TR_FACTS><RMTF_TOTAL>1,5</RMTF_TOTAL></RPT_MSP_TR_FACTS></RPT_MSP_WASTE_FACT>
  </RPT_MSP_WASTE></ORG_INFO>
  <ORG_INFO><INN>5003000002</INN></ORG_INFO>
</DATA_PACKET_NI>)");
    const QDomElement packet = TopElement(document.Dom(), QStringLiteral("DATA_PACKET_NI"));
    ASSERT_FALSE(packet.isNull());
    EXPECT_TRUE(TopElement(document.Dom(), QStringLiteral("ORG_INFO")).isNull());
    EXPECT_EQ(packet.attribute(QStringLiteral("YEAR")), QStringLiteral("2023"));
    EXPECT_EQ(packet.attribute(QStringLiteral("KPP"), QStringLiteral("нет")), QStringLiteral("нет"));

    const QList<QDomElement> organisations = ChildElements(packet, QStringLiteral("ORG_INFO"));
    ASSERT_EQ(organisations.size(), 2);
    EXPECT_EQ(ChildText(organisations[1], QStringLiteral("INN")), QStringLiteral("5003000002"));
    EXPECT_EQ(ChildText(organisations[1], QStringLiteral("FNAME")), QString());   // missing reads as empty
    const QList<QDomElement> facts =
        ChildElements(organisations[0].firstChildElement(QStringLiteral("RPT_MSP_WASTE")), QStringLiteral("RPT_MSP_WASTE_FACT"));
    ASSERT_EQ(facts.size(), 2);
    EXPECT_EQ(ChildText(facts[1], QStringLiteral("WST_CODE")), QStringLiteral("40211001624"));
    EXPECT_EQ(ChildText(FindChildByPath(facts[1], u"RPT_MSP_TR_FACTS"), QStringLiteral("RMTF_TOTAL")), QStringLiteral("1,5"));
    // Only direct children count: the facts' codes are not the packet's.
    EXPECT_TRUE(ChildElements(packet, QStringLiteral("WST_CODE")).isEmpty());
}

TEST(XmlDocument, WritesTheDeclarationEncodingAndLayoutAsked)
{
    TXmlDocument document;
    document.LoadFromBytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?><response><NAME>Ω-завод № 1</NAME><NOTE/></response>");
    struct Case
    {
        const char* what;
        TXmlWriteOptions options;
        QByteArray expected;
    };
    const Case cases[] = {
        {"one line with the UTF-8 signature", TXmlWriteOptions{QStringLiteral("utf-8"), true, true, -1, false},
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><response><NAME>" + QStringLiteral("Ω-завод № 1").toUtf8()
             + "</NAME><NOTE/></response>"},
        {"Windows-1251, lines ending CR LF",
         TXmlWriteOptions{QStringLiteral("windows-1251"), true, false, 0, true},
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<response>\r\n<NAME>&#937;-" + ToWin1251(u"завод № 1")
             + "</NAME>\r\n<NOTE/>\r\n</response>\r\n"},
        {"no declaration", TXmlWriteOptions{QStringLiteral("UTF-8"), false, false, -1, false},
         "<response><NAME>" + QStringLiteral("Ω-завод № 1").toUtf8() + "</NAME><NOTE/></response>"},
    };
    for (const Case& c : cases) {
        const QByteArray written = document.SaveToBytes(c.options);
        EXPECT_EQ(written.toHex().toStdString(), c.expected.toHex().toStdString()) << c.what;
        TXmlDocument reread;
        reread.LoadFromBytes(written.startsWith("\xEF\xBB\xBF") ? written.mid(3) : written);
        EXPECT_EQ(ChildText(reread.DocumentElement(), QStringLiteral("NAME")), QStringLiteral("Ω-завод № 1")) << c.what;
    }
}

TEST(XmlDocument, DeeplyNestedDocumentIsRefusedBeforeItCanExhaustTheStack)
{
    // Writing such a document back ran out of stack in Qt's DOM.
    const auto nested = [](int depth, const char* declaration) {
        return QByteArray(declaration) + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    };
    for (const char* declaration : {"", R"(<?xml version="1.0" encoding="windows-1251"?>)"}) {
        TXmlDocument document;
        EXPECT_THROW(document.LoadFromBytes(nested(100000, declaration)), EXmlError) << declaration;
        document.LoadFromBytes(nested(256, declaration));
        EXPECT_TRUE(document.SaveToBytes().contains("<a>")) << declaration;
    }
}
