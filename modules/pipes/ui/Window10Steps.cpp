// The damage assessment window's steps: "Выполнить" writes what a step of TDamageSteps answers into
// the card or the damage row (or shows why it stops), "Просмотр" prints the step's lines.

#include "modules/pipes/core/DamageSteps.h"
#include "modules/pipes/ui/Window10.h"

#include "modules/pipes/core/DM.h"

#include "shared/data/AccidentCalc.h"
#include "shared/data/kvIBDataSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>

namespace pipes {

namespace {

// Active is asked first, so a closed data set counts as having no row and IsEmpty is not called on
// it.
bool HasRow(const TkvIBDataSet* data)
{
    return data->Active() && !data->IsEmpty();
}

// Leaves a pending edit or insert as it is, so several writes gather in one record until the next
// Post.
void EditRow(TDataSet* data)
{
    if (data->State() != dsEdit && data->State() != dsInsert)
        data->Edit();
}

}   // namespace

// Reads through a lookup into the open data sets, so the steps see the current rows. A missing
// row, an unknown column and a NULL all come back as an invalid QVariant, which keeps "no value"
// apart from 0.
TDamageSteps TWindow10::Steps() const
{
    const auto lookup = [this](TDamageRow row, const QString& column) -> QVariant {
        const TkvIBDataSet* data = row == TDamageRow::Card     ? kvIBDataB3002.get()
                                   : row == TDamageRow::Damage ? kvIBDataSet3001.get()
                                   : row == TDamageRow::Water  ? kvIBDataSet3004.get()
                                                               : kvIBDataSet3004Gr.get();
        if (!HasRow(data))
            return {};
        const TField* field = data->FindField(column);
        return field && !field->IsNull() ? field->AsVariant() : QVariant();
    };
    // Before the method box is built the expert estimate is assumed.
    return TDamageSteps(lookup, HasRow(kvIBDataSet3004.get()), HasRow(kvIBDataSet3004Gr.get()),
                        MethodBox ? MethodBox->currentIndex() : ExpertEstimate);
}

// Must run after kvIBDataSet3001 is created, as it hangs its handlers on it. Step 7 gets no
// formula.
void TWindow10::installSteps()
{
    for (int step = 1; step <= 27; ++step) {
        if (step == 7)
            continue;
        StepFormulas[step] = [this, step] { performStep(step); };
    }
    kvIBDataSet3001->AfterScroll = [this](TDataSet*) { syncCheckBoxes(); };
    kvIBDataSet3001->AfterOpen = [this](TDataSet*) { syncCheckBoxes(); };
}

// Asks TDamageSteps for the result, writes it into the rows, and posts only if the step did not
// stop.
void TWindow10::performStep(int step)
{
    if (step == 14 && !WaterTabShown())
        return;
    const TDamageSteps steps = Steps();
    // Any answer but Yes ends the step before anything is calculated or written.
    if (step == 5) {
        QMessageBox ask(QMessageBox::Question, QStringLiteral("Вопрос..."), steps.SurfaceQuestion(), QMessageBox::Yes | QMessageBox::No, this);
        if (ask.exec() != QMessageBox::Yes)
            return;
    }
    const TDamageStepResult result = steps.Perform(step);
    TkvIBDataSet* card = kvIBDataB3002.get();
    TkvIBDataSet* damage = kvIBDataSet3001.get();
    bool cardWritten = step == 6, damageWritten = false;   // step 6 confirms the card's calculated volume
    for (const TDamageWrite& write : result.Writes) {
        // Only Card goes to the card; a write for any other row lands in the damage row.
        TkvIBDataSet* row = write.Row == TDamageRow::Card ? card : damage;
        EditRow(row);
        TField* field = row->FieldByName(write.Column);
        // A null result empties the column, so an older value does not survive as if it were
        // current.
        if (write.Value.isNull())
            field->Clear();
        else
            field->SetAsFloat(write.Value.toDouble());
        (write.Row == TDamageRow::Card ? cardWritten : damageWritten) = true;
    }
    if (result.Stopped()) {   // what was written waits in the edited row for its next post
        QMessageBox(result.Information ? QMessageBox::Information : QMessageBox::Critical, result.Caption, result.Message,
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    if (!result.DescriptorOwner.isEmpty())
        WriteResultLines(*DM, result.DescriptorOwner, {TResultLine{1, PaymentLineName, QStringLiteral("руб."), 255, result.DescriptorValue}});
    // Step 6 can get here without a write, so the row is put into edit before Post; HasRow guards
    // against a card that has no record.
    if (cardWritten && HasRow(card)) {
        EditRow(card);
        card->Post();
    }
    if (damageWritten)
        damage->Post();
}

// Reservoir selects ReservoirBox with FCHECK1 and FMASSTWO, otherwise WatercourseBox with FCHECK2
// and FMASSTWTO. Without a damage row the tick is not stored.
void TWindow10::CheckBoxClick(bool reservoir)
{
    QCheckBox* box = reservoir ? ReservoirBox : WatercourseBox;
    TkvIBDataSet* damage = kvIBDataSet3001.get();
    if (!HasRow(damage))
        return;
    EditRow(damage);
    // The mass is cleared in the same edit as the flag, so both reach the database in one post.
    if (!box->isChecked())
        damage->FieldByName(reservoir ? QStringLiteral("FMASSTWO") : QStringLiteral("FMASSTWTO"))->Clear();
    damage->FieldByName(reservoir ? QStringLiteral("FCHECK1") : QStringLiteral("FCHECK2"))->SetAsInteger(box->isChecked() ? 1 : 0);
    damage->Post();
}

// Runs on each scroll and opening of the damage row, which may come before the boxes exist.
void TWindow10::syncCheckBoxes()
{
    if (!ReservoirBox)
        return;
    for (const auto& [box, column] : {std::pair{ReservoirBox, "FCHECK1"}, std::pair{WatercourseBox, "FCHECK2"}}) {
        // Setting the box from the data must not emit its signals, or loading a row would look
        // like a click by the user.
        const QSignalBlocker quiet(box);
        const TField* field = HasRow(kvIBDataSet3001.get()) ? kvIBDataSet3001->FindField(QString::fromLatin1(column)) : nullptr;
        // Only a stored 1 ticks the box; NULL, 0 or no row unticks it.
        box->setChecked(field && !field->IsNull() && field->AsInteger() == 1);
    }
}

}   // namespace pipes
