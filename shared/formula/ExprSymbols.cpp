/*
 * Measures and paints the leaves of a formula tree, from texts and numbers to operator signs built
 * out of glyphs, boxes and polygons. The Calc methods supply sizes, slants, script positions and
 * free room above, which enclosing elements use to place marks and scripts; Paint draws from the
 * top left corner of the same box and has to follow the same arithmetic. Corrections per character
 * are given in units of U across and V down, then rounded to pixels. Numbers store their text
 * already split into mantissa and exponent, so a new value must also invalidate the measures.
 */
#include "shared/formula/ExprSymbols.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace {

bool InRange(char16_t c, char16_t first, char16_t last)
{
    return c >= first && c <= last;
}

bool IsLatinLetter(char16_t c)
{
    return InRange(c, u'A', u'Z') || InRange(c, u'a', u'z');
}

// Room above the ink of a text's first character, in units of V (the text's own classes).
double TextSpaceAboveUnits(char16_t c)
{
    // The order of the tests matters: tall and dotted letters are picked out before the general
    // lower-case ranges further down, which would otherwise give them 9.5. The capital range is
    // split around Й, whose breve leaves less room.
    if (InRange(c, u'A', u'Z') || c == u'b' || c == u'd' || c == u'f' || c == u'h' || c == u'k'
        || c == u'l' || InRange(c, u'А', u'И') || InRange(c, u'К', u'Я'))
        return 4;
    if (c == u'i' || c == u'j' || c == u't' || c == u'ё' || c == u'й')
        return 7;
    if (c == u'Ё' || c == u'Й')
        return 2.5;
    if (InRange(c, u'a', u'z') || InRange(c, u'а', u'я'))
        return 9.5;
    return 0;   // digits, punctuation, signs and every other character
}

// Slants of an italic variable's first and last letter, in units of U.
double VarLeftSlantUnits(char16_t c)
{
    if (c == u'A' || c == u'f')
        return 5;
    if (c == u'C' || InRange(c, u'G', u'K') || InRange(c, u'M', u'O') || c == u'Q' || c == u'X'
        || c == u'p')
        return 2;
    if (InRange(c, u'U', u'W'))
        return 1.5;
    if (InRange(c, u'[', u'`') || c == u'x')
        return 0;
    // A negative left slant means the top starts left of the box, so a bar or arrow above such a
    // letter shifts the content right to make room.
    if (InRange(c, u'u', u'w'))
        return -0.5;
    return IsLatinLetter(c) ? 1 : 0;
}

double VarRightSlantUnits(char16_t c)
{
    if (c == u'A' || c == u'f')
        return 5.5;
    if (c == u'B' || InRange(c, u'D', u'F') || c == u'I' || c == u'P' || c == u'R' || c == u'X')
        return 4;
    if (c == u'M' || c == u'N')
        return 1.5;
    if (c == u'T')
        return 2.4;
    if (InRange(c, u'a', u'e') || c == u'g' || c == u'h' || c == u'k' || InRange(c, u'm', u'o')
        || InRange(c, u'q', u's') || InRange(c, u'u', u'z'))
        return 1;
    if (c == u'i' || c == u'j' || c == u'l' || c == u't')
        return 3;
    return IsLatinLetter(c) ? 2 : 0;
}

// Room above single characters (Greek letters, the ellipsis), in units of V.
double SymbolSpaceAboveUnits(int code)
{
    // Tall lower-case letters such as 946 and 955 are listed here because the range 945 to 957
    // below would class them as low. Code 930 is left out, as Unicode assigns no letter to it.
    if (InRange(code, 913, 929) || InRange(code, 931, 937) || code == 946 || code == 948 || code == 950
        || code == 952 || code == 955 || code == 958)
        return 4;
    if (InRange(code, 945, 957) || InRange(code, 959, 961) || InRange(code, 963, 969))
        return 8.8;
    return 0;
}

}   // namespace

// --- TExprSimple ---

TExprSimple::TExprSimple(QString text) : text_(std::move(text)) {}

int TExprSimple::LeftOverhang(QChar c) const
{
    // A negative bearing means that ink reaches outside the character's advance. It is returned as
    // a positive number of columns, which CalcWidth adds and Paint uses to start the text further
    // right.
    return std::max(0, -FontMetrics().leftBearing(c));
}

int TExprSimple::RightOverhang(QChar c) const
{
    return std::max(0, -FontMetrics().rightBearing(c));
}

int TExprSimple::CalcWidth() const
{
    if (text_.isEmpty())
        return 0;
    return TextWidth(text_) + LeftOverhang(text_.front()) + RightOverhang(text_.back());
}

int TExprSimple::CalcHeight() const
{
    return TextHeight();
}

void TExprSimple::Paint(int x, int y) const
{
    if (!text_.isEmpty())
        TextOut(x + LeftOverhang(text_.front()), y, text_);
}

int TExprSimple::CalcFreeSpaceAbove() const
{
    return text_.isEmpty() ? 0 : ExprRound(TextSpaceAboveUnits(text_.front().unicode()) * V());
}

// --- TExprVar ---

QFont TExprVar::DrawFont() const
{
    QFont font = Font();
    font.setItalic(true);
    return font;
}

void TExprVar::CalcSlant(int& left, int& right) const
{
    // Both results are cleared first, so an empty name counts as upright. Otherwise the first
    // letter decides the left slant and the last letter the right one.
    left = right = 0;
    if (Text().isEmpty())
        return;
    left = ExprRound(VarLeftSlantUnits(Text().front().unicode()) * U());
    right = ExprRound(VarRightSlantUnits(Text().back().unicode()) * U());
}

int TExprVar::CalcSubscriptX() const
{
    const char16_t last = Text().isEmpty() ? 0 : Text().back().unicode();
    const double units = last == u'R' ? 1.5 : last == u'W' ? 6 : last == u'x' ? 1 : 3;
    // Pulls the subscript back under the last letter, whose foot ends short of the box edge in
    // italics; W allows the most, x the least.
    return Width() - ExprRound(units * U());
}

int TExprVar::CalcSuperscriptX() const
{
    const char16_t last = Text().isEmpty() ? 0 : Text().back().unicode();
    const double units = (last == u'd' || last == u'f') ? 2 : last == u'r' ? 1 : 0;
    return Width() + ExprRound(units * U());
}

// --- TExprAsterix ---

TExprAsterix::TExprAsterix() : TExprSimple(QStringLiteral("*")) {}

void TExprAsterix::Paint(int x, int y) const
{
    // Only the drawing moves down; the measures stay those of an ordinary text, so the box does
    // not grow by the shift.
    TextOut(x, y + ExprRound(8 * V()), Text());
}

// --- TExprNumber ---

TExprNumber::TExprNumber(double value, bool exponentForm) : exponentForm_(exponentForm)
{
    // During this constructor the virtual NumberText resolves to the version of this class, even
    // when a derived object is being built.
    InitNumber(value);
}

// Leaves the text unset for derived classes. They call InitNumber from their own constructor, when
// their NumberText is in force and the fields it reads are initialised.
TExprNumber::TExprNumber(bool exponentForm) : exponentForm_(exponentForm) {}

void TExprNumber::InitNumber(double value)
{
    value_ = value == 0 ? 1 : 0;   // a dummy, so that the first SetNumber always takes effect
    SetNumber(value);
}

QString TExprNumber::NumberText() const
{
    return exponentForm_ ? FloatToStrF(value_, TFloatFormat::ffExponent, 14, 0) : FloatToStr(value_);
}

void TExprNumber::SetNumber(double value)
{
    if (value == value_)
        return;
    // Stored before NumberText is called, because that method formats value_ and takes no
    // argument.
    value_ = value;
    const QString text = NumberText();
    // The split depends on an E in the text, not on exponentForm_, so it serves whichever format
    // NumberText chose.
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    QString mantissa = e >= 0 ? text.left(e) : text;
    double parsed = 0;
    if (TryStrToFloat(mantissa, parsed))
        mantissa = FloatToStr(parsed);
    // Zeros are cut only after a decimal point, since a mantissa such as 100 would lose its value;
    // 2.500 becomes 2.5, and 3.000 loses the point as well.
    if (e >= 0 && mantissa.contains(QLatin1Char('.'))) {
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
    }
    mantissa_ = mantissa;
    exponent_.clear();
    if (e >= 0) {
        QString exponent = text.mid(e + 1);
        QString sign;
        if (exponent.startsWith(QLatin1Char('+')) || exponent.startsWith(QLatin1Char('-'))) {
            if (exponent.front() == QLatin1Char('-'))
                sign = QStringLiteral("-");
            exponent.remove(0, 1);
        }
        // Keeps at least one digit: -0005 becomes -5, +0012 becomes 12 and +0000 becomes 0. A plus
        // sign is dropped.
        while (exponent.size() > 1 && exponent.front() == QLatin1Char('0'))
            exponent.remove(0, 1);
        exponent_ = sign + exponent;
    }
    MarkInvalid();
}

QString TExprNumber::BaseText() const
{
    if (exponent_.isEmpty())
        return mantissa_;
    // A mantissa of exactly 1 is omitted, so 1 with exponent 5 reads as 10 to the 5th; -1 does not
    // match and keeps its factor.
    return mantissa_ == QLatin1String("1") ? QStringLiteral("10") : mantissa_ + QStringLiteral("·10");
}

int TExprNumber::CalcWidth() const
{
    if (exponent_.isEmpty())
        return TextWidth(mantissa_);
    return TextWidth(BaseText()) + FontMetrics(ScaledExprFont(Font(), 0.7)).horizontalAdvance(exponent_);
}

int TExprNumber::CalcHeight() const
{
    const int h = TextHeight();
    // The exponent starts at the top and the base 0.2 of a text height lower: for h = 20 the box
    // has 24 rows and Paint puts the base 4 rows down.
    return exponent_.isEmpty() ? h : ExprRound(1.2 * h);
}

int TExprNumber::CalcMidLine(bool origin) const
{
    if (exponent_.isEmpty())
        return TExprClass::CalcMidLine(origin);
    const int h = TextHeight();
    // The middle line is that of the base, not of the enlarged box. For h = 20 there are 4 + 10 =
    // 14 rows above it and 9 below, which with the line itself make 24.
    return origin ? -((h - 1) / 2) : ExprRound(0.2 * h) + h / 2;
}

int TExprNumber::CalcFreeSpaceAbove() const
{
    return ExprRound((exponent_.isEmpty() ? 8 : 3) * V());
}

void TExprNumber::Paint(int x, int y) const
{
    if (exponent_.isEmpty()) {
        TextOut(x, y, mantissa_);
        return;
    }
    const QString base = BaseText();
    TextOut(x, y + ExprRound(0.2 * TextHeight()), base);
    TextOut(x + TextWidth(base), y, exponent_, ScaledExprFont(Font(), 0.7));
}

// --- TExprExpNumber ---

TExprExpNumber::TExprExpNumber(double value, int precision, int decimals, int threshold)
    : TExprNumber(true), precision_(precision), decimals_(decimals), threshold_(threshold)
{
    InitNumber(value);
}

QString TExprExpNumber::NumberText() const
{
    const double value = Value();
    // Zero is tested first because its logarithm is minus infinity and would select the exponent
    // form. With threshold_ = 3, 0.0005 has logarithm -3.3 and gets an exponent, while 0.02 with
    // -1.7 stays fixed; large values stay fixed too.
    if (value != 0 && std::log10(std::fabs(value)) <= -threshold_)
        return FloatToStrF(value, TFloatFormat::ffExponent, precision_, 1);
    return FloatToStrF(value, TFloatFormat::ffFixed, precision_, decimals_);
}

// --- TExprExtSymbol ---

TExprExtSymbol::TExprExtSymbol(int code) : code_(code) {}

// Overhang corrections come from the single-byte character widths, which codes above 255 lack.
int TExprExtSymbol::LeftOverhang() const
{
    return code_ > 255 ? 0 : std::max(0, -FontMetrics().leftBearing(QChar(char16_t(code_))));
}

int TExprExtSymbol::RightOverhang() const
{
    return code_ > 255 ? 0 : std::max(0, -FontMetrics().rightBearing(QChar(char16_t(code_))));
}

int TExprExtSymbol::CalcWidth() const
{
    return TextWidth(Symbol()) + LeftOverhang() + RightOverhang();
}

int TExprExtSymbol::CalcHeight() const
{
    return TextHeight();
}

void TExprExtSymbol::Paint(int x, int y) const
{
    TextOut(x + LeftOverhang(), y, Symbol());
}

int TExprExtSymbol::CalcFreeSpaceAbove() const
{
    if (code_ == 8230)   // the ellipsis leaves unlimited room above it
        return Unlimited;
    return ExprRound(SymbolSpaceAboveUnits(code_) * V());
}

void TExprExtSymbol::CalcSlant(int& left, int& right) const
{
    const bool capitalGreek = InRange(code_, 913, 929) || InRange(code_, 931, 937);
    // Code 914 is the one capital left out: its top begins at the box edge, while its right slant
    // is still -U like that of the other capitals. A bar above it thus starts at the edge and
    // stops U short on the right.
    left = (code_ == 913 || InRange(code_, 915, 929) || InRange(code_, 931, 937) || code_ == 952)
        ? ExprRound(U()) : 0;
    right = capitalGreek ? ExprRound(-U())
        : code_ == 949   ? ExprRound(U())
        : code_ == 952   ? ExprRound(-0.5 * U())
                         : 0;
}

int TExprExtSymbol::CalcSuperscriptX() const
{
    return code_ == 8706 ? Width() + ExprRound(2 * U()) : Width();
}

// --- TExprPlank ---

QFont TExprPlank::DrawFont() const
{
    QFont font = Font();
    font.setItalic(true);
    return font;
}

int TExprPlank::CalcFreeSpaceAbove() const
{
    // Needed because the inherited table has no entry for code 295 and would report no room at
    // all.
    return ExprRound(4 * V());
}

void TExprPlank::CalcSlant(int& left, int& right) const
{
    left = right = ExprRound(U());
}

// --- TExprLambda ---

void TExprLambda::Paint(int x, int y) const
{
    TExprExtSymbol::Paint(x, y);
    const int top = y + ExprRound(9 * V());
    FillBox(x + ExprRound(1.5 * U()), top, x + Width() - ExprRound(2 * U()), top + Hs());
}

// --- TExprNabla ---

void TExprNabla::Paint(int x, int y) const
{
    const QFontMetrics fm = FontMetrics();
    QPainter* canvas = Canvas();
    canvas->save();
    // Half a turn about the origin sends the glyph up and to the left, so the origin is first
    // moved to the far corner of its box. The glyph then lands back on x and y, and restore keeps
    // the turn from later drawing.
    canvas->translate(x + fm.horizontalAdvance(Symbol()), y + fm.height());
    canvas->rotate(180);
    TextOut(0, 0, Symbol());
    canvas->restore();
}

// --- TExprSign ---

bool TExprSign::NeedsArgumentBrackets() const
{
    return code_ == 5 || code_ == 6 || code_ == 43 || code_ == 8722;
}

int TExprSign::JoinFlags() const
{
    // Bit 4 is also what a negative number adds to its flags (6 = 2 + 4). The plain plus, code 43,
    // does not set it although it needs argument brackets.
    return (code_ == 5 || code_ == 6 || code_ == 8722) ? 4 : 0;
}

int TExprSign::BarWidth() const
{
    int width = TextWidth(QStringLiteral("_"));
    // Equal parity of bar and stem lets the stem sit exactly in the middle: with Ws = 2 a bar of 9
    // becomes 10, the sign is 18 wide and the stem has 8 columns on either side.
    if ((width & 1) != (Ws() & 1))
        ++width;
    return width;
}

int TExprSign::CalcWidth() const
{
    switch (code_) {
    case 1:
    case 2:
        // The second glyph starts 0.7 of a width after the first, so the pair spans 1.7 widths.
        return ExprRound(TextWidth(QStringLiteral("<")) * 1.7) + 4 * Ws();
    case 3:
    case 4:
        return TextWidth(QStringLiteral("<")) + 4 * Ws();
    case 5:
    case 6:
        return TextWidth(QStringLiteral("+")) + 4 * Ws();
    case 7:
        return TextWidth(QStringLiteral("~")) + 4 * Ws();
    case 10:
        // Two strokes of Ws with 2Ws before, between and after them: 2 + 1 + 2 + 1 + 2 = 8.
        return 8 * Ws();
    case 11:
    case 12:
        return BarWidth() + 4 * Ws();
    default:
        return TExprExtSymbol::CalcWidth() + 4 * Ws();
    }
}

void TExprSign::Paint(int x, int y) const
{
    const QFontMetrics fm = FontMetrics();
    const int left = x + 2 * Ws();
    const int baseline = y + fm.ascent() - 1;   // the lowest row of letters without descenders
    switch (code_) {
    case 1:
    case 2: {
        const QString glyph = code_ == 1 ? QStringLiteral("<") : QStringLiteral(">");
        TextOut(left, y, glyph);
        TextOut(left + ExprRound(0.7 * TextWidth(QStringLiteral("<"))), y, glyph);
        break;
    }
    case 3:
    case 4:
        TextOut(left, y, code_ == 3 ? QStringLiteral("<") : QStringLiteral(">"));
        TextOut(left, y + ExprRound(7 * V()), QStringLiteral("~"));
        break;
    case 5:
    case 6: {
        const int top = code_ == 5 ? y - Hs() : y + Hs();
        TextOut(left, top, QStringLiteral("+"));
        // The rectangle is relative to the baseline, with a negative top, hence the added ascent.
        // Working from the glyph's bounds puts the bar directly against the plus, and the shift of
        // one Hs makes up for the bar's thickness.
        const QRect box = fm.boundingRect(QLatin1Char('+'));
        const int boxTop = top + fm.ascent() + box.top();
        const int boxLeft = left + box.left();
        if (code_ == 5)
            FillBox(boxLeft, boxTop + box.height(), boxLeft + box.width(), boxTop + box.height() + Hs());
        else
            FillBox(boxLeft, boxTop - Hs(), boxLeft + box.width(), boxTop);
        break;
    }
    case 7: {
        TextOut(left, y - ExprRound(4.5 * V()), QStringLiteral("~"));
        const int top = y + ExprRound(15.5 * V());
        FillBox(left + ExprRound(0.5 * U()), top, x + Width() - 2 * Ws() - ExprRound(0.6 * U()), top + Hs());
        break;
    }
    case 10:
        // Starting descent rows below the top leaves the same margin above the strokes as below
        // the baseline.
        FillBox(left, y + fm.descent(), left + Ws(), baseline + 1);
        FillBox(x + 5 * Ws(), y + fm.descent(), x + 6 * Ws(), baseline + 1);
        break;
    case 11:
    case 12: {
        FillBox(left, baseline - Hs() + 1, x + Width() - 2 * Ws(), baseline + 1);
        const int top = y + ExprRound(4 * V()) + fm.descent();
        if (code_ == 11) {
            const int stem = x + (Width() - Ws()) / 2;
            FillBox(stem, top, stem + Ws(), baseline + 1);
        } else {
            const int middle = x + Width() / 2;
            FillPolygon(QPolygon({QPoint(left, baseline - Hs() + 1), QPoint(middle, top),
                                  QPoint(middle, top + Hs() - 1), QPoint(left, baseline)}));
        }
        break;
    }
    default:
        TExprExtSymbol::Paint(left, y);
        break;
    }
}

// --- TExprStrokes ---

int TExprStrokes::CalcHeight() const
{
    return ExprRound(0.6 * TextHeight());
}

void TExprStrokes::Paint(int x, int y) const
{
    const int top = y + ExprRound(2 * V());
    for (int k = 0; k < count_; ++k) {
        const int step = 4 * Ws() * k;
        // Each wedge is 2Ws wide at the top and narrows to a point at its left edge. With 2Ws
        // before, between and after them, two strokes fill the 10Ws that CalcWidth returns.
        FillPolygon(QPolygon({QPoint(x + 2 * Ws() + step, top), QPoint(x + 4 * Ws() - 1 + step, top),
                              QPoint(x + 2 * Ws() + step, top + 6 * Hs() - 1)}));
    }
}
