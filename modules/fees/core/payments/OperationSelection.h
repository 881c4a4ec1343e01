#pragma once
// The conditions on payment records of the distribution between budgets: an operation type
// (APPTYPE of the distribution), a budget type (BTYPE) and a KBK of digits only, each optional.

#include "shared/nav/NavCodes.h"

#include <QString>
#include <optional>

namespace feecalc {

struct TOperationSelection
{
    std::optional<int> AppType;
    std::optional<int> BudgetType;
    std::optional<QString> Kbk;   // digits only

    bool IsEmpty() const { return !AppType && !BudgetType && !Kbk; }
    // "APPTYPE = :<prefix>APPTYPE", "BTYPE = ..." and "KBK = ..." for the values set, in that order,
    // joined by " and "; empty when none is set.
    TBoundCondition Bound(const QString& prefix) const;
};

// The operation types of the list beside "Тип операции:", in list order.
QStringList OperationTypeNames();
// The budget types of the list beside "Тип бюджета:"; the list index is BTYPE.
QStringList BudgetTypeNames();

}   // namespace feecalc
