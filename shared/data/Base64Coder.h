#pragma once
// Text coding of the XML data packet: escaping with the packet's code page, and Base64.
// Encoding codes: 1 UTF-8, 2 Windows-1251, 0 not declared (read as UTF-8).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Replaces " & ' < > by their entities and gives the bytes in UTF-8 (encoding 1) or Windows-1251
// (any other); every other character, control characters and line breaks included, stays.
QByteArray EncodeXmlText(QStringView text, int encoding);
// Resolves the five named entities and decimal references (the code's low byte as a Windows-1251
// character); other entities are dropped, and an entity without ';' runs to the end. The text
// around them is read as Windows-1251 for encoding 2, else as UTF-8. A reference that is no
// number raises EConvertError.
QString DecodeXmlText(QByteArrayView text, int encoding);

// Standard Base64 on one line. Decoding accepts nothing but the alphabet and '=' padding and raises
// "Ошибка в MIME кодировке" otherwise.
QByteArray Base64Encode(QByteArrayView bytes);
QByteArray Base64Decode(QByteArrayView text);
