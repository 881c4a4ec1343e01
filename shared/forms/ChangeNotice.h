#pragma once
// Change notices between running copies of the suite: one UDP datagram of Windows-1251 text whose
// items are separated by ';', the first the suite word "VESTRA" in any letter case; the further items
// are the sender's (the water-use module sends the table name, the enterprise code, the region and
// the year). A datagram is outside input: it is parsed strictly, its items are only handed on as
// texts, and nothing else of it is used.

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

inline constexpr quint16 DefaultNoticePort = 30009;
// Bytes of a datagram that are read; anything beyond is cut off by the read.
inline constexpr int NoticeDatagramSize = 8191;
// Characters a notice may hold (the receivers' global atoms hold no more).
inline constexpr int NoticeTextLimit = 255;

struct TChangeNotice
{
    QString Text;        // the whole text, as sent
    QStringList Items;   // the text split at ';', the suite word first
};

// The notice a datagram carries: its text runs to the first zero byte. Nothing for an empty text, a
// text longer than NoticeTextLimit, one with a control character, or a first item other than the
// suite word.
std::optional<TChangeNotice> ParseChangeNotice(const QByteArray& datagram);
// "Vestra" and the items joined by ';', as the datagram's bytes; nothing when an item holds ';' or a
// control character or the text would be longer than NoticeTextLimit.
std::optional<QByteArray> FormatChangeNotice(const QStringList& items);

// A window's change event (TKVInformer) travels as nothing but its name's Windows-1251 bytes, without
// the suite word, a header or a closing zero. The name a datagram carries runs to its first zero byte
// (empty when it starts with one); nothing for a text longer than NoticeTextLimit or one with a
// control character.
std::optional<QString> ParseEventName(const QByteArray& datagram);
// Nothing for a name longer than NoticeTextLimit or one with a control character.
std::optional<QByteArray> FormatEventName(const QString& name);

// The first IPv4 address of the named host (this computer's own name when empty) in dotted form;
// empty when the name is unknown.
QString GetLocalAddress(const QString& hostName);
