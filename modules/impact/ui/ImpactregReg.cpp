/*
 * Two modal dialogs give an object (order 867) or a payer (order 545) its registration number,
 * date and prefix. Each constructor fills its fields from presets or passed values, lays them out
 * and then connects the handlers. The register button gathers the fields into a record and hands
 * it to Register867 or Register545 with a callback for questions; the returned string decides
 * whether the dialog closes. Both read the shared state IR, whose AppType changes captions,
 * editable fields and the automatic number, so IR must be set before a dialog is created.
 */
#include "modules/impact/ui/ImpactregReg.h"

#include "modules/impact/ui/ImpactWidgets.h"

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

// The range is set before the value because a spin box clamps to its current range, 0 to 99 by
// default: 1250 set first would become 99.
void PrepareDateAndNumber(QDateEdit* dateEdit, const QDate& date, QSpinBox* numberEdit, int number)
{
    dateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dateEdit->setCalendarPopup(true);
    dateEdit->setDate(date);
    numberEdit->setRange(0, 999999);
    numberEdit->setValue(number);
}

// "Регистрация" and "Отмена" at the right under the dialog's form.
void LayOut(QDialog* dialog, QFormLayout* form, QPushButton* registerButton, QPushButton* cancelButton)
{
    // Only Cancel is connected here; each dialog connects its own register button, since they
    // register through different methods.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(registerButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
}

// In the state-registration workplace (application type 1) the 867 and 545 dialogs enter a number
// given elsewhere.
void TitleDialog(QDialog* dialog, QPushButton* registerButton, const QString& title)
{
    const bool entry = IR.AppType == 1;
    dialog->setWindowTitle(entry ? QStringLiteral("Занесение регистрационного номера") : title);
    if (entry)
        registerButton->setText(QStringLiteral("Сохранить"));
}

// "Данный регистрационный номер используется. ... Продолжить регистрацию?"
bool AskToContinue(QWidget* parent, const QString& question)
{
    // Closing the box with Esc counts as Cancel, so only OK returns true.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"), question, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    return box.exec() == QMessageBox::Ok;
}

void TellRefusal(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, ModuleCaption, message, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace

// Reads the presets for the enterprise and subject in IR once and keeps them, since RegisterObject
// starts its record from them.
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
    TitleDialog(this, RegisterButton, QStringLiteral("Регистрация объекта в реестре"));
    PrepareDateAndNumber(DateEdit, presets_.Date, NumberEdit, presets_.Number);
    PrefixEdit->setMaxLength(4);
    PrefixEdit->setText(presets_.Prefix);
    PrefixEdit->setReadOnly(IR.AppType != 1);
    // Set before the toggled handlers exist: a preset with Mobile on and Air off is shown as
    // given, though ticking MobileBox by hand would tick AirBox too.
    StationaryBox->setChecked(presets_.Stationary);
    MobileBox->setChecked(presets_.Mobile);
    AirBox->setChecked(presets_.Air);
    DischargeBox->setChecked(presets_.Discharge);
    StorageBox->setChecked(presets_.Storage);
    DisposalBox->setChecked(presets_.Disposal);
    // Hiding the group does not drop its values: in other application types the preset ticks, and
    // the air tick set by MobileBox, still reach the record in RegisterObject.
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
    LayOut(this, form, RegisterButton, CancelButton);

    // Ticking the mobile kind brings emissions to air with it; clearing it does not take the air
    // tick back.
    connect(MobileBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            AirBox->setChecked(true);
        updateNumbers();
    });
    connect(StationaryBox, &QCheckBox::toggled, this, [this] { updateNumbers(); });
    connect(PrefixEdit, &QLineEdit::textChanged, this, [this] { updateNumbers(); });
    connect(NumberEdit, &QSpinBox::valueChanged, this, [this] { updateNumbers(); });
    // The number only goes into the spin box, where it can still be changed, and the spin box's
    // own signal refreshes the labels.
    connect(AutoButton, &QPushButton::clicked, this,
            [this] { NumberEdit->setValue(NextObjectNumber(*DM, IR.RegionPrefix)); });
    connect(RegisterButton, &QPushButton::clicked, this, &TFImpactregReg::RegisterObject);
    updateNumbers();
}

// The stationary kind takes precedence: with both boxes ticked KindLabel shows "1" and a separate
// line gives the mobile number with its 0; mobile alone shows "0" and hides that line.
void TFImpactregReg::updateNumbers()
{
    const bool stationary = StationaryBox->isChecked();
    const bool mobile = MobileBox->isChecked();
    // With neither box ticked KindLabel keeps its last text.
    if (stationary || mobile)
        KindLabel->setText(stationary ? QStringLiteral("1") : QStringLiteral("0"));
    MobileNumberLabel->setVisible(stationary && mobile);
    // Composed even while hidden, so it is current once both boxes are ticked. Zeros fill the
    // number to six places: 42 becomes 000042.
    MobileNumberLabel->setText(QStringLiteral("Регистрационный номер для передвижных объектов: ") + PrefixEdit->text()
                               + QStringLiteral("     0     ")
                               + RightAlignText(QString::number(NumberEdit->value()), 6, QLatin1Char('0')));
}

void TFImpactregReg::RegisterObject()
{
    // Starting from the presets keeps the fields of the record that the dialog does not show;
    // those it shows are overwritten below.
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
    // The callback lets Register867 ask the user before it finishes. An empty result means success
    // and closes the dialog, "-" leaves it open without a message, and other text is shown as the
    // refusal.
    const QString refused = Register867(*DM, r, [this](const QString& question) { return AskToContinue(this, question); });
    if (refused.isEmpty())
        accept();
    else if (refused != QLatin1String("-"))
        TellRefusal(this, refused);
}

// Starts from the payer's stored values: a missing REGN gives number 0, a missing DATER today's
// date. The INN is not shown, only kept for RegisterPayer.
TFImpactregIReg::TFImpactregIReg(QWidget* parent, const QVariantMap& values, bool registerVisible)
    : QDialog(parent),
      DateEdit(Named(new QDateEdit(this), "DateEdit")),
      PrefixEdit(Named(new QLineEdit(this), "PrefixEdit")),
      NumberEdit(Named(new QSpinBox(this), "NumberEdit")),
      StationaryEdit(Named(new QLineEdit(this), "StationaryEdit")),
      MobileEdit(Named(new QLineEdit(this), "MobileEdit")),
      AutoButton(Named(new QPushButton(QStringLiteral("Получить"), this), "AutoButton")),
      RegisterButton(Named(new QPushButton(QStringLiteral("Регистрация"), this), "RegisterButton")),
      CancelButton(Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton")),
      inn_(values.value(QStringLiteral("INN")).toString())
{
    TitleDialog(this, RegisterButton, QStringLiteral("Регистрация ИНН в реестре"));
    const QDate stored = values.value(QStringLiteral("DATER")).toDate();
    PrepareDateAndNumber(DateEdit, stored.isValid() ? stored : QDate::currentDate(), NumberEdit,
                         values.value(QStringLiteral("REGN")).toInt());
    // Of these presets only the prefix and SubjectHadOkato are used; the latter is passed on
    // unchanged by RegisterPayer.
    const TRegistration867 presets = Presets867(*DM, IR.Factory, IR.RegionPrefix);
    subjectHadOkato_ = presets.SubjectHadOkato;
    PrefixEdit->setMaxLength(4);
    PrefixEdit->setText(presets.Prefix);
    PrefixEdit->setReadOnly(IR.AppType != 1);
    for (QLineEdit* edit : {StationaryEdit, MobileEdit})
        edit->setMaxLength(23);
    StationaryEdit->setText(values.value(QStringLiteral("PIPECS")).toString());
    MobileEdit->setText(values.value(QStringLiteral("PIPECP")).toString());
    RegisterButton->setVisible(registerVisible);

    auto* number = new QHBoxLayout;
    number->addWidget(PrefixEdit);
    number->addWidget(NumberEdit, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Дата регистрации"), DateEdit);
    form->addRow(QStringLiteral("Регистрационный номер"), number);
    form->addRow(QStringLiteral("Получить регистрационный номер автоматически"), AutoButton);
    if (IR.AppType == 1) {
        form->addRow(QStringLiteral("Регистрационный номер стационарного объекта"), StationaryEdit);
        form->addRow(QStringLiteral("Регистрационный номер передвижного объекта"), MobileEdit);
    } else {
        // Children left out of the layout would still be drawn, over the other fields, so they are
        // hidden.
        StationaryEdit->hide();
        MobileEdit->hide();
    }
    LayOut(this, form, RegisterButton, CancelButton);

    // In application type 1 the number already in the spin box is the input: both object numbers
    // are composed from it and it stays as it is, so it must be entered before the click. In other
    // types the click fetches a new number instead.
    connect(AutoButton, &QPushButton::clicked, this, [this] {
        if (IR.AppType != 1) {
            NumberEdit->setValue(NextPayerNumber(*DM, IR.RegionPrefix));
            return;
        }
        const TPayerNumbers numbers = ComposeNumbers545(*DM, IR.Factory, IR.RegionPrefix, NumberEdit->value());
        StationaryEdit->setText(numbers.Stationary);
        MobileEdit->setText(numbers.Mobile);
    });
    connect(RegisterButton, &QPushButton::clicked, this, &TFImpactregIReg::RegisterPayer);
}

void TFImpactregIReg::RegisterPayer()
{
    TRegistration545 r;
    r.Inn = inn_;
    r.Kodp = IR.Factory;
    r.Subject = IR.RegionPrefix;
    r.Number = NumberEdit->value();
    r.Date = DateEdit->date();
    r.Prefix = PrefixEdit->text();
    r.SubjectHadOkato = subjectHadOkato_;
    // Typed is set only where the two number fields are on show; elsewhere it keeps its default,
    // so the hidden texts do not reach Register545.
    if (IR.AppType == 1)
        r.Typed = TPayerNumbers{StationaryEdit->text().trimmed(), MobileEdit->text().trimmed()};
    const QString refused = Register545(*DM, r, [this](const QString& question) { return AskToContinue(this, question); });
    if (refused.isEmpty())
        accept();
    else if (refused != QLatin1String("-"))
        TellRefusal(this, refused);
}

// Each opener runs its dialog modally and destroys it on return. The result is an empty string
// whatever the user did, so it does not tell the caller whether a registration was made.
void RegisterRegistrationWindows()
{
    RegisterOpener(QStringLiteral("TFImpactregReg"), [](const TImpactTask& task) {
        // A task without RegisterVisible gives false, which hides the register button. The wait
        // window is hidden only after construction, so it stays up while the presets are read.
        TFImpactregReg dialog(QApplication::activeWindow(), task.Values.value(QStringLiteral("RegisterVisible")).toBool());
        HideWaitWindow();
        dialog.exec();
        return QString();
    });
    RegisterOpener(QStringLiteral("TFImpactregIReg"), [](const TImpactTask& task) {
        TFImpactregIReg dialog(QApplication::activeWindow(), task.Values,
                               task.Values.value(QStringLiteral("RegisterVisible")).toBool());
        HideWaitWindow();
        dialog.exec();
        return QString();
    });
}

}   // namespace impactreg
