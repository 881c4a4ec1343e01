#include "modules/fees/ui/waste/GetOKATOWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace feecalc {

TGetOKATOWnd::TGetOKATOWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("GetOKATOWnd"));
    setWindowTitle(QStringLiteral("Выбор ОКАТО/ОКТМО"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Код ОКАТО/ ОКТМО:"), this), 0, 0);
    CodeEdit = new QLineEdit(this);
    CodeEdit->setObjectName(QStringLiteral("CodeEdit"));
    CodeEdit->setMaxLength(11);
    layout->addWidget(CodeEdit, 0, 1);
    PickButton = new QToolButton(this);
    PickButton->setObjectName(QStringLiteral("PickButton"));
    PickButton->setText(QStringLiteral("..."));
    layout->addWidget(PickButton, 0, 2);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 1, 0, 1, 3);

    if (DM)
        CodeEdit->setText(DM->QueryFirstValue(QStringLiteral("select OKATO from KLREG where KOD = :pKOD"), {FS.Region}));
    connect(PickButton, &QToolButton::clicked, this, [this] {
        CodeEdit->setText(PickFromClassifier(QStringLiteral("klokato"), {}, {}, 0, 1));
        CloseClassifier();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        Result = CodeEdit->text();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString AskOkatoCode()
{
    TGetOKATOWnd dialog(nullptr);
    dialog.exec();
    return dialog.Result;
}

}   // namespace feecalc
