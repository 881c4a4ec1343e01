#include "shared/forms/MesFormUnit.h"

#include "shared/forms/FindFileAnimation.h"
#include "shared/forms/WindowSlots.h"

#include "platform/host/WindowHandle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int BorderWidth = 2;
constexpr int BevelWidth = 2;
constexpr int HeightWithoutBars = 62;
constexpr int BarPanelHeight = 22;
constexpr int BarLeft = 8;
constexpr int BarWidth = 289;
constexpr int BarHeight = 17;
constexpr int FormWidth = 2 * (BorderWidth + BevelWidth + BarLeft) + BarWidth;

// The slots, module-wide.
TWindowSlots<TMesForm, ProgressWindowSlots>& Slots()
{
    static TWindowSlots<TMesForm, ProgressWindowSlots> table;
    return table;
}

QWidget* BarPanel(QWidget* parent, const QString& name, QProgressBar*& bar, const QString& barName)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setFixedHeight(BarPanelHeight);
    bar = new QProgressBar(panel);
    bar->setObjectName(barName);
    bar->setGeometry(BarLeft, (BarPanelHeight - BarHeight) / 2, BarWidth, BarHeight);
    bar->setTextVisible(false);
    bar->setValue(0);
    return panel;
}

QProgressBar* Bar(int slot, int bar)
{
    TMesForm* form = ProgressWindow(slot);
    if (!form)
        return nullptr;
    switch (bar) {
    case 0: return form->Progress1;
    case 1: return form->Progress2;
    default: return nullptr;
    }
}

// Centres the window on the application's main window, or on the screen without one.
void CentreOnMainWindow(QWidget* form)
{
    const QWidget* main = ApplicationWindow() ? ApplicationWindow()->window() : nullptr;
    QRect area;
    if (main && main->isVisible())
        area = main->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        return;
    QRect frame = form->frameGeometry();
    frame.moveCenter(area.center());
    form->move(frame.topLeft());
}

}   // namespace

TMesForm::TMesForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("MesForm"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedWidth(FormWidth);

    Panel6 = new QFrame(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel6->setLineWidth(BevelWidth);

    Panel1 = new QWidget(Panel6);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedWidth(65);
    Animate1 = new TFindFileAnimation(Panel3);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->SetActive(true);
    Panel4 = new QWidget(Panel1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Label1 = new QLabel(Panel4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setWordWrap(true);

    Panel2 = BarPanel(Panel6, QStringLiteral("Panel2"), Progress1, QStringLiteral("Progress1"));
    Panel5 = BarPanel(Panel6, QStringLiteral("Panel5"), Progress2, QStringLiteral("Progress2"));

    auto* animation = new QVBoxLayout(Panel3);
    animation->setContentsMargins(0, 0, 0, 0);
    animation->addWidget(Animate1, 0, Qt::AlignCenter);
    auto* message = new QVBoxLayout(Panel4);
    message->setContentsMargins(0, 0, 4, 0);
    message->addWidget(Label1);
    auto* client = new QHBoxLayout(Panel1);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    client->addWidget(Panel3);
    client->addWidget(Panel4, 1);
    auto* panels = new QVBoxLayout(Panel6);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);
    panels->addWidget(Panel1, 1);
    panels->addWidget(Panel2);
    panels->addWidget(Panel5);
    auto* border = new QVBoxLayout(this);
    border->setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    border->addWidget(Panel6);

    SetBarCount(0);
}

void TMesForm::SetBarCount(int bars)
{
    barCount_ = qBound(0, bars, 2);
    Panel2->setVisible(barCount_ >= 1);
    Panel5->setVisible(barCount_ == 2);
    setFixedHeight(HeightWithoutBars + BarPanelHeight * barCount_);
}

void TMesForm::PaintNow()
{
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int ShowProgressWindow(QWidget* returnTo, const QString& text, int bars)
{
    const int slot = Slots().FreeSlot();
    if (slot == 0)
        return 0;

    auto* form = new TMesForm(ApplicationWindow());
    Slots().Put(slot, form);
    form->ReturnTo = returnTo;
    form->Label1->setText(text);
    form->SetBarCount(bars);
    form->setCursor(Qt::WaitCursor);
    CentreOnMainWindow(form);
    form->show();
    form->raise();
    form->activateWindow();
    form->PaintNow();
    return slot;
}

void CloseProgressWindow(int slot)
{
    TMesForm* form = ProgressWindow(slot);
    if (!form)
        return;
    if (form->ReturnTo) {
        form->ReturnTo->raise();
        form->ReturnTo->activateWindow();
    }
    form->close();
    delete form;
}

void SetProgressRange(int slot, int bar, int max)
{
    if (QProgressBar* progress = Bar(slot, bar)) {
        progress->setMaximum(max);
        progress->setValue(0);
        ProgressWindow(slot)->PaintNow();
    }
}

void StepProgress(int slot, int bar)
{
    if (QProgressBar* progress = Bar(slot, bar)) {
        progress->setValue(qMin(progress->value() + 1, progress->maximum()));
        ProgressWindow(slot)->PaintNow();
    }
}

TMesForm* ProgressWindow(int slot)
{
    return Slots().At(slot);
}
