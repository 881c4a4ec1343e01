#pragma once
// An edit mask in the platform's syntax, as fields carry it and edits and grids apply it:
//   "<mask>;<save literals>;<blank>", e.g. "!99/99/0000;1; ".
// Mask characters: 0 digit required, 9 digit optional, # digit or sign optional, L letter required,
// l letter optional, A letter or digit required, a optional, C any character required, c optional;
// > upper-cases and < lower-cases what follows (<> stops that), \ makes the next character literal,
// / and : stand for the date and time separators of the format settings, _ for a blank, any other
// character is itself. ! anywhere right-aligns values (unfilled optional positions lead).
// The second section "0" stores only the entered characters, anything else stores the literals too;
// the third gives the character shown for empty positions ('_' when absent).

#include <QChar>
#include <QString>
#include <vector>

class TEditMask
{
public:
    explicit TEditMask(const QString& mask = QString());

    bool IsEmpty() const { return positions_.empty(); }
    int Length() const { return static_cast<int>(positions_.size()); }
    bool SaveLiterals() const { return saveLiterals_; }
    QChar BlankChar() const { return blank_; }
    bool RightAligned() const { return rightAligned_; }

    bool IsLiteral(int pos) const;
    bool IsRequired(int pos) const;
    // Whether pos takes ch; ch comes back case-converted as the mask asks.
    bool Accepts(int pos, QChar& ch) const;

    QString BlankText() const;                         // literals in place, blanks elsewhere
    QString EditText(const QString& value) const;      // a stored value placed into the mask
    QString ValueText(const QString& editText) const;  // what an edit stores from its text
    // The first required or wrongly filled position of an edit text; -1 when the text is complete.
    int FirstInvalid(const QString& editText) const;

private:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, LetterOrDigit, Any };
    enum class Case { Keep, Upper, Lower };
    struct Position
    {
        Kind kind;
        bool required;
        Case letterCase;
        QChar literal;
    };
    std::vector<Position> positions_;
    bool saveLiterals_ = true;
    bool rightAligned_ = false;
    QChar blank_ = QLatin1Char('_');

    QString place(const QString& value, QChar blank) const;
    friend QString FormatMaskText(const QString& mask, const QString& value);
};

// A value as the mask shows it, empty positions as blanks: the display of masked string fields.
QString FormatMaskText(const QString& mask, const QString& value);
