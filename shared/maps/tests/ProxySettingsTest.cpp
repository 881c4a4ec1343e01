/*
 * Follows proxy settings from the per-user configuration file to an HTTP client, including how the
 * password is sealed and opened. Each test creates a TestProfile first, because the reads and
 * writes must land under the HOME it sets.
 */
#include "shared/maps/ProxySettings.h"

#include "MapTestSupport.h"

#include "platform/files/UserConfig.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Exception.h"

#include <gtest/gtest.h>

namespace {

TEST(ProxySettingsTest, PasswordIsStoredSealedAndReadBack)
{
    TestProfile profile;
    WriteProxySettingTexts({QStringLiteral("proxy.local"), QStringLiteral("3128"), QStringLiteral("иван"),
                            QStringLiteral("тайна")});
    const QByteArray conf = profile.ReadConf();
    EXPECT_FALSE(QString::fromUtf8(conf).contains(QStringLiteral("тайна")));
    // Finding the user name, which is Cyrillic too, shows that the text was decoded properly, so
    // the absence of the password is not just an encoding mismatch.
    EXPECT_TRUE(QString::fromUtf8(conf).contains(QStringLiteral("иван")));

    const TProxySettingTexts texts = ReadProxySettingTexts();
    EXPECT_EQ(texts.Server, QStringLiteral("proxy.local"));
    EXPECT_EQ(texts.Port, QStringLiteral("3128"));
    EXPECT_EQ(texts.UserName, QStringLiteral("иван"));
    EXPECT_EQ(texts.Password, QStringLiteral("тайна"));

    THttpClient client;
    ApplyProxySettings(client);
    EXPECT_EQ(client.ProxyServer, QStringLiteral("proxy.local"));
    EXPECT_EQ(client.ProxyPort, 3128);
    EXPECT_EQ(client.ProxyUserName, QStringLiteral("иван"));
    EXPECT_EQ(client.ProxyPassword, QStringLiteral("тайна"));
}

TEST(ProxySettingsTest, PlainPasswordsOfEarlierVersionsAreStillRead)
{
    TestProfile profile;
    // Written straight to the key, past the sealing step, so the value carries no "sealed:" prefix
    // and must come back unchanged.
    WriteConfString(QStringLiteral("properties"), QStringLiteral("proxyPassword"), QStringLiteral("plain"));
    EXPECT_EQ(ReadProxySettingTexts().Password, QStringLiteral("plain"));
    // a sealed text that does not open is never taken for the password
    EXPECT_EQ(OpenProxyPassword(QStringLiteral("sealed:not base64!")), QString());
    // Forty "k" bytes give valid base64, so unlike the text above this one decodes and has to be
    // refused at a later step.
    EXPECT_EQ(OpenProxyPassword(QStringLiteral("sealed:") + QString::fromLatin1(QByteArray(40, 'k').toBase64())), QString());
    EXPECT_EQ(OpenProxyPassword(SealProxyPassword(QString())), QString());
    EXPECT_EQ(OpenProxyPassword(SealProxyPassword(QStringLiteral("x"))), QStringLiteral("x"));
}

TEST(ProxySettingsTest, MissingSettingsAreEmptyAndABadPortRaises)
{
    TestProfile profile;
    THttpClient client;
    ApplyProxySettings(client);
    EXPECT_EQ(client.ProxyServer, QString());
    EXPECT_EQ(client.ProxyPort, 0);
    const TProxySettingTexts texts = ReadProxySettingTexts();
    EXPECT_TRUE(texts.Server.isEmpty() && texts.Port.isEmpty() && texts.UserName.isEmpty() && texts.Password.isEmpty());

    WriteConfString(QStringLiteral("properties"), QStringLiteral("proxyPortPreference"), QStringLiteral("31x"));
    // Leading digits are not enough: "31x" raises instead of giving port 31, whereas the missing
    // port above gave 0.
    EXPECT_THROW(ApplyProxySettings(client), EConvertError);
}

}   // namespace
