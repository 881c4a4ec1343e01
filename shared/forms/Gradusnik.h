#pragma once
// A progress window for a loop on the window thread: a bold text, a bar and "Прервать". The loop
// steps the bar, sets the text, lets window messages through (Step does both) and stops when
// Cancelled() turns true.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TFGradusnik : public QDialog
{
    Q_OBJECT

public:
    explicit TFGradusnik(QWidget* parent = nullptr);

    QLabel* Label1;
    QProgressBar* ProgressBar;
    QPushButton* CancelButton;   // "Прервать"

    bool Cancelled() const { return cancelled_; }
    // Advances the bar by one, shows text and processes pending window messages, so that the
    // window repaints and "Прервать" is honoured between two steps of the caller's loop.
    void Step(const QString& text);

private:
    bool cancelled_ = false;
};
