#include "modules/impact/ui/ImpactregGndF.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace impactreg {

namespace {

const QDate FirstDate(1980, 1, 1);

QDateEdit* DateEdit(QWidget* parent, const char* name, const QDate& date)
{
    auto* edit = new QDateEdit(date, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

}   // namespace

TFImpactregGndF::TFImpactregGndF(QWidget* parent, TRegisterMode mode) : QDialog(parent), mode_(mode)
{
    setObjectName(QStringLiteral("FImpactregGndF"));
    setWindowTitle(QStringLiteral("Укажите фильтр"));
    auto* layout = new QVBoxLayout(this);
    StateBox = new QComboBox(this);
    StateBox->setObjectName(QStringLiteral("StateBox"));
    StateBox->addItems({QStringLiteral("все"), QStringLiteral("зарегистированные"), QStringLiteral("не зарегистированные")});
    layout->addWidget(StateBox);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("за период с"), this));
    FromEdit = DateEdit(this, "FromEdit", FirstDate);
    dates->addWidget(FromEdit);
    dates->addWidget(new QLabel(QStringLiteral("по"), this));
    ToEdit = DateEdit(this, "ToEdit", QDate::currentDate());
    dates->addWidget(ToEdit);
    layout->addLayout(dates);
    auto* buttons = new QHBoxLayout;
    AcceptButton = new QPushButton(QStringLiteral("Принять"), this);
    AcceptButton->setObjectName(QStringLiteral("AcceptButton"));
    RejectButton = new QPushButton(QStringLiteral("Отменить"), this);
    RejectButton->setObjectName(QStringLiteral("RejectButton"));
    ClearButton = new QPushButton(QStringLiteral("Очистить"), this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    for (QPushButton* button : {AcceptButton, RejectButton, ClearButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    updateDates();

    connect(StateBox, &QComboBox::currentIndexChanged, this, &TFImpactregGndF::updateDates);
    connect(AcceptButton, &QPushButton::clicked, this, [this] {
        const auto choice = static_cast<ERegisterFilter>(StateBox->currentIndex());
        condition_ = RegisterFilterCondition(mode_, choice, FromEdit->date(), ToEdit->date());
        periodChosen_ = choice == ERegisterFilter::Registered;
        accept();
    });
    connect(RejectButton, &QPushButton::clicked, this, [this] {
        condition_ = {};
        periodChosen_ = false;
        reject();
    });
    connect(ClearButton, &QPushButton::clicked, this, [this] {
        StateBox->setCurrentIndex(0);
        FromEdit->setDate(FirstDate);
        ToEdit->setDate(QDate::currentDate());
    });
}

// The dates count only for the registered ones, and not for the ISKI codes, which have no date.
void TFImpactregGndF::updateDates()
{
    const bool dated = StateBox->currentIndex() == 1 && mode_ != Mode863;
    FromEdit->setEnabled(dated);
    ToEdit->setEnabled(dated);
}

}   // namespace impactreg
