#include "platform/rtf/RichText.h"

#include "platform/text/Encoding.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace {

class TRtfWriter
{
public:
    explicit TRtfWriter(const QTextDocument& document) : document_(document)
    {
        fontIndex(document.defaultFont().family());
    }

    QByteArray Run()
    {
        QByteArray body;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            if (block != document_.begin())
                body += "\\par\n";
            body += "\\pard ";
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                body += fragmentText(fragment.fragment());
        }
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            rtf += "{\\f" + QByteArray::number(i) + "\\fcharset204 " + escaped(fonts_[i]) + ";}";
        rtf += "}\n" + body + "\\par\n}";
        return rtf;
    }

private:
    int fontIndex(const QString& family)
    {
        qsizetype at = fonts_.indexOf(family);
        if (at < 0) {
            fonts_.push_back(family);
            at = fonts_.size() - 1;
        }
        return static_cast<int>(at);
    }

    QByteArray fragmentText(const QTextFragment& fragment)
    {
        const QTextCharFormat format = fragment.charFormat();
        const QFont font = format.font();
        const QStringList families = format.fontFamilies().toStringList();
        const QString family = families.isEmpty() ? document_.defaultFont().family() : families.first();
        const double points = format.fontPointSize() > 0 ? format.fontPointSize()
                                                         : document_.defaultFont().pointSizeF();
        QByteArray group = "{\\f" + QByteArray::number(fontIndex(family));
        group += "\\fs" + QByteArray::number(static_cast<int>(std::lround(points * 2)));
        if (format.fontWeight() >= QFont::Bold)
            group += "\\b";
        if (format.fontItalic())
            group += "\\i";
        if (format.fontUnderline())
            group += "\\ul";
        group += ' ';
        group += escaped(fragment.text());
        group += '}';
        return group;
    }

    // ASCII as it is; other Windows-1251 characters as \'xx; the rest as \uN with "?" for readers
    // without Unicode.
    static QByteArray escaped(const QString& text)
    {
        QByteArray out;
        for (const QChar ch : text) {
            const char16_t code = ch.unicode();
            if (code == '\\' || code == '{' || code == '}') {
                out += '\\';
                out += static_cast<char>(code);
            } else if (code == '\t') {
                out += "\\tab ";
            } else if (code == QChar::LineSeparator || code == '\n') {
                out += "\\line ";
            } else if (code >= 0x20 && code < 0x80) {
                out += static_cast<char>(code);
            } else if (IsWin1251Representable(QStringView(&ch, 1))) {
                out += "\\'" + ToWin1251(QStringView(&ch, 1)).toHex();
            } else {
                out += "\\u" + QByteArray::number(static_cast<qint16>(code)) + '?';
            }
        }
        return out;
    }

    const QTextDocument& document_;
    QStringList fonts_;
};

}   // namespace

QByteArray WriteRichText(const QTextDocument& document)
{
    return TRtfWriter(document).Run();
}
