/*
 * Runs short queries on a statement that the caller lends. RunStatement prepares and executes; the
 * functions above it read their result, then close the statement, then commit, in that order,
 * because the result is gone once the statement closes. An error leaves before the commit, so the
 * transaction stays as it was for the caller to settle. GroupRegionCondition goes further and
 * turns a query's rows into a condition for another statement.
 */
#include "shared/data/ModuleQueries.h"

#include "shared/data/Regions.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <QStringList>

void RunStatement(TIBSQL& query, const QString& sql, const QVariantList& params)
{
    query.Close();
    query.Transaction()->EnsureStarted();
    query.SetSQL(sql);
    query.Prepare();
    // Binding is by position and stops at the shorter list, so surplus values are ignored.
    for (int i = 0; i < params.size() && i < query.ParamCount(); ++i)
        query.Params(i).SetAsVariant(params[i]);
    query.ExecQuery();
}

QString NewId(TIBSQL& query)
{
    return GetSqlValue(query, QStringLiteral("select ID from GENID"));
}

bool ExecSql(TIBSQL& query, const QString& sql, const QVariantList& params)
{
    if (sql.isEmpty())
        return false;
    RunStatement(query, sql, params);
    // The count is taken before Close, while the statement still describes the run just made.
    const bool changed = query.RowsAffected() > 0;
    query.Close();
    query.Transaction()->CommitRetaining();
    return changed;
}

QString GetSqlValue(TIBSQL& query, const QString& sql, const QVariantList& params)
{
    if (sql.isEmpty())
        return QString();
    RunStatement(query, sql, params);
    const QString value = query.Eof() ? QString() : query.Fields(0).AsString();
    query.Close();
    query.Transaction()->CommitRetaining();
    return value;
}

int CountChildFactories(TIBSQL& query, const QString& kodp)
{
    // The count comes back as text; an empty one converts to 0.
    return GetSqlValue(query, QStringLiteral("select count(kod) from b0002 where (OWNERID=:pKODP)"), {kodp}).toInt();
}

QString GetRegionFullName(TIBSQL& query, const QString& region)
{
    return GetSqlValue(query, QStringLiteral("select NAME from FULLNAMEREG(:pKR)"), {region});
}

QString GetEnterpriseShortName(TIBSQL& query, const QString& kodp)
{
    RunStatement(query, QStringLiteral("select SNAZ from B0002 where KOD = :pKODP"), {kodp});
    // A missing row and a NULL name both get the substitute text, but a stored empty name is
    // returned as it is.
    const bool missing = query.Eof() || query.Fields(0).IsNull();
    const QString name = missing ? QStringLiteral("неизвестное предприятие") : query.Fields(0).AsString();
    query.Close();
    query.Transaction()->CommitRetaining();
    return name;
}

QString LoadEnterpriseShortName(TIBSQL& query, const QString& kodp)
{
    RunStatement(query, QStringLiteral("select SNAZ from B0002 where KOD = :pKODP"), {kodp});
    const QString name = query.Eof() ? QString() : query.Fields(0).AsString();
    query.Close();
    // A full commit ends the transaction and closes other cursors open on it. The next
    // RunStatement starts it again.
    query.Transaction()->Commit();
    return name;
}

void WriteJournalRecord(TIBSQL& query, const TJournalRow& row)
{
    // The values are matched by position, so JournalRowValues must list them in the parameter
    // order of JournalInsertSql.
    ExecSql(query, JournalInsertSql, JournalRowValues(row));
}

TSqlCondition GroupRegionCondition(TIBSQL& query, const QString& groupKodp, const QString& region,
                                   const QList<int>& ownerLengths)
{
    // The prefix match takes in the group's own code and the longer ones: 12 finds 12 and 1203.
    QString sql = QStringLiteral("select NGDU from SPISOKKR where KODP starting with ?");
    QVariantList params{groupKodp};
    if (!IsAllCountry(region)) {
        sql += QStringLiteral(" and NGDU starting with ?");
        params.append(region);
    }
    RunStatement(query, sql + QStringLiteral(" order by NGDU"), params);
    QStringList regions;
    for (; !query.Eof(); query.Next())
        regions.append(query.Fields(0).AsString().trimmed());
    query.Close();
    query.Transaction()->CommitRetaining();
    TSqlCondition condition;
    // Text and value are added together, so the nth question mark always belongs to the nth value.
    const auto add = [&condition](const QString& text, const QString& value) {
        condition.Text += (condition.Text.isEmpty() ? QString() : QStringLiteral(" or ")) + text;
        condition.Params.append(value);
    };
    for (const QString& code : regions) {
        // For code 1205 and lengths 2 and 4, only 2 is shorter than the code, giving "KOD = ? or
        // KOD starting with ?" with the values 12 and 1205.
        for (int length : ownerLengths)
            if (code.size() > length)
                add(QStringLiteral("KOD = ?"), code.left(length));
        add(QStringLiteral("KOD starting with ?"), code);
    }
    // Without regions both text and values are empty. The "or" chain has no parentheses of its
    // own, so joining it to other conditions by "and" needs them.
    return condition;
}
