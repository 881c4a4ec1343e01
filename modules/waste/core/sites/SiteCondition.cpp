#include "modules/waste/core/sites/SiteCondition.h"

#include "platform/text/TextRoutines.h"

#include <QRegularExpression>

namespace waste {

namespace {

// column, operator, literal; the literal is an apostrophe string or a number.
const QRegularExpression& termPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*\(?\s*([A-Za-z_][A-Za-z0-9_]*)\s*(<>|<=|>=|=|<|>|starting\s+with|starting)\s*)"
                       R"(('(?:[^']|'')*'|-?[0-9]+(?:\.[0-9]+)?)\s*\)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The terms of the text split at "and" outside apostrophes.
QStringList splitTerms(const QString& text)
{
    QStringList terms;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c.isSpace() && text.mid(i + 1, 4).compare(QStringLiteral("and "), Qt::CaseInsensitive) == 0) {
            terms.append(current);
            current.clear();
            i += 4;
            continue;
        }
        current += c;
    }
    terms.append(current);
    return terms;
}

}   // namespace

std::optional<QList<TSiteComparison>> ParseSiteCondition(const QString& text, const QStringList& allowedColumns)
{
    QList<TSiteComparison> comparisons;
    if (text.trimmed().isEmpty())
        return comparisons;
    for (const QString& term : splitTerms(text)) {
        const QRegularExpressionMatch match = termPattern().match(term);
        if (!match.hasMatch())
            return std::nullopt;
        TSiteComparison comparison;
        comparison.Column = match.captured(1).toUpper();
        if (!allowedColumns.contains(comparison.Column, Qt::CaseInsensitive))
            return std::nullopt;
        const QString op = match.captured(2).toLower();
        comparison.Operator = op.startsWith(QLatin1String("starting")) ? QStringLiteral("starting") : op;
        const QString literal = match.captured(3);
        if (literal.startsWith(QLatin1Char('\'')))
            comparison.Value = literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        else
            comparison.Value = literal.contains(QLatin1Char('.')) ? QVariant(literal.toDouble()) : QVariant(literal.toLongLong());
        comparisons.append(comparison);
    }
    return comparisons;
}

TNamedSql SiteConditionSql(const QList<TSiteComparison>& comparisons, const QString& alias)
{
    TNamedSql sql;
    QStringList terms;
    for (qsizetype i = 0; i < comparisons.size(); ++i) {
        const TSiteComparison& comparison = comparisons[i];
        const QString param = QStringLiteral("pCOND") + QString::number(i);
        const QString op = comparison.Operator == QLatin1String("starting") ? QStringLiteral(" starting with ")
                                                                            : comparison.Operator;
        const QString value = comparison.Operator == QLatin1String("starting")
                                  ? QStringLiteral("cast(:%1 as varchar(250))").arg(param)
                                  : QLatin1Char(':') + param;
        terms.append(alias + QLatin1Char('.') + comparison.Column + op + value);
        sql.Params.append({param, comparison.Value.typeId() == QMetaType::LongLong ? QVariant(comparison.Value.toString())
                                                                                   : comparison.Value});
    }
    sql.Sql = terms.join(QStringLiteral(" and "));
    return sql;
}

QString SiteIdCondition(const QString& siteId)
{
    return QStringLiteral("ID=") + SqlTextLiteral(siteId);
}

QString SiteEnterpriseCondition(const QString& kodp)
{
    return QStringLiteral("kodp starting ") + SqlTextLiteral(kodp);
}

}   // namespace waste
