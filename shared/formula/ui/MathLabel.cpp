/*
 * Draws a short marked-up caption as a row of text runs. TCaptionReader cuts the caption into
 * tokens, Layout turns them into runs with a font, width and vertical offset, and paintEvent
 * places the runs from left to right according to the alignment. The layout is cached in mutable
 * members, so the const getters, the size hint and painting can share it; a changed caption or
 * font causes it to be rebuilt on the next request.
 */
#include "shared/formula/ui/MathLabel.h"

#include "shared/formula/ExprDraw.h"
#include "platform/gfx/SymbolFont.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>

namespace {

bool IsWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 33 && u <= 91) || u == 93 || (u >= 96 && u <= 122) || (u >= u'А' && u <= u'я');
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

enum TTokenKind { tkEnd, tkSuperscript, tkSubscript, tkCommand, tkOpen, tkClose, tkWord };

struct TToken
{
    TTokenKind kind = tkEnd;
    QString text;
};

// Reads the caption token by token; blanks between tokens draw nothing.
class TCaptionReader
{
public:
    explicit TCaptionReader(const QString& caption) : text_(caption) {}

    TToken Next()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            return {tkEnd, {}};
        // Takes one character and lets it choose the token. The markers read the word directly
        // behind them without skipping blanks, so "x^{2n}" yields x, an empty superscript, an
        // opening brace, the word 2n and a closing brace.
        const QChar c = text_[pos_++];
        switch (c.unicode()) {
        case u'^':
            return {tkSuperscript, Word()};
        case u'_':
            return {tkSubscript, Word()};
        case u'{':
            return {tkOpen, {}};
        case u'}':
            return {tkClose, {}};
        case u'\\':
            // A backslash before a blank asks for a visible space, in contrast to plain blanks,
            // which are skipped between tokens.
            if (pos_ < text_.size() && IsBlank(text_[pos_])) {
                ++pos_;
                return {tkCommand, QStringLiteral(" ")};
            }
            if (pos_ < text_.size() && QStringLiteral("\\^_{}").contains(text_[pos_]))
                return {tkCommand, QString(text_[pos_++])};
            // The name runs on to the next character that is not a word character. In "\tau_об"
            // the underscore ends it, giving the command tau and then the subscript об.
            return {tkCommand, Word()};
        default:
            break;
        }
        // Steps back so that the character just examined becomes the first one of the word.
        --pos_;
        if (IsWordChar(c))
            return {tkWord, Word()};
        // Any other character is a word of its own, so reading always advances.
        return {tkWord, QString(text_[pos_++])};
    }

private:
    QString Word()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && IsWordChar(text_[pos_]))
            ++pos_;
        return text_.mid(start, pos_ - start);
    }

    // Held by reference, so the caption has to outlive the reader; Layout passes its own stored
    // copy.
    const QString& text_;
    qsizetype pos_ = 0;
};

}   // namespace

TMathLabel::TMathLabel(QWidget* parent) : QLabel(parent) {}

void TMathLabel::SetAlignH(TAlignH value)
{
    // Alignment affects placement but not the runs, so a repaint is enough and the cached layout
    // stays valid.
    alignH_ = value;
    update();
}

void TMathLabel::SetAlignV(TAlignV value)
{
    alignV_ = value;
    update();
}

void TMathLabel::changeEvent(QEvent* event)
{
    // Layout notices a new caption by comparing texts, but it cannot see a font change, so that is
    // flagged here.
    if (event->type() == QEvent::FontChange)
        layoutValid_ = false;
    QLabel::changeEvent(event);
}

const std::vector<TMathLabel::TRecFont>& TMathLabel::Runs() const
{
    Layout();
    return runs_;
}

int TMathLabel::TotalWidth() const
{
    Layout();
    return totalWidth_;
}

int TMathLabel::RunHeight() const
{
    Layout();
    return height_;
}

int TMathLabel::SmallestOffset() const
{
    Layout();
    return smallestOffset_;
}

void TMathLabel::Layout() const
{
    // The stored caption is compared with the current one, so setting a new text needs no hook of
    // its own.
    if (layoutValid_ && layoutCaption_ == text())
        return;
    runs_.clear();
    layoutCaption_ = text();
    layoutValid_ = true;

    QFont current = PixelSizedFont(font(), this);
    auto addRun = [this](const QFont& runFont, const QString& runText, int offset, bool blankWidth = false) {
        const QFontMetrics fm(runFont, this);
        TRecFont run{runFont, runText, blankWidth ? fm.horizontalAdvance(QLatin1Char(' ')) : fm.horizontalAdvance(runText),
                     fm.height(), offset};
        runs_.push_back(run);
    };
    TCaptionReader reader(layoutCaption_);
    for (TToken token = reader.Next(); token.kind != tkEnd; token = reader.Next()) {
        const int h = current.pixelSize();
        switch (token.kind) {
        case tkSuperscript:
        case tkSubscript: {
            QFont small(current);
            // With a 20-pixel font the small one has 12 pixels and the offset is -4 for a
            // superscript or 8 for a subscript. The lower limits of 1 keep tiny fonts valid and
            // still shifted. The current font is untouched, so the next word returns to full size.
            small.setPixelSize(std::max(1, ExprRound(h * 0.6)));
            const int offset = token.kind == tkSuperscript ? -std::max(ExprRound(h * 0.2), 1)
                                                           : std::max(ExprRound(h * 0.4), 1);
            addRun(small, token.text, offset);
            break;
        }
        case tkCommand:
            // Symbol names are tried before the style switches. A name that matches neither adds
            // no run, so an unknown command draws nothing.
            if (const int code = MarkupSymbolCode(token.text)) {
                addRun(current, QString(SymbolFontChar(code)), 0);
            } else if (token.text.size() == 1 && QStringLiteral(" \\^_{}").contains(token.text)) {
                addRun(current, token.text, std::max(ExprRound(h * 0.4), 1), true);
            } else if (token.text == QLatin1String("it")) {
                // A style switch changes the current font for the tokens that follow, and switches
                // add up: after \it and \bl, words are both italic and bold until \rm.
                current.setItalic(true);
            } else if (token.text == QLatin1String("bl")) {
                current.setWeight(QFont::Bold);
            } else if (token.text == QLatin1String("st")) {
                current.setStrikeOut(true);
            } else if (token.text == QLatin1String("ul")) {
                current.setUnderline(true);
            } else if (token.text == QLatin1String("rm")) {
                // Returns to plain style rather than to the label's own font, so a bold label
                // continues in normal weight after \rm.
                current.setWeight(QFont::Normal);
                current.setItalic(false);
                current.setUnderline(false);
                current.setStrikeOut(false);
            }
            break;
        case tkWord:
            addRun(current, token.text, 0);
            break;
        default:
            break;
        }
    }
    totalWidth_ = 0;
    height_ = 0;
    // Starting from 0 keeps this at zero or below; it is negative only when some run is raised.
    smallestOffset_ = 0;
    for (const TRecFont& run : runs_) {
        totalWidth_ += run.Width;
        height_ = std::max(height_, run.Height);
        smallestOffset_ = std::min(smallestOffset_, run.Offset);
    }
}

QSize TMathLabel::sizeHint() const
{
    Layout();
    return QSize(totalWidth_, height_);
}

void TMathLabel::paintEvent(QPaintEvent*)
{
    Layout();
    // The label fits itself to the text while painting. The second resize reads the width again,
    // so it keeps what the first one set.
    if (alignH_ == taAutoH && width() != totalWidth_)
        resize(totalWidth_, height());
    if (alignV_ == taAutoV && height() != height_)
        resize(width(), height_);

    QPainter painter(this);
    QRect fill = rect();
    if (alignH_ == taAutoH)
        fill.setWidth(totalWidth_);
    painter.fillRect(fill, palette().color(backgroundRole()));

    int y = 0;
    if (alignV_ == taDownJustifyV)
        y = height() - height_;
    else if (alignV_ == taCenterV)
        y = (height() + smallestOffset_ - height_) / 2;
    int x = 0;
    if (alignH_ == taRightJustifyH)
        x = width() - totalWidth_;
    else if (alignH_ == taCenterH)
        x = (width() - totalWidth_) / 2;

    painter.setPen(palette().color(foregroundRole()));
    for (const TRecFont& run : runs_) {
        painter.setFont(run.Font);
        // drawText expects the baseline, so the run's own ascent is added to its top edge, which
        // is y plus the offset.
        painter.drawText(x, y + run.Offset + QFontMetrics(run.Font, this).ascent(), run.Text);
        x += run.Width;
    }
}
