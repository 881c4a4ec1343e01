/*
 * Saves and deletes kept reports in JAVA_REPORT. Each function hands its statement as a lambda to
 * InHostDatabase, which opens a new connection for the call, commits once the lambda returns and
 * rethrows a database error as an Exception with a Russian message.
 */
#include "outside/jbridge/ReportStore.h"

#include "outside/jbridge/BridgeSettings.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Exception.h"

namespace {

// Runs Work in one transaction on the host's database and commits it.
template <typename Work>
auto InHostDatabase(Work work)
{
    try {
        // The order of declaration matters: the query is destroyed first, then the transaction,
        // then the database they both use.
        TIBDatabase database;
        TIBTransaction transaction(&database);
        OpenHostDatabase(database, transaction);
        TIBSQL query(&database);
        auto result = work(query);
        transaction.Commit();
        return result;
    } catch (const EIBError& error) {
        throw Exception(QStringLiteral("Ошибка базы данных при работе с сохраненными отчетами: ") + error.Message);
    }
}

}   // namespace

void StoreReport(const QString& path, int flag, const QByteArray& content)
{
    InHostDatabase([&](TIBSQL& query) {
        // Matching on the path makes a second save update the same row, including its flag and
        // time.
        query.SetSQL(QStringLiteral("update or insert into JAVA_REPORT (REPORT_PATH, FLAG, SAVED, CONTENT) "
                                    "values (:REPORT_PATH, :FLAG, current_timestamp, :CONTENT) matching (REPORT_PATH)"));
        query.ParamByName(QStringLiteral("REPORT_PATH")).SetAsString(path);
        query.ParamByName(QStringLiteral("FLAG")).SetAsInteger(flag);
        query.ParamByName(QStringLiteral("CONTENT")).SetAsBlob(content);
        query.ExecQuery();
        // InHostDatabase keeps the lambda's result in a variable, so it must return some value;
        // this one is ignored.
        return 0;
    });
}

int RemoveStoredReports(const QString& path)
{
    return InHostDatabase([&](TIBSQL& query) {
        query.SetSQL(QStringLiteral("delete from JAVA_REPORT where REPORT_PATH = :REPORT_PATH "
                                    "or REPORT_PATH starting with :BELOW"));
        query.ParamByName(QStringLiteral("REPORT_PATH")).SetAsString(path);
        // The added separator limits the match to names below the path: "A" also removes "A|B" but
        // leaves "AB".
        query.ParamByName(QStringLiteral("BELOW")).SetAsString(path + QLatin1Char('|'));
        query.ExecQuery();
        return query.RowsAffected();
    });
}
