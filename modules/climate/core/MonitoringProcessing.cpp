#include "modules/climate/core/MonitoringProcessing.h"

#include "shared/data/RaisingModuleData.h"

#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"

#include <QStringList>
#include <QTime>

namespace climate {

namespace {

constexpr int MinutesPerDay = 24 * 60;

const QStringList AveragedColumns{QStringLiteral("TEMPERATURE"), QStringLiteral("MOISTURE"), QStringLiteral("WSPEED"),
                                  QStringLiteral("SNOW_HEIGHT"), QStringLiteral("WIND_DEGREE"), QStringLiteral("P")};
const QStringList HighestColumns{QStringLiteral("PREC_TYPE"), QStringLiteral("SNOWSTORM"), QStringLiteral("DRIZZLE"),
                                 QStringLiteral("THUNDERSTORM"), QStringLiteral("ICE"), QStringLiteral("CL03")};
const QStringList SummedColumns{QStringLiteral("PREC_VOL"), QStringLiteral("MUST_TIME")};
// An interval whose values are all 0 or empty has nothing to write.
const QStringList MeasuredColumns{QStringLiteral("TEMPERATURE"), QStringLiteral("MOISTURE"), QStringLiteral("WSPEED"),
                                  QStringLiteral("PREC_VOL"), QStringLiteral("MUST_TIME"), QStringLiteral("SNOW_HEIGHT"),
                                  QStringLiteral("P")};

QStringList ResultColumns()
{
    return AveragedColumns + HighestColumns + SummedColumns;
}

QString TimeText(int minutes)
{
    return QStringLiteral("%1:%2:00").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool EmptyInterval(const std::optional<TIntervalValues>& values)
{
    if (!values)
        return true;
    for (const QString& column : MeasuredColumns) {
        const QVariant value = values->value(column);
        if (!value.isNull() && value.toDouble() != 0)
            return false;
    }
    return true;
}

}   // namespace

TDatabaseObservationRows::TDatabaseObservationRows(TRaisingModuleData& dm, QString kodp, QString region, QString pointId)
    : dm_(dm), kodp_(std::move(kodp)), region_(std::move(region)), pointId_(std::move(pointId))
{
}

QString TDatabaseObservationRows::condition(const TIntervalRange& range, QVariantList& params) const
{
    QString where = QStringLiteral(" where PDATE = ? and FTIME %1 ? and FTIME <= ? and KODP = ? and REG = ? and GNV(KIND) = 0")
                        .arg(range.FromIncluded ? QStringLiteral(">=") : QStringLiteral(">"));
    params = {range.Day, range.From, range.To, kodp_, region_};
    if (!pointId_.isEmpty()) {
        where += QStringLiteral(" and POINT_ID = ?");
        params.append(pointId_);
    }
    return where;
}

std::optional<TIntervalValues> TDatabaseObservationRows::Read(const TIntervalRange& range, int mode)
{
    QVariantList params;
    const QString where = condition(range, params);
    QString sql;
    if (mode == 1) {
        sql = QStringLiteral("select first 1 ") + ResultColumns().join(QStringLiteral(", ")) +
              QStringLiteral(" from CLIMATE_TMONITOR") + where + QStringLiteral(" order by FTIME desc");
    } else {
        QStringList columns;
        for (const QString& column : AveragedColumns)
            columns << QStringLiteral("avg(%1)").arg(column);
        for (const QString& column : HighestColumns)
            columns << QStringLiteral("max(%1)").arg(column);
        for (const QString& column : SummedColumns)
            columns << QStringLiteral("sum(%1)").arg(column);
        sql = QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from CLIMATE_TMONITOR") + where;
    }
    const auto rows = dm_.GetRows(sql, params);
    if (rows.empty())
        return std::nullopt;
    TIntervalValues values;
    const QStringList names = ResultColumns();
    for (int i = 0; i < names.size(); ++i)
        values.insert(names[i], rows.front().value(i));
    return values;
}

void TDatabaseObservationRows::Delete(const TIntervalRange& range)
{
    QVariantList params;
    const QString where = condition(range, params);
    dm_.ExecSql(QStringLiteral("delete from CLIMATE_TMONITOR") + where, params);
}

void TDatabaseObservationRows::Write(const QDate& day, const QString& time, const TIntervalValues& values, int kind)
{
    const QStringList names = ResultColumns();
    QVariantList params{dm_.NewId(), kodp_, region_, day, time, pointId_.isEmpty() ? QVariant() : QVariant(pointId_), kind};
    for (const QString& name : names)
        params.append(values.value(name));
    dm_.ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, POINT_ID, KIND, ") +
                    names.join(QStringLiteral(", ")) + QStringLiteral(") values (?, ?, ?, ?, ?, ?, ?") +
                    QStringLiteral(", ?").repeated(names.size()) + QLatin1Char(')'),
                params);
}

bool TDatabaseObservationRows::HasObservations(const QDate& day)
{
    return !dm_
                .GetSqlValue(QStringLiteral("select first 1 ID from CLIMATE_TMONITOR where PDATE = ? and KODP = ? "
                                            "and REG = ? and GNV(KIND) = 0"),
                             {day, kodp_, region_})
                .isEmpty();
}

int TimeMinutes(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2)
        return -1;
    bool hoursOk = false, minutesOk = false;
    const int hours = parts[0].trimmed().toInt(&hoursOk);
    const int minutes = parts[1].trimmed().toInt(&minutesOk);
    if (!hoursOk || !minutesOk || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return -1;
    return hours * 60 + minutes;
}

int ProcessingSteps(const QString& interval)
{
    const int minutes = TimeMinutes(interval);
    if (minutes <= 0)
        return 0;
    return minutes < 60 ? 48 : 24 / (minutes / 60);
}

int ProcessObservations(TObservationRows& rows, const TProcessingSettings& settings, const TProcessingProgress& progress)
{
    const int step = TimeMinutes(settings.Interval);
    if (step <= 0)
        return -1;
    const int start = qMax(0, TimeMinutes(settings.StartTime));
    const int endTime = TimeMinutes(settings.EndTime);
    const int end = endTime <= 0 ? MinutesPerDay : endTime;
    const int mode = settings.Mode == 1 ? 1 : 0;
    const int kind = settings.KeepObservations ? 2 : 1;
    const auto showDay = [&](const QDate& day) {
        if (progress.Day)
            progress.Day(day);
    };
    // The next day with observations after Day; the period's end (or the day after it) at the latest.
    const auto nextDay = [&](QDate day) {
        day = day.addDays(1);
        while (day < settings.PeriodEnd && !rows.HasObservations(day)) {
            showDay(day);
            day = day.addDays(1);
        }
        return day;
    };

    QDate day = settings.PeriodStart;
    while (day.isValid() && day <= settings.PeriodEnd) {
        showDay(day);
        if (progress.Step)
            progress.Step(true);
        QDate following = day.addDays(1);
        bool dayChanged = false;
        for (int from = start; from < end;) {
            const int to = qMin(from + step, MinutesPerDay);
            if (to > end && to < MinutesPerDay)
                break;   // the end time cuts the day short
            const TIntervalRange range{day, from == start ? settings.StartTime : TimeText(from), from == start,
                                       TimeText(to)};
            const std::optional<TIntervalValues> values = rows.Read(range, mode);
            const bool lastOfDay = to >= MinutesPerDay;
            if (lastOfDay) {
                following = nextDay(day);
                dayChanged = true;
            }
            if (!EmptyInterval(values)) {
                if (!settings.KeepObservations)
                    rows.Delete(range);
                if (lastOfDay)
                    rows.Write(following, TimeText(start), *values, kind);
                else
                    rows.Write(day, TimeText(to), *values, kind);
            }
            if (progress.Step)
                progress.Step(false);
            from = to;
        }
        day = dayChanged ? following : day.addDays(1);
    }
    return 1;
}

TBatchPlan PlanBatchProcessing(const QString& params, const QString& lastRun, const QDate& today)
{
    const QString text = params + QLatin1Char(';');
    const auto item = [&](int n) { return ExtractDelimitedItem(text, QStringLiteral(";"), n).trimmed(); };
    const QDate newYear(today.year(), 1, 1);
    const auto dateOr = [&](const QString& value) {
        const QDate date = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
        return date.isValid() ? date : newYear;
    };
    TBatchPlan plan;
    const QString start = item(1);
    if (!start.isEmpty())
        plan.Start = dateOr(start);
    else if (!lastRun.trimmed().isEmpty() && lastRun.trimmed() != QLatin1String("0"))
        plan.Start = dateOr(lastRun.trimmed());
    else
        plan.Start = newYear;
    plan.End = today.addDays(-StrToIntDef(item(2), 0));
    plan.Nothing = plan.End < plan.Start;
    plan.PointId = item(3);
    plan.Interval = item(4);
    plan.Mode = StrToIntDef(item(5), 0);
    return plan;
}

QString LastBatchProcessing(TRaisingModuleData& dm)
{
    return dm.GetSqlValue(QStringLiteral("select VAL from CONST where ID = 880088"));
}

void RecordBatchProcessing(TRaisingModuleData& dm, const QDate& reached)
{
    dm.ExecSql(QStringLiteral("delete from CONST where ID = 880088"));
    dm.ExecSql(QStringLiteral("insert into CONST (ID, VAL, TEXT) values (880088, ?, ?)"),
               {reached.toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("Дата последней обработки климатики")});
}

}   // namespace climate
