#pragma once
// Expression items of the report engine: an operand whose value goes through the built-in
// functions, followed by its operator text, and the expression list of a block, which resolves
// variables through the block scheme's variable list before the report's own variables.

#include "report/template/CustomItem.h"

class TDestExpr;
class TExprList;

class TCustomItemExpr : public TCustomItem
{
public:
    using TCustomItem::TCustomItem;

    // The operand's value with its function applied.
    QString GetValueText() const override;
    void DesignCheck() override { ResolveVariable(); }
    void RunCheck() override { ResolveVariable(); }
    // A variable item without its number looks the name up; still unknown, it is flagged.
    void ResolveVariable();
};

class TExpression : public TCustomItemExpr
{
public:
    using TCustomItemExpr::TCustomItemExpr;

    // The text after the operand: ")" closing groups, the operator, "(" opening a group; a text
    // beginning with "=" makes the operand an assignment target.
    QString Operator;

    void Assign(const TCollectionItem& source) override;
    bool StartElement(ISAXDocument& document, const QString& name,
                      const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void WriteContentXml(QStringList& lines) const override;
    bool IsEmptyValue() const override;
    // The older stream form: the item's own names and Operator.
    bool ReadStreamedProperty(const TStreamProperty& property) override;
    // The operand as a condition text, quoted by its data type, followed by the operator.
    QString GetValueText() const override;
    QString GetDisplayText() const override;
    TCustomItemCollection* CreateParams() override;
    TCustomItemCollection* GetParams() { return CreateParams(); }
    QString GetOperator() const override { return Operator; }
    QString GetSelectText() const override;
    QString GetExprText() const override;
    // A variable enters a query as the parameter of its name, which the data set fills from the
    // report variable of that name.
    QString GetQueryText() const override;
    // The operand's value as the parameter; a constant typed as a quoted literal gives its text.
    QString GetQueryParamText(TQueryParams& params) const override;
};

// The operand's value for evaluation: in design mode a placeholder of its kind, else its value.
QString OperandText(TCustomItem& item);

class TCustomExprList : public TCustomItemCollection
{
public:
    // A list of TExpression items of the block.
    TCustomExprList(IDocFormOwner* owner, TDestExpr* block);

    TDestExpr* Block = nullptr;

    bool EvaluateCondition() override;
    // Codes above 9999 are report variables, the others lines of the scheme's variable list.
    QString GetItemValue(int code) override;
    void SetItemValue(int code, const QString& text) override;
    int FindVariable(const QString& name, qint16& objectKind) override;

protected:
    TCustomExprList(IDocFormOwner* owner, TItemFactory factory, TDestExpr* block);

private:
    // The variable list of the scheme's first block when that is a Data block.
    TCustomItemCollection* SchemeVariables() const;
};
