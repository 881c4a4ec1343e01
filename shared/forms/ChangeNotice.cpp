/*
 * Turns notices and event names into datagram bytes and back, applying the same length limit and
 * control-character check in both directions. A refusal comes back as an empty optional, without a
 * message, and the functions keep no state between calls.
 */
#include "shared/forms/ChangeNotice.h"

#include "platform/text/Encoding.h"

#include <QHostInfo>

#include <algorithm>

namespace {

const QString SuiteWord = QStringLiteral("VESTRA");

bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}   // namespace

std::optional<TChangeNotice> ParseChangeNotice(const QByteArray& datagram)
{
    const qsizetype end = datagram.indexOf('\0');
    const QString text = FromWin1251(end < 0 ? datagram : datagram.left(end));
    if (text.isEmpty() || text.size() > NoticeTextLimit || HasControlCharacter(text))
        return std::nullopt;
    // Empty parts are kept: "vestra;;5" gives three items, the second of them empty, so positions
    // stay meaningful to the receiver.
    QStringList items = text.split(QLatin1Char(';'));
    if (items.first().toUpper() != SuiteWord)
        return std::nullopt;
    return TChangeNotice{text, std::move(items)};
}

std::optional<QByteArray> FormatChangeNotice(const QStringList& items)
{
    // A ';' inside an item would be split into two items by ParseChangeNotice.
    const bool itemsAreClean = std::none_of(items.begin(), items.end(), [](const QString& item) {
        return item.contains(QLatin1Char(';')) || HasControlCharacter(item);
    });
    // The suite word and its separator count towards the limit: a single item may hold 248
    // characters, 255 less the 7 of "Vestra;".
    const QString text = (QStringList{QStringLiteral("Vestra")} + items).join(QLatin1Char(';'));
    if (!itemsAreClean || text.size() > NoticeTextLimit)
        return std::nullopt;
    return ToWin1251(text);
}

std::optional<QString> ParseEventName(const QByteArray& datagram)
{
    const qsizetype end = datagram.indexOf('\0');
    const QString text = FromWin1251(end < 0 ? datagram : datagram.left(end));
    if (text.size() > NoticeTextLimit || HasControlCharacter(text))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> FormatEventName(const QString& name)
{
    if (name.isEmpty() || name.size() > NoticeTextLimit || HasControlCharacter(name))
        return std::nullopt;
    return ToWin1251(name);
}

QString GetLocalAddress(const QString& hostName)
{
    // The lookup blocks the calling thread until the name is resolved or fails.
    const QHostInfo info = QHostInfo::fromName(hostName.isEmpty() ? QHostInfo::localHostName() : hostName);
    for (const QHostAddress& address : info.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    return QString();
}
