/*
 * Moves rows of the calculation tables between the database and memory. Loading fills a row
 * without marking its columns; Set marks them, and saving writes only the marked ones.
 * FindOrAddCalcRow does not touch the table for a new row, so SaveCalcRow has to follow.
 */
#include "modules/brigades/core/CalcRow.h"

#include "shared/data/MDM.h"

#include "platform/db/IBSQL.h"

#include <QStringList>

namespace brigadeplan {

void TCalcRow::Set(const QString& column, const QVariant& value)
{
    // Names are upper-cased here as in Load and Value, so "calc" and "CALC" are one column.
    const QString name = column.toUpper();
    values_.insert(name, value);
    changed_.insert(name);
}

std::vector<TCalcRow> LoadCalcRows(mdm::TDM& dm, const QString& table, const QString& condition,
                                   const QVariantList& params)
{
    std::vector<TCalcRow> rows;
    TIBSQL statement(&dm.MainDB, &dm.MainTR);
    dm.MainTR.EnsureStarted();
    statement.SetSQL(QStringLiteral("select * from %1 where %2").arg(table, condition));
    statement.Prepare();
    for (int i = 0; i < params.size() && i < statement.ParamCount(); ++i)
        statement.Params(i).SetAsVariant(params[i]);
    statement.ExecQuery();
    for (; !statement.Eof(); statement.Next()) {
        TCalcRow row(table);
        for (int i = 0; i < statement.FieldCount(); ++i)
            row.Load(statement.Fields(i).Name(), statement.Fields(i).AsVariant());
        rows.push_back(std::move(row));
    }
    statement.Close();
    return rows;
}

TCalcRow FindOrAddCalcRow(mdm::TDM& dm, const QString& table, const QString& task, const QString& parent,
                          const QVariant& ido)
{
    // A gas row uses the given ido as its own ID, which may recur under other parents. Such rows
    // are therefore also keyed by ID1 when updated.
    const bool gas = table == QLatin1String("FIRE_DEPO_GAZDATA");
    const QString key = gas ? QStringLiteral("ID") : QStringLiteral("IDO");
    std::vector<TCalcRow> rows =
        parent.isEmpty() ? LoadCalcRows(dm, table, QStringLiteral("TASKID=? and %1=?").arg(key), {task, ido})
                         : LoadCalcRows(dm, table, QStringLiteral("TASKID=? and ID1=? and %1=?").arg(key), {task, parent, ido});
    // Without an order in the select, any of several matches may come first.
    if (!rows.empty())
        return rows.front();
    // The new row exists only in memory: a second call before saving finds nothing and makes
    // another one.
    TCalcRow row(table);
    row.IsNew = true;
    row.Set(QStringLiteral("ID"), gas ? ido : QVariant(dm.NewId()));
    if (!gas)
        row.Set(QStringLiteral("IDO"), ido);
    row.Set(QStringLiteral("TASKID"), task);
    row.Set(QStringLiteral("CALC"), 0);
    if (!parent.isEmpty())
        row.Set(QStringLiteral("ID1"), parent);
    return row;
}

void SaveCalcRow(mdm::TDM& dm, TCalcRow& row)
{
    QStringList columns(row.Changed().begin(), row.Changed().end());
    if (columns.isEmpty())
        return;
    // A QSet has no fixed order, so sorting gives the same SQL text for the same columns. The
    // values are collected from the sorted list, which keeps each one at its own placeholder.
    columns.sort();
    QVariantList values;
    for (const QString& column : columns)
        values << row.Value(column);
    QString sql;
    if (row.IsNew) {
        sql = QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(row.Table, columns.join(QLatin1Char(',')), QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    } else {
        QStringList sets;
        for (const QString& column : columns)
            sets << column + QStringLiteral("=?");
        // With CALC and L1 changed, this gives "set CALC=?,L1=? where ID=?", and the ID value
        // follows the two column values.
        sql = QStringLiteral("update %1 set %2 where ID=?").arg(row.Table, sets.join(QLatin1Char(',')));
        values << row.Value(QStringLiteral("ID"));
        if (row.Table == QLatin1String("FIRE_DEPO_GAZDATA")) {
            sql += QStringLiteral(" and ID1=?");
            values << row.Value(QStringLiteral("ID1"));
        }
    }
    dm.ExecSQL(sql, values);
    row.IsNew = false;
    row.ClearChanged();
}

}   // namespace brigadeplan
