#pragma once
// "Перенос данных в Эколог": a progress bar over the copy-files animation, shown without being
// modal while an export writes the program's tables.

#include <QDialog>

class QProgressBar;
class TAnimate;

namespace dispersion {

class TProgressForm : public QDialog
{
public:
    explicit TProgressForm(QWidget* parent = nullptr);

    TAnimate* Animate;
    QProgressBar* ProgressBar;

    void Start(int maximum);
    // One source more, and the window repainted.
    void Step();
};

}   // namespace dispersion
