// A stand-in for the hazard module's Show in tests of the external methods: it appends the task
// string and the number of result rows the calculation had at the call to the file
// VESTRA_TEST_HELDRA_LOG, writes one pollutant result (code 301) for the calculation that the last
// item of the task string names, and answers VESTRA_TEST_HELDRA_RESULT (0 when unset).

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Encoding.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) std::intptr_t Show(const char* user, const char* password,
                                                                     const char* database, const char*, const char*,
                                                                     const char*, const char* task)
{
    try {
        const QString taskText = FromWin1251(task);
        const qint64 id = taskText.section(QLatin1Char(';'), -1).toLongLong();
        TIBDatabase connection;
        connection.DatabaseName = FromWin1251(database);
        connection.UserName = FromWin1251(user);
        connection.Password = FromWin1251(password);
        connection.Open();
        TIBTransaction transaction(&connection);
        transaction.StartTransaction();
        TIBSQL sql(&connection, &transaction);
        sql.SetSQL(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = :ID"));
        sql.ParamByName(QStringLiteral("ID")).SetAsInt64(id);
        sql.ExecQuery();
        const QString rows = sql.Fields(0).AsString();
        sql.Close();
        sql.SetSQL(QStringLiteral("insert into CALC_POLLUTANT (ID, CODE, SS, SY) values (:ID, 301, 0.5, 1.5)"));
        sql.ParamByName(QStringLiteral("ID")).SetAsInt64(id);
        sql.ExecQuery();
        transaction.Commit();
        connection.Close();
        QFile log(qEnvironmentVariable("VESTRA_TEST_HELDRA_LOG"));
        if (log.open(QIODevice::Append))
            log.write((taskText + QStringLiteral(" rows=") + rows + QLatin1Char('\n')).toUtf8());
    } catch (...) {
        return -100;
    }
    const char* result = std::getenv("VESTRA_TEST_HELDRA_RESULT");
    return result ? std::atoi(result) : 0;
}
