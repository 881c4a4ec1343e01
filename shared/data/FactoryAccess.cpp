#include "shared/data/FactoryAccess.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <QVariantList>

namespace {

QString FirstValue(TIBDatabase& database, TIBTransaction& transaction, const QString& sql, const QVariantList& params)
{
    TIBSQL query(&database, &transaction);
    query.SetSQL(sql);
    query.Prepare();
    for (int i = 0; i < params.size(); ++i)
        query.Params(i).SetAsVariant(params[i]);
    query.ExecQuery();
    const QString value = query.Eof() ? QString() : query.Fields(0).AsString();
    query.Close();
    return value;
}

}   // namespace

bool HasFactoryAccess(TIBDatabase& database, TIBTransaction& transaction, const QString& user, const QString& kodp)
{
    transaction.EnsureStarted();
    const auto value = [&](const QString& sql, const QVariantList& params) {
        return FirstValue(database, transaction, sql, params);
    };
    if (value(QStringLiteral("select CHECKNUACCESS from USERS where NAME = :pNAME"), {user}).toInt() == 1)
        return true;
    const QString granted =
        value(QStringLiteral("select KODP from USER_FACTORY_ACCESS where NAME = :pNAME and KODP = :pKODP"), {user, kodp});
    if (!granted.trimmed().isEmpty() && granted != QLatin1String("0"))
        return true;
    return value(QStringLiteral("select count(*) from USER_FACTORY_ACCESS where NAME = :pNAME"), {user}).toInt() == 0;
}
