#include "platform/text/XmlText.h"

namespace {

QString escape(QStringView text, bool referenceControls)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        case '\t': case '\r': case '\n': out += c; break;
        default:
            if (referenceControls && c.unicode() < 0x20)
                out += QLatin1String("&#") + QString::number(c.unicode()) + QLatin1Char(';');
            else
                out += c;
        }
    }
    return out;
}

}   // namespace

QString XmlEscape(QStringView text)
{
    return escape(text, true);
}

QString XmlEscapeMarkup(QStringView text)
{
    return escape(text, false);
}

namespace xmltext_detail {

// The character an entity body ("amp", "#38", "#x26") stands for; 0 when it is none.
char32_t entityValue(QStringView body)
{
    static const struct { const char* name; char32_t value; } named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& n : named)
        if (body == QLatin1String(n.name))
            return n.value;
    if (body.size() < 2 || body[0] != QLatin1Char('#'))
        return 0;
    const bool hex = body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X');
    bool ok = false;
    const uint value = body.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    return ok && value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF) ? char32_t(value) : 0;
}

} // namespace xmltext_detail

// An '&' that starts no known entity stays as it is.
QString XmlUnescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'), pos);
        if (amp < 0) {
            out += text.mid(pos);
            break;
        }
        out += text.mid(pos, amp - pos);
        const qsizetype semi = text.indexOf(QLatin1Char(';'), amp + 1);
        const char32_t value = semi > amp + 1 && semi - amp <= 10
                                   ? xmltext_detail::entityValue(text.mid(amp + 1, semi - amp - 1)) : 0;
        if (value == 0) {
            out += QLatin1Char('&');
            pos = amp + 1;
            continue;
        }
        out += QString::fromUcs4(&value, 1);
        pos = semi + 1;
    }
    return out;
}
