#pragma once
// The small evaluator of report expressions. Every operand becomes a token holding its value text,
// the operator text that follows it and its type class; the tokens are then reduced in place by
// operator precedence, group by group, until the first token holds the result.

#include "report/expr/AutoFreeList.h"

#include <QString>
#include <QtGlobal>

// Type classes of token values.
enum : quint8 { tcText = 1, tcNumber = 2, tcDate = 3, tcNumeric = 5, tcLogical = 6 };

class TCalcVar
{
public:
    QString Value;
    QString Operator;
    quint8 TypeClass = tcText;
};

using TCalcVarList = TAutoFreeList<TCalcVar>;

// A token of an operand. A value quoted in apostrophes is unquoted (doubled apostrophes become
// one); in a condition a quoted number becomes text.
void AddToken(TCalcVarList& tokens, const QString& value, const QString& op, quint8 typeClass,
              bool condition);

// The number a text reads as by the platform's conversion, also when it carries the other decimal
// separator than the platform's; raises EConvertError when it still does not read.
double ReadNumber(const QString& text);

// Combines token index with the next one by the operator of token index, keeps the result in token
// index with the next token's operator and removes the next token.
void ApplyArithmetic(TCalcVarList& tokens, int index);
void ApplyComparison(TCalcVarList& tokens, int index);
void ApplyLogic(TCalcVarList& tokens, int index);

// Reduces tokens from..to of a condition (products, sums, comparisons, logic) and of a value run
// (products, then everything else from left to right).
void EvaluateRange(TCalcVarList& tokens, int from, int to);
void EvaluateValueRange(TCalcVarList& tokens, int from, int to);

// Evaluates the groups that ")" and "(" in operator texts mark, innermost first, then the whole
// list; the result is the first token's value. The list must not be empty.
QString EvaluateAll(TCalcVarList& tokens);
QString EvaluateAllValues(TCalcVarList& tokens);

// A value holds when it is neither empty nor "0".
bool IsTrueValue(const QString& value);
