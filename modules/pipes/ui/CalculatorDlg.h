#pragma once
// A small calculator: digits, a decimal comma, the four operations worked left to right, "=" and
// "C"; keys typed on the keyboard act as its buttons.

#include <QDialog>

class QLineEdit;

namespace pipes {

class TCalculatorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TCalculatorDlg(QWidget* parent = nullptr);

    // One button: "0"-"9", ",", "+", "-", "*", "/", "=", "C".
    void Press(const QString& key);
    QString Display() const;

    QLineEdit* Screen = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void apply();

    double total_ = 0;
    QString pending_;      // the operation waiting for its second number
    bool startNew_ = true; // the next digit begins a new number
};

}   // namespace pipes
