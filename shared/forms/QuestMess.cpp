/*
 * Builds a fixed-size box with a message label and three buttons, and each button closes it with a
 * QMessageBox code as the dialog result. ShowQuestionMessage sets the text, runs the box modally
 * and hands that result to the caller, who acts on the failing row.
 */
#include "shared/forms/QuestMess.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TQuestMessForm::TQuestMessForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QuestMessForm"));
    setWindowTitle(QStringLiteral("Ошибка"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    resize(357, 127);

    auto* topPanel = new QFrame(this);
    topPanel->setFixedHeight(4);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("Пропустить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Пропустить все"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Прервать"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // done ends exec with the number given here, so these three codes are the answers the caller
    // receives.
    connect(Button1, &QPushButton::clicked, this, [this] { done(QMessageBox::Yes); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(QMessageBox::YesToAll); });
    connect(Button3, &QPushButton::clicked, this, [this] { done(QMessageBox::Cancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(topPanel);
    layout->addWidget(Label1, 1);
    layout->addLayout(buttons);
}

QMessageBox::StandardButton ShowQuestionMessage(const QString& message, const QString& caption)
{
    TQuestMessForm form;
    form.Label1->setText(message);
    // An empty caption leaves the title set by the constructor.
    if (!caption.isEmpty())
        form.setWindowTitle(caption);
    // exec returns a plain int; the cast restores the enumerator that a button passed to done.
    return static_cast<QMessageBox::StandardButton>(form.exec());
}
