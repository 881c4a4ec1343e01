/*
 * Builds and runs the dialog that appends one record to the window's journal. ShowNewJournalRecord
 * creates the form, SetInit fills it from the window's journal and device datasets, and
 * DeviceChange shows the inputs that fit the chosen device. Accept then writes them back through
 * the same journal dataset and closes the form. The list devices_ runs parallel to the entries of
 * DeviceBox, so a combo box index is also an index into it. The device's accounting type, 31, 32
 * or 33, decides both the visible panel and the meaning of the stored columns.
 */
#include "modules/water/ui/NewJournalRecord.h"

#include "modules/water/ui/WaterRecords.h"

#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ErrorMessageBox.h"

#include "platform/data/Field.h"
#include "platform/text/NumberText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// A panel of labelled inputs, each with its unit after it.
QWidget* InputPanel(QWidget* parent, const char* name, const std::vector<std::tuple<const char*, const char*, QLineEdit**>>& inputs)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    auto* layout = new QFormLayout(panel);
    // The created edit is handed back through the pointer in the tuple, which sets the form's
    // members. Labels and units are UTF-8 literals and have to be decoded as such.
    for (const auto& [label, unit, edit] : inputs) {
        auto* row = new QHBoxLayout;
        *edit = new QLineEdit(panel);
        row->addWidget(*edit);
        row->addWidget(new QLabel(QString::fromUtf8(unit), panel));
        layout->addRow(QString::fromUtf8(label), row);
    }
    // Panels start hidden; DeviceChange reveals the one that fits.
    panel->hide();
    return panel;
}

QString Proposed(TDataSet* journal, const char* field)
{
    if (!journal->Active() || journal->IsEmpty() || journal->FieldByName(QString::fromLatin1(field))->IsNull())
        return {};
    // Three decimals, padded to eight characters: 12.5 gives "  12.500", which is why the callers
    // trim the result.
    return QString::asprintf("%8.3f", journal->FieldByName(QString::fromLatin1(field))->AsFloat());
}

// A typed number as the numeric column takes it: the first '.' a ',', digits and signs only; null
// when nothing is left.
void StoreNumber(TField* field, const QString& text)
{
    // "null" is passed in as the marker for an empty result, so a blank input ends as a null
    // column and not as zero.
    const QString number = NormalizeNumberTextToComma(text, QStringLiteral("null"));
    if (number == QLatin1String("null"))
        field->Clear();
    else
        field->SetAsString(number);
}

}   // namespace

TNewJournalRecordForm::TNewJournalRecordForm(TFWPrJUW_N& window) : QDialog(&window), window_(window)
{
    setObjectName(QStringLiteral("NewJournalRecordForm"));
    setWindowTitle(QStringLiteral("Новая запись журнала"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    DateEdit = new QDateEdit(this);
    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setCalendarPopup(true);
    DateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    top->addRow(QStringLiteral("Дата измерения"), DateEdit);
    DeviceBox = new QComboBox(this);
    DeviceBox->setObjectName(QStringLiteral("DeviceBox"));
    top->addRow(QStringLiteral("Измерительный прибор"), DeviceBox);
    layout->addLayout(top);
    Panel31 = InputPanel(this, "Panel31", {{"Предыдущие показания", "тыс. м3", &Previous31},
                                           {"Текущие показания", "тыс. м3", &Current31}});
    Panel32 = InputPanel(this, "Panel32", {{"№ диаграммы", "", &Chart32}, {"Расход воды", "м3/сут", &Flow32}});
    Panel33 = InputPanel(this, "Panel33", {{"Текущие показания", "тыс. м3", &Current33},
                                           {"Расход воды", "м3/час", &Flow33},
                                           {"Время работы прибора", "час/сут", &Hours33}});
    for (QWidget* panel : {Panel31, Panel32, Panel33})
        layout->addWidget(panel);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    layout->addWidget(Buttons);
    // Accept can throw from the database, and an exception must not leave a Qt slot. It is shown
    // here, and the dialog stays open with its inputs because closing is the last step of Accept.
    connect(Buttons, &QDialogButtonBox::accepted, this, [this] {
        try {
            Accept();
        } catch (...) {
            ShowDatabaseError(std::current_exception());
        }
    });
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(DeviceBox, &QComboBox::currentIndexChanged, this, [this] { DeviceChange(); });
}

void TNewJournalRecordForm::SetInit()
{
    TraceLog(QStringLiteral("TNewJournalRecordForm.SetInit"));
    TDataSet* journal = window_.Journal;
    const bool records = journal->Active() && !journal->IsEmpty();
    // The day after the record the journal stands on, so 31 January proposes 1 February.
    DateEdit->setDate(records ? journal->FieldByName(QStringLiteral("DATEI"))->AsVariant().toDate().addDays(1)
                              : QDate::currentDate());
    TraceLog(QStringLiteral("TNewJournalRecordForm.SetInit 1"));
    TDataSet* devices = window_.Devices;
    // The loop below walks the window's own device dataset. Controls and the scroll handler are
    // switched off so that the window does not react to the steps, and the bookmark remembers the
    // row to return to.
    devices->DisableControls();
    const auto scroll = devices->AfterScroll;
    devices->AfterScroll = nullptr;
    const TBookmark position = devices->GetBookmark();
    QString selected = records ? journal->FieldByName(QStringLiteral("DID"))->AsString() : QString();
    // "0" stands for no device, the same value Accept stores when none is chosen.
    if (selected.isEmpty())
        selected = QStringLiteral("0");
    TraceLog(QStringLiteral("TNewJournalRecordForm.SetInit 2"));
    int index = -1;
    {
        // Clearing and filling the box changes its index, which would run DeviceChange while
        // devices_ is still incomplete.
        const QSignalBlocker quiet(DeviceBox);
        DeviceBox->clear();
        devices_.clear();
        for (devices->First(); !devices->Eof(); devices->Next()) {
            const TDevice device{devices->FieldByName(QStringLiteral("VIKV"))->AsInteger(),
                                 devices->FieldByName(QStringLiteral("NUMP"))->AsString(),
                                 devices->FieldByName(QStringLiteral("ID"))->AsString()};
            // Taken before the device is appended, so the current size is the index it is about to
            // get.
            if (device.Id == selected)
                index = int(devices_.size());
            devices_ << device;
            DeviceBox->addItem(device.Number + QStringLiteral(" - ") + devices->FieldByName(QStringLiteral("NAMEP"))->AsString());
        }
        TraceLog(QStringLiteral("TNewJournalRecordForm.SetInit 3 selIndex = ") + QString::number(index));
        // Without a match the first device is taken; with an empty list the index stays -1 and no
        // panel is shown.
        if (index < 0 && !devices_.isEmpty())
            index = 0;
        DeviceBox->setCurrentIndex(index);
    }
    TraceLog(QStringLiteral("TNewJournalRecordForm.SetInit 4"));
    TraceLog(QStringLiteral("TNewJournalRecordForm.SetInit 5"));
    // The last record's POK becomes the next previous reading: a record with LPOK 100 and POK 120
    // proposes 120.000. LPOK is proposed as the flow because type 33 keeps its flow there. Both
    // are filled whatever the device, so switching devices later finds them ready.
    Previous31->setText(Proposed(journal, "POK").trimmed());
    Flow33->setText(Proposed(journal, "LPOK").trimmed());
    // Called by hand, since the index was set with the box's signals blocked.
    DeviceChange();
    // The row is restored before the scroll handler is put back, so the jump does not trigger it.
    if (devices->BookmarkValid(position))
        devices->GotoBookmark(position);
    devices->AfterScroll = scroll;
    devices->EnableControls();
}

void TNewJournalRecordForm::DeviceChange()
{
    const int index = DeviceBox->currentIndex();
    // An index outside the list gives type 0, which hides the three panels.
    const int type = index >= 0 && index < devices_.size() ? devices_.at(index).AccountingType : 0;
    Panel31->setVisible(type == 31);
    Panel32->setVisible(type == 32);
    Panel33->setVisible(type == 33);
    // Focus is given after the panel is made visible. For type 31 it skips the previous reading,
    // which is already proposed, and goes to the current one.
    if (type == 31)
        Current31->setFocus();
    else if (type == 32)
        Chart32->setFocus();
    else if (type == 33)
        Current33->setFocus();
}

void TNewJournalRecordForm::Accept()
{
    TkvIBDataSet& journal = *window_.Journal;
    journal.Last();
    journal.Append();
    journal.FieldByName(QStringLiteral("DATEI"))->SetAsVariant(DateEdit->date());
    const int index = DeviceBox->currentIndex();
    const bool chosen = index >= 0 && index < devices_.size();
    journal.FieldByName(QStringLiteral("DID"))->SetAsString(chosen ? devices_.at(index).Id : QStringLiteral("0"));
    if (chosen)
        journal.FieldByName(QStringLiteral("NUMP"))->SetAsString(devices_.at(index).Number);
    // Ties the record to the window's current accounting point.
    journal.FieldByName(QStringLiteral("WID"))->SetAsString(window_.Points->FieldByName(QStringLiteral("ID"))->AsString());
    TField* pok = journal.FieldByName(QStringLiteral("POK"));
    TField* lpok = journal.FieldByName(QStringLiteral("LPOK"));
    // POK and LPOK change meaning with the type. For 31 they are the current and the previous
    // reading, for 32 the flow and the chart number, for 33 the reading and the flow, with the
    // hours in WORKTIME. Code that reads these columns has to know the type first.
    switch (chosen ? devices_.at(index).AccountingType : 0) {
    case 31:
        StoreNumber(lpok, Previous31->text());
        StoreNumber(pok, Current31->text());
        break;
    case 32:
        StoreNumber(lpok, Chart32->text());
        StoreNumber(pok, Flow32->text());
        break;
    case 33:
        StoreNumber(pok, Current33->text());
        StoreNumber(lpok, Flow33->text());
        // Blank hours are stored as null; otherwise the trimmed text goes to the field as typed,
        // without StoreNumber.
        if (Hours33->text().trimmed().isEmpty())
            journal.FieldByName(QStringLiteral("WORKTIME"))->Clear();
        else
            journal.FieldByName(QStringLiteral("WORKTIME"))->SetAsString(Hours33->text().trimmed());
        break;
    default: break;
    }
    journal.FieldByName(QStringLiteral("FORM"))->SetAsString(window_.FormCode());
    journal.Post();
    // Re-reads the journal and returns to the new record by its ID.
    journal.ReQueryAndRelocate(QStringLiteral("ID"));
    TraceLog(QStringLiteral("ParentForm.Journal.Refresh sql=") + journal.RefreshSQL().Text());
    // This is QDialog's accept(), which closes the dialog. It comes last so that a failed write
    // leaves the form open.
    accept();
}

void ShowNewJournalRecord(TFWPrJUW_N& window)
{
    TNewJournalRecordForm dialog(window);
    // Fills the form before it is shown, as the constructor leaves the device list empty and the
    // panels hidden.
    dialog.SetInit();
    dialog.exec();
}

}   // namespace hydrouse
