#pragma once
// The texts of the formula explanation window: for a mode (which value is explained) and the value
// lines its caller formatted, the caption, the top line and twelve formula lines in the syntax of the
// formula label ("\ " a visible blank, "_" and "^" lower and raise, \sqrt, \cdot, \omega, ...).

#include <QString>
#include <QStringList>
#include <array>

namespace pipes {

struct TFormulaHelp
{
    QString Caption, Top;
    std::array<QString, 12> Lines;   // ML1 to ML12
    bool FirstBold = false;          // ML1 bold and centred
};

// Line n of the list is Ln ("???" when missing; L3 empty when missing in the modes 8 to 22), its
// k-th item (from 1, each closed by ";") Ln.k. Modes without texts (23, 24, any other) are empty.
TFormulaHelp FormulaHelpTexts(int mode, const QStringList& lines);

}   // namespace pipes
