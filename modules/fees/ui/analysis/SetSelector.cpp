#include "modules/fees/ui/analysis/SetSelector.h"

#include "modules/fees/core/FeeText.h"
#include "modules/fees/ui/payments/NamedWidget.h"

#include "platform/text/TextRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace feecalc {

namespace {

constexpr int SetOkTag = 1, SetCancelTag = 2;
constexpr int OperationTypeKind = 1;   // MapComboCode: list position -> APPTYPE

}   // namespace

TSetSelWnd::TSetSelWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SetSelWnd"));
    setWindowTitle(QStringLiteral("Отбор"));
    auto* layout = new QGridLayout(this);
    OperationBox = Named(new QCheckBox(QStringLiteral("Тип операции:"), this), "OperationBox");
    OperationList = Named(new QComboBox(this), "OperationList");
    OperationList->addItems(OperationTypeNames());
    BudgetBox = Named(new QCheckBox(QStringLiteral("Тип бюджета:"), this), "BudgetBox");
    BudgetList = Named(new QComboBox(this), "BudgetList");
    BudgetList->addItems(BudgetTypeNames());
    KbkBox = Named(new QCheckBox(QStringLiteral("Код бюджетной классификации:"), this), "KbkBox");
    KbkEdit = Named(new QLineEdit(this), "KbkEdit");
    KbkEdit->setAutoFillBackground(true);
    layout->addWidget(OperationBox, 0, 0);
    layout->addWidget(OperationList, 0, 1);
    layout->addWidget(BudgetBox, 1, 0);
    layout->addWidget(BudgetList, 1, 1);
    layout->addWidget(KbkBox, 2, 0);
    layout->addWidget(KbkEdit, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = Named(new QPushButton(QStringLiteral("Ок"), this), "OkButton");
    OkButton->setDefault(true);
    CancelButton = Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons, 3, 0, 1, 2);
    setFixedSize(sizeHint());

    for (QCheckBox* box : {OperationBox, BudgetBox, KbkBox})
        connect(box, &QCheckBox::toggled, this, [this] { OkActUpdate(); });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkActExecute(SetOkTag); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { OkActExecute(SetCancelTag); });
    OperationList->setCurrentIndex(0);
    BudgetList->setCurrentIndex(0);
    OkActUpdate();
}

void TSetSelWnd::OkActExecute(int tag)
{
    Selection = {};
    if (tag != SetOkTag) {
        reject();
        return;
    }
    if (OperationBox->isChecked())
        Selection.AppType = MapComboCode(OperationList->currentIndex(), OperationTypeKind);
    if (BudgetBox->isChecked())
        Selection.BudgetType = BudgetList->currentIndex();
    if (KbkBox->isChecked())
        Selection.Kbk = ExtractDigits(KbkEdit->text());
    accept();
}

void TSetSelWnd::OkActUpdate()
{
    OperationList->setEnabled(OperationBox->isChecked());
    BudgetList->setEnabled(BudgetBox->isChecked());
    KbkEdit->setEnabled(KbkBox->isChecked());
    KbkEdit->setBackgroundRole(KbkBox->isChecked() ? QPalette::Base : QPalette::Button);
}

TOperationSelection ShowSetSelWindow()
{
    TSetSelWnd window;
    window.exec();
    return window.Selection;
}

}   // namespace feecalc
