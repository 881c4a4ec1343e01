/*
 * Collects and stores an object's ISKI code under order 863. ShowRegistration863Dialog reads the
 * object's fields and two OKATO codes, stops when either code is missing, and runs the dialog
 * modally. The constructor either splits an existing code into its parts or prepares the OKATO
 * fields for a new one. FillAutomatically replaces the parts on screen and stores nothing itself;
 * RegisterCode gathers what the widgets show into one record and hands it to Register863. An empty
 * reply from there closes the dialog as accepted, and that result travels back to the caller as
 * true.
 */
#include "modules/impact/ui/ImpactregRegi.h"

#include "modules/impact/ui/ImpactWidgets.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/RegistrationNumbers.h"
#include "modules/impact/ui/ImpactOpeners.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace impactreg {

namespace {

// The maximum keeps a number within its width in the code: 9999 for the four-digit part, 99 for
// the two-digit ones. The lower bound is 0, so a part that is not filled in reads as 0.
QSpinBox* NewNumberEdit(QWidget* parent, const char* name, int maximum)
{
    auto* edit = Named(new QSpinBox(parent), name);
    edit->setRange(0, maximum);
    return edit;
}

// A field that the data set lacks gives an empty string, the same as a blank one, so callers test
// only for emptiness.
QString FieldText(TDataSet& dataSet, const char* name)
{
    TField* field = dataSet.FindField(QString::fromLatin1(name));
    return field ? field->AsString().trimmed() : QString();
}

}   // namespace

TFImpactregRegi::TFImpactregRegi(QWidget* parent, const QString& kodp, const QString& inn, const QString& snaz,
                                 const QString& entityOkato, const QString& siteOkato, const QString& iski)
    : QDialog(parent),
      EntityOkatoEdit(Named(new QLineEdit(this), "EntityOkatoEdit")),
      EntityOkatoButton(Named(new QPushButton(QStringLiteral("..."), this), "EntityOkatoButton")),
      SiteOkatoEdit(Named(new QLineEdit(this), "SiteOkatoEdit")),
      SameSubjectBox(Named(new QCheckBox(this), "SameSubjectBox")),
      AutoButton(Named(new QPushButton(QStringLiteral("Получить"), this), "AutoButton")),
      SubjectDigitsEdit(Named(new QLineEdit(this), "SubjectDigitsEdit")),
      LetterLabel(Named(new QLabel(IskiLetter, this), "LetterLabel")),
      EntityNumberEdit(NewNumberEdit(this, "EntityNumberEdit", 9999)),
      SameNumberEdit(NewNumberEdit(this, "SameNumberEdit", 99)),
      OtherDigitsEdit(Named(new QLineEdit(this), "OtherDigitsEdit")),
      OtherNumberEdit(NewNumberEdit(this, "OtherNumberEdit", 99)),
      RegisterButton(Named(new QPushButton(QStringLiteral("Регистрация"), this), "RegisterButton")),
      CancelButton(Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton")),
      kodp_(kodp),
      inn_(inn),
      snaz_(snaz)
{
    setObjectName(QStringLiteral("FImpactregRegi"));
    setWindowTitle(QStringLiteral("Регистрация объекта в реестре"));
    // Eleven digit places, the full length of an OKATO code; an underscore marks a place not yet
    // typed.
    EntityOkatoEdit->setInputMask(QStringLiteral("99999999999;_"));
    SiteOkatoEdit->setReadOnly(true);
    SameSubjectBox->setChecked(true);
    // Four characters is the width of both digit parts in the code, so a longer entry would no
    // longer split at the positions used below.
    for (QLineEdit* digits : {SubjectDigitsEdit, OtherDigitsEdit})
        digits->setMaxLength(4);
    // In read-only mode the dialog still shows and splits the code, but the button that starts
    // registration is hidden.
    RegisterButton->setVisible(!IR.ReadOnly);

    if (iski.isEmpty()) {
        // With no code yet, the entity's OKATO is reduced to its first two digits plus nine zeros:
        // 45268000000 becomes 45000000000. The check box then starts ticked when both OKATO codes
        // share those two digits.
        EntityOkatoEdit->setText(entityOkato.left(2) + QStringLiteral("000000000"));
        SameSubjectBox->setChecked(entityOkato.left(2) == siteOkato.left(2));
    } else {
        EntityOkatoEdit->setText(entityOkato);
        // The code is cut by position: 0-3 digits, 4 the letter, 5-8 entity number, 9-10 number in
        // the same subject, 11-14 other digits, 15-16 other number. With L for the letter,
        // 1234L005601000000 gives 1234, 56, 1, 0000 and 0. The letter is skipped because
        // LetterLabel shows it as a constant.
        SubjectDigitsEdit->setText(iski.mid(0, 4));
        EntityNumberEdit->setValue(iski.mid(5, 4).toInt());
        SameNumberEdit->setValue(iski.mid(9, 2).toInt());
        OtherDigitsEdit->setText(iski.mid(11, 4));
        OtherNumberEdit->setValue(iski.mid(15, 2).toInt());
        // Four zeros in the other subject's digits mean the object lies in the entity's own
        // subject, so this overrides the tick set by default above.
        SameSubjectBox->setChecked(iski.mid(11, 4) == QLatin1String("0000"));
    }
    // Four digits are kept here, not two, and seven zeros bring the length back to eleven.
    // FillAutomatically passes this shortened code on, not the one from the address.
    SiteOkatoEdit->setText(siteOkato.left(4) + QStringLiteral("0000000"));

    auto* entity = new QHBoxLayout;
    entity->addWidget(EntityOkatoEdit, 1);
    entity->addWidget(EntityOkatoButton);
    auto* number = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{SubjectDigitsEdit, LetterLabel, EntityNumberEdit, SameNumberEdit,
                                                         OtherDigitsEdit, OtherNumberEdit})
        number->addWidget(part);
    auto* question = new QLabel(
        QStringLiteral("Производственная территория юридического лица (индивидуального предпринимателя), находодится на "
                       "территории одного с юридическим лицом (индивидуальным предпринимателем) субъекта РФ"),
        this);
    question->setWordWrap(true);
    auto* same = new QHBoxLayout;
    same->addWidget(question, 1);
    same->addWidget(SameSubjectBox);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("ОКАТО субъекта РФ юридического лица"), entity);
    form->addRow(QStringLiteral("ОКАТО субъекта РФ ОНВ"), SiteOkatoEdit);
    form->addRow(same);
    form->addRow(QStringLiteral("Получить регистрационный номер автоматически"), AutoButton);
    form->addRow(QStringLiteral("Регистрационный номер"), number);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RegisterButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(EntityOkatoButton, &QPushButton::clicked, this, [this] {
        // A cancelled choice comes back empty and must not wipe the code already in the field.
        const QString chosen = SelectFromClassifier(QStringLiteral("klokato"), QString(), EntityOkatoEdit->text(), false,
                                                    false, true);
        if (!chosen.isEmpty())
            EntityOkatoEdit->setText(chosen);
    });
    connect(AutoButton, &QPushButton::clicked, this, &TFImpactregRegi::FillAutomatically);
    connect(RegisterButton, &QPushButton::clicked, this, &TFImpactregRegi::RegisterCode);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Works from the OKATO fields and the check box as they stand now, so after changing any of them
// the button has to be pressed again. All five parts are overwritten, including ones typed by
// hand.
void TFImpactregRegi::FillAutomatically()
{
    const TIskiParts parts = AutoIskiParts(*DM, inn_, IR.RegionPrefix, EntityOkatoEdit->text(), SiteOkatoEdit->text(),
                                           SameSubjectBox->isChecked());
    SubjectDigitsEdit->setText(parts.SubjectDigits);
    EntityNumberEdit->setValue(parts.EntityNumber);
    SameNumberEdit->setValue(parts.SameSubjectNumber);
    OtherDigitsEdit->setText(parts.OtherSubjectDigits);
    OtherNumberEdit->setValue(parts.OtherSubjectNumber);
}

// Takes the parts from the widgets, so manual corrections made after the automatic fill count. The
// reply is the text of a refusal; while it is not empty the dialog stays open with the input
// intact.
void TFImpactregRegi::RegisterCode()
{
    TRegistration863 r;
    r.Kodp = kodp_;
    r.Snaz = snaz_;
    r.Subject = IR.RegionPrefix;
    r.Inn = inn_;
    r.Parts = TIskiParts{SubjectDigitsEdit->text(), EntityNumberEdit->value(), SameNumberEdit->value(),
                         OtherDigitsEdit->text(), OtherNumberEdit->value()};
    const QString refused = Register863(*DM, r);
    if (refused.isEmpty())
        accept();
    else
        TellWarning(this, refused);
}

bool ShowRegistration863Dialog(QWidget* parent, TDataSet& dataSet)
{
    if (!dataSet.Active() || dataSet.IsEmpty())
        return false;
    const QString kodp = FieldText(dataSet, "KODP");
    // The address rows of an object differ by id: 0 supplies the legal entity's OKATO and 2 the
    // site's.
    const auto okato = [&](int kind) {
        return DM->GetSQL(QStringLiteral("select okato from addresses where nucode=:kodp and id=:id"), {kodp, kind}).trimmed();
    };
    const QString entityOkato = okato(0);
    const QString siteOkato = okato(2);
    const QString inn = FieldText(dataSet, "INN");
    // The three checks are separate so that the user hears of each gap in one go. A missing INN
    // gives a warning and the dialog still opens, while a missing OKATO code ends the call below.
    if (entityOkato.isEmpty())
        TellWarning(parent, QStringLiteral("Не задан ОКАТО юридического лица!"));
    if (siteOkato.isEmpty())
        TellWarning(parent, QStringLiteral("Не задан ОКАТО промплощадки!"));
    if (inn.isEmpty())
        TellWarning(parent, QStringLiteral("Не задан ИНН юридического лица!"));
    if (entityOkato.isEmpty() || siteOkato.isEmpty())
        return false;
    const QString snaz = FieldText(dataSet, "SNAZ");
    TFImpactregRegi dialog(parent, kodp, inn, snaz.isEmpty() ? QStringLiteral("?") : snaz, entityOkato, siteOkato,
                           FieldText(dataSet, "ISKI"));
    return dialog.exec() == QDialog::Accepted;
}

}   // namespace impactreg
