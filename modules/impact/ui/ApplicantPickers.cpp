#include "modules/impact/ui/ApplicantPickers.h"

#include "modules/impact/core/ApplicationRows.h"
#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/PermitRows.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"

namespace impactreg {

QString ChooseApplicant(const QString& currentApplicant)
{
    const bool own = IR.StartFactory.isEmpty() || IR.StartFactory == IR.Factory;
    const QString filter =
        own ? DM->GetSQL(QStringLiteral("select first 1 kodp from getmainpr(:kodp)"), {IR.Factory}).trimmed() : IR.StartFactory;
    const QString region = IR.Region;
    if (own)
        IR.Region = IR.Region.left(2);
    const QString chosen = SelectFromClassifier(QStringLiteral("spisok"), filter, currentApplicant, false, PickersMayEdit(), true);
    IR.Region = region;
    if (!chosen.isEmpty())
        StoreApplicant(*DM, IR.Factory, chosen);
    return chosen;
}

void PickAddressLocality(TkvIBDataSet& address)
{
    const QString code = SelectFromClassifier(QStringLiteral("klcity"), QString(),
                                              address.FieldByName(QStringLiteral("CODE"))->AsString(), false,
                                              PickersMayEdit(), true);
    if (code.isEmpty())
        return;
    DM->StartEdit(address);
    FillAddressLocality(*DM, address, code);
    DM->PostAndCommit(address, true);
}

void PickProductColumn(TkvIBDataSet& data, TKVGrid& grid)
{
    if (!data.Active() || data.IsEmpty() || grid.SelectedIndex() < 0)
        return;
    const auto [table, target] = ProductColumnPicker(grid.Columns()[grid.SelectedIndex()]->FieldName());
    if (table.isEmpty())
        return;
    const QString code =
        SelectFromClassifier(table, QString(), data.FieldByName(target)->AsString(), false, PickersMayEdit(), true);
    if (code.isEmpty())
        return;
    DM->StartEdit(data);
    data.FieldByName(target)->SetAsString(code);
    DM->PostAndCommit(data, true);
    data.Refresh();
}

void PickStaffContact(TkvIBDataSet& row)
{
    if (!row.Active())
        return;
    const QString staff = SelectFromClassifier(QStringLiteral("sprdolj"), QStringLiteral("kodp=") + SqlTextLiteral(IR.Factory),
                                               row.FieldByName(QStringLiteral("P15"))->AsString(), PickersMayEdit(),
                                               PickersMayEdit(), true);
    if (staff.isEmpty())
        return;
    DM->StartEdit(row);
    CopyStaffContact(*DM, row, staff);
    DM->PostAndCommit(row, true);
}

}   // namespace impactreg
