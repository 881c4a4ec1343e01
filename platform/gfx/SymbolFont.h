#pragma once
// The Symbol font's character codes as Unicode characters, so its Greek letters and mathematical signs
// are drawn with any font that has them.

#include <QChar>
#include <QString>

// The Unicode character of a Symbol font code (32 to 254); a code without a sign gives a null character.
QChar SymbolFontChar(int code);

// The Symbol font code of a command of the formula markup ("alpha", "le", "Psi"); 0 for an unknown one.
int MarkupSymbolCode(const QString& command);
