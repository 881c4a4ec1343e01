// The exports of the monitoring library watchpost. Show with a monitoring task ("53051;...")
// records results of the air for the planned pollutants of the enterprise's sources in the
// region: the plan's values as the maximal ones and four fifths of them as the average, in the
// task's period (the plan and the year count as the year, 5). Results already there are kept.
// The tasks 21, 5319 and 5327 show the kept results in the monitoring window; other tasks (the
// ПОД-1 journal, "3041;...") only open and close. ShowKl picks a laboratory of the list "SPRLAB".
// LastCall tells a caller what the library was asked last (without the password).

#include "outside/watchpost/MonitoringWindow.h"

#include "outside/catlib/ClassifierEntries.h"

#include "shared/data/ExportGuard.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QApplication>

#define WATCHPOST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int AirMedium = 4;
constexpr int YearPeriod = 5;

QByteArray lastCall;

void OpenDatabase(TIBDatabase& database, TIBTransaction& transaction, const QString& user, const QString& password,
                  const QString& path)
{
    database.SetDefaultTransaction(&transaction);
    database.DatabaseName = path;
    database.UserName = user;
    database.Password = password;
    database.Open();
    transaction.StartTransaction();
}

void RecordAirResults(TIBDatabase& database, const QString& kodp, int year, const QString& region,
                      const QStringList& task)
{
    const int source = task.value(4).trimmed().toInt();
    const int period = task.value(6).trimmed().toInt();
    TIBSQL insert(&database);
    insert.SetSQL(QStringLiteral(
        "insert into MONTPOKREZ (SREDA, KODP, YEAR_, NPER, NT, KODZW, MKZW, POKM, SKZW, POKS) "
        "select cast(:SREDA as smallint), e.KODP, e.YEAR_, cast(:NPER as smallint), e.NIZ, cast(e.KDZV as integer), e.KONC2, e.MOS, e.KONC2 * 0.8, "
        "e.MOS * 0.8 from B0304 e join B0302 s on s.KODP = e.KODP and s.YEAR_ = e.YEAR_ and s.NIZ = e.NIZ "
        "where e.KODP = :KODP and e.YEAR_ = :YEAR_ and e.KV = -1 and s.REG = :REG and (cast(:NIZ as integer) = 0 or e.NIZ = :NIZ) "
        "and not exists (select 1 from MONTPOKREZ m where m.SREDA = :SREDA and m.KODP = e.KODP and "
        "m.YEAR_ = e.YEAR_ and m.NPER = :NPER and m.NT = e.NIZ and m.KODZW = cast(e.KDZV as integer))"));
    insert.ParamByName(QStringLiteral("SREDA")).SetAsInteger(AirMedium);
    insert.ParamByName(QStringLiteral("NPER")).SetAsInteger(period >= 1 && period <= 4 ? period : YearPeriod);
    insert.ParamByName(QStringLiteral("KODP")).SetAsString(kodp);
    insert.ParamByName(QStringLiteral("YEAR_")).SetAsInteger(year);
    insert.ParamByName(QStringLiteral("REG")).SetAsString(region);
    insert.ParamByName(QStringLiteral("NIZ")).SetAsInteger(source);
    insert.ExecQuery();
}

// The monitoring window of the task over the application window, until the user closes it.
void ShowMonitoring(TIBDatabase& database, const QString& caption, const QString& kodp, int year)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    TMonitoringWindow window(caption, ApplicationWindow());
    window.ReadResults(database, kodp, year);
    window.exec();
}

}   // namespace

WATCHPOST_EXPORT int SetHandle(WindowHandle window)
{
    SetApplicationWindow(window);
    return 0;
}

WATCHPOST_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                    const char* year, const char* region, const char* task)
{
    lastCall = QByteArrayList{"Show", user, database, kodp, year, region, task}.join('|');
    return GuardedExport(
        [&]() -> std::intptr_t {
            const QStringList items = ExportText(task).split(QLatin1Char(';'));
            const int number = items.value(0).trimmed().toInt();
            const QString caption = MonitoringCaption(number, items.value(3));
            if (number != 53051 && caption.isEmpty())
                return 1;
            TIBDatabase connection;
            TIBTransaction transaction(&connection);
            OpenDatabase(connection, transaction, ExportText(user), ExportText(password), ExportText(database));
            if (number == 53051)
                RecordAirResults(connection, ExportText(kodp), ExportText(year).toInt(), ExportText(region), items);
            else
                ShowMonitoring(connection, caption, ExportText(kodp), ExportText(year).toInt());
            transaction.Commit();
            return 1;
        },
        std::intptr_t(0));
}

// The laboratories of the list "SPRLAB" (by NSVID); nothing for another list.
WATCHPOST_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                             const char* classifierName, std::uint8_t, std::uint8_t, const char* filter,
                             const unsigned char* position)
{
    lastCall = QByteArrayList{"ShowKl", user, database, classifierName, filter}.join('|');
    if (ExportText(classifierName).trimmed().compare(QLatin1String("SPRLAB"), Qt::CaseInsensitive) != 0) {
        ToShortString(QString(), result);
        return;
    }
    PickIntoShortString(result, user, password, database, classifierName, filter, position);
}

WATCHPOST_EXPORT const char* LastCall()
{
    return lastCall.constData();
}

static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
