/*
 * Maintains the pollutant rows of a treatment plant in WP_SYS31, where the plant, the TIP and the
 * code KZW together say what a row is about. New codes go through one path that trims them and
 * asks whether the list holds them before inserting, and the fill from the design reuses that
 * path. The monitoring fill leaves its work to a stored procedure. No function here calls a
 * commit.
 */
#include "modules/water/core/PlantEfficiency.h"

#include "modules/water/core/SystemKinds.h"

#include "shared/data/MDM.h"

namespace hydrouse {

namespace {

// Writes the key columns alone, so the efficiency values of a new row are left for later entry.
void InsertIndicator(const QString& plantId, int tip, const QString& code)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS31 (ID, ID1, TIP, KZW) values (:ID, :ID1, :TIP, :KZW)"),
                     {mdm::DM->NewId(), plantId, tip, code});
}

}   // namespace

bool EfficiencyCodeHeld(const QString& plantId, int tip, const QString& code, const QString& exceptId)
{
    // A row whose ID is passed as exceptId is left out of the count, so a row being edited does
    // not clash with itself.
    return mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_SYS31 where ID1 = :ID1 and TIP = :TIP and "
                                             "KZW = :KZW and ID <> :ID"),
                              0, {plantId, tip, code, exceptId}) > 0;
}

int AddEfficiencyIndicators(const QString& plantId, int tip, const QStringList& codes)
{
    int added = 0;
    for (const QString& raw : codes) {
        // Trimmed before the test, so " 12 " is looked up and stored as "12", and a blank entry is
        // skipped.
        const QString code = raw.trimmed();
        if (code.isEmpty() || EfficiencyCodeHeld(plantId, tip, code, QString()))
            continue;
        InsertIndicator(plantId, tip, code);
        ++added;
    }
    return added;
}

int FillEfficiencyFromDesign(const QString& plantId, int month)
{
    QStringList codes;
    // Takes the codes of the designed rows (TIP -1) but not their values.
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select KZW from WP_SYS31 where ID1 = :ID1 and TIP = -1 order by KZW"), {plantId}))
        codes << row.value(0).toString();
    return AddEfficiencyIndicators(plantId, month, codes);
}

void FillEfficiencyFromMonitoring(const QString& plantId, const QString& kodp, const QString& reg, int year,
                                  int month, bool replace)
{
    // The delete has to come before the procedure, or it would remove the month's freshly filled
    // rows.
    if (replace)
        mdm::DM->ExecSQL(QStringLiteral("delete from WP_SYS31 where ID1 = :ID1 and TIP = :TIP"), {plantId, month});
    mdm::DM->ExecSQL(QStringLiteral("execute procedure WP_LOU_FILL_FROM_MONT(0, :KODP, :REG, :YEAR_, :ID, :MONTH_)"),
                     {kodp, reg, year, plantId, month});
}

TPlantOwner PlantOwnerOfKind(int ownerKind)
{
    switch (ownerKind) {
    case -1: return {QStringLiteral("нет"), true};
    case CirculatingSystem: return {QStringLiteral("Водооборотная система"), false};
    case RepeatedSystem: return {QStringLiteral("Повторная система"), false};
    case OutletSystem: return {QStringLiteral("Выпуск"), true};
    // Changes is false here alone; the other cases leave it at its default of true.
    default: return {QString(), false, false};
    }
}

}   // namespace hydrouse
