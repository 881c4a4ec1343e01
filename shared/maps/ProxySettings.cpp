/*
 * Moves the proxy settings between the user's configuration, the texts a window edits and the HTTP
 * client. The password passes through SealProxyPassword on its way to storage and through
 * OpenProxyPassword on each read, so callers handle plain text only.
 */
#include "shared/maps/ProxySettings.h"

#include "platform/files/UserConfig.h"
#include "platform/net/HttpClient.h"
#include "platform/secure/UserDataProtection.h"

namespace {

const QString Section = QStringLiteral("properties");
const QString ServerKey = QStringLiteral("proxyServerPreference");
const QString PortKey = QStringLiteral("proxyPortPreference");
const QString UserKey = QStringLiteral("proxyUser");
const QString PasswordKey = QStringLiteral("proxyPassword");
const QString SealedMark = QStringLiteral("sealed:");

}   // namespace

// An empty password is stored as empty text without the mark, and OpenProxyPassword returns it
// unchanged.
QString SealProxyPassword(const QString& password)
{
    if (password.isEmpty())
        return QString();
    return SealedMark + QString::fromLatin1(ProtectUserData(password.toUtf8()).toBase64());
}

QString OpenProxyPassword(const QString& stored)
{
    if (!stored.startsWith(SealedMark))
        return stored;
    // Strict decoding refuses damaged Base64 outright instead of skipping bad characters and
    // passing altered bytes on to be unsealed.
    const auto opened = QByteArray::fromBase64Encoding(stored.mid(SealedMark.size()).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!opened)
        return QString();
    const auto plain = UnprotectUserData(*opened);
    return plain ? QString::fromUtf8(*plain) : QString();
}

// The port stays text here, so a value that is no number can still be shown and corrected.
TProxySettingTexts ReadProxySettingTexts()
{
    return {ReadConfString(Section, ServerKey, QString()), ReadConfString(Section, PortKey, QString()),
            ReadConfString(Section, UserKey, QString()),
            OpenProxyPassword(ReadConfString(Section, PasswordKey, QString()))};
}

void WriteProxySettingTexts(const TProxySettingTexts& texts)
{
    // Sealing comes before the first write, so an exception raised by it leaves all four stored
    // values untouched.
    const QString sealedPassword = SealProxyPassword(texts.Password);
    WriteConfString(Section, ServerKey, texts.Server);
    WriteConfString(Section, PortKey, texts.Port);
    WriteConfString(Section, UserKey, texts.UserName);
    WriteConfString(Section, PasswordKey, sealedPassword);
}

void ApplyProxySettings(THttpClient& client)
{
    client.ProxyServer = ReadConfString(Section, ServerKey, QString());
    client.ProxyPort = ReadConfInteger(Section, PortKey, 0);
    client.ProxyUserName = ReadConfString(Section, UserKey, QString());
    client.ProxyPassword = OpenProxyPassword(ReadConfString(Section, PasswordKey, QString()));
}
