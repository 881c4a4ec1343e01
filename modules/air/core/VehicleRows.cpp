/*
 * Moves vehicle codes between data-set rows and VehicleCodes. One table pairs column names with
 * members, and reading, storing and comparing walk it, so a code added there joins all three. The
 * copy list is written out separately.
 */
#include "modules/air/core/VehicleRows.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace {

struct CodeField
{
    const char* name;
    int VehicleCodes::*member;
};

constexpr CodeField CodeFields[] = {
    {"TIPAV", &VehicleCodes::tipav}, {"KODG", &VehicleCodes::kodg},   {"KOD", &VehicleCodes::kod},
    {"OBDV", &VehicleCodes::obdv},   {"TIPD", &VehicleCodes::tipd},   {"TIPUN", &VehicleCodes::tipun},
    {"PRIN", &VehicleCodes::prin},   {"GRUZ", &VehicleCodes::gruz},   {"KF1", &VehicleCodes::kf1},
    {"KF2", &VehicleCodes::kf2},     {"GABAR", &VehicleCodes::gabar}, {"VIDP", &VehicleCodes::vidp},
    {"GRR", &VehicleCodes::grr},     {"KOLL", &VehicleCodes::koll},   {"PROBG", &VehicleCodes::probg},
};

}   // namespace

// A missing or null column leaves the member's default, and a fraction is cut off: 2.9 becomes 2.
VehicleCodes VehicleCodesOf(const TDataSet* dataSet)
{
    VehicleCodes codes;
    for (const CodeField& column : CodeFields)
        if (const TField* field = dataSet->FindField(QLatin1String(column.name)); field && !field->IsNull())
            codes.*column.member = static_cast<int>(field->AsFloat());
    return codes;
}

void StoreVehicleCodes(TDataSet* dataSet, const VehicleCodes& codes)
{
    // Only differing codes are written, so a null column stays null when its default equals the
    // new code. Edit and Post are left to the caller.
    const VehicleCodes current = VehicleCodesOf(dataSet);
    for (const CodeField& column : CodeFields)
        if (codes.*column.member != current.*column.member)
            if (TField* field = dataSet->FindField(QLatin1String(column.name)))
                field->SetAsInteger(codes.*column.member);
}

bool VehiclePollutantColumnsDiffer(const VehicleCodes& a, const VehicleCodes& b)
{
    for (const CodeField& column : CodeFields)
        if (a.*column.member != b.*column.member)
            return true;
    return false;
}

QString VehicleCopyFields(const VehicleCodes& row)
{
    QString fields = QStringLiteral("KODP,YEAR_,REG,KODG,KOD,GRUZ,GABAR,TIPD,NASR,GRR,OBDV,TIPUN,PRIN,KF1,KF2");
    // VIDP is copied only for a bus with GRR 2; other rows leave it out.
    if (static_cast<VehicleKind>(row.tipav) == VehicleKind::Bus && row.grr == 2)
        fields += QStringLiteral(",VIDP");
    return fields;
}
