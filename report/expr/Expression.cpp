/*
 * Turns operands into the texts of conditions, queries, select lists and the display, and
 * evaluates a block's condition. OperandText supplies the value, or a placeholder in design mode;
 * the text methods then quote it by the data type in Obj and append the operator. The expression
 * list feeds the same values to the evaluator as tokens. It looks variables up in the Data block
 * that opens the scheme before it asks the base collection, and the code of a variable tells which
 * of the two holds its value.
 */
#include "report/expr/Expression.h"

#include "report/expr/BuiltinFunctions.h"
#include "report/expr/CalcVar.h"
#include "report/expr/ExprList.h"
#include "report/template/CellFunctions.h"
#include "report/template/ComponentStream.h"
#include "report/template/CustomDestExpr.h"
#include "report/template/VarList.h"

#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/XmlText.h"

namespace {

// Values of these types stay unquoted in condition and expression texts, and an empty one becomes
// 0 there.
bool IsNumberType(int type) { return (type >= 20 && type <= 29) || type == 50; }

QString OrZero(const QString& value) { return value.isEmpty() ? QStringLiteral("0") : value; }
QString OrEmptyQuotes(const QString& value) { return value.isEmpty() ? QStringLiteral("''") : value; }

QString Quoted(const QString& value) { return QLatin1Char('\'') + value + QLatin1Char('\''); }

// The operator as it follows an operand in a condition or query text.
QString OperatorPart(const QString& op)
{
    // The blanks keep the operator apart from both neighbours: 5 followed by ">" gives "5 > ".
    return op.isEmpty() ? QString() : QLatin1Char(' ') + op + QLatin1Char(' ');
}

} // namespace

QString OperandText(TCustomItem& item)
{
    // In design mode ItemValueText is not called: a constant shows its own text, and other
    // operands a fixed literal chosen by their result kind.
    if (!IsDesignMode())
        return ItemValueText(item);
    if (item.Kind == ikNone || item.Kind == ikConstant)
        return OrEmptyQuotes(item.Text);
    return item.GetResultKind() == tcDate ? QStringLiteral("'01.01.2000'") : QStringLiteral("'1'");
}

QString TCustomItemExpr::GetValueText() const
{
    return ItemValueText(const_cast<TCustomItemExpr&>(*this));
}

void TCustomItemExpr::ResolveVariable()
{
    // A number of 0 or more counts as resolved, so repeated checks do not look the name up again.
    if (Kind != ikVariable || Id >= 0)
        return;
    Id = ResolveId();
    if (Id < 0)
        UsageFlags |= ufVarNotFound;
}

void TExpression::Assign(const TCollectionItem& source)
{
    TCustomItemExpr::Assign(source);
    if (const auto* expression = dynamic_cast<const TExpression*>(&source))
        Operator = expression->Operator;
}

bool TExpression::StartElement(ISAXDocument& document, const QString& name,
                               const IAttributeList& attributes)
{
    // The start of "O" is merely claimed here; its text arrives in EndElement.
    return TCustomItemExpr::StartElement(document, name, attributes) || name == QLatin1String("O");
}

bool TExpression::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (TCustomItemExpr::EndElement(document, name, text))
        return true;
    if (name != QLatin1String("O"))
        return false;
    Operator = text;
    return true;
}

void TExpression::WriteContentXml(QStringList& lines) const
{
    TCustomItemExpr::WriteContentXml(lines);
    // Operators such as "<" would break the XML if they were not escaped. An empty operator writes
    // no element.
    if (!Operator.isEmpty())
        lines << QLatin1String("<O>") + XmlEscapeMarkup(Operator) + QLatin1String("</O>");
}

bool TExpression::IsEmptyValue() const
{
    return Label.isEmpty() && FieldName.isEmpty() && Id <= 0 && Operator.isEmpty();
}

QString TExpression::GetValueText() const
{
    auto& self = const_cast<TExpression&>(*this);
    if (IsDesignMode())
        return OperandText(self);
    const QString value = ItemValueText(self);
    // An operand before "||" gives its bare value, without quotes and without the operator.
    if (Operator == QLatin1String("||"))
        return value;
    const QString op = OperatorPart(Operator);
    if (IsNumberType(Obj))
        return OrZero(value) + op;
    // A value of this type becomes a comparison of its own: 1 followed by "and" gives "'1'='1' and
    // ". An operator beginning with "=" already brings the comparison, so the value is then just
    // quoted below.
    if (Obj == 60 && !Operator.startsWith(QLatin1Char('=')))
        return Quoted(value) + QLatin1String("='1'") + op;
    // A value that already begins with a quote is not quoted a second time.
    return (value.startsWith(QLatin1Char('\'')) ? value : Quoted(value)) + op;
}

QString TExpression::GetExprText() const
{
    const QString value = OperandText(const_cast<TExpression&>(*this));
    const QString op = OperatorPart(Operator);
    // This test comes before the date test, so a variable of these types stays unquoted even when
    // its value reads as a date.
    if (Obj == 10 || (Obj >= 30 && Obj <= 40))
        return OrEmptyQuotes(value) + op;
    if (IsNumberType(Obj))
        return OrZero(value) + op;
    TDateTime date;
    // The variable value 05.05.2020 gets quotes here, while abc goes out unchanged by the last
    // return.
    if (Kind == ikVariable && TryStrToDate(value, date))
        return Quoted(value) + op;
    return OrEmptyQuotes(value) + op;
}

QString TExpression::GetQueryText() const
{
    if (Kind != ikVariable)
        return GetExprText();
    QString name = AnsiUpperCase(Text.trimmed());
    // Doubling the quotes keeps the name a single quoted identifier: a"b becomes :"A""B".
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1String(":\"") + name + QLatin1Char('"') + OperatorPart(Operator);
}

QString TExpression::GetQueryParamText(TQueryParams& params) const
{
    QString value = OperandText(const_cast<TExpression&>(*this));
    // The length test keeps a lone quote, which both starts and ends with one, from being cut. The
    // literal 'a''b' gives a'b, and '' gives an empty text even for a number type, because the
    // zero below applies only to a value that was empty from the start.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    else if (value.isEmpty() && IsNumberType(Obj))
        value = QStringLiteral("0");
    // The number follows the parameters already in the list, so operands sharing one list become
    // W1, W2 and so on.
    const QString name = QStringLiteral("W%1").arg(params.size() + 1);
    params.push_back({name, value});
    return QLatin1Char(':') + name + OperatorPart(Operator);
}

QString TExpression::GetSelectText() const
{
    if (Func == 0)
        return FieldName + Operator;
    const QString call = GetFuncSqlName(Func) + QLatin1Char('(') + FieldName + QLatin1Char(')');
    // An aggregate that ends its select column takes the field's name as alias. Before another
    // operator the call is part of a longer expression, where SQL allows no alias.
    if (IsSqlAggregateFunc(Func) && (Operator == QLatin1String(",") || Operator.isEmpty()))
        return call + QLatin1String(" AS ") + FieldName + QLatin1Char(' ') + Operator;
    return call + Operator;
}

QString TExpression::GetDisplayText() const
{
    const QString text = TCustomItemExpr::GetDisplayText();
    if (Operator.isEmpty())
        return text;
    return text + QLatin1Char(' ') + TranslateLogicalWords(Operator) + QLatin1Char(' ');
}

TCustomItemCollection* TExpression::CreateParams()
{
    if (!Params()) {
        // Parameters inherit the block, so a variable used as a function argument resolves through
        // the same scheme as the operand itself.
        const auto* list = dynamic_cast<const TCustomExprList*>(Collection());
        SetParams(std::make_unique<TCustomExprList>(CollectionOwner(Collection()), list ? list->Block : nullptr));
    }
    return Params();
}

TCustomExprList::TCustomExprList(IDocFormOwner* owner, TDestExpr* block)
    : TCustomExprList(owner, FactoryOf<TExpression>(), block)
{
}

TCustomExprList::TCustomExprList(IDocFormOwner* owner, TItemFactory factory, TDestExpr* block)
    : TCustomItemCollection(owner, std::move(factory)), Block(block)
{
}

bool TCustomExprList::EvaluateCondition()
{
    TCalcVarList tokens;
    for (int i = 0; i < Count(); ++i) {
        auto* item = ItemAs<TCustomItem>(i);
        // the value first: resolving a variable sets the item's data type
        const QString value = OperandText(*item);
        AddToken(tokens, value, item->GetOperator(), static_cast<quint8>(item->GetResultKind()), true);
    }
    // A condition without tokens counts as true, so an empty condition block leaves by its true
    // output.
    if (tokens.empty())
        return true;
    return IsTrueValue(tokens.size() == 1 ? tokens.front()->Value : EvaluateAll(tokens));
}

TCustomItemCollection* TCustomExprList::SchemeVariables() const
{
    // A list without a block can still be the scheme itself, since TExprList derives from this
    // class.
    const auto* scheme = Block ? dynamic_cast<const TExprList*>(Block->Collection())
                               : dynamic_cast<const TExprList*>(this);
    if (!scheme || scheme->Count() == 0)
        return nullptr;
    const TDestExpr* first = scheme->GetItem(0);
    return first && first->Status() == bsData ? first->ValueList() : nullptr;
}

QString TCustomExprList::GetItemValue(int code)
{
    // The limit is exact: 9999 is still a line index of the scheme's list, 10000 goes to the base
    // collection.
    if (code > 9999)
        return TCustomItemCollection::GetItemValue(code);
    const auto* variables = dynamic_cast<const TVarList*>(SchemeVariables());
    // A code without a line, or a scheme without a Data block at its head, reads as an empty text.
    return variables && code >= 0 && code < variables->Count() ? variables->Item(code)->Value : QString();
}

void TCustomExprList::SetItemValue(int code, const QString& text)
{
    if (code > 9999) {
        TCustomItemCollection::SetItemValue(code, text);
        return;
    }
    const auto* variables = dynamic_cast<const TVarList*>(SchemeVariables());
    // A value for a code without a line is dropped silently.
    if (variables && code >= 0 && code < variables->Count())
        variables->Item(code)->Value = text;
}

int TCustomExprList::FindVariable(const QString& name, qint16& objectKind)
{
    // A variable of the scheme hides a report variable of the same name.
    if (auto* variables = SchemeVariables()) {
        const int code = variables->FindVariable(name, objectKind);
        if (code >= 0)
            return code;
    }
    return TCustomItemCollection::FindVariable(name, objectKind);
}

bool TExpression::ReadStreamedProperty(const TStreamProperty& property)
{
    if (property.Name != QLatin1String("Operator"))
        return TCustomItemExpr::ReadStreamedProperty(property);
    Operator = property.Value.ToText();
    return true;
}
