/*
 * Runs parameterised statements for the older methods and, on top of them, maintains the result
 * rows of one input row. TOlderRows starts the transaction when needed but does not commit, so
 * that remains with its owner. TOlderResults sends its work through TOlderRows and holds it by
 * reference, so the TOlderRows object must outlive it.
 */
#include "modules/methods/core/OlderRows.h"

#include "shared/data/TabUtil.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/IBXSQLVAR.h"

#include <QStringList>

namespace methodbook {

TOlderRows::TOlderRows(TIBDatabase* database, TIBTransaction* transaction)
    : database_(database), transaction_(transaction)
{
}

std::vector<TSqlRow> TOlderRows::Select(const QString& sql, const QVariantList& params)
{
    transaction_->EnsureStarted();
    TIBSQL query(database_, transaction_);
    query.SetSQL(sql);
    BindStatementParams(query, params);
    query.ExecQuery();
    std::vector<TSqlRow> rows;
    for (; !query.Eof(); query.Next()) {
        TSqlRow row;
        // Rows are keyed by column name, so of two result columns with the same name the later one
        // remains.
        for (int i = 0; i < query.FieldCount(); ++i)
            row.Values.insert(query.Fields(i).Name(), query.Fields(i).AsVariant());
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<TSqlRow> TOlderRows::First(const QString& sql, const QVariantList& params)
{
    // Reads the whole result before taking its first row, so the statement should be narrow.
    auto rows = Select(sql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

void TOlderRows::Exec(const QString& sql, const QVariantList& params)
{
    transaction_->EnsureStarted();
    TIBSQL statement(database_, transaction_);
    statement.SetSQL(sql);
    BindStatementParams(statement, params);
    statement.ExecQuery();
}

TOlderResults::TOlderResults(TOlderRows& rows, const QString& table, const QString& ids)
    : rows_(rows), table_(table), ids_(ids)
{
}

void TOlderResults::DeleteAll()
{
    // The table name goes into the text because SQL parameters can stand only for values.
    rows_.Exec(QStringLiteral("delete from %1 where IDS=:IDS").arg(table_), {ids_});
}

void TOlderResults::Delete(int pollutant)
{
    rows_.Exec(QStringLiteral("delete from %1 where IDS=:IDS and KDZV=:KDZV").arg(table_), {ids_, pollutant});
}

bool TOlderResults::Has(int pollutant)
{
    return rows_.First(QStringLiteral("select KDZV from %1 where IDS=:IDS and KDZV=:KDZV").arg(table_),
                       {ids_, pollutant})
        .has_value();
}

QVariant TOlderResults::Value(int pollutant, const char* column)
{
    const auto row = rows_.First(QStringLiteral("select %1 from %2 where IDS=:IDS and KDZV=:KDZV")
                                     .arg(QLatin1String(column), table_),
                                 {ids_, pollutant});
    // An invalid QVariant means there is no such row. The column is upper-cased to match the names
    // the query reports.
    return row ? row->Values.value(QString::fromLatin1(column).toUpper()) : QVariant();
}

void TOlderResults::Write(int pollutant, const QVariantMap& columns)
{
    // Making sure the row exists first lets one update serve both new and existing rows, and
    // columns not passed keep their values.
    if (!Has(pollutant))
        rows_.Exec(QStringLiteral("insert into %1 (IDS, KDZV) values (:IDS, :KDZV)").arg(table_), {ids_, pollutant});
    QStringList sets;
    QVariantList params;
    // Values are collected in the order their parameters appear, with the two keys last. Columns
    // MOG and MOS give "MOG=:MOG,MOS=:MOS" and the values MOG, MOS, IDS, KDZV. The map needs at
    // least one column, and neither IDS nor KDZV may be among them, since those parameter names
    // belong to the condition.
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        sets << it.key() + QStringLiteral("=:") + it.key();
        params << it.value();
    }
    params << ids_ << pollutant;
    rows_.Exec(QStringLiteral("update %1 set %2 where IDS=:IDS and KDZV=:KDZV").arg(table_, sets.join(QLatin1Char(','))),
               params);
}

}   // namespace methodbook
