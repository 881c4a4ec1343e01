#pragma once
// The formula explanation window: a computed value's name, formula, symbols, input values and the
// calculation with the numbers put in, as the caller's mode and value lines say; with a calculator.

#include "modules/pipes/core/FormulaHelp.h"

#include <QDialog>
#include <array>

class QLabel;
class TMathLabel;

namespace pipes {

class THelpWnd : public QDialog
{
    Q_OBJECT

public:
    explicit THelpWnd(QWidget* parent = nullptr);

    // Clears the labels and fills them for the mode.
    void Prepare(int mode);

    QStringList Lines;   // the caller's value lines
    QLabel* TopLabel = nullptr;
    std::array<TMathLabel*, 12> ML{};
};

void ShowFormulaHelp(int mode, const QStringList& lines);

}   // namespace pipes
