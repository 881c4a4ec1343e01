#pragma once
// The kind filter of the accident register: conditions on a column with the values they allow, kept
// as data. The text form "(KIND=1) or  (KIND=5)" is only for display; SQL gets the condition with
// every value as a parameter.

#include <QString>
#include <QVariantList>
#include <utility>
#include <vector>

namespace heldra {

// Column = value for any of Values; with a PairColumn, each alternative also asks PairColumn to
// equal the PairValues item of the same index (a substance is its code and its sign together).
struct TKindCondition
{
    TKindCondition(QString column = {}, QVariantList values = {}, QString pairColumn = {}, QVariantList pairValues = {})
        : Column(std::move(column)), Values(std::move(values)), PairColumn(std::move(pairColumn)),
          PairValues(std::move(pairValues))
    {
    }

    QString Column;
    QVariantList Values;
    QString PairColumn;
    QVariantList PairValues;

    bool Contains(const QVariant& value) const;
};

// "(KIND=5)" for each alternative joined by Joiner; with QuoteTexts text values are quoted as the
// filter window shows them ("(ID_DECL='7')", "(KOD='12' and ZV_SIGN='*')").
QString ConditionText(const TKindCondition& condition, const QString& joiner, bool quoteTexts = true);

class TKindFilter
{
public:
    void Clear() { conditions_.clear(); }
    bool IsEmpty() const { return conditions_.empty(); }
    void Add(TKindCondition condition) { conditions_.push_back(std::move(condition)); }
    const std::vector<TKindCondition>& Conditions() const { return conditions_; }

    // The register's text of each condition: "(KIND=k)" joined by " or  ".
    QStringList DisplayTexts() const;
    // The conditions ANDed as SQL with "?" placeholders; their values are appended to Params in
    // order. Empty for an empty filter.
    QString SqlCondition(QVariantList& params) const;

private:
    std::vector<TKindCondition> conditions_;
};

// The condition of a kind list "k1,k2,...": column KIND with those values; none for "0" or an empty
// list. Items that are not numbers are skipped.
bool KindConditionOf(const QString& kinds, TKindCondition& condition);

}   // namespace heldra
