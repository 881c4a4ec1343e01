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

TEST(XmlDocument, FailuresRaiseWithTheParsersMessage)
{
    TXmlDocument document;
    try {
        document.LoadFromBytes("<app-settings>\n<properties>\n</app-settings>");
        FAIL() << "no error raised";
    } catch (const EXmlError& e) {
        EXPECT_TRUE(e.Message.contains(QStringLiteral("line 3"))) << e.what();
    }
    EXPECT_THROW(document.LoadFromFile(QStringLiteral("/nonexistent/vestra.conf")), EXmlError);
    EXPECT_THROW(document.SaveToFile(QStringLiteral("/nonexistent/vestra.conf")), EXmlError);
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
