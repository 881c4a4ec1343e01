/*
 * Asks for a period and a year in a small dialog with two buttons. The fields themselves hold the
 * choice: the setters write into them, the getters read from them, and no copy is kept. A caller
 * can therefore preset both before showing the dialog and read them after it closes.
 */
#include "modules/airfee/ui/SelPerForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace emissionfee {

TSelPerForm::TSelPerForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SelPerForm"));
    setWindowTitle(QStringLiteral("Выбор периода"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Период из которого переносятся данные"), this), 0, 0, 1, 4);
    PeriodBox = new QComboBox(this);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    // The item order is the period code: 0 is the year, 1 to 4 the quarters. Period and SetPeriod
    // pass the index through unchanged, so inserting or sorting items would shift the codes.
    PeriodBox->addItems({QStringLiteral("Год"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
                         QStringLiteral("3 квартал"), QStringLiteral("4 квартал")});
    layout->addWidget(PeriodBox, 1, 0);
    YearEdit = new QLineEdit(this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setInputMask(QStringLiteral("9999;1; "));
    layout->addWidget(YearEdit, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Год"), this), 1, 2);
    OkButton = new QPushButton(QStringLiteral("Выбор"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    layout->addWidget(OkButton, 2, 0);
    layout->addWidget(CancelButton, 2, 1);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int TSelPerForm::Period() const
{
    return PeriodBox->currentIndex();
}

// An index outside 0 to 4 leaves the box without a selection, and Period then returns -1.
void TSelPerForm::SetPeriod(int period)
{
    PeriodBox->setCurrentIndex(period);
}

int TSelPerForm::Year() const
{
    return YearEdit->text().trimmed().toInt();
}

void TSelPerForm::SetYear(int year)
{
    YearEdit->setText(QString::number(year));
}

}   // namespace emissionfee
