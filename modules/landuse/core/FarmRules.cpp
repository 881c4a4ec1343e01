#include "modules/landuse/core/FarmRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace landuse {

namespace {

bool ZeroOrEmpty(TDataSet& row, const char* name)
{
    TField* field = row.FieldByName(QLatin1String(name));
    return field->IsNull() || field->AsFloat() == 0;
}

void Clear(TDataSet& row, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        row.FieldByName(QLatin1String(name))->Clear();
}

}   // namespace

void ApplyFarmRowRules(TDataSet& row)
{
    if (ZeroOrEmpty(row, "PLOSHPOL"))
        Clear(row, {"NUMIPOL", "NUMVPOL", "POLIVP", "POLIVF"});
    if (TField* amount = row.FieldByName(QStringLiteral("KOLPH")); !amount->IsNull() && amount->AsFloat() == 0)
        Clear(row, {"TIPPH"});
    const bool entered = !row.FieldByName(QStringLiteral("UROJP"))->IsNull() || !row.FieldByName(QStringLiteral("UROJF"))->IsNull();
    if (entered && ZeroOrEmpty(row, "UROJP") && ZeroOrEmpty(row, "UROJF"))
        Clear(row, {"KULT"});
}

double IrrigationPerHectare(double volume, double areaM2)
{
    return areaM2 == 0 ? 0 : volume / areaM2 * 10000;
}

TCropClassifier CropClassifierOfYear(int year, int currentYear)
{
    const int y = year == 0 ? currentYear : year;
    return {y >= 2015, y == 2014};
}

int NextProjectRowYear(std::optional<int> latest, int moduleYear)
{
    return latest.value_or(moduleYear - 1) + 1;
}

int NextPlannedYear(std::optional<int> latest, int moduleYear)
{
    return latest && *latest != 0 ? *latest + 1 : moduleYear;
}

}   // namespace landuse
