#pragma once
// A block of the report engine's block scheme: its item list is a variable list in a Data block and
// an expression list in every other block, and it evaluates runs of value items.

#include "report/template/CustomDestExpr.h"

class TDestExpr : public TCustomDestExpr
{
public:
    using TCustomDestExpr::TCustomDestExpr;

    bool IsEmptyValue() const override { return false; }
    // Evaluates the value items from index on up to the first item without an operator (taken) or
    // the first assignment target (not taken); index is left on the first item after the run.
    QString EvaluateRun(int& index, TCustomItemCollection* items);

protected:
    std::unique_ptr<TCustomItemCollection> CreateItemCollection() override;
};
