/*
 * Converts fonts, lines and colours between their stored form and Qt's, copies and alters cell
 * styles, and numbers them in a table. The CopyWith methods leave their source alone and return a
 * changed copy, which Register can match to an existing number or append. The match rests on
 * StyleKey, a text joined from the keys of the font and the borders and the remaining numbers, so
 * a field missing there does not tell styles apart. The table keeps that text beside the style and
 * in a hash; after a style is changed in place, RefreshKeys must run before the next lookup.
 */
#include "report/grid/CellStyle.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QPen>

namespace {

// The index is the pattern number in TCellStyle::Pattern and the name is what gets stored, so the
// order must stay. Both lookups below count to 8 themselves.
const std::array<const char*, 8> kPatternNames{"Solid",     "Clear",     "Horizontal", "Vertical",
                                                "FDiagonal", "BDiagonal", "Cross",      "DiagCross"};

// The platform's MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    // The product is formed in 64 bits so that it cannot overflow, and half the divisor is added
    // away from zero before the truncating division. For -11 * 72 / 96: (-792 - 48) / 96 = -8.75,
    // truncated to -8. The divisor must be positive.
    const qint64 product = static_cast<qint64>(a) * b;
    const qint64 half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

QColor SystemColor(int index)
{
    // Without a GUI application a default-constructed palette is used.
    const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);          // window
    case 8: return palette.color(QPalette::Text);          // window text
    case 15: return palette.color(QPalette::Button);       // button face
    case 18: return palette.color(QPalette::ButtonText);
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    // A negative value names a system colour by its low byte, so a low byte of 5 gives the
    // palette's base colour. Other values hold red in the lowest byte: 0xFF8000 is red 0, green
    // 128, blue 255.
    if (color < 0)
        return SystemColor(color & 0xFF);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int TRepFont::Size() const
{
    // The sign turns because a character height is negative: -11 pixels give 8 points, and
    // SetSize(8) leads back to -11.
    return -MulDiv(Height, 72, PixelsPerInch);
}

void TRepFont::SetSize(int points)
{
    Height = -MulDiv(points, PixelsPerInch, 72);
}

QFont TRepFont::ToQFont() const
{
    QFont font(Name);
    // Qt needs a pixel size above 0, so the sign is dropped and a height of 0 becomes 1.
    font.setPixelSize(qMax(1, qAbs(Height)));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

QString TRepFont::Key() const
{
    // Size follows from Height and adds no distinction of its own; the other values are the font's
    // fields, so a change to one of them changes the key.
    return QStringLiteral("\"%1\",%2,%3,%4,%5,%6,%7,%8,%9,%10")
        .arg(Name).arg(Charset).arg(Color).arg(Height).arg(Pitch).arg(Size())
        .arg(int(Bold)).arg(int(Italic)).arg(int(Underline)).arg(int(StrikeOut));
}

void TLineStyle::AssignFromPen(const QPen& pen)
{
    Width = static_cast<qint16>(pen.width());
    switch (pen.style()) {
    case Qt::DashLine: Style = 1; break;
    case Qt::DotLine: Style = 2; break;
    case Qt::DashDotLine: Style = 3; break;
    case Qt::DashDotDotLine: Style = 4; break;
    case Qt::NoPen: Style = 5; break;
    default: Style = 0; break;
    }
    const QColor color = pen.color();
    // Red goes into the lowest byte, the reverse of ColorToQColor: red 255 with green 128 gives
    // 255 + 32768 = 33023. A system colour that went through a pen comes back as a plain colour
    // value.
    Color = color.red() | (color.green() << 8) | (color.blue() << 16);
}

void TLineStyle::AssignToPen(QPen& pen) const
{
    // Indexed by Style. Number 6 has no Qt pen style of its own and is drawn solid, so
    // AssignFromPen returns it as 0.
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    pen.setWidth(Width);
    pen.setStyle(Style < 7 ? styles[Style] : Qt::SolidLine);
    pen.setColor(ColorToQColor(Color));
}

QString TLineStyle::Key() const
{
    return QStringLiteral("%1,%2,%3").arg(Width).arg(Style).arg(Color);
}

QString PatternName(int pattern)
{
    return pattern >= 0 && pattern < 8 ? QString::fromLatin1(kPatternNames[pattern]) : QString();
}

int PatternFromName(const QString& name)
{
    for (int pattern = 0; pattern < 8; ++pattern)
        if (name == QLatin1String(kPatternNames[pattern]))
            return pattern;
    return 0;
}

TCellStyle::TCellStyle()
{
    TRepFont font;
    font.Name = QStringLiteral("Times New Roman");
    font.Charset = 204;
    Font = font;
}

TCellStyle::TCellStyle(const TRepFont& font)
{
    SetFont(font);
}

void TCellStyle::SetFont(const TRepFont& font)
{
    Font = font;
    // Replacing 1 here gives fonts that differ just in 1 and 204 the same style key.
    if (Font->Charset == 1)
        Font->Charset = 204;
}

void TCellStyle::Assign(const TCellStyle& source)
{
    // Needed because Font is reset before it is read: assigning a style to itself would lose the
    // font.
    if (&source == this)
        return;
    Font.reset();
    if (source.Font)
        SetFont(*source.Font);
    // Each style owns its lines, so SetStyleBorder makes copies. The copy constructor and
    // operator= both run through Assign, so a new field has to be added here to be copied.
    for (int side = 0; side < 4; ++side)
        SetStyleBorder(side, source.borders_[side].get());
    Background = source.Background;
    Pattern = source.Pattern;
    Flags = source.Flags;
    Rotate = source.Rotate;
    Round = source.Round;
}

const TLineStyle* TCellStyle::GetStyleBorder(int side) const
{
    return side >= 0 && side < 4 ? borders_[side].get() : nullptr;
}

void TCellStyle::SetStyleBorder(int side, const TLineStyle* line)
{
    // Passing the line the style already holds, or null for a side without one, changes nothing.
    // Null otherwise removes the side's line.
    if (side < 0 || side > 3 || line == borders_[side].get())
        return;
    borders_[side] = line ? std::make_unique<TLineStyle>(*line) : nullptr;
}

bool TCellStyle::HasBorder() const
{
    for (const auto& border : borders_)
        if (border)
            return true;
    return false;
}

std::unique_ptr<TCellStyle> TCellStyle::CopyWithBackground(TColor color) const
{
    auto copy = std::make_unique<TCellStyle>(*this);
    copy->Background = color;
    return copy;
}

std::unique_ptr<TCellStyle> TCellStyle::CopyWithBackgroundAndPattern(TColor color, int pattern) const
{
    auto copy = CopyWithBackground(color);
    copy->Pattern = static_cast<quint8>(pattern);
    return copy;
}

std::unique_ptr<TCellStyle> TCellStyle::CopyWithFont(const TRepFont& font) const
{
    auto copy = std::make_unique<TCellStyle>(*this);
    copy->SetFont(font);
    return copy;
}

std::unique_ptr<TCellStyle> TCellStyle::CopyWithFlags(int flags) const
{
    auto copy = std::make_unique<TCellStyle>(*this);
    copy->Flags = flags;
    return copy;
}

std::unique_ptr<TCellStyle> TCellStyle::CopyWithBorder(const TLineStyle* line, int side) const
{
    // A null line gives a copy without that border; a side outside 0 to 3 gives an unchanged copy.
    auto copy = std::make_unique<TCellStyle>(*this);
    copy->SetStyleBorder(side, line);
    return copy;
}

std::unique_ptr<TCellStyle> TCellStyle::CopyWithRotate(int angle) const
{
    auto copy = std::make_unique<TCellStyle>(*this);
    copy->Rotate = static_cast<qint16>(angle);
    return copy;
}

std::unique_ptr<TCellStyle> TCellStyle::CopyWithRound(int decimals) const
{
    auto copy = std::make_unique<TCellStyle>(*this);
    copy->Round = static_cast<qint8>(decimals);
    return copy;
}

QString TCellStyle::StyleKey() const
{
    QString key = Font ? Font->Key() : QStringLiteral("Font:");
    key += QLatin1String(";Lines:");
    // The side number is written even without a line, so the same line on another side yields
    // another key: "0:1,0,0;1:;" against "0:;1:1,0,0;".
    for (int side = 0; side < 4; ++side)
        key += QStringLiteral("%1:%2;").arg(side).arg(borders_[side] ? borders_[side]->Key() : QString());
    key += QStringLiteral("bgc:%1;Flags:%2;Rotate:%3;Round:%4;").arg(Background).arg(Flags).arg(Rotate).arg(Round);
    return key;
}

int TStyleTable::Register(const TCellStyle& style)
{
    QString key = style.StyleKey();
    const int found = IndexOfKey(key);
    if (found >= 0)
        return found;
    // Taken before the append, the count is the new entry's index. The hash gets the key first,
    // because the next step moves the text away.
    const int number = Count();
    index_.insert(key, number);
    styles_.emplace_back(std::move(key), std::make_unique<TCellStyle>(style));
    return number;
}

int TStyleTable::Add(std::unique_ptr<TCellStyle> style)
{
    QString key = style->StyleKey();
    // Appending even for a known key keeps numbers in step with the order of the calls: two equal
    // styles in an empty table become 0 and 1, and IndexOfKey finds 0. The pointer must not be
    // null.
    const int number = Count();
    if (!index_.contains(key))   // an equal key keeps finding its first entry
        index_.insert(key, number);
    styles_.emplace_back(std::move(key), std::move(style));
    return number;
}

void TStyleTable::RefreshKeys()
{
    index_.clear();
    // Going upwards lets the lowest number win among equal keys, as in Add. The numbers themselves
    // do not change.
    for (int number = 0; number < Count(); ++number) {
        styles_[number].first = styles_[number].second->StyleKey();
        if (!index_.contains(styles_[number].first))
            index_.insert(styles_[number].first, number);
    }
}

void TStyleTable::Clear()
{
    // List and hash are emptied together; a leftover hash entry would return the number of a style
    // that is gone.
    styles_.clear();
    index_.clear();
}

TStyleTable TStyleTable::TakeAll()
{
    TStyleTable taken;
    // The swap moves the pointers and not the styles, so addresses obtained from Style stay valid
    // while the returned table keeps them.
    std::swap(taken.styles_, styles_);
    std::swap(taken.index_, index_);
    return taken;
}
