/*
 * Completes records before they are posted and keeps the emission figures of pollutants consistent
 * with one another. SetPollutantConcentration and SetPollutantEmission are inverses that link MOS
 * and the concentration through the volume, and the recounts derive MOG from MOS and the working
 * hours. The filling and setting functions change fields of the current record and leave Edit and
 * Post to the caller, while the recounts edit and post every row themselves.
 */
#include "modules/air/core/ReleaseSourceRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QScopeGuard>

namespace {

bool OutOfRange(const TField* field, int high)
{
    return field->IsNull() || field->AsInteger() < 0 || field->AsInteger() > high;
}

double Volume(const QVariant& volume)
{
    return volume.isNull() ? 0 : volume.toDouble();
}

}   // namespace

// Days and hours that are null, negative or too large are replaced by the full value, not by the
// nearest limit, so -1 also becomes the maximum. A 0 is kept.
void FillReleaseSourceBeforePost(TDataSet* releaseSource, const QVariant& emissionSourceNiz)
{
    if (TField* niz = releaseSource->FieldByName(QStringLiteral("NIZ")); niz->IsNull())
        niz->SetAsVariant(emissionSourceNiz);
    if (TField* days = releaseSource->FieldByName(QStringLiteral("VRG")); OutOfRange(days, FullYearDays))
        days->SetAsInteger(FullYearDays);
    if (TField* hours = releaseSource->FieldByName(QStringLiteral("VRS")); OutOfRange(hours, FullDayHours))
        hours->SetAsInteger(FullDayHours);
}

void FillPollutantBeforePost(TDataSet* pollutant, const TDataSet* releaseSource, int period)
{
    // Only null keys are filled, so the release source must be on the pollutant's parent row when
    // a new record is posted.
    for (const char* key : {"KODP", "ID"})
        if (TField* field = pollutant->FieldByName(QLatin1String(key)); field->IsNull())
            field->SetAsVariant(releaseSource->FieldByName(QLatin1String(key))->AsVariant());
    if (TField* kv = pollutant->FieldByName(QStringLiteral("KV")); kv->IsNull())
        kv->SetAsInteger(period);
}

void SetPollutantConcentration(TDataSet* pollutant, double concentration, const QVariant& volume,
                               const QString& concentrationField)
{
    pollutant->FieldByName(concentrationField)->SetAsFloat(concentration);
    // A concentration of 200 with volume 3 gives MOS 0.6. A null volume counts as 0 and makes MOS
    // 0.
    pollutant->FieldByName(QStringLiteral("MOS"))->SetAsFloat(concentration * Volume(volume) / 1000);
}

void SetPollutantEmission(TDataSet* pollutant, double emission, const QVariant& volume,
                          const QString& concentrationField)
{
    pollutant->FieldByName(QStringLiteral("MOS"))->SetAsFloat(emission);
    TField* konc = pollutant->FieldByName(concentrationField);
    // Without a volume no concentration can be derived, so the field is cleared rather than
    // divided by 0. MOS 0.6 with volume 3 gives back 200.
    if (Volume(volume) > 0)
        konc->SetAsFloat(emission * 1000 / Volume(volume));
    else
        konc->Clear();
}

void RecountYearEmissions(TDataSet* pollutants, const TDataSet* releaseSource)
{
    const double hours = releaseSource->FieldByName(QStringLiteral("VRS"))->AsFloat();
    const double days = releaseSource->FieldByName(QStringLiteral("VRG"))->AsFloat();
    // 8 hours a day over 250 days make 2000 hours.
    RecountEmissionsOverHours(pollutants, hours * days);
}

void RecountEmissionsOverHours(TDataSet* pollutants, double hours)
{
    // The position is taken before the loop moves the cursor and restored while the controls are
    // still disabled. After an exception the guard enables the controls, but the cursor stays
    // where it was.
    const TBookmark current = pollutants->GetBookmark();
    pollutants->DisableControls();
    const auto enable = qScopeGuard([pollutants] { pollutants->EnableControls(); });
    for (pollutants->First(); !pollutants->Eof(); pollutants->Next()) {
        pollutants->Edit();
        const double perSecond = pollutants->FieldByName(QStringLiteral("MOS"))->AsFloat();
        // With MOS in g/s, 3600 seconds an hour and 1,000,000 grams a tonne give the factor
        // 0.0036: 2 g/s over 2000 hours make 14.4 t.
        pollutants->FieldByName(QStringLiteral("MOG"))->SetAsFloat(perSecond * hours * 0.0036);
        pollutants->Post();
    }
    if (!current.isEmpty())
        pollutants->GotoBookmark(current);
}

QVariant GasCleaningProvision(const QVariant& unitHours, const QVariant& equipmentHours,
                              const QVariant& current)
{
    const double equipment = equipmentHours.isNull() ? 0 : equipmentHours.toDouble();
    // Without equipment hours there is nothing to divide by, so the present value is kept.
    // Otherwise 1800 unit hours of 2000 give 90; results above 100 are not cut.
    if (equipment <= 0)
        return current;
    return (unitHours.isNull() ? 0 : unitHours.toDouble()) / equipment * 100;
}

void FillNormativeDocumentBeforePost(TDataSet* document, int lastNum)
{
    // NUM must be settled first because an empty KOD copies it: with lastNum 7 both become 8.
    TField* num = document->FieldByName(QStringLiteral("NUM"));
    if (num->IsNull())
        num->SetAsInteger(lastNum + 1);
    if (TField* kod = document->FieldByName(QStringLiteral("KOD")); kod->IsNull())
        kod->SetAsInteger(num->AsInteger());
    if (TField* id = document->FieldByName(QStringLiteral("ID")); id->IsNull())
        id->SetAsInteger(2);
}
