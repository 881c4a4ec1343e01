#include "modules/hazard/core/KindFilter.h"

#include <QStringList>

namespace heldra {

QStringList TKindFilter::DisplayTexts() const
{
    QStringList texts;
    for (const TKindCondition& condition : conditions_) {
        QStringList parts;
        for (const QVariant& value : condition.Values)
            parts << QStringLiteral("(%1=%2)").arg(condition.Column, value.toString());
        texts << parts.join(QStringLiteral(" or  "));
    }
    return texts;
}

QString TKindFilter::SqlCondition(QVariantList& params) const
{
    QStringList parts;
    for (const TKindCondition& condition : conditions_) {
        if (condition.Values.isEmpty())
            continue;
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
