/*
 * Lets the user pick an earlier calculation for a window's field and takes that calculation's
 * value. The field's tag selects the calculation kinds and window mode; these, with an optional
 * substance code, go into the shared Heldra.KindFilter before the register opens. A choice is
 * recorded against the caller's row, and only then is its value read.
 */
#include "modules/hazard/ui/register/ArchivePicker.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/register/ArchivePicks.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"

namespace heldra {

QString PickCalculationFromArchive(const QString& infoId, const QString& accidentId, int tag, const QString& kod,
                                   const QString& zvSign)
{
    TWindowCall call;
    call.WaitForm = BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных..."));
    const TArchivePick pick = ArchivePickOfTag(tag);
    // The filter is shared state, so conditions left by an earlier pick are cleared before this
    // one's are added.
    Heldra.KindFilter.Clear();
    Heldra.KindFilter.Add({QStringLiteral("KIND"), pick.Kinds});
    call.Kod = kod;
    call.ZvSign = zvSign;
    if (kod.isEmpty() || kod == QLatin1String("0")) {
        call.Kod.clear();
        call.ZvSign.clear();
        if (tag != 43) {
            const auto rows = DM->GetRows(QStringLiteral("select KOD, ZV_SIGN from HELDRA_FAILURE where ID=?"), {accidentId});
            if (!rows.empty()) {
                call.Kod = rows.front().value(0).toString();
                call.ZvSign = rows.front().value(1).toString();
            }
        }
    }
    // The code read from the accident's row can itself be empty or "0"; then no KOD condition is
    // added and the list stays unnarrowed by substance.
    if (!call.Kod.isEmpty() && call.Kod != QLatin1String("0"))
        Heldra.KindFilter.Add({QStringLiteral("KOD"), {call.Kod}});
    call.Mode = pick.Mode;
    call.FlagA = 1;
    const QString chosen = OpenWindowEntry(AccidentRegisterPickerEntry, call);
    if (!chosen.isEmpty())
        DM->ExecSql(QStringLiteral("execute procedure set_failure_master_detail(?, ?)"), {infoId, chosen});
    return chosen;
}

double PickValueFromArchive(const QString& infoId, const QString& accidentId, int tag, const QString& kod,
                            const QString& zvSign)
{
    const QString chosen = PickCalculationFromArchive(infoId, accidentId, tag, kod, zvSign);
    return chosen.isEmpty() ? 0 : ArchiveValueOf(chosen, tag);
}

}   // namespace heldra
