#include "modules/pipes/ui/HelpWnd.h"

#include "modules/pipes/ui/CalculatorDlg.h"

#include "shared/formula/ui/MathLabel.h"

#include "platform/host/WindowHandle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pipes {

THelpWnd::THelpWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWnd"));
    auto* column = new QVBoxLayout(this);
    TopLabel = new QLabel(this);
    TopLabel->setObjectName(QStringLiteral("TopLabel"));
    TopLabel->setAlignment(Qt::AlignCenter);
    TopLabel->setWordWrap(true);
    column->addWidget(TopLabel);
    for (size_t i = 0; i < ML.size(); ++i) {
        ML[i] = new TMathLabel(this);
        ML[i]->setObjectName(QStringLiteral("ML%1").arg(i + 1));
        ML[i]->setFixedWidth(580);
        ML[i]->setMinimumHeight(22);
        column->addWidget(ML[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    auto* calculator = new QPushButton(QStringLiteral("Калькулятор"), this);
    calculator->setObjectName(QStringLiteral("Button2"));
    connect(calculator, &QPushButton::clicked, this, [this] {
        TCalculatorDlg dialog(this);
        dialog.exec();
    });
    buttons->addWidget(calculator);
    column->addLayout(buttons);
    resize(592, 354);
}

void THelpWnd::Prepare(int mode)
{
    const TFormulaHelp help = FormulaHelpTexts(mode, Lines);
    setWindowTitle(help.Caption);
    TopLabel->setText(help.Top);
    for (size_t i = 0; i < ML.size(); ++i) {
        QFont font = ML[i]->font();
        font.setBold(i == 0 && help.FirstBold);
        ML[i]->setFont(font);
        ML[i]->SetAlignH(i == 0 && help.FirstBold ? TMathLabel::taCenterH : TMathLabel::taLeftJustifyH);
        ML[i]->setText(help.Lines[i]);
    }
}

void ShowFormulaHelp(int mode, const QStringList& lines)
{
    THelpWnd window(ApplicationWindow());
    window.Lines = lines;
    window.Prepare(mode);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.exec();
}

}   // namespace pipes
