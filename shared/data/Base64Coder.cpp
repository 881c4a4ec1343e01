#include "shared/data/Base64Coder.h"

#include "platform/text/Base64.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/XmlText.h"

namespace {

QString decodeRun(QByteArrayView run, int encoding)
{
    return encoding == 2 ? FromWin1251(run) : QString::fromUtf8(run);
}

QString resolveEntity(QByteArrayView name)
{
    if (name == "amp")
        return QStringLiteral("&");
    if (name == "lt")
        return QStringLiteral("<");
    if (name == "gt")
        return QStringLiteral(">");
    if (name == "apos")
        return QStringLiteral("'");
    if (name == "quot")
        return QStringLiteral("\"");
    if (name.startsWith('#')) {
        const char code = static_cast<char>(StrToInt(QString::fromLatin1(name.sliced(1))) & 0xFF);
        return FromWin1251(QByteArrayView(&code, 1));
    }
    return QString();
}

}   // namespace

QByteArray EncodeXmlText(QStringView text, int encoding)
{
    const QString escaped = XmlEscapeMarkup(text);
    return encoding == 1 ? escaped.toUtf8() : ToWin1251(escaped);
}

QString DecodeXmlText(QByteArrayView text, int encoding)
{
    qsizetype amp = text.indexOf('&');
    if (amp < 0)
        return decodeRun(text, encoding);
    QString result;
    result.reserve(text.size());   // no text decodes to more characters than it has bytes
    qsizetype from = 0;
    while (amp >= 0) {
        result += decodeRun(text.sliced(from, amp - from), encoding);
        qsizetype end = text.indexOf(';', amp + 1);
        if (end < 0)
            end = text.size();
        result += resolveEntity(text.sliced(amp + 1, end - amp - 1));
        from = std::min(end + 1, text.size());
        amp = text.indexOf('&', from);
    }
    result += decodeRun(text.sliced(from), encoding);
    return result;
}

QByteArray Base64Encode(QByteArrayView bytes)
{
    return EncodeBase64(bytes);
}

QByteArray Base64Decode(QByteArrayView text)
{
    std::optional<QByteArray> bytes = DecodeBase64(text);
    if (!bytes)
        throw Exception(QStringLiteral("Ошибка в MIME кодировке"));
    return *std::move(bytes);
}
