#include "modules/hazard/core/KindFilter.h"

#include "platform/text/TextRoutines.h"

#include <QStringList>

#include <algorithm>

namespace heldra {

namespace {

QString ValueText(const QVariant& value, bool quoteTexts)
{
    return quoteTexts && value.typeId() == QMetaType::QString ? SqlTextLiteral(value.toString()) : value.toString();
}

}   // namespace

bool TKindCondition::Contains(const QVariant& value) const
{
    return std::any_of(Values.cbegin(), Values.cend(), [&](const QVariant& item) { return item == value; });
}

QString ConditionText(const TKindCondition& condition, const QString& joiner, bool quoteTexts)
{
    QStringList parts;
    for (qsizetype i = 0; i < condition.Values.size(); ++i) {
        QString part = condition.Column + QLatin1Char('=') + ValueText(condition.Values[i], quoteTexts);
        if (!condition.PairColumn.isEmpty())
            part += QStringLiteral(" and ") + condition.PairColumn + QLatin1Char('=') + ValueText(condition.PairValues.value(i), quoteTexts);
        parts << QLatin1Char('(') + part + QLatin1Char(')');
    }
    return parts.join(joiner);
}

QStringList TKindFilter::DisplayTexts() const
{
    QStringList texts;
    for (const TKindCondition& condition : conditions_)
        texts << ConditionText(condition, QStringLiteral(" or  "), false);
    return texts;
}

QString TKindFilter::SqlCondition(QVariantList& params) const
{
    QStringList parts;
    for (const TKindCondition& condition : conditions_) {
        if (condition.Values.isEmpty())
            continue;
        if (!condition.PairColumn.isEmpty()) {
            QStringList alternatives;
            for (qsizetype i = 0; i < condition.Values.size(); ++i) {
                alternatives << QStringLiteral("(%1=? and %2=?)").arg(condition.Column, condition.PairColumn);
                params << condition.Values[i] << condition.PairValues.value(i);
            }
            parts << QLatin1Char('(') + alternatives.join(QStringLiteral(" or ")) + QLatin1Char(')');
            continue;
        }
        QStringList marks;
        for (const QVariant& value : condition.Values) {
            marks << QStringLiteral("?");
            params << value;
        }
        parts << QStringLiteral("(%1 in (%2))").arg(condition.Column, marks.join(QLatin1Char(',')));
    }
    return parts.join(QStringLiteral(" and "));
}

bool KindConditionOf(const QString& kinds, TKindCondition& condition)
{
    if (kinds.trimmed().isEmpty() || kinds.trimmed() == QLatin1String("0"))
        return false;
    condition = {QStringLiteral("KIND"), {}};
    for (const QString& item : kinds.split(QLatin1Char(','))) {
        bool ok = false;
        const int kind = item.trimmed().toInt(&ok);
        if (ok)
            condition.Values << kind;
    }
    return !condition.Values.isEmpty();
}

}   // namespace heldra
