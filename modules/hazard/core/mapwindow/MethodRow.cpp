#include "modules/hazard/core/mapwindow/MethodRow.h"

#include "modules/hazard/core/DM.h"

namespace heldra {

std::optional<TMethodRow> LoadMethodRow(const QString& accidentId, int methodCode, const QStringList& columns)
{
    QString select = QStringLiteral("select ID");
    for (const QString& column : columns)
        select += QStringLiteral(", ") + column;
    select += QStringLiteral(" from HELDRA_INFO where IDM=? and PKIND=?");
    const auto rows = DM->GetRows(select, {accidentId, methodCode});
    if (rows.empty())
        return std::nullopt;
    TMethodRow row;
    row.Id = rows.front().value(0).toString();
    row.AccidentId = accidentId;
    row.MethodCode = methodCode;
    for (int i = 0; i < columns.size(); ++i)
        row.Values.insert(columns[i], rows.front().value(i + 1));
    return row;
}

TMethodRow InsertMethodRow(const QString& accidentId, int methodCode)
{
    TMethodRow row;
    row.Id = DM->NewId();
    row.AccidentId = accidentId;
    row.MethodCode = methodCode;
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values (?, ?, ?)"),
                {row.Id, accidentId, methodCode});
    return row;
}

void SaveMethodRow(TMethodRow& row)
{
    if (row.Changed.isEmpty())
        return;
    QString sql = QStringLiteral("update HELDRA_INFO set ");
    QVariantList params;
    bool first = true;
    for (const QString& column : std::as_const(row.Changed)) {
        sql += (first ? QString() : QStringLiteral(", ")) + column + QStringLiteral("=?");
        params << row.Values.value(column);
        first = false;
    }
    sql += QStringLiteral(" where ID=?");
    params << row.Id;
    DM->ExecSql(sql, params);
    row.Changed.clear();
}

int AccidentKind(const QString& accidentId, int fallback)
{
    bool number = false;
    const int kind = DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {accidentId})
                         .toInt(&number);
    return number ? kind : fallback;
}

}   // namespace heldra
