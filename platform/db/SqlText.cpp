#include "platform/db/SqlText.h"

namespace {

bool isSqlNameStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool isSqlNameChar(QChar c)
{
    return isSqlNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_')
        || c == QLatin1Char('$');
}

// The end of a literal opened by quote at pos; a doubled quote stays inside.
qsizetype skipQuoted(QStringView sql, qsizetype pos, QChar quote)
{
    for (qsizetype i = pos + 1; i < sql.size(); ++i) {
        if (sql[i] != quote)
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == quote)
            ++i;
        else
            return i + 1;
    }
    return sql.size();
}

}

qsizetype SkipSqlCommentOrLiteral(QStringView sql, qsizetype pos)
{
    if (pos >= sql.size())
        return pos;
    const QChar c = sql[pos];
    const QChar next = pos + 1 < sql.size() ? sql[pos + 1] : QChar();
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), pos);
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), pos + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
        return skipQuoted(sql, pos, c);
    return pos;
}

TSqlParamText ReplaceSqlParamNames(QStringView sql)
{
    TSqlParamText result;
    result.Text.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype skipped = SkipSqlCommentOrLiteral(sql, i);
        if (skipped != i) {
            result.Text += sql.mid(i, skipped - i);
            i = skipped;
            continue;
        }
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == QLatin1Char('?')) {
            result.Names << QString();
            result.Text += c;
            ++i;
        } else if (c == QLatin1Char(':') && next == QLatin1Char('"')) {
            const qsizetype end = SkipSqlCommentOrLiteral(sql, i + 1);
            result.Names << sql.mid(i + 2, end - i - 3).toString().replace(QLatin1String("\"\""), QLatin1String("\""));
            result.Text += QLatin1Char('?');
            i = end;
        } else if (c == QLatin1Char(':') && isSqlNameStart(next)) {
            qsizetype end = i + 1;
            while (end < sql.size() && isSqlNameChar(sql[end]))
                ++end;
            result.Names << sql.mid(i + 1, end - i - 1).toString().toUpper();
            result.Text += QLatin1Char('?');
            i = end;
        } else {
            result.Text += c;
            ++i;
        }
    }
    return result;
}
