#include "modules/fees/ui/GetCalcIntervalWnd.h"

#include "modules/fees/core/waste/WastePeriods.h"
#include "modules/fees/ui/FeeOpeners.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace feecalc {

namespace {

constexpr int YearIndex = 5;

}   // namespace

TGetCalcIntervalWnd::TGetCalcIntervalWnd(QWidget* owner, const QString& caption, const QDate& startDate,
                                         const QDate& endDate)
    : TVestraForm(owner)
{
    setObjectName(QStringLiteral("GetCalcIntervalWnd"));
    setWindowTitle(QStringLiteral("Расчетный период"));
    auto* layout = new QGridLayout(this);
    CaptionLabel = new QLabel(this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    CaptionLabel->setAlignment(Qt::AlignCenter);
    CaptionLabel->setWordWrap(true);
    layout->addWidget(CaptionLabel, 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Расчетный период:"), this), 1, 0);
    PeriodBox = new QComboBox(this);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    PeriodBox->addItems(PeriodNames());
    layout->addWidget(PeriodBox, 1, 1);
    YearEdit = new QLineEdit(this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setInputMask(QStringLiteral("9999"));
    YearEdit->setMaximumWidth(60);
    layout->addWidget(YearEdit, 1, 2);
    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons, 2, 0, 1, 3);

    const bool fixedYear = caption.section(QLatin1Char(';'), 0, 0) == QLatin1String("1");
    CaptionLabel->setText(fixedYear ? caption.section(QLatin1Char(';'), 1, 1) : caption);
    YearEdit->setReadOnly(fixedYear);
    YearEdit->setBackgroundRole(fixedYear ? QPalette::Button : QPalette::Base);
    YearEdit->setAutoFillBackground(true);
    YearEdit->setText(endDate.isValid() ? QString::number(endDate.year()) : QString());
    PeriodBox->setCurrentIndex(startDate.isValid() ? (startDate.month() - 1) / 3 + 1 : YearIndex);

    connect(OkButton, &QPushButton::clicked, this, [this] {
        Result = QStringLiteral("%1;%2;").arg(PeriodBox->currentIndex()).arg(YearEdit->text());
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        Result.clear();
        reject();
    });
}

QString AskCalcInterval(const QString& caption, const QDate& startDate, const QDate& endDate)
{
    TGetCalcIntervalWnd dialog(nullptr, caption, startDate, endDate);
    dialog.raise();
    dialog.exec();
    return dialog.Result;
}

void RegisterCalcIntervalDialog(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("AskCalcInterval"), [](const QVariantList& args) {
        return QVariant(AskCalcInterval(args.value(0).toString(), args.value(1).toDate(), args.value(2).toDate()));
    });
}

}   // namespace feecalc
