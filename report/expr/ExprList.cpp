/*
 * Walks a block scheme from block 0 along each block's successor until that index falls outside
 * the list. Condition blocks choose the branch, while value and parameter blocks read their items
 * as a target followed by the run of operands that gives its value. Both kinds assign through
 * AssignNextTarget, which also collects the assigned report variables in drillLines_. Run empties
 * that text at the start and turns it into DrillText at the end.
 */
#include "report/expr/ExprList.h"

#include "report/template/CellFunctions.h"

#include "platform/text/Case.h"
#include "platform/text/Exception.h"

TExprList::TExprList(IDocFormOwner* owner, TItemFactory factory)
    : TCustomExprList(owner, std::move(factory), nullptr)
{
}

void TExprList::Run()
{
    int current = 0;
    drillLines_.clear();
    int last = 0;
    // This test alone ends the walk. An empty scheme never enters the loop and leaves DrillText as
    // "0" and CR LF.
    while (current >= 0 && current < Count()) {
        last = current;
        TDestExpr* block = GetItem(current);
        // Blocks other than bsIf leave by their true output.
        bool trueOutput = true;
        switch (block->Status()) {
        case bsIf:
            trueOutput = block->ValueList()->EvaluateCondition();
            break;
        case bsData:
            break;
        case bsReport:
            EvaluateParamBlock(current);
            break;
        default:
            EvaluateValueBlock(current);
            break;
        }
        current = block->Dest(trueOutput);
    }
    DrillText = QString::number(last) + QLatin1String("\r\n") + drillLines_;
}

TCustomItem* TExprList::AssignNextTarget(int blockIndex, int& index, QString& value)
{
    TDestExpr* block = GetItem(blockIndex);
    TCustomItemCollection* items = block->ValueList();
    auto* target = items->ItemAs<TCustomItem>(index);
    // index still points at the target here, so the message names the item itself, with block and
    // item counted from 0.
    if (!target || target->IsValuePart() || target->Kind < ikObject)
        throw Exception(QStringLiteral("Ошибка в выражении! (%1:%2)").arg(blockIndex).arg(index));
    // EvaluateRun takes index by reference and starts at the first operand, so the target has to
    // be stepped over first.
    ++index;
    value = block->EvaluateRun(index, items);
    // only a variable takes a value; an unknown one turns into an empty operand
    if (target->Kind == ikVariable) {
        target->SetValue(value);
        if (target->Id > FirstVarCode)
            drillLines_ += target->Text.trimmed() + QLatin1Char('=') + value + QLatin1String("\r\n");
    }
    return target;
}

void TExprList::EvaluateValueBlock(int blockIndex)
{
    TDestExpr* block = GetItem(blockIndex);
    TCustomItemCollection* items = block->ValueList();
    int index = 0;
    while (items && index < items->Count()) {
        QString value;
        // A parameter block has no such branch: there a run without a target raises the exception
        // of AssignNextTarget.
        if (items->ItemAs<TCustomItem>(index)->IsValuePart())
            block->EvaluateRun(index, items);   // a run without a target is evaluated and dropped
        else
            AssignNextTarget(blockIndex, index, value);
    }
}

void TExprList::EvaluateParamBlock(int blockIndex)
{
    // Cleared first and stored last, so an empty list or a failed assignment leaves no text of an
    // earlier block. For TableID 3 and one variable SUM of value 5 the result is "3", CR LF,
    // "SUM=5", CR LF.
    ParamText.clear();
    TDestExpr* block = GetItem(blockIndex);
    TCustomItemCollection* items = block->ValueList();
    if (!items || items->Count() == 0)
        return;
    QString text = QString::number(block->TableID) + QLatin1String("\r\n");
    int index = 0;
    while (index < items->Count()) {
        QString value;
        const TCustomItem* target = AssignNextTarget(blockIndex, index, value);
        if (target->Kind == ikVariable && target->Id > FirstVarCode)
            text += target->Text + QLatin1Char('=') + value + QLatin1String("\r\n");
    }
    ParamText = text;
}

bool TExprList::UsesVariable(const QString& name) const
{
    // Data blocks are left out below, so a name that merely stands in the variable list does not
    // count as used.
    const QString key = AnsiUpperCase(name.trimmed());
    for (int i = 0; i < Count(); ++i)
        if (const TDestExpr* block = GetItem(i); block->Status() != bsData && block->UsesName(key))
            return true;
    return false;
}

quint8 TExprList::CollectUsageFlags()
{
    UsageFlags = 0;
    for (int i = 0; i < Count(); ++i)
        UsageFlags |= GetItem(i)->CollectUsageFlags();
    return UsageFlags;
}

bool TExprList::StartElement(ISAXDocument& document, const QString& name, const IAttributeList&)
{
    if (name == QLatin1String("exprlist")) {
        Clear();
        // An "item" element is taken only between the start and end of "exprlist"; outside it
        // StartElement returns false.
        reading_ = true;
        return true;
    }
    if (name == QLatin1String("item") && reading_) {
        document.PushHandler(dynamic_cast<TDestExpr*>(Add()));
        return true;
    }
    return false;
}

bool TExprList::EndElement(ISAXDocument&, const QString& name, const QString&)
{
    if (name != QLatin1String("exprlist"))
        return false;
    reading_ = false;
    return true;
}
