/*
 * Asks for one number in a small modal dialog. The constructor lays out a neutral form, and
 * AskPartitionValue gives it the wording, unit, precision and limits of the requested mode before
 * showing it, then turns the outcome into a single return value.
 */
#include "modules/damrisk/ui/InputForm.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace damrisk {

TInputForm::TInputForm()
{
    setObjectName(QStringLiteral("InputForm"));
    setWindowTitle(QStringLiteral("Шаг разбиения"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout;
    JvSpinEdit1 = new QDoubleSpinBox(this);
    JvSpinEdit1->setObjectName(QStringLiteral("JvSpinEdit1"));
    UnitLabel = new QLabel(this);
    UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    row->addWidget(JvSpinEdit1, 1);
    row->addWidget(UnitLabel);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Since -1 reports a cancelled dialog, both limits need to lie above -1 for the caller to tell it
// from an entered value.
double AskPartitionValue(int mode, double value, double limitB, double limitA)
{
    TInputForm dialog;
    const bool step = mode == 0;
    dialog.Label1->setText(step ? QStringLiteral("Введите шаг разбиения по высоте") : QStringLiteral("Укажите число интервалов"));
    dialog.UnitLabel->setText(step ? QStringLiteral("м") : QString());
    // Precision comes before range and value because the spin box rounds both to its decimals:
    // with 0 decimals a value of 7.6 starts as 8.
    dialog.JvSpinEdit1->setDecimals(step ? 2 : 0);
    dialog.JvSpinEdit1->setSingleStep(step ? 0.01 : 1);
    // The two limits bound the value from both sides, whichever is the smaller.
    dialog.JvSpinEdit1->setRange(std::min(limitA, limitB), std::max(limitA, limitB));
    // Set after the range, which clamps it: with limits 0.5 and 20 a value of 25 starts as 20. Set
    // earlier, it would be cut to the default maximum of 99.99.
    dialog.JvSpinEdit1->setValue(value);
    if (dialog.ShowModal() != QDialog::Accepted)
        return -1;
    return dialog.JvSpinEdit1->value();
}

}   // namespace damrisk
