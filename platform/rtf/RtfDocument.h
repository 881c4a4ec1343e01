#pragma once
// The one RTF writer of the suite: a document in the Windows-1251 code page whose font and colour
// tables fill in order of first use while its body lines are written, framed as
//   {\rtf1\ansi\ansicpg1251 / {\fonttbl / one font entry a line / } / {\colortbl;...} / body / \pard }
// The text editor saves its paragraphs through it and the report writer its sheets.

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <vector>

class TRtfDocument
{
public:
    // The family of a font name: froman, fswiss, fmodern, fscript, fdecor, ftech or fnil.
    static QString FontFamily(const QString& name);
    // The number of the first font entry that holds both the name and its family; a new entry
    // "{\fN\family name;}" otherwise.
    int FontIndex(const QString& name);
    // The number of the colour in \cf and \clcbpat: its position in the colour table plus one, as
    // the table starts with the empty default entry.
    int ColorIndex(QRgb color);
    const QStringList& FontEntries() const { return fonts_; }

    QStringList Body;

    // A text as RTF: a backslash doubled, braces after a backslash, a tab as "\tab ", every carriage
    // return, line feed, their pair and a line separator as "\line ".
    static QString EscapedText(const QString& text);

    // The lines of the whole document.
    QStringList Lines() const;
    // The document's bytes, lines ending with CR LF: ASCII as it is, other Windows-1251 characters
    // as \'xx, the rest as \uN with "?" for readers without Unicode.
    QByteArray Bytes() const;
    static QByteArray Encoded(const QString& text);

private:
    QStringList fonts_;
    std::vector<QRgb> colors_;
};
