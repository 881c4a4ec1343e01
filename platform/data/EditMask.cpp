/*
 * Compiles a mask string into a list of positions, then uses it to check typed characters and to
 * convert between stored values and edit texts. The constructor splits the mask and fills
 * positions_, which the other methods only read. The place method fits a value into the mask for
 * EditText, BlankText and FormatMaskText; ValueText goes the other way, and FirstInvalid reports
 * where a text is incomplete. Both place and FirstInvalid rely on Accepts to decide whether a
 * character fits.
 */
#include "platform/data/EditMask.h"

#include "platform/text/FormatSettings.h"

#include <QStringList>

namespace {

// The sections of a mask, split at the semicolons that are not escaped.
QStringList maskSections(const QString& mask)
{
    // Starts with one empty section, so sections[0] exists even for an empty mask.
    QStringList sections(QString{});
    for (int i = 0; i < mask.size(); ++i) {
        if (mask[i] == QLatin1Char('\\') && i + 1 < mask.size()) {
            // The backslash is kept because the constructor needs it to see the escape: a\;b;0
            // splits into a\;b and 0.
            sections.last() += mask[i];
            sections.last() += mask[++i];
        } else if (mask[i] == QLatin1Char(';')) {
            sections.append(QString{});
        } else {
            sections.last() += mask[i];
        }
    }
    return sections;
}

}   // namespace

TEditMask::TEditMask(const QString& mask)
{
    const QStringList sections = maskSections(mask);
    if (sections.size() > 1)
        saveLiterals_ = sections[1] != QLatin1String("0");
    if (sections.size() > 2 && !sections[2].isEmpty())
        blank_ = sections[2][0];

    const QString& body = sections[0];
    const TFormatSettings& settings = FormatSettings();
    Case letterCase = Case::Keep;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        // An input position remembers the letter case in force when it is read, so a case
        // character affects only the positions after it.
        auto input = [&](Kind kind, bool required) {
            positions_.push_back({kind, required, letterCase, QChar()});
        };
        auto literal = [&](QChar ch) { positions_.push_back({Kind::Literal, false, Case::Keep, ch}); };
        switch (c.unicode()) {
        case '\\':
            if (i + 1 < body.size())
                literal(body[++i]);
            break;
        case '!': rightAligned_ = true; break;
        case '>':
            if (i + 1 < body.size() && body[i + 1] == QLatin1Char('<')) {
                letterCase = Case::Keep;
                ++i;
            } else {
                letterCase = Case::Upper;
            }
            break;
        case '<': letterCase = Case::Lower; break;
        case '0': input(Kind::Digit, true); break;
        case '9': input(Kind::Digit, false); break;
        case '#': input(Kind::DigitOrSign, false); break;
        case 'L': input(Kind::Letter, true); break;
        case 'l': input(Kind::Letter, false); break;
        case 'A': input(Kind::LetterOrDigit, true); break;
        case 'a': input(Kind::LetterOrDigit, false); break;
        case 'C': input(Kind::Any, true); break;
        case 'c': input(Kind::Any, false); break;
        // The separator is fixed when the mask is built; later changes to the format settings do
        // not reach it.
        case '/': literal(settings.DateSeparator); break;
        case ':': literal(settings.TimeSeparator); break;
        case '_': literal(QLatin1Char(' ')); break;
        default: literal(c); break;
        }
    }
}

bool TEditMask::IsLiteral(int pos) const
{
    return pos >= 0 && pos < Length() && positions_[pos].kind == Kind::Literal;
}

bool TEditMask::IsRequired(int pos) const
{
    return pos >= 0 && pos < Length() && positions_[pos].required;
}

// Changes ch only when the position takes it. Digits are just 0 to 9, while letters follow
// Unicode.
bool TEditMask::Accepts(int pos, QChar& ch) const
{
    if (pos < 0 || pos >= Length())
        return false;
    const Position& p = positions_[pos];
    const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    bool ok = false;
    switch (p.kind) {
    case Kind::Literal: ok = ch == p.literal; break;
    case Kind::Digit: ok = digit; break;
    case Kind::DigitOrSign: ok = digit || ch == QLatin1Char('+') || ch == QLatin1Char('-'); break;
    case Kind::Letter: ok = ch.isLetter(); break;
    case Kind::LetterOrDigit: ok = ch.isLetter() || digit; break;
    case Kind::Any: ok = !ch.isNull(); break;
    }
    if (ok && p.letterCase == Case::Upper)
        ch = ch.toUpper();
    else if (ok && p.letterCase == Case::Lower)
        ch = ch.toLower();
    return ok;
}

QString TEditMask::BlankText() const
{
    return place(QString(), blank_);
}

QString TEditMask::EditText(const QString& value) const
{
    return place(value, blank_);
}

// Walks the mask and the value together, from the right when right-aligned. A stored literal is
// taken where the mask has that literal; a character a position cannot take leaves it blank (the
// character is skipped when literals are not stored, since then every value character has a place).
QString TEditMask::place(const QString& value, QChar blank) const
{
    const int n = Length();
    QString out(n, blank);
    const int step = rightAligned_ ? -1 : 1;
    int v = rightAligned_ ? value.size() - 1 : 0;
    auto valueLeft = [&] { return v >= 0 && v < value.size(); };
    for (int k = 0; k < n; ++k) {
        const int pos = rightAligned_ ? n - 1 - k : k;
        const Position& p = positions_[pos];
        if (p.kind == Kind::Literal) {
            out[pos] = p.literal;
            if (saveLiterals_ && valueLeft() && value[v] == p.literal)
                v += step;
            continue;
        }
        if (!valueLeft())
            continue;
        QChar ch = value[v];
        // Take the mask !99/99/0000 with literals stored, a space as blank and / as date
        // separator. From the right, 1/2/2024 fills the year, the / and the 2. The next position
        // wants a digit but meets the stored /, so it stays blank and the / waits for its literal,
        // giving " 1/ 2/2024".
        if (Accepts(pos, ch)) {
            out[pos] = ch;
            v += step;
        } else if (ch == QLatin1Char(' ') || ch == blank_ || !saveLiterals_) {
            v += step;
        }
    }
    return out;
}

QString TEditMask::ValueText(const QString& editText) const
{
    QString out;
    for (int pos = 0; pos < Length(); ++pos) {
        const Position& p = positions_[pos];
        if (p.kind == Kind::Literal) {
            if (saveLiterals_)
                out += p.literal;
            continue;
        }
        const QChar ch = pos < editText.size() ? editText[pos] : blank_;
        // Blanks are stored as spaces so that later characters keep their places: for the mask
        // 00-00, the text 12-3_ gives "12-3 " with literals and "123 " without.
        out += ch == blank_ ? QChar(QLatin1Char(' ')) : ch;
    }
    return out;
}

int TEditMask::FirstInvalid(const QString& editText) const
{
    for (int pos = 0; pos < Length(); ++pos) {
        if (positions_[pos].kind == Kind::Literal)
            continue;
        QChar ch = pos < editText.size() ? editText[pos] : blank_;
        // A space counts as empty whatever the blank character is, so it never fills a required
        // position. For the mask 00-00, the text 1_-34 gives 1.
        const bool empty = ch == blank_ || ch == QLatin1Char(' ');
        if (empty ? positions_[pos].required : !Accepts(pos, ch))
            return pos;
    }
    return -1;
}

QString FormatMaskText(const QString& mask, const QString& value)
{
    const TEditMask m(mask);
    // An empty mask has no positions, so place would return an empty text and lose the value.
    return m.IsEmpty() ? value : m.place(value, QLatin1Char(' '));
}
