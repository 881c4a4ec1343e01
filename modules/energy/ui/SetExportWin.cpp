/*
 * Lets the user pick which buildings and passport periods of one enterprise are exported, then
 * writes that export. The constructor loads the enterprise's buildings and the first one's
 * periods; after that, a click on an option or a change of building goes through UpdateStates,
 * which keeps the options consistent. Confirm turns the resulting state into Choice, and
 * PrepareEnergyPassportExport hands Choice to WritePassportExport once the dialog has closed.
 * ObjectIds and PeriodIds run parallel to their combo boxes, so a box's current index also finds
 * the ID.
 */
#include "modules/energy/ui/SetExportWin.h"

#include "shared/data/MDM.h"
#include "shared/data/debugUnit.h"

#include "platform/text/Exception.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace powerdoc {

TSetExportWin::TSetExportWin(const QString& kodp)
{
    setObjectName(QStringLiteral("SetExportWin"));
    setWindowTitle(QStringLiteral("Настройка выгрузки энергопаспорта"));
    Choice.Kodp = kodp;
    Choice.ShortName = mdm::DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {kodp});
    auto* layout = new QVBoxLayout(this);
    auto* enterprise = new QHBoxLayout;
    enterprise->addWidget(new QLabel(QStringLiteral("Предприятие"), this));
    EnterpriseLabel = new QLabel(Choice.ShortName, this);
    EnterpriseLabel->setObjectName(QStringLiteral("EnterpriseLabel"));
    enterprise->addWidget(EnterpriseLabel, 1);
    layout->addLayout(enterprise);

    auto* objects = new QGroupBox(QStringLiteral("Перечень объектов"), this);
    auto* objectGrid = new QGridLayout(objects);
    // Qt makes radio buttons exclusive among those with the same parent, so the two group boxes
    // give two independent choices.
    AllObjects = new QRadioButton(QStringLiteral("Полный перечень объектов"), objects);
    OneObject = new QRadioButton(QStringLiteral("Выбранный объект"), objects);
    ObjectBox = new QComboBox(objects);
    ObjectBox->setObjectName(QStringLiteral("ObjectBox"));
    objectGrid->addWidget(AllObjects, 0, 0, 1, 2);
    objectGrid->addWidget(OneObject, 1, 0);
    objectGrid->addWidget(ObjectBox, 1, 1);
    AllObjects->setChecked(true);
    layout->addWidget(objects);

    Periods = new QGroupBox(QStringLiteral("Отчетные периоды"), this);
    auto* periodGrid = new QGridLayout(Periods);
    AllPeriods = new QRadioButton(QStringLiteral("Полный список"), Periods);
    Operational = new QRadioButton(QStringLiteral("Эксплуатационный"), Periods);
    OnePeriod = new QRadioButton(QStringLiteral("Выбранный"), Periods);
    PeriodBox = new QComboBox(Periods);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    periodGrid->addWidget(AllPeriods, 0, 0, 1, 2);
    periodGrid->addWidget(Operational, 1, 0, 1, 2);
    periodGrid->addWidget(OnePeriod, 2, 0);
    periodGrid->addWidget(PeriodBox, 2, 1);
    Operational->setChecked(true);
    layout->addWidget(Periods);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* confirm = new QPushButton(QStringLiteral("Выгрузка"), this);
    confirm->setObjectName(QStringLiteral("ExportButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The enterprise's buildings under its root; the first is the chosen one.
    const QString root = mdm::DM->GetSQL(QStringLiteral("select ID from OBJSTR where KODP = ? and ID1 is null"), {kodp});
    // With an empty root no building is listed, and UpdateStates then leaves only the full list
    // available.
    if (!root.isEmpty())
        for (const QVariantList& row : mdm::DM->QueryRows(QStringLiteral("select ID, NAME from OBJSTR where ID1 = ? and TYP = 1"), {root})) {
            ObjectIds << row.value(0).toString();
            ObjectBox->addItem(row.value(1).toString());
        }
    // Called directly because ObjectBox is connected only further down: adding the first item
    // moved its index from -1 to 0 with no handler to load the periods.
    readPeriods();

    // The signal is clicked, not toggled, because UpdateStates itself calls setChecked; that does
    // not emit clicked, so the handler does not re-enter.
    for (QRadioButton* option : {AllObjects, OneObject, AllPeriods, Operational, OnePeriod})
        connect(option, &QRadioButton::clicked, this, [this] { UpdateStates(); });
    connect(ObjectBox, &QComboBox::currentIndexChanged, this, [this] {
        readPeriods();
        UpdateStates();
    });
    connect(confirm, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateStates();
}

// Rebuilds the period list for the building now selected in ObjectBox. Rows with VARIANT 0 are
// left out because Confirm looks that one up itself for the operational option.
void TSetExportWin::readPeriods()
{
    PeriodBox->clear();
    PeriodIds.clear();
    // With no building the index is -1, for which value() answers an empty string; the lists then
    // stay empty.
    const QString object = ObjectIds.value(ObjectBox->currentIndex());
    if (object.isEmpty())
        return;
    // " c " with the Latin c, as the periods were always written.
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select ID, DATEB, DATEE from EN_PASP_BUILD where BUILDID = ? and VARIANT <> 0"), {object})) {
        PeriodIds << row.value(0).toString();
        PeriodBox->addItem(QStringLiteral(" c ") + row.value(1).toDate().toString(QStringLiteral("dd.MM.yyyy")) +
                           QStringLiteral(" по ") + row.value(2).toDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
}

// Works from the object choice down to the period box, since each step reads what the previous one
// set. For example, moving from a building with two periods to one with none disables OnePeriod,
// moves the check to Operational and so disables PeriodBox.
void TSetExportWin::UpdateStates()
{
    OneObject->setEnabled(!ObjectIds.isEmpty());
    if (!OneObject->isEnabled())
        AllObjects->setChecked(true);
    ObjectBox->setEnabled(OneObject->isChecked());
    Periods->setEnabled(OneObject->isChecked());
    OnePeriod->setEnabled(Periods->isEnabled() && !PeriodIds.isEmpty());
    if (!OnePeriod->isEnabled() && OnePeriod->isChecked())
        Operational->setChecked(true);
    PeriodBox->setEnabled(OnePeriod->isEnabled() && OnePeriod->isChecked());
}

// Relies on UpdateStates having run after the last change: Periods is enabled only while OneObject
// is checked, so the period branch works with a single building.
void TSetExportWin::Confirm()
{
    const QString object = ObjectIds.value(ObjectBox->currentIndex());
    Choice.ObjectName = mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR where ID = ?"), {object});
    // An empty Object stands for the full list of buildings.
    Choice.Object = AllObjects->isChecked() ? QString() : object;
    // Cleared first because two cases set neither field: the full list of buildings, and one
    // building with all its periods.
    Choice.Passport.clear();
    Choice.PeriodWords.clear();
    if (Periods->isEnabled()) {
        if (Operational->isChecked()) {
            Choice.PeriodWords = QStringLiteral("эксплуатационный");
            Choice.Passport = mdm::DM->GetSQL(QStringLiteral("select ID from EN_PASP_BUILD where BUILDID = ? and VARIANT = 0"),
                                              {Choice.Object});
        } else if (OnePeriod->isChecked()) {
            // The words are the box's text as shown, leading space included, while the ID comes
            // from the same index in PeriodIds.
            Choice.PeriodWords = PeriodBox->currentText();
            Choice.Passport = PeriodIds.value(PeriodBox->currentIndex());
        }
    }
    accept();
}

// The answer is false both for a cancelled dialog and for a failed export; only the failure leaves
// a line in the trace log.
bool PrepareEnergyPassportExport(const QString& kodp)
{
    TSetExportWin window(kodp);
    if (window.ShowModal() != QDialog::Accepted)
        return false;
    try {
        WritePassportExport(window.Choice);
        return true;
    } catch (const Exception& error) {
        TraceLog(QStringLiteral("PrepareEnergyPassportExport: ") + error.Message);
        return false;
    }
}

}   // namespace powerdoc
