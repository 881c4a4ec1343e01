#include "shared/forms/PovDateUnit.h"

#include "platform/text/Format.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The picker shows its lowest date as an empty field: that date stands for "no date".
const QDate NoDate(100, 1, 1);

}   // namespace

TPovDateForm::TPovDateForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PovDateForm"));
    setWindowTitle(QStringLiteral("Ввод даты поверки"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    RadioButton2 = named(new QRadioButton(QStringLiteral("Плановая"), this), "RadioButton2");
    Edit2 = named(new QLineEdit(this), "Edit2");
    Edit2->setReadOnly(true);
    RadioButton3 = named(new QRadioButton(QStringLiteral("Внеплановая"), this), "RadioButton3");
    JvDatePickerEdit1 = named(new QDateEdit(this), "JvDatePickerEdit1");
    JvDatePickerEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    JvDatePickerEdit1->setCalendarPopup(true);
    JvDatePickerEdit1->setMinimumDate(NoDate);
    JvDatePickerEdit1->setSpecialValueText(QStringLiteral(" "));
    JvDatePickerEdit1->setDate(NoDate);
    OkButton = named(new QPushButton(QStringLiteral("OK"), this), "OkButton");
    OkButton->setDefault(true);
    CancelButton = named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");

    RadioButton2->setChecked(true);
    connect(RadioButton2, &QRadioButton::toggled, this, &TPovDateForm::EnableEdits);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    EnableEdits();

    auto* choices = new QGridLayout;
    choices->addWidget(RadioButton2, 0, 0);
    choices->addWidget(Edit2, 0, 1);
    choices->addWidget(RadioButton3, 1, 0);
    choices->addWidget(JvDatePickerEdit1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(buttons);
}

void TPovDateForm::SetDate(TDateTime date)
{
    date_ = date;
    const bool planned = date != 0;
    Edit2->setText(planned ? DateToStr(date) : QString());
    RadioButton2->setEnabled(planned);
    (planned ? RadioButton2 : RadioButton3)->setChecked(true);
    EnableEdits();
}

TDateTime TPovDateForm::PickedDate() const
{
    const QDate picked = JvDatePickerEdit1->date();
    return picked == NoDate ? 0 : DateFromQt(picked);
}

void TPovDateForm::SetPickedDate(TDateTime date)
{
    JvDatePickerEdit1->setDate(date == 0 ? NoDate : DateToQt(date));
}

void TPovDateForm::EnableEdits()
{
    Edit2->setEnabled(RadioButton2->isChecked());
    JvDatePickerEdit1->setEnabled(RadioButton3->isChecked());
}

bool EditCalibrationDate(TDateTime& date)
{
    TPovDateForm dialog(QApplication::activeWindow());
    dialog.SetDate(date);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.RadioButton3->isChecked())
        date = dialog.PickedDate();
    return true;
}
