// The exports of the monitoring library watchpost. Show with a monitoring task ("53051;...")
// records results of the air for the planned pollutants of the enterprise's sources in the
// region: the plan's values as the maximal ones and four fifths of them as the average, in the
// task's period (the plan and the year count as the year, 5). Results already there are kept.
// Other tasks (the ПОД-1 journal, "3041;...") only open and close.

#include "shared/data/ExportGuard.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/host/PluginExports.h"

#define WATCHPOST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int AirMedium = 4;
constexpr int YearPeriod = 5;

void RecordAirResults(const QString& user, const QString& password, const QString& path, const QString& kodp,
                      int year, const QString& region, const QStringList& task)
{
    const int source = task.value(4).trimmed().toInt();
    const int period = task.value(6).trimmed().toInt();
    TIBDatabase database;
    TIBTransaction transaction(&database);
    database.SetDefaultTransaction(&transaction);
    database.DatabaseName = path;
    database.UserName = user;
    database.Password = password;
    database.Open();
    transaction.StartTransaction();
    TIBSQL insert(&database, &transaction);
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
    transaction.Commit();
}

}   // namespace

WATCHPOST_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                    const char* year, const char* region, const char* task)
{
    return GuardedExport(
        [&]() -> std::intptr_t {
            const QStringList items = ExportText(task).split(QLatin1Char(';'));
            if (items.value(0).trimmed() == QLatin1String("53051"))
                RecordAirResults(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                 ExportText(year).toInt(), ExportText(region), items);
            return 1;
        },
        std::intptr_t(0));
}

static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
