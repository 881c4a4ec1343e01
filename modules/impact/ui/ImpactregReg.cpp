#include "modules/impact/ui/ImpactregReg.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactShow.h"

#include "platform/text/TextRoutines.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace impactreg {

namespace {

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}   // namespace

TFImpactregReg::TFImpactregReg(QWidget* parent, bool registerVisible)
    : QDialog(parent),
      DateEdit(Named(new QDateEdit(this), "DateEdit")),
      StationaryBox(Named(new QCheckBox(QStringLiteral("стационарного объекта"), this), "StationaryBox")),
      MobileBox(Named(new QCheckBox(QStringLiteral("передвижного объекта"), this), "MobileBox")),
      PrefixEdit(Named(new QLineEdit(this), "PrefixEdit")),
      KindLabel(Named(new QLabel(this), "KindLabel")),
      NumberEdit(Named(new QSpinBox(this), "NumberEdit")),
      MobileNumberLabel(Named(new QLabel(this), "MobileNumberLabel")),
      ImpactGroup(Named(new QGroupBox(QStringLiteral("Виды негативного воздействия"), this), "ImpactGroup")),
      AirBox(Named(new QCheckBox(QStringLiteral("выбросы вредных веществ в атмосферный воздух"), this), "AirBox")),
      DischargeBox(Named(new QCheckBox(QStringLiteral("сброс вредных веществ в окружающую среду"), this), "DischargeBox")),
      StorageBox(Named(new QCheckBox(QStringLiteral("временное размещение отходов производства"), this), "StorageBox")),
      DisposalBox(
          Named(new QCheckBox(QStringLiteral("размещение отходов производства и потребления"), this), "DisposalBox")),
      AutoButton(Named(new QPushButton(QStringLiteral("Получить"), this), "AutoButton")),
      RegisterButton(Named(new QPushButton(QStringLiteral("Регистрация"), this), "RegisterButton")),
      CancelButton(Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton")),
      presets_(Presets867(*DM, IR.Factory, IR.RegionPrefix))
{
    setWindowTitle(QStringLiteral("Регистрация объекта в реестре"));
    DateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit->setCalendarPopup(true);
    DateEdit->setDate(presets_.Date);
    NumberEdit->setRange(0, 999999);
    NumberEdit->setValue(presets_.Number);
    PrefixEdit->setMaxLength(4);
    PrefixEdit->setText(presets_.Prefix);
    PrefixEdit->setReadOnly(IR.AppType != 1);
    StationaryBox->setChecked(presets_.Stationary);
    MobileBox->setChecked(presets_.Mobile);
    AirBox->setChecked(presets_.Air);
    DischargeBox->setChecked(presets_.Discharge);
    StorageBox->setChecked(presets_.Storage);
    DisposalBox->setChecked(presets_.Disposal);
    ImpactGroup->setVisible(IR.AppType == 2);
    RegisterButton->setVisible(registerVisible);

    auto* kinds = new QGroupBox(QStringLiteral("Регистрация"), this);
    auto* kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->addWidget(StationaryBox);
    kindsLayout->addWidget(MobileBox);
    auto* number = new QHBoxLayout;
    number->addWidget(PrefixEdit);
    number->addWidget(KindLabel);
    number->addWidget(NumberEdit, 1);
    auto* impacts = new QVBoxLayout(ImpactGroup);
    for (QCheckBox* box : {AirBox, DischargeBox, StorageBox, DisposalBox})
        impacts->addWidget(box);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Дата регистрации"), DateEdit);
    form->addRow(kinds);
    form->addRow(QStringLiteral("Регистрационный номер"), number);
    form->addRow(MobileNumberLabel);
    form->addRow(ImpactGroup);
    form->addRow(QStringLiteral("Получить регистрационный номер автоматически"), AutoButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RegisterButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(MobileBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            AirBox->setChecked(true);
        updateNumbers();
    });
    connect(StationaryBox, &QCheckBox::toggled, this, [this] { updateNumbers(); });
    connect(PrefixEdit, &QLineEdit::textChanged, this, [this] { updateNumbers(); });
    connect(NumberEdit, &QSpinBox::valueChanged, this, [this] { updateNumbers(); });
    connect(AutoButton, &QPushButton::clicked, this,
            [this] { NumberEdit->setValue(NextObjectNumber(*DM, IR.RegionPrefix)); });
    connect(RegisterButton, &QPushButton::clicked, this, &TFImpactregReg::RegisterObject);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    updateNumbers();
}

void TFImpactregReg::updateNumbers()
{
    const bool stationary = StationaryBox->isChecked();
    const bool mobile = MobileBox->isChecked();
    if (stationary || mobile)
        KindLabel->setText(stationary ? QStringLiteral("1") : QStringLiteral("0"));
    MobileNumberLabel->setVisible(stationary && mobile);
    MobileNumberLabel->setText(QStringLiteral("Регистрационный номер для передвижных объектов: ") + PrefixEdit->text()
                               + QStringLiteral("     0     ")
                               + RightAlignText(QString::number(NumberEdit->value()), 6, QLatin1Char('0')));
}

void TFImpactregReg::RegisterObject()
{
    TRegistration867 r = presets_;
    r.Number = NumberEdit->value();
    r.Date = DateEdit->date();
    r.Prefix = PrefixEdit->text();
    r.Stationary = StationaryBox->isChecked();
    r.Mobile = MobileBox->isChecked();
    r.Air = AirBox->isChecked();
    r.Discharge = DischargeBox->isChecked();
    r.Disposal = DisposalBox->isChecked();
    r.Storage = StorageBox->isChecked();
    const QString refused = Register867(*DM, r, [this](const QString& question) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"), question,
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setButtonText(QMessageBox::Cancel, QStringLiteral("Отмена"));
        return box.exec() == QMessageBox::Ok;
    });
    if (refused.isEmpty()) {
        accept();
        return;
    }
    if (refused != QLatin1String("-")) {
        QMessageBox box(QMessageBox::Warning, ModuleCaption, refused, QMessageBox::Ok, this);
        box.exec();
    }
}

void RegisterRegistrationWindows()
{
    RegisterOpener(QStringLiteral("TFImpactregReg"), [](const TImpactTask& task) {
        TFImpactregReg dialog(QApplication::activeWindow(), task.Values.value(QStringLiteral("RegisterVisible")).toBool());
        HideWaitWindow();
        dialog.exec();
        return QString();
    });
}

}   // namespace impactreg
