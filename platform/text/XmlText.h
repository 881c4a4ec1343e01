#pragma once
// Escaping of texts written into XML by hand (the suite writes its XML documents as text lines).

#include <QString>
#include <QStringView>

// & < > " ' become entities; characters below 0x20 other than tab, CR and LF become character
// references.
QString XmlEscape(QStringView text);
// Only & < > " ' become entities; every other character, control characters included, stays as it
// is (the coding of data packets and stored report texts, which other installations read byte by byte).
QString XmlEscapeMarkup(QStringView text);
// Entities (the five named, decimal and hexadecimal references) back to characters.
QString XmlUnescape(QStringView text);
