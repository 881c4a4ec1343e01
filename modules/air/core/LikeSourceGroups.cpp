/*
 * Replaces a group's stored pollutants by repeated calls of one statement: a first call with code
 * 0, then one for each coded pollutant row. The keys are read from the group row at every call, so
 * the group must stay on that row until the loop ends.
 */
#include "modules/air/core/LikeSourceGroups.h"

#include "shared/data/ModuleData.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QScopeGuard>
#include <cmath>

namespace {

const QString UpdateStatement = QStringLiteral(
    "execute procedure UPDATES301(:YEAR_, :KODP, :NIZ, :KOB, :KDZV, :MOS, :MOG, :KONC, :KOBJ, :MAR1, :KOD, "
    ":KODR, :KV)");

// A null total stays null instead of becoming 0. For example, 10 shared by 3 with 5 decimals gives
// 3.33333. Count must not be 0.
QVariant Share(const TField* field, double count, int decimals)
{
    if (field->IsNull())
        return {};
    const double scale = std::pow(10.0, decimals);
    return std::round(field->AsFloat() / count * scale) / scale;
}

}   // namespace

void SaveLikeSourceGroup(TModuleData& dm, TDataSet* group, TDataSet* pollutants, int period)
{
    const auto value = [group](const char* name) { return group->FieldByName(QLatin1String(name))->AsVariant(); };
    const auto write = [&](const QVariant& code, const QVariant& mos, const QVariant& mog, const QVariant& konc) {
        dm.ExecQuerySQL(UpdateStatement, {value("YEAR_"), value("KODP"), value("NIZ"), value("KOB"), code, mos, mog,
                                          konc, value("KOBJ"), value("MAR1"), value("KOD"), value("KODR"), period});
    };
    // The removing call has to come first, or it would take away the rows written below.
    write(0, {}, {}, {});
    // A count of 0 or less is taken as 1, which keeps the division in Share defined.
    const double count = std::max(1, group->FieldByName(QStringLiteral("CNZ"))->AsInteger());
    pollutants->DisableControls();
    const auto enable = qScopeGuard([pollutants] { pollutants->EnableControls(); });
    for (pollutants->First(); !pollutants->Eof(); pollutants->Next()) {
        const TField* code = pollutants->FieldByName(QStringLiteral("KDZV"));
        // Empty or non-numeric codes convert to 0 and are skipped too; code 0 must not reach write
        // here, as it is the code of the removing call.
        if (code->AsString().trimmed().toInt() <= 0)
            continue;
        write(code->AsString().trimmed(), Share(pollutants->FieldByName(QStringLiteral("MOS")), count, 8),
              Share(pollutants->FieldByName(QStringLiteral("MOG")), count, 8),
              Share(pollutants->FieldByName(QStringLiteral("KONC")), count, 5));
    }
}
