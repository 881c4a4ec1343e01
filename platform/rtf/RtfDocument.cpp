#include "platform/rtf/RtfDocument.h"

#include "platform/text/Encoding.h"

#include <array>

namespace {

// The Windows-1251 byte of every character of the code page's upper half, 0 for the others.
const std::array<quint8, 65536>& UpperHalfBytes()
{
    static const std::array<quint8, 65536> table = [] {
        std::array<quint8, 65536> bytes{};
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const QString ch = FromWin1251(QByteArray(1, static_cast<char>(byte)));
            if (ch.size() == 1 && ch[0] != QChar::ReplacementCharacter)
                bytes[ch[0].unicode()] = static_cast<quint8>(byte);
        }
        return bytes;
    }();
    return table;
}

}   // namespace

QString TRtfDocument::FontFamily(const QString& name)
{
    if (name.contains(QLatin1String("Roman")))
        return QStringLiteral("froman");
    if (name.contains(QLatin1String("Helvetica")) || name.contains(QLatin1String("Swiss")) ||
        name.contains(QLatin1String("Tahoma")))
        return QStringLiteral("fswiss");
    if (name.contains(QLatin1String("Courier")) || name.contains(QLatin1String("Pica")) ||
        name.contains(QLatin1String("Elite")))
        return QStringLiteral("fmodern");
    if (name.contains(QLatin1String("Script")))
        return QStringLiteral("fscript");
    if (name.contains(QLatin1String("Decor")))
        return QStringLiteral("fdecor");
    if (name.contains(QLatin1String("Symbol")))
        return QStringLiteral("ftech");
    return QStringLiteral("fnil");
}

int TRtfDocument::FontIndex(const QString& name)
{
    const QString family = FontFamily(name);
    for (int i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].contains(name) && fonts_[i].contains(family))
            return i;
    fonts_ << QStringLiteral("{\\f%1\\%2 %3;}").arg(fonts_.size()).arg(family, name);
    return static_cast<int>(fonts_.size() - 1);
}

int TRtfDocument::ColorIndex(QRgb color)
{
    color &= RGB_MASK;
    for (std::size_t i = 0; i < colors_.size(); ++i)
        if (colors_[i] == color)
            return static_cast<int>(i + 1);
    colors_.push_back(color);
    return static_cast<int>(colors_.size());
}

QString TRtfDocument::EscapedText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (ch == QLatin1Char('{') || ch == QLatin1Char('}'))
            out += QLatin1Char('\\') + ch;
        else if (ch == QLatin1Char('\t'))
            out += QLatin1String("\\tab ");
        else if (ch == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("\\line ");
        } else if (ch == QLatin1Char('\n') || ch == QChar::LineSeparator)
            out += QLatin1String("\\line ");
        else
            out += ch;
    }
    return out;
}

QStringList TRtfDocument::Lines() const
{
    QStringList lines{QStringLiteral("{\\rtf1\\ansi\\ansicpg1251"), QStringLiteral("{\\fonttbl")};
    lines << fonts_ << QStringLiteral("}");
    QString colorTable = QStringLiteral("{\\colortbl;");
    for (QRgb color : colors_)
        colorTable += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color));
    lines << colorTable + QLatin1Char('}');
    lines << Body << QStringLiteral("\\pard }");
    return lines;
}

QByteArray TRtfDocument::Bytes() const
{
    const QStringList lines = Lines();
    QByteArray out;
    for (const QString& line : lines)
        out += Encoded(line) + "\r\n";
    return out;
}

QByteArray TRtfDocument::Encoded(const QString& text)
{
    const auto& upper = UpperHalfBytes();
    static const char hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(text.size() + text.size() / 4);
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (const quint8 byte = upper[code]) {
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(code)) + '?';
        }
    }
    return out;
}
