#pragma once
// Code pages of the suite: Windows-1251 (texts crossing library borders, ini files, DBF, packets)
// and CP866 (OEM: DOS-era DBF files and console texts).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Bytes in Windows-1251 to text; every byte maps (0x98, unassigned, becomes U+FFFD).
QString FromWin1251(QByteArrayView bytes);
// Text to Windows-1251; a character the code page lacks becomes '?'.
QByteArray ToWin1251(QStringView text);
// True when every character of the text has a Windows-1251 byte.
bool IsWin1251Representable(QStringView text);

// Short strings that cross library borders: a length byte, then at most 255 Windows-1251 bytes,
// in a buffer of ShortStringSize bytes.
inline constexpr int ShortStringSize = 256;
// Writes the text into the buffer as a short string, cut to 255 bytes.
void ToShortString(QStringView text, unsigned char* buffer);
QString FromShortString(const unsigned char* shortString);

QString FromCp866(QByteArrayView bytes);
QByteArray ToCp866(QStringView text);

// Byte-for-byte conversions between the two code pages (the platform's OemToAnsi / AnsiToOem).
QByteArray OemToAnsi(QByteArrayView cp866);
QByteArray AnsiToOem(QByteArrayView win1251);
