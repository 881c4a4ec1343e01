#pragma once
// Numbers typed by users or read from imported cells: one reader whose options say which decimal
// marks count, whether blanks group thousands, what other characters mean, whether a leading minus
// is kept and whether an exponent follows an "E". The local decimal separator never matters.

#include "platform/text/Format.h"

#include <QString>

struct TNumberTextOptions
{
    bool DecimalPoint = true;       // '.' is a decimal mark
    bool DecimalComma = true;       // ',' is a decimal mark
    bool ThousandsBlanks = false;   // blanks between digits are skipped ("1 234,5")
    // Characters that are neither digits, marks nor a kept minus: dropped when true ("15 м3" reads
    // 153), else the text is no number.
    bool DropOtherCharacters = false;
    bool LetterEndsNumber = false;  // a letter after the first digit ends the number ("15 м3" reads 15)
    bool KeepMinus = true;          // a minus before the first digit makes the number negative
    bool Exponent = false;          // "1,5E3": a whole number after the first "E" is a power of ten
    double Default = 0;             // the result for a text that is no number
};

// A decimal mark may occur once; a text without digits is no number.
bool TryReadNumberText(const QString& text, const TNumberTextOptions& options, double& value);
double ReadNumberText(const QString& text, const TNumberTextOptions& options);

// The tolerant reader of hand-typed cells: digits and both marks count, everything else (signs and
// blanks included) is dropped, a whole number after "E" is the exponent; 0 when nothing reads.
TNumberTextOptions TolerantNumberOptions();
// A number with either mark and a minus, nothing else: "1,5" and "1.5" read 1.5 under any locale.
TNumberTextOptions PointOrCommaNumberOptions(double defaultValue);

// Only the digits and the characters '+', ',', '-' and '.', in their order.
QString KeepNumberChars(const QString& text);
// The first ',' becomes '.', then KeepNumberChars; defaultText (callers pass "null" for an SQL null)
// when nothing is left.
QString NormalizeNumberTextToPoint(const QString& text, const QString& defaultText);
// The first '.' becomes ',', then KeepNumberChars; defaultText when nothing is left.
QString NormalizeNumberTextToComma(const QString& text, const QString& defaultText);

// Rounds x for display: mode 0 to `digits` decimals; mode 1 a value below 10^digits to digits + 1
// significant digits; mode 2 to `digits` decimals but at least minSignificant + 1 significant
// digits. Halves go to even; 0 stays 0.
double RoundValue(int digits, int mode, int minSignificant, double x);

// "Ошибка" for a value that is not a number, "0" below 1e-32 in magnitude, else FloatToStrF.
QString FormatFixedOrError(int precision, int decimals, TFloatFormat format, double value);
// FloatToStrF without the zeros that end its fraction, and without the decimal separator when
// nothing is left after it: fixed with 11 digits, 0 "0", 100 "100", 0.25 "0,25". A text without the
// separator stays as it is.
QString FormatFloatTrimmed(TFloatFormat format, int precision, int digits, double value);
