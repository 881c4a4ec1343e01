/*
 * Runs a modal window whose timer keeps retrying a lost database connection. Showing the window
 * starts the timer; a tick that finds or makes a working connection accepts the dialog, and the
 * button rejects it. ShowReconnectDialog turns that result into true or false.
 */
#include "shared/forms/Reopen.h"

#include "platform/db/IBDatabase.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TReOpenForm::TReOpenForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReOpenForm"));
    setWindowTitle(QStringLiteral("Восстановление соединения..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(346, 121);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(QStringLiteral("Соединение с базой данных было прервано! Выполняется "
                                       "попытка восстановить соединение...."),
                        Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addWidget(Label1);

    Button1 = new QPushButton(QStringLiteral("Прервать"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TReOpenForm::Button1Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The first attempt also waits for this interval, since nothing is tried when the window
    // appears.
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &TReOpenForm::Timer1Timer);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1, 1);
    layout->addLayout(buttons);
}

void TReOpenForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TReOpenForm::FormShow()
{
    Timer1->start();
}

// A connection that is lost still holds its handle: it is released before connecting anew.
void TReOpenForm::Timer1Timer()
{
    // Without a database the ticks do nothing, and the window stays until the user closes it.
    if (!Database)
        return;
    try {
        // A connection that answers again by itself is kept and not reopened.
        if (!Database->TestConnected()) {
            Database->Close();
            Database->Open();
        }
    } catch (...) {
        // Any exception from the attempt ends here with the timer still running, so the next tick
        // tries again.
        return;
    }
    Timer1->stop();
    accept();
}

void TReOpenForm::Button1Click()
{
    Timer1->stop();
    reject();
}

bool ShowReconnectDialog(TIBDatabase* database)
{
    auto* form = new TReOpenForm;
    form->Database = database;
    // The window deletes itself when exec ends, so the answer comes from exec's return value and
    // form must not be used afterwards.
    return form->exec() == QDialog::Accepted;
}
