#pragma once
// The selection of payers of the financial-economic analysis: for each kind (payer categories, OKVED
// codes, KBK) the values chosen become one condition that can be switched off without being
// removed. Conditions travel as kinds with their values; only BoundCondition turns them into a
// condition text, its values bound.

#include "shared/nav/NavCodes.h"

#include <QList>
#include <QString>

namespace feecalc {

enum class TPayerSelectionKind : int { Categories = 0, Okved = 1, Kbk = 2 };

// Code: the category code (0 for payers without a category), the OKVED code or the KBK.
struct TPayerSelectionValue
{
    QString Name;
    QString Code;
    bool operator==(const TPayerSelectionValue&) const = default;
};

struct TPayerCondition
{
    bool On = true;
    TPayerSelectionKind Kind = TPayerSelectionKind::Categories;
    QList<TPayerSelectionValue> Values;

    // The chosen names joined by ", ".
    QString Name() const;
    // What the condition selects, for showing: each value's test in parentheses, joined by " or ".
    QString Filter() const;
};

// The conditions in the order their values last changed.
class TPayerConditions
{
public:
    const QList<TPayerCondition>& Rows() const { return rows_; }
    // The kind's condition is replaced by one of the values, appended at the end; no values remove it.
    void Update(TPayerSelectionKind kind, const QList<TPayerSelectionValue>& values);
    // Switches the row's condition on when it is off, else off.
    void Toggle(int row);
    void Clear() { rows_.clear(); }
    // The switched-on conditions in their order.
    QList<TPayerCondition> SwitchedOn() const;

private:
    QList<TPayerCondition> rows_;
};

// The condition on the payer columns PKIND, OKVED and KBK: per condition its values' tests joined by
// "or" in parentheses, the conditions joined by "and"; the parameters are named Prefix and numbers.
TBoundCondition BoundCondition(const QList<TPayerCondition>& conditions, const QString& prefix);

}   // namespace feecalc
