/*
 * Builds the calculator window and runs its arithmetic. Button clicks and accepted keystrokes both
 * end in Press, which edits the number on the screen or calls apply to fold it into the running
 * total. The screen text is itself the current operand, so apply parses it back and then
 * overwrites it with the result.
 */
#include "modules/pipes/ui/CalculatorDlg.h"

#include "platform/text/Format.h"
#include "modules/pipes/core/PipesRoutines.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace pipes {

TCalculatorDlg::TCalculatorDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalculatorDlg"));
    setWindowTitle(QStringLiteral("Калькулятор"));
    auto* grid = new QGridLayout(this);
    Screen = new QLineEdit(QStringLiteral("0"), this);
    Screen->setObjectName(QStringLiteral("Screen"));
    Screen->setReadOnly(true);
    Screen->setAlignment(Qt::AlignRight);
    grid->addWidget(Screen, 0, 0, 1, 4);
    const char* keys[4][4] = {{"7", "8", "9", "/"}, {"4", "5", "6", "*"}, {"1", "2", "3", "-"}, {"0", ",", "=", "+"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const QString key = QString::fromLatin1(keys[row][column]);
            auto* button = new QPushButton(key, this);
            // A focused auto-default button would take Enter as its own click; switched off, Enter
            // reaches keyPressEvent and acts as "=".
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
            grid->addWidget(button, row + 1, column);
        }
    auto* clear = new QPushButton(QStringLiteral("C"), this);
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] { Press(QStringLiteral("C")); });
    grid->addWidget(clear, 5, 0, 1, 4);
}

QString TCalculatorDlg::Display() const
{
    return Screen->text();
}

// Combines total_ with the number on screen by the pending operation; with none pending, that
// number becomes the total. Dividing by zero resets the total to 0 and shows the error word
// instead of a number.
void TCalculatorDlg::apply()
{
    const double value = ParseNumberText(Screen->text());
    if (pending_ == QLatin1String("+"))
        total_ += value;
    else if (pending_ == QLatin1String("-"))
        total_ -= value;
    else if (pending_ == QLatin1String("*"))
        total_ *= value;
    else if (pending_ == QLatin1String("/"))
        total_ = value != 0 ? total_ / value : 0;
    else
        total_ = value;
    Screen->setText(pending_ == QLatin1String("/") && value == 0 ? QStringLiteral("Ошибка") : FloatToStr(total_));
}

void TCalculatorDlg::Press(const QString& key)
{
    if (key == QLatin1String("C")) {
        total_ = 0;
        pending_.clear();
        Screen->setText(QStringLiteral("0"));
        startNew_ = true;
    } else if (key.size() == 1 && key[0].isDigit()) {
        // A new number or a lone "0" is replaced, so no leading zeros build up, while "0," is
        // extended.
        Screen->setText(startNew_ || Screen->text() == QLatin1String("0") ? key : Screen->text() + key);
        startNew_ = false;
    } else if (key == QLatin1String(",")) {
        if (startNew_)
            Screen->setText(QStringLiteral("0"));
        if (!Screen->text().contains(QLatin1Char(',')))
            Screen->setText(Screen->text() + key);
        startNew_ = false;
    } else {
        // Skipped when an operator directly follows another, so the later one just replaces it.
        // There is no precedence: 2 + 3 * 4 = goes 2, 5, 20.
        if (!startNew_ || pending_.isEmpty())
            apply();
        pending_ = key == QLatin1String("=") ? QString() : key;
        startNew_ = true;
    }
}

void TCalculatorDlg::keyPressEvent(QKeyEvent* event)
{
    // The point is taken as a comma, the only decimal sign Press accepts.
    const QString text = event->text() == QLatin1String(".") ? QStringLiteral(",") : event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Press(QStringLiteral("="));
    else if (event->key() == Qt::Key_Escape)
        QDialog::keyPressEvent(event);
    else if (text.size() == 1 && QStringLiteral("0123456789,+-*/=").contains(text))
        Press(text);
    else if (text.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0)
        Press(QStringLiteral("C"));
    else
        QDialog::keyPressEvent(event);
}

}   // namespace pipes
