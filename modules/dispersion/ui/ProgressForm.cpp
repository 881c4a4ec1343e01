#include "modules/dispersion/ui/ProgressForm.h"

#include "platform/ui/Animate.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace dispersion {

TProgressForm::TProgressForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(QStringLiteral("Перенос данных в Эколог"));
    auto* layout = new QVBoxLayout(this);
    Animate = new TAnimate(this);
    Animate->setObjectName(QStringLiteral("Animate"));
    layout->addWidget(Animate);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    layout->addWidget(ProgressBar);
    resize(360, 110);
    Animate->SetActive(true);
}

void TProgressForm::Start(int maximum)
{
    ProgressBar->setMaximum(maximum);
    ProgressBar->setValue(0);
}

void TProgressForm::Step()
{
    ProgressBar->setValue(ProgressBar->value() + 1);
    repaint();
}

}   // namespace dispersion
