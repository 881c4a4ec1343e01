#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/DateTime.h"

namespace feecalc {

TkvIBDataSet* CreateModuleDataSet(TVestraForm* form, const char* name, const QString& table)
{
    TkvIBDataSet* rows = form->CreateDataSet();
    rows->Name = QString::fromLatin1(name);
    rows->SetDatabase(&DM->MainDB);
    rows->SetTransaction(&DM->MainTR);
    if (!table.isEmpty()) {
        rows->SetTablename(table);
        rows->AutoGen = true;
    }
    rows->CanEdit = rows->CanInsert = rows->CanDelete = !FS.ReadOnly;
    return rows;
}

TKVGrid* CreateModuleGrid(QWidget* parent, TDataSource* source, std::initializer_list<TGridColumnSpec> columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QStringLiteral("Grid"));
    grid->ReadOnly = FS.ReadOnly;
    AddGridColumns(grid, columns);
    grid->SetDataSource(source);
    return grid;
}

void OpenWithStatements(TkvIBDataSet* rows, const TAccountStatements& statements, const QString& update)
{
    rows->Close();
    rows->CloseAndClearSql();
    rows->SelectSQL().SetText(statements.Select);
    if (!update.isEmpty())
        rows->ModifySQL().SetText(update);
    for (const auto& [name, value] : statements.Values)
        rows->Params().ParamByName(name).SetValue(value);
    rows->Open();
}

bool AskListPeriod(QDate& start, QDate& end)
{
    TDateTime first = DateFromQt(start);
    TDateTime last = DateFromQt(end);
    if (SelectPeriodWithPresets(first, last) != 0)
        return false;
    start = DateToQt(first);
    end = DateToQt(last);
    FS.Year = QString::number(end.year());
    return true;
}

}   // namespace feecalc
