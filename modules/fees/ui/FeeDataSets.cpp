#include "modules/fees/ui/FeeDataSets.h"

#include "modules/fees/core/DM.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/VestraForm.h"

#include "platform/data/Field.h"

namespace feecalc {

TkvIBDataSet* FeeTableSet(TVestraForm* form, const char* table, bool newIds)
{
    TkvIBDataSet* set = form->CreateDataSet();
    set->Name = QLatin1String(table);
    set->SetDatabase(&DM->MainDB);
    set->SetTransaction(&DM->MainTR);
    set->SetTablename(QLatin1String(table));
    set->AutoGen = true;
    if (newIds)
        set->BeforePost = [](TDataSet* each) {
            if (each->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
                each->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        };
    set->AfterPost = set->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    return set;
}

}   // namespace feecalc
