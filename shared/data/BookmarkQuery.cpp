#include "shared/data/BookmarkQuery.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <QStringList>

QString RunBookmarkQuery(TIBDatabase& database, TIBTransaction& transaction, const QString& bookmarkId,
                         const TBookmarkValues& values)
{
    TIBSQL query(&database, &transaction);
    query.SetSQL(QStringLiteral("select SELECT_TEXT from EXPERT_BOOKNARKS where ID = :pID"));
    query.Prepare();
    query.Params(0).SetAsString(bookmarkId);
    query.ExecQuery();
    const QString text = query.Eof() ? QString() : query.Fields(0).AsString();
    query.Close();
    transaction.CommitRetaining();
    if (text.isEmpty() || text == QLatin1String("0"))
        return QString();
    query.SetSQL(text);
    query.Prepare();
    if (query.SQLType() != TIBSQLTypes::SQLSelect)
        return QString();
    for (int i = 0; i < query.ParamCount(); ++i) {
        TIBSQLParam& param = query.Params(i);
        const QString name = param.Name().toUpper();
        if (name == values.MainIdName.toUpper())
            param.SetAsString(values.MainId);
        else if (name == QLatin1String("KODP"))
            param.SetAsString(values.Kodp);
        else if (name == QLatin1String("REG"))
            param.SetAsString(values.Region);
        else if (name == QLatin1String("YEAR_"))
            param.SetAsInteger(values.Year);
        else if (name == QLatin1String("ADDID"))
            param.SetAsString(values.AddId);
    }
    query.ExecQuery();
    QStringList rows;
    for (; !query.Eof(); query.Next())
        rows.append(query.Fields(0).AsString());
    query.Close();
    return rows.join(QStringLiteral("\r\n"));
}
