/*
 * Turns one line of formula markup into measured runs and hands them to one of three outputs:
 * painting, HTML or RTF. NextToken cuts the text into tokens, ParseRuns carries a current font
 * through them and stores runs, and Layout adds up the widths and finds the tallest run.
 * DrawFormula and ConvertRuns both set Source and call Layout first, so the stored runs and line
 * sizes belong to the text handled last. The canvas's font is read at each parse, so it must be
 * set before a formula is drawn or converted.
 */
#include "report/grid/MathFunc.h"

#include "report/grid/RepPage.h"

#include "platform/gfx/SymbolFont.h"
#include "platform/text/Encoding.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

// Word characters: ! to [, ], ` to z, and the Cyrillic letters.
bool IsWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 33 && u <= 91) || u == 93 || (u >= 96 && u <= 122) || (u >= 0x0410 && u <= 0x044F);
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

QString ReadWord(const QString& text, qsizetype& position)
{
    const qsizetype start = position;
    while (position < text.size() && IsWordChar(text[position]))
        ++position;
    return text.mid(start, position - start);
}

// Works on the magnitude, as pixel heights come in negative, and gives at least 1: height -20 with
// factor 0.6 gives 12.
int ScaledHeight(int height, double factor)
{
    return qMax(static_cast<int>(std::lround(std::abs(height) * factor)), 1);
}

// A height of 0 or more is returned unchanged. A negative one is in pixels and is converted
// through the screen's resolution: -16 at 96 pixels per inch gives 12 points.
int PointSize(const TLogFont& font)
{
    if (font.Height >= 0)
        return font.Height;
    return static_cast<int>(std::lround(-font.Height / double(ScreenPixelsPerInch()) * 72));
}

// True for empty text too, so ConvertRuns leaves out empty runs before it asks.
bool IsBlankText(const QString& text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// Unescaped, these characters would start a control word or open and close groups in the RTF: a{b
// comes out as a\{b.
QString RtfEscaped(const QString& text)
{
    QString escaped;
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

} // namespace

QFont TLogFont::ToQFont() const
{
    QFont font(FaceName);
    // QFont accepts no pixel size of 0 or less, hence the lower bound.
    font.setPixelSize(qMax(1, std::abs(Height)));
    font.setBold(Weight >= 700);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

// The canvas is held by reference and must outlive this object.
TMathFunc::TMathFunc(QPainter& canvas) : canvas_(canvas) {}

// Blanks only separate tokens; one that is to show needs a backslash before it. Each call that
// does not return End moves position on by at least one character, so a loop that runs until End
// finishes.
TMathToken TMathFunc::NextToken(const QString& text, qsizetype& position, QString& token)
{
    token.clear();
    while (position < text.size() && IsBlank(text[position]))
        ++position;
    if (position >= text.size())
        return TMathToken::End;
    const QChar c = text[position++];
    if (c == QLatin1Char('\\')) {
        if (position < text.size()) {
            const QChar next = text[position];
            if (IsBlank(next)) {
                ++position;
                // A tab or line end after the backslash also becomes a plain space.
                token = QStringLiteral(" ");
                return TMathToken::Command;
            }
            if (QStringLiteral("\\^_{}").contains(next)) {
                ++position;
                token = next;
                return TMathToken::Command;
            }
        }
        token = ReadWord(text, position);
        return TMathToken::Command;
    }
    if (c == QLatin1Char('^') || c == QLatin1Char('_')) {
        // the script is the one word character after the sign: H_2O lowers the 2 only
        if (position < text.size() && IsWordChar(text[position]))
            token = text[position++];
        return c == QLatin1Char('^') ? TMathToken::Superscript : TMathToken::Subscript;
    }
    if (c == QLatin1Char('{'))
        return TMathToken::Open;
    if (c == QLatin1Char('}'))
        return TMathToken::Close;
    // a character that can begin no word stands for itself
    --position;
    // Digits, + and = are word characters, so 2x+1 is one word. A character such as | is taken
    // alone, and position has to pass it here or the parse would never end.
    token = IsWordChar(c) ? ReadWord(text, position) : QString(text[position++]);
    return TMathToken::Word;
}

bool TMathFunc::FindSymbol(const QString& name, int& code)
{
    // Code 0 means that the name is not a symbol.
    code = MarkupSymbolCode(name);
    return code != 0;
}

// Measures on the canvas's device, so the widths are in the units DrawFormula paints with.
// SymbolCode stays -1 unless the caller sets it.
TRecFont TMathFunc::MakeRun(const TLogFont& font, const QString& text, int offset) const
{
    TRecFont run;
    run.LogFont = font;
    run.Text = text;
    run.Offset = offset;
    const QFontMetrics metrics(font.ToQFont(), canvas_.device());
    run.Width = metrics.horizontalAdvance(text);
    run.Height = metrics.height();
    return run;
}

void TMathFunc::ParseRuns()
{
    ClearRuns();
    const QFont base = canvas_.font();
    const int dpi = canvas_.device() ? canvas_.device()->logicalDpiY() : 96;
    TLogFont current;
    current.FaceName = base.family();
    // A font set in points has no pixel size, so it is converted with the device's resolution: 12
    // points at 96 dpi give -16.
    current.Height = base.pixelSize() > 0 ? -base.pixelSize()
                                          : -static_cast<int>(std::lround(base.pointSizeF() * dpi / 72));
    current.Weight = base.bold() ? 700 : 400;
    current.Italic = base.italic();
    current.Underline = base.underline();
    current.StrikeOut = base.strikeOut();

    qsizetype position = 0;
    QString token;
    for (TMathToken kind; (kind = NextToken(Source, position, token)) != TMathToken::End;) {
        const int h = current.Height;
        switch (kind) {
        case TMathToken::Superscript:
        case TMathToken::Subscript: {
            // The script gets a copy of the font, so the text after it returns to full size. With
            // a height of -20 it is 12 pixels high and raised by 4 or lowered by 8.
            TLogFont small = current;
            small.Height = -ScaledHeight(h, 0.6);
            runs_.push_back(MakeRun(small, token, kind == TMathToken::Superscript ? -ScaledHeight(h, 0.2)
                                                                                   : ScaledHeight(h, 0.4)));
            break;
        }
        case TMathToken::Command: {
            int code;
            // Symbols are looked up first, so a name known as a symbol would win over a font
            // switch of the same name.
            if (FindSymbol(token, code)) {
                TLogFont symbolFont = current;
                symbolFont.FaceName = QStringLiteral("Symbol");
                // the run keeps the code's Windows-1251 character, as writers put it out
                TRecFont run = MakeRun(symbolFont, FromWin1251(QByteArray(1, static_cast<char>(code))), 0);
                run.SymbolCode = code;
                runs_.push_back(run);
            } else if (token.size() == 1 && QStringLiteral(" \\^_{}").contains(token)) {
                TRecFont run = MakeRun(current, token, ScaledHeight(h, 0.4));
                run.Width = QFontMetrics(current.ToQFont(), canvas_.device()).horizontalAdvance(QLatin1Char(' '));
                runs_.push_back(run);
            } else if (token == QLatin1String("it")) {
                // The switches add no run. They change current and so hold for all later runs
                // until \rm.
                current.Italic = true;
            } else if (token == QLatin1String("bl")) {
                current.Weight = 700;
            } else if (token == QLatin1String("st")) {
                current.StrikeOut = true;
            } else if (token == QLatin1String("ul")) {
                current.Underline = true;
            } else if (token == QLatin1String("rm")) {
                // This gives plain text even if the canvas's own font is bold or italic; it does
                // not go back to the base font.
                current.Weight = 400;
                current.Italic = current.Underline = current.StrikeOut = false;
            }
            break;
        }
        case TMathToken::Word:
            runs_.push_back(MakeRun(current, token, 0));
            break;
        default:
            // Braces add no run and do not group: in x^{10} the ^ finds no word character and
            // makes an empty run, and 10 follows as an ordinary word.
            break;
        }
    }
}

void TMathFunc::Layout()
{
    ParseRuns();
    lineWidth_ = 0;
    lineHeight_ = 0;
    lowestOffset_ = 0;
    for (const TRecFont& run : runs_) {
        lineWidth_ += run.Width;
        lineHeight_ = qMax(lineHeight_, run.Height);
        // Ends up as the most negative offset, which is how far the highest run is raised, or 0 if
        // none is.
        lowestOffset_ = qMin(lowestOffset_, run.Offset);
    }
}

void TMathFunc::DrawFormula(const QRect& rect, const QString& text, int flags)
{
    Source = text;
    Layout();
    int x = rect.left();
    // Right wins over centre, and bottom over vertical centre, when both bits are set. QRect's
    // right() is the last pixel inside, hence the + 1: left 10, width 100 and a line of 30 give x
    // = 80.
    if (flags & 2)
        x = rect.right() + 1 - lineWidth_;
    else if (flags & 1)
        x = rect.left() + (rect.width() - lineWidth_) / 2;
    int top = rect.top();
    if (flags & 8)
        top = rect.bottom() + 1 - lineHeight_;
    else if (flags & 4)
        top += (rect.height() + lowestOffset_ - lineHeight_) / 2;

    // The loop changes the canvas's font, which the next parse takes as its base, so it has to be
    // restored.
    canvas_.save();
    for (const TRecFont& run : runs_) {
        QFont font = run.LogFont.ToQFont();
        QString shown = run.Text;
        // No Symbol font on this system: the sign is drawn from Unicode in the canvas's own face.
        if (run.SymbolCode >= 0) {
            shown = QString(SymbolFontChar(run.SymbolCode));
            // Runs drawn earlier in this loop also carry the base face, so the canvas's current
            // font still names it.
            font.setFamily(canvas_.font().family());
        }
        canvas_.setFont(font);
        const QFontMetrics metrics(font, canvas_.device());
        // drawText expects the baseline, so the ascent of the run's own font is added to its top.
        canvas_.drawText(QPoint(x, top + run.Offset + metrics.ascent()), shown);
        x += run.Width;
    }
    canvas_.restore();
}

// Empty runs, such as one from a ^ with nothing to raise, produce no output at all.
QString TMathFunc::ConvertRuns(const QString& text, const QString& blank,
                               const std::function<QString(const TRecFont&)>& convert)
{
    Source = text;
    Layout();
    QString result;
    for (const TRecFont& run : runs_)
        if (!run.Text.isEmpty())
            result += IsBlankText(run.Text) ? blank : convert(run);
    return result;
}

QString TMathFunc::FormulaToHtml(const QString& text)
{
    return ConvertRuns(text, QStringLiteral(" "), [](const TRecFont& run) {
        QString html = QStringLiteral("<font face=\"%1\" style=\"font-size:%2pt").arg(run.LogFont.FaceName)
                           .arg(PointSize(run.LogFont));
        // Only the direction of the offset is passed on; the browser chooses the distance.
        if (run.Offset < 0)
            html += QLatin1String("; vertical-align: super");
        else if (run.Offset > 0)
            html += QLatin1String("; vertical-align: sub");
        html += QLatin1String("\">");
        const bool bold = run.LogFont.Weight >= 700;
        if (bold)
            html += QLatin1String("<b>");
        if (run.LogFont.Italic)
            html += QLatin1String("<i>");
        html += run.Text.toHtmlEscaped();
        if (run.LogFont.Italic)
            html += QLatin1String("</i>");
        if (bold)
            html += QLatin1String("</b>");
        return html + QLatin1String("</font>");
    });
}

QString TMathFunc::FormulaToRtf(const QString& text, const QStringList& fontTable)
{
    return ConvertRuns(text, QStringLiteral("\\ "), [&fontTable](const TRecFont& run) {
        // Font 0 is used when no line of the table contains the face name.
        int fontNumber = 0;
        for (int i = 0; i < fontTable.size(); ++i)
            if (fontTable[i].contains(run.LogFont.FaceName)) {
                fontNumber = i;
                break;
            }
        // RTF counts font sizes in half points, so 12 points are written as \fs24.
        QString codes = QStringLiteral("\\f%1\\fs%2").arg(fontNumber).arg(2 * PointSize(run.LogFont));
        if (run.Offset < 0)
            codes += QLatin1String("\\up10");
        else if (run.Offset > 0)
            codes += QLatin1String("\\dn10");
        if (run.LogFont.Weight >= 700)
            codes += QLatin1String("\\b");
        if (run.LogFont.Italic)
            codes += QLatin1String("\\i");
        if (run.LogFont.Underline)
            codes += QLatin1String("\\ul");
        if (run.LogFont.StrikeOut)
            codes += QLatin1String("\\strike");
        // The group keeps the codes from reaching the text that follows, and the space ends the
        // last control word without being shown.
        return QLatin1String("{{") + codes + QLatin1Char(' ') + RtfEscaped(run.Text) + QLatin1String("}}\\f0");
    });
}

// The canvas is only measured with here; nothing is painted on it.
QString GridFormulaToHtml(QPainter& canvas, const QString& text)
{
    return TMathFunc(canvas).FormulaToHtml(text);
}

QString GridFormulaToRtf(QPainter& canvas, const QString& text, const QStringList& fontTable)
{
    return TMathFunc(canvas).FormulaToRtf(text, fontTable);
}
