#pragma once
// The block scheme of a template: numbered blocks that test conditions and branch, assign values to
// variables or set the report's parameters. Run walks it from block 0 along the successors.

#include "report/expr/DestExpr.h"
#include "report/expr/Expression.h"

class TExprList : public TCustomExprList, public ISAXHandler
{
public:
    // A scheme of TDestExpr blocks; the factory serves lists of blocks derived from it.
    explicit TExprList(IDocFormOwner* owner, TItemFactory factory = FactoryOf<TDestExpr>());

    // The text a Report block sets: its table number, then one "name=value" line per report
    // variable it assigned. The report form reads it when it builds the report.
    QString ParamText;
    // What the last run leaves for a drill-down: the number of its last block, then a "name=value"
    // line per report variable it assigned, each line ended by CR LF.
    QString DrillText;

    TDestExpr* GetItem(int index) const { return ItemAs<TDestExpr>(index); }

    // Raises Exception "Ошибка в выражении! (block:item)" for an assignment to an operand that
    // cannot take a value.
    void Run();
    bool UsesVariable(const QString& name) const;
    quint8 CollectUsageFlags() override;

    bool StartElement(ISAXDocument& document, const QString& name,
                      const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

private:
    void EvaluateValueBlock(int blockIndex);
    void EvaluateParamBlock(int blockIndex);
    // Checks the target at index and assigns it the value of the run that follows; index moves
    // past the run.
    TCustomItem* AssignNextTarget(int blockIndex, int& index, QString& value);

    bool reading_ = false;
    QString drillLines_;
};
