/*
 * Merges two tables into one in-memory classifier, lets the caller's chooser pick row indexes from
 * it, and formats each picked row as one answer line.
 */
#include "outside/wastecat/SubstanceList.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

QStringList PickSubstanceList(const TDatabaseAccount& account, const QString& enterprise, bool many,
                              const TClassifierPicker::TChooser& choose)
{
    TClassifierRows list;
    list.TableName = QStringLiteral("KLSV");
    list.Columns = {QStringLiteral("KOD"), QStringLiteral("NAME")};
    {
        // This block destroys the database objects before the chooser runs, so none of them is
        // held while a user decides.
        TIBDatabase database;
        TIBTransaction transaction(&database);
        OpenAccount(database, transaction, account);
        TIBSQL rows(&database, &transaction);
        // The sign leads the code, so equal codes from both tables stay distinct and blank-signed
        // rows sort ahead of "*" rows.
        rows.SetSQL(QStringLiteral("select ' ' || kod, name from klsv union all "
                                   "select '*' || kod, name from klsvp where kodp = :kodp order by 1"));
        rows.ParamByName(QStringLiteral("kodp")).SetAsString(enterprise);
        rows.ExecQuery();
        for (; !rows.Eof(); rows.Next())
            list.Rows.push_back({rows.Fields(0).AsString(), rows.Fields(1).AsString()});
    }
    if (!choose)
        return {};
    QStringList chosen;
    for (const int row : choose(list, QString(), {}, many))
        chosen << list.Rows[row][0] + QLatin1Char(';') + list.Rows[row][1];
    return chosen;
}
