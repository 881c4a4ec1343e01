#include "shared/data/SqlCondition.h"

#include <QStringList>

TSqlCondition TSqlCondition::Joined(const TSqlCondition& other, const QString& junction) const
{
    if (other.IsEmpty())
        return *this;
    if (IsEmpty())
        return other;
    return {QLatin1Char('(') + Text + QStringLiteral(") ") + junction + QStringLiteral(" (") + other.Text +
                QLatin1Char(')'),
            Params + other.Params};
}

TListCondition ListToSqlCondition(const QString& list, const QString& separator, const QString& column,
                                  const QString& quote, const QString& op)
{
    TListCondition condition;
    QString plain = list;
    plain.remove(QLatin1Char('\''));
    if (plain.isEmpty() || separator.isEmpty())
        return condition;
    QStringList shown, marks;
    for (const QString& item : plain.split(separator)) {
        if (item.isEmpty())
            break;
        shown << column + quote + item + quote;
        marks << column + QLatin1Char('?');
        condition.Values << item;
    }
    const QString joint = QLatin1Char(' ') + op + QLatin1Char(' ');
    condition.DisplayText = shown.join(joint);
    condition.SqlText = marks.join(joint);
    return condition;
}
