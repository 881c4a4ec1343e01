#include "modules/fees/core/payments/PayerSelection.h"

#include "platform/text/TextRoutines.h"

#include <QStringList>

namespace feecalc {

namespace {

// The test of one value as the list shows it.
QString ShownTest(TPayerSelectionKind kind, const QString& code)
{
    switch (kind) {
    case TPayerSelectionKind::Categories: return QStringLiteral("PKIND=") + code;
    case TPayerSelectionKind::Okved: return QStringLiteral("GS(OKVED) starting ") + SqlTextLiteral(code.trimmed());
    case TPayerSelectionKind::Kbk: return QStringLiteral("KBK=") + SqlTextLiteral(code);
    }
    return {};
}

}   // namespace

QString TPayerCondition::Name() const
{
    QStringList names;
    for (const TPayerSelectionValue& value : Values)
        names << value.Name;
    return names.join(QStringLiteral(", "));
}

QString TPayerCondition::Filter() const
{
    QStringList tests;
    for (const TPayerSelectionValue& value : Values)
        tests << QLatin1Char('(') + ShownTest(Kind, value.Code) + QLatin1Char(')');
    return tests.join(QStringLiteral(" or "));
}

void TPayerConditions::Update(TPayerSelectionKind kind, const QList<TPayerSelectionValue>& values)
{
    rows_.removeIf([kind](const TPayerCondition& row) { return row.Kind == kind; });
    if (!values.isEmpty())
        rows_.append(TPayerCondition{true, kind, values});
}

void TPayerConditions::Toggle(int row)
{
    if (row >= 0 && row < rows_.size())
        rows_[row].On = !rows_[row].On;
}

QList<TPayerCondition> TPayerConditions::SwitchedOn() const
{
    QList<TPayerCondition> on;
    for (const TPayerCondition& row : rows_)
        if (row.On)
            on << row;
    return on;
}

TBoundCondition BoundCondition(const QList<TPayerCondition>& conditions, const QString& prefix)
{
    TBoundCondition bound;
    QStringList groups;
    for (const TPayerCondition& condition : conditions) {
        QStringList tests;
        for (const TPayerSelectionValue& value : condition.Values) {
            const QString name = prefix + QString::number(bound.Values.size());
            switch (condition.Kind) {
            case TPayerSelectionKind::Categories:
                tests << QStringLiteral("GNV(PKIND) = :") + name;
                bound.Values.emplace_back(name, value.Code.trimmed().toInt());
                break;
            case TPayerSelectionKind::Okved:
                tests << QStringLiteral("GS(OKVED) starting with :") + name;
                bound.Values.emplace_back(name, value.Code.trimmed());
                break;
            case TPayerSelectionKind::Kbk:
                tests << QStringLiteral("KBK = :") + name;
                bound.Values.emplace_back(name, value.Code.trimmed());
                break;
            }
        }
        if (!tests.isEmpty())
            groups << QLatin1Char('(') + tests.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    bound.Text = groups.join(QStringLiteral(" and "));
    return bound;
}

}   // namespace feecalc
