#pragma once
// What the two halves of the oil-sludge window share: the kinds of the movement lists, the texts of
// the current rows, a grid column by its field and a call made as another enterprise.

#include "modules/tables/core/SludgeEntries.h"
#include "modules/tables/core/SludgePits.h"
#include "modules/tables/core/TablesState.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QScopeGuard>

namespace tables {

inline QString RowText(TDataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field))->AsString();
}

// The field of the current row; empty for a closed or empty data set.
inline QString CurrentText(TkvIBDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    return RowText(*dataSet, field);
}

// The grid's column of the field; -1 without one.
inline int ColumnIndex(TKVGrid* grid, const QString& field)
{
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (grid->Column(i)->FieldName() == field)
            return i;
    return -1;
}

inline bool IsOutsideList(TSludgeList kind)
{
    return kind == TSludgeList::OutsideReceipts || kind == TSludgeList::OutsideTransfers;
}

inline bool IsGroupList(TSludgeList kind)
{
    return kind == TSludgeList::BranchReceipts || kind == TSludgeList::BranchTransfers;
}

inline bool IsTransferList(TSludgeList kind)
{
    return kind == TSludgeList::BranchTransfers || kind == TSludgeList::OutsideTransfers;
}

// The module's enterprise is the code for the call, then restored.
template <class Call>
auto AsEnterprise(const QString& kodp, Call call)
{
    const QString kept = TS.Kodp;
    TS.Kodp = kodp;
    const auto restore = qScopeGuard([kept] { TS.Kodp = kept; });
    return call();
}

}   // namespace tables
