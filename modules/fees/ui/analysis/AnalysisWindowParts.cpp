#include "modules/fees/ui/analysis/AnalysisWindowParts.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Params.h"

namespace feecalc {

void OpenAnalysisRows(TkvIBDataSet* rows, const TAccountStatements& statements)
{
    rows->Close();
    rows->CloseAndClearSql();
    rows->SelectSQL().SetText(statements.Select);
    // the markers are reused by statements of other types: each value brings its own
    for (const auto& [name, value] : statements.Values)
        if (TParam* param = rows->Params().FindParam(name)) {
            param->DataType = ftUnknown;
            param->SetValue(value);
        }
    rows->Open();
}

}   // namespace feecalc
