/*
 * Recognises a select carried by a template and runs it on a connection of its own. The rows are
 * copied into a TBridgeTable, so the result outlives the connection.
 */
#include "outside/jbridge/TemplateQuery.h"

#include "outside/jbridge/BridgeSettings.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Encoding.h"

#include <QRegularExpression>

bool IsTemplateQuery(const QString& query)
{
    // The word boundary keeps out a data set name such as "Selection"; leading spaces and letter
    // case do not matter.
    static const QRegularExpression reading(QStringLiteral("^\\s*(select|with)\\b"), QRegularExpression::CaseInsensitiveOption);
    return reading.match(query).hasMatch();
}

TBridgeTable RunTemplateQuery(const QString& query, const QList<QPair<QByteArray, QByteArray>>& parameters)
{
    TIBDatabase database;
    TIBTransaction transaction(&database);
    OpenHostDatabase(database, transaction);
    TIBSQL sql(&database, &transaction);
    sql.SetSQL(query);
    for (int i = 0; i < sql.ParamCount(); ++i) {
        TIBSQLParam& param = sql.Params(i);
        // Null is set first, so a parameter without a match still has a value. The loop does not
        // stop at a match: of repeated names, the last one counts.
        param.SetAsVariant(QVariant());
        for (const auto& [name, value] : parameters)
            if (FromWin1251(name).compare(param.Name(), Qt::CaseInsensitive) == 0)
                param.SetAsString(FromWin1251(value));
    }
    sql.ExecQuery();
    TBridgeTable table;
    for (int column = 0; column < sql.FieldCount(); ++column)
        table.Fields.append(ToWin1251(sql.Fields(column).Name()));
    while (!sql.Eof()) {
        QByteArrayList row;
        for (int column = 0; column < sql.FieldCount(); ++column)
            row.append(ToWin1251(sql.Fields(column).AsString()));
        table.Rows.push_back(row);
        sql.Next();
    }
    sql.Close();
    transaction.Commit();
    return table;
}
