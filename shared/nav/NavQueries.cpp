/*
 * Runs one-value statements for the navigator windows; QueryInt and CountChildren rest on
 * QueryText, so start, commit and error handling stand in one place.
 */
#include "shared/nav/NavQueries.h"

#include "shared/data/debugUnit.h"

#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

void BindValues(TIBSQL& query, const TBoundCondition::Values_t& values)
{
    // Values without a matching parameter are skipped, so one set of values can serve statements
    // that use only part of it.
    for (const auto& [name, value] : values)
        if (TIBSQLParam* param = query.FindParam(name))
            param->SetAsVariant(value);
}

void TNavQueries::EnsureStarted() const
{
    transaction_->EnsureStarted();
}

QString TNavQueries::QueryText(const QString& sql, const TBoundCondition::Values_t& values) const
{
    try {
        EnsureStarted();
        TIBSQL query(transaction_->DefaultDatabase(), transaction_);
        query.SetSQL(sql);
        BindValues(query, values);
        query.ExecQuery();
        // Read out before Close, while the row is still current.
        const QString text = query.Eof() || query.Fields(0).IsNull() ? QString() : query.Fields(0).AsString();
        query.Close();
        transaction_->CommitRetaining();
        return text;
    } catch (const EIBError& e) {
        TraceLog(QStringLiteral(" Except GetSQL: ") + e.Message + QLatin1Char('\n') + sql);
        return QString();
    }
}

int TNavQueries::QueryInt(const QString& sql, int def, const TBoundCondition::Values_t& values) const
{
    bool isNumber = false;
    // toInt also fails on an empty text, on "12.5" and on a number beyond int, so these give def.
    const int value = QueryText(sql, values).trimmed().toInt(&isNumber);
    return isNumber ? value : def;
}

int TNavQueries::CountChildren(const QString& code) const
{
    if (code.isEmpty())
        return 0;
    return QueryInt(QStringLiteral("select count(KOD) from B0002 where OWNERID = :PKODP"), 0,
                    {{QStringLiteral("PKODP"), code}});
}
