#include "modules/climate/core/MonitoringJournal.h"

#include <cmath>

namespace climate {

namespace {

const QStringList JournalColumns{
    QStringLiteral("PDATE"),      QStringLiteral("FTIME"),     QStringLiteral("POINT_NAME"),  QStringLiteral("TEMPERATURE"),
    QStringLiteral("MOISTURE"),   QStringLiteral("WSPEED"),    QStringLiteral("P"),           QStringLiteral("WIND_DIRECTION"),
    QStringLiteral("WIND_DEGREE"), QStringLiteral("PREC_TYPE"), QStringLiteral("PREC_VOL"),    QStringLiteral("MUST_TIME"),
    QStringLiteral("SNOW_HEIGHT"), QStringLiteral("CL03")};

// A time part: its number, or -1 when it is missing or no number.
int TimePart(const QStringList& parts, int index)
{
    if (index >= parts.size())
        return -1;
    bool ok = false;
    const int value = parts[index].trimmed().toInt(&ok);
    return ok ? value : -1;
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(qMax(value, 0), 2, 10, QLatin1Char('0'));
}

}   // namespace

const QStringList& WindDirections()
{
    static const QStringList names{QStringLiteral("Штиль"),      QStringLiteral("Северный"),  QStringLiteral("Северо-Восточный"),
                                   QStringLiteral("Восточный"),  QStringLiteral("Юго-Восточный"), QStringLiteral("Южный"),
                                   QStringLiteral("Юго-Западный"), QStringLiteral("Западный"), QStringLiteral("Северо-Западный")};
    return names;
}

const QStringList& PrecipitationKinds()
{
    static const QStringList names{QStringLiteral("Отсутствуют"), QStringLiteral("Твердые"), QStringLiteral("Жидкие"),
                                   QStringLiteral("Смешанные")};
    return names;
}

const QStringList& CloudinessGrades()
{
    static const QStringList names{QStringLiteral("ясно"), QStringLiteral("малооблачно"), QStringLiteral("облачно"),
                                   QStringLiteral("сплошная")};
    return names;
}

TObservationTime NormalizeObservationTime(const QString& typed)
{
    const QStringList parts = typed.split(QLatin1Char(':'));
    const int hours = TimePart(parts, 0), minutes = TimePart(parts, 1), seconds = TimePart(parts, 2);
    if (hours > 23 || minutes >= 60 || seconds >= 60)
        return {QStringLiteral("00:00:00"), false};
    return {TwoDigits(hours) + QLatin1Char(':') + TwoDigits(minutes) + QLatin1Char(':') + TwoDigits(seconds), true};
}

int WindDirectionDegrees(int direction)
{
    return direction >= 2 && direction <= 9 ? (direction - 2) * 45 : -1;
}

int SkyImageIndex(const QVariant& cloudiness)
{
    switch (cloudiness.isNull() ? 1 : cloudiness.toInt()) {
    case 2: return 6;
    case 3: return 0;
    case 4: return 1;
    default: return 5;
    }
}

QPoint WindLineStart(double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    const int s = static_cast<int>(45 * std::sin(radians));
    const int c = static_cast<int>(45 * std::cos(radians));
    return {35 - s, 35 + c};
}

TStatement JournalSelect(const TJournalFilter& filter)
{
    TStatement statement;
    statement.Sql = QStringLiteral("select * from CLIMATE_TMONITOR where KODP in (select KODP from SPISOKALLPRNAME(:pKODP)) "
                                   "and REG starting with :pREG and PDATE between :pBD and :pED");
    statement.Params = {filter.Kodp, filter.Region, filter.Start, filter.End};
    statement.Names = {QStringLiteral("pKODP"), QStringLiteral("pREG"), QStringLiteral("pBD"), QStringLiteral("pED")};
    if (!filter.TimeFrom.isEmpty() && !filter.TimeTo.isEmpty()) {
        statement.Sql += QStringLiteral(" and FTIME between :pT1 and :pT2");
        statement.Params << filter.TimeFrom << filter.TimeTo;
        statement.Names << QStringLiteral("pT1") << QStringLiteral("pT2");
    }
    if (!filter.PointId.isEmpty()) {
        statement.Sql += QStringLiteral(" and POINT_ID = :pPOINT");
        statement.Params << filter.PointId;
        statement.Names << QStringLiteral("pPOINT");
    }
    statement.Sql += filter.Mode == 1 ? QStringLiteral(" and GNV(KIND) = 2") : QStringLiteral(" and GNV(KIND) <> 2");
    const QString order = filter.OrderField.toUpper();
    if (JournalColumns.contains(order))
        statement.Sql += QStringLiteral(" order by ") + order + (filter.Descending ? QStringLiteral(" desc") : QString());
    else
        statement.Sql += QStringLiteral(" order by PDATE desc, FTIME desc");
    return statement;
}

TStatement ClearTemporaryResults(const QString& kodp, const QString& region, const QDate& start, const QDate& end)
{
    TStatement statement;
    statement.Sql = QStringLiteral("delete from CLIMATE_TMONITOR where KODP in (select KODP from SPISOKALLPRNAME(?)) "
                                   "and PDATE between ? and ? and GNV(KIND) = 2");
    statement.Params = {kodp, start, end};
    if (!region.isEmpty()) {
        statement.Sql += QStringLiteral(" and REG starting with ?");
        statement.Params << region;
    }
    return statement;
}

}   // namespace climate
