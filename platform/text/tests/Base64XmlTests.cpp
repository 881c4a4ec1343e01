#include "platform/text/Base64.h"
#include "platform/text/XmlText.h"

#include <gtest/gtest.h>

TEST(Base64, EncodesAndDecodesStandardGroups)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFF\xFE\xFD", "//79"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(EncodeBase64(QByteArray(plain)), QByteArray(coded));
        const auto decoded = DecodeBase64(QByteArray(coded));
        ASSERT_TRUE(decoded.has_value()) << coded;
        EXPECT_EQ(*decoded, QByteArray(plain));
    }
}

TEST(Base64, RejectsAnythingOutsideTheStrictForm)
{
    for (const char* bad : {"Zm9v\n", "Zm9v\r\nZm9v", "Zm 9", "Zm8", "Zg=a", "Zg==Zm9v", "Z===", "====", "Zm9v!AAA", "Zm=v"})
        EXPECT_FALSE(DecodeBase64(QByteArray(bad)).has_value()) << bad;
}

TEST(XmlText, EscapesAndUnescapes)
{
    EXPECT_EQ(XmlEscape(u"a<b>&\"'\x01\t\r\nЖ"), QStringLiteral("a&lt;b&gt;&amp;&quot;&apos;&#1;\t\r\nЖ"));
    EXPECT_EQ(XmlUnescape(u"&lt;&#1060;&#x424;&amp;amp; &bogus; & &#0;"), QStringLiteral("<ФФ&amp; &bogus; & &#0;"));
    const QString text = QStringLiteral("x & \"y\" <'z'>\x02");
    EXPECT_EQ(XmlUnescape(XmlEscape(text)), text);
}
