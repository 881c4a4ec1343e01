#include "report/expr/DestExpr.h"

#include "report/expr/CalcVar.h"
#include "report/expr/Expression.h"
#include "report/template/VarList.h"

std::unique_ptr<TCustomItemCollection> TDestExpr::CreateItemCollection()
{
    IDocFormOwner* owner = CollectionOwner(Collection());
    if (Status() == bsData)
        return std::make_unique<TVarList>(owner);
    return std::make_unique<TCustomExprList>(owner, this);
}

QString TDestExpr::EvaluateRun(int& index, TCustomItemCollection* items)
{
    TCalcVarList tokens;
    while (index < items->Count()) {
        auto* item = items->ItemAs<TCustomItem>(index);
        if (!item || !item->IsValuePart())
            break;
        const QString op = item->GetOperator();
        // the value first: resolving a variable sets the item's data type
        const QString value = OperandText(*item);
        AddToken(tokens, value, op, static_cast<quint8>(item->GetResultKind()), false);
        ++index;
        if (op.isEmpty())
            break;
    }
    if (tokens.empty())
        return {};
    return tokens.size() == 1 ? tokens.front()->Value : EvaluateAllValues(tokens);
}
