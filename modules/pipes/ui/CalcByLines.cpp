#include "modules/pipes/ui/CalcByLines.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/ScenarioSpill.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/forms/WaitWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pipes {

TCalcByLinesWnd::TCalcByLinesWnd(const QString& accidentId, QWidget* parent)
    : QWidget(parent, Qt::Window), AccidentId(accidentId)
{
    setObjectName(QStringLiteral("CalcByLinesWnd"));
    setWindowTitle(QStringLiteral("Расчет объема разлива по участкам"));
    resize(561, 136);
    auto* column = new QVBoxLayout(this);
    InfoLabel = new QLabel(this);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    column->addWidget(InfoLabel);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    column->addWidget(ProgressBar);
    Button1 = new QPushButton(QStringLiteral("Отмена"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, [this] { CloseActExecute(); });
    column->addWidget(Button1, 0, Qt::AlignHCenter);
}

void TCalcByLinesWnd::MakeCalc()
{
    TScenarioRunHooks hooks;
    hooks.Info = [this](const QString& text) {
        InfoLabel->setText(text);
        InfoLabel->repaint();
    };
    hooks.Progress = [this](int position, int maximum) {
        ProgressBar->setMaximum(maximum);
        ProgressBar->setValue(position);
    };
    hooks.Proceed = [this] {
        QApplication::processEvents();
        return !cancelled_;
    };
    try {
        if (CalcScenarioSpill(*DM, AccidentId, hooks) && !cancelled_)
            Result = QStringLiteral("1");
    } catch (...) {
        // the run ends quietly; what was posted stays
        Result = QStringLiteral("0");
    }
}

void TCalcByLinesWnd::CloseActExecute()
{
    cancelled_ = true;
    Result = QStringLiteral("0");
    close();
}

QString RunCalcByLines(QPointer<QWidget>& waitForm, const QString& accidentId)
{
    TCalcByLinesWnd window(accidentId);
    window.InfoLabel->setText(QStringLiteral("Подготовка расчета..."));
    window.InfoLabel->repaint();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    FreeWaitForm(waitForm);
    window.show();
    window.raise();
    window.activateWindow();
    window.MakeCalc();
    window.close();
    return window.Result;
}

void RegisterCalcByLinesEntry()
{
    RegisterWindowEntry(QStringLiteral("ShowCalcByLinesWnd"),
                        [](TWindowCall& call) { return RunCalcByLines(call.WaitForm, call.RecordId); });
}

}   // namespace pipes
