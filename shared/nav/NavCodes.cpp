/*
 * Parses code lists and shortens codes by plain text work.
 */
#include "shared/nav/NavCodes.h"

QStringList CodeListItems(const QString& list)
{
    QStringList items = list.split(QLatin1Char(';'));
    items.removeLast();   // after the last ";" (all of it without one)
    items.removeAll(QString());
    return items;
}

// For column KOD, prefix P and the list "12;34*;" the text is "(KOD = :P0) or (KOD starting with
// :P1)" with the values 12 and 34.
TBoundCondition CodeListCondition(const QString& column, const QString& list, const QString& prefix)
{
    TBoundCondition condition;
    QStringList parts;
    const QStringList items = CodeListItems(list);
    for (int i = 0; i < items.size(); ++i) {
        const QString name = prefix + QString::number(i);
        QString code = items[i].trimmed();
        const bool wildcard = code.endsWith(QLatin1Char('*'));
        if (wildcard)
            code.chop(1);
        parts << QStringLiteral("(%1 %2 :%3)").arg(column, wildcard ? QStringLiteral("starting with") : QStringLiteral("="), name);
        condition.Values.emplace_back(name, code);
    }
    condition.Text = parts.join(QStringLiteral(" or "));
    return condition;
}

QString CutRightZeros(const QString& code)
{
    qsizetype end = code.size();
    // "4500" becomes "45", and a code of zeros alone becomes empty.
    while (end > 0 && code[end - 1] == u'0')
        --end;
    return code.left(end);
}
