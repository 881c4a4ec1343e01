#include "report/expr/CalcVar.h"

#include "platform/text/Convert.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

#include <functional>

namespace {

using TRangeRule = std::function<void(TCalcVarList&, int, int)>;

QChar FirstChar(const QString& text) { return text.isEmpty() ? QChar() : text.at(0); }

// The left token takes the right one's operator and the right token goes.
void Reduce(TCalcVarList& tokens, int index)
{
    tokens[index]->Operator = tokens[index + 1]->Operator;
    tokens.erase(tokens.begin() + index + 1);
}

double NumberOrZero(const QString& text)
{
    try {
        return ReadNumber(text);
    } catch (const EConvertError&) {
        return 0;
    }
}

double DateOrZero(const QString& text)
{
    TDateTime date = 0;
    return TryStrToDate(text, date) ? date : 0;
}

double ReadOperand(const TCalcVar& token)
{
    return token.TypeClass == tcDate ? DateOrZero(token.Value) : NumberOrZero(token.Value);
}

bool TryReadNumber(const QString& text, double& number)
{
    try {
        number = ReadNumber(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

template <class T>
int Compare(const T& left, const T& right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

bool ComparisonHolds(const QString& op, int order)
{
    if (op == QLatin1String("="))
        return order == 0;
    if (op == QLatin1String("<"))
        return order < 0;
    if (op == QLatin1String(">"))
        return order > 0;
    if (op == QLatin1String("<>"))
        return order != 0;
    if (op == QLatin1String("<="))
        return order <= 0;
    if (op == QLatin1String(">="))
        return order >= 0;
    return false;
}

// One left-to-right pass over tokens from..to (to moves down as tokens go): every token whose
// operator begins with one of the characters is combined with the next one by the rule.
void ReducePass(TCalcVarList& tokens, int from, int& to, QStringView first,
                void (*rule)(TCalcVarList&, int))
{
    int i = from;
    while (i < to) {
        const QChar c = FirstChar(tokens[i]->Operator);
        if (!c.isNull() && first.contains(c)) {
            rule(tokens, i);
            --to;
        } else {
            ++i;
        }
    }
}

QString EvaluateGroups(TCalcVarList& tokens, const TRangeRule& evaluateRange)
{
    for (;;) {
        int close = -1;
        for (int i = 0; i < static_cast<int>(tokens.size()); ++i)
            if (tokens[i]->Operator.startsWith(QLatin1Char(')'))) {
                close = i;
                break;
            }
        if (close < 0)
            break;
        int start = 0;
        for (int i = close - 1; i >= 0; --i)
            if (tokens[i]->Operator.endsWith(QLatin1Char('('))) {
                tokens[i]->Operator.chop(1);
                start = i + 1;
                break;
            }
        const QString rest = tokens[close]->Operator.mid(1);
        tokens[close]->Operator.clear();
        evaluateRange(tokens, start, close);
        tokens[start]->Operator = rest;
    }
    if (tokens.size() > 1)
        evaluateRange(tokens, 0, static_cast<int>(tokens.size()) - 1);
    return tokens.front()->Value;
}

} // namespace

void AddToken(TCalcVarList& tokens, const QString& value, const QString& op, quint8 typeClass,
              bool condition)
{
    auto token = std::make_unique<TCalcVar>();
    token->Value = value;
    token->Operator = op;
    token->TypeClass = typeClass;
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\''))) {
        token->Value = value.mid(1, value.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
        if (condition && typeClass == tcNumber)
            token->TypeClass = tcText;
    }
    tokens.push_back(std::move(token));
}

double ReadNumber(const QString& text)
{
    double number = 0;
    if (TryStrToFloat(text, number))
        return number;
    const QChar own = FormatSettings().DecimalSeparator;
    const QChar other = own == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    const qsizetype at = text.indexOf(other, 1);
    if (at < 0)
        return StrToFloat(text);
    QString changed = text;
    changed[at] = own;
    return StrToFloat(changed);
}

void ApplyArithmetic(TCalcVarList& tokens, int index)
{
    TCalcVar& left = *tokens[index];
    const TCalcVar& right = *tokens[index + 1];
    const QChar op = FirstChar(left.Operator);
    if (op == QLatin1Char('<') || op == QLatin1Char('=') || op == QLatin1Char('>')) {
        ApplyComparison(tokens, index);
        return;
    }
    try {
        if (op == QLatin1Char('*') || op == QLatin1Char('/') || op == QLatin1Char('+') || op == QLatin1Char('-')) {
            const double a = ReadOperand(left);
            const double b = ReadOperand(right);
            if (op == QLatin1Char('*')) {
                left.Value = FloatToStr(a * b);
            } else if (op == QLatin1Char('/')) {
                left.Value = b == 0 ? QStringLiteral("0") : FloatToStr(a / b);
            } else {
                const double sum = op == QLatin1Char('+') ? a + b : a - b;
                const bool asDate = left.TypeClass == tcDate || right.TypeClass == tcDate;
                left.Value = asDate ? DateToStr(sum) : FloatToStr(sum);
            }
        } else if (op == QLatin1Char('|')) {
            left.Value += right.Value;
        }
    } catch (const Exception&) {
        // the left value stays
    }
    Reduce(tokens, index);
}

void ApplyComparison(TCalcVarList& tokens, int index)
{
    TCalcVar& left = *tokens[index];
    const TCalcVar& right = *tokens[index + 1];
    int order = 0;
    switch (left.TypeClass) {
    case tcText: {
        double a = 0;
        double b = 0;
        if (TryReadNumber(left.Value, a) && TryReadNumber(right.Value, b)) {
            order = Compare(a, b);
            left.TypeClass = tcNumber;
        } else {
            order = Compare(left.Value, right.Value);
        }
        break;
    }
    case tcNumber:
    case tcNumeric:
        order = Compare(NumberOrZero(left.Value), NumberOrZero(right.Value));
        break;
    case tcDate:
        order = Compare(DateOrZero(left.Value), DateOrZero(right.Value));
        break;
    default:
        order = Compare(left.Value, right.Value);
        break;
    }
    left.Value = ComparisonHolds(left.Operator, order) ? QStringLiteral("1") : QStringLiteral("0");
    Reduce(tokens, index);
}

void ApplyLogic(TCalcVarList& tokens, int index)
{
    TCalcVar& left = *tokens[index];
    const TCalcVar& right = *tokens[index + 1];
    bool result = false;
    if (left.Operator == QLatin1String("AND"))
        result = IsTrueValue(left.Value) && IsTrueValue(right.Value);
    else if (left.Operator == QLatin1String("OR"))
        result = IsTrueValue(left.Value) || IsTrueValue(right.Value);
    else if (left.Operator == QLatin1String("NOT"))
        result = !IsTrueValue(right.Value);
    left.Value = result ? QStringLiteral("1") : QStringLiteral("0");
    Reduce(tokens, index);
}

void EvaluateRange(TCalcVarList& tokens, int from, int to)
{
    ReducePass(tokens, from, to, u"*/", ApplyArithmetic);
    ReducePass(tokens, from, to, u"+-|", ApplyArithmetic);
    ReducePass(tokens, from, to, u"<=>", ApplyComparison);
    ReducePass(tokens, from, to, u"ANO", ApplyLogic);
}

void EvaluateValueRange(TCalcVarList& tokens, int from, int to)
{
    ReducePass(tokens, from, to, u"*/", ApplyArithmetic);
    while (from < to) {
        ApplyArithmetic(tokens, from);
        --to;
    }
}

QString EvaluateAll(TCalcVarList& tokens)
{
    return EvaluateGroups(tokens, EvaluateRange);
}

QString EvaluateAllValues(TCalcVarList& tokens)
{
    return EvaluateGroups(tokens, EvaluateValueRange);
}

bool IsTrueValue(const QString& value)
{
    return !value.isEmpty() && value != QLatin1String("0");
}
