#pragma once
// The formatting of report cells: fonts, border lines and cell styles, and the style table in which
// one entry stands for each distinct formatting, found by its key text.

#include "report/expr/EngineIntf.h"
#include "report/template/SAXIntf.h"

#include "platform/gfx/FormattedText.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QColor;
class QFont;
class QPen;

QColor ColorToQColor(TColor color);

// A font as templates describe it. Height is in pixels at 96 pixels per inch, negative for the
// character height; the size in points follows from it.
struct TRepFont
{
    static constexpr int PixelsPerInch = 96;

    QString Name = QStringLiteral("MS Sans Serif");
    int Charset = 1;
    TColor Color = clWindowText;
    int Height = -11;
    int Pitch = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    int Size() const;
    void SetSize(int points);
    QFont ToQFont() const;
    // "name",charset,colour,height,pitch,size,bold,italic,underline,strike-out
    QString Key() const;
    bool operator==(const TRepFont&) const = default;
};

class TLineStyle
{
public:
    explicit TLineStyle(int width = 1) : Width(static_cast<qint16>(width)) {}

    qint16 Width;        // pixels; 0 means no line
    quint8 Style = 0;    // pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 clear, 6 inside frame
    TColor Color = clBlack;

    void AssignFromPen(const QPen& pen);
    void AssignToPen(QPen& pen) const;
    // width,style,colour: "1,0,0"
    QString Key() const;
};

// Fill patterns with their storage names: Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal,
// Cross, DiagCross.
QString PatternName(int pattern);
int PatternFromName(const QString& name);   // 0 for an unknown name

// Text format flags of a cell style: the platform's text-drawing flags and the engine's justification.
enum : int {
    tfCenter = dtCenter, tfRight = dtRight, tfVCenter = dtVCenter, tfBottom = dtBottom, tfWordBreak = dtWordBreak,
    tfSingleLine = dtSingleLine, tfNoClip = dtNoClip, tfJustify = 0x80000
};

// A cell style; in a template it is a Style element of the form's Styles, which it writes and, as
// its handler, reads back.
class TCellStyle final : public ISAXHandler
{
public:
    TCellStyle();
    explicit TCellStyle(const TRepFont& font);
    TCellStyle(const TCellStyle& source) { Assign(source); }
    TCellStyle& operator=(const TCellStyle& source) { Assign(source); return *this; }

    std::optional<TRepFont> Font;
    int Flags = tfNoClip;
    TColor Background = clWindow;
    quint8 Pattern = 0;
    qint16 Rotate = 0;
    qint8 Round = -1;

    void Assign(const TCellStyle& source);
    void SetFont(const TRepFont& font);   // the default character set 1 becomes 204
    const TLineStyle* GetStyleBorder(int side) const;   // none for a side above 3
    void SetStyleBorder(int side, const TLineStyle* line);
    bool HasBorder() const;

    // Copies with one attribute changed.
    std::unique_ptr<TCellStyle> CopyWithBackground(TColor color) const;
    std::unique_ptr<TCellStyle> CopyWithBackgroundAndPattern(TColor color, int pattern) const;
    std::unique_ptr<TCellStyle> CopyWithFont(const TRepFont& font) const;
    std::unique_ptr<TCellStyle> CopyWithFlags(int flags) const;
    std::unique_ptr<TCellStyle> CopyWithBorder(const TLineStyle* line, int side) const;
    std::unique_ptr<TCellStyle> CopyWithRotate(int angle) const;
    std::unique_ptr<TCellStyle> CopyWithRound(int decimals) const;

    // The key under which the style table keeps one entry per formatting (the pattern is no part of it).
    QString StyleKey() const;

    // The Style element, one line per child.
    void WriteStyleXml(QStringList& lines) const;
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

private:
    std::array<std::unique_ptr<TLineStyle>, 4> borders_;
};

// The report form's styles: a style's number is its index; equal keys share one entry.
class TStyleTable
{
public:
    int Count() const { return static_cast<int>(styles_.size()); }
    bool IsValid(int number) const { return number >= 0 && number < Count(); }
    const QString& Key(int number) const { return styles_.at(number).first; }
    TCellStyle* Style(int number) const { return styles_.at(number).second.get(); }
    int IndexOfKey(const QString& key) const { return index_.value(key, -1); }
    // The number of the style's key, adding a copy of the style when the key is new.
    int Register(const TCellStyle& style);
    // Appends the style under its present key, also when the key is in the table already; its number.
    int Add(std::unique_ptr<TCellStyle> style);
    // Computes every style's key again, after styles were changed in place while being read.
    void RefreshKeys();
    void Clear();
    // Hands all styles to a new table and leaves this one empty.
    TStyleTable TakeAll();

private:
    std::vector<std::pair<QString, std::unique_ptr<TCellStyle>>> styles_;
    QHash<QString, int> index_;
};
