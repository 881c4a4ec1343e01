#include "modules/climate/core/MeteoReport.h"

#include "shared/data/RaisingModuleData.h"

namespace climate {

double PressureKpa(double mmHg)
{
    return mmHg * 101325 / 760000;
}

QString PhenomenaText(int snowstorm, int drizzle, int thunderstorm, int ice, int precipitation)
{
    QStringList words;
    if (snowstorm == 1)
        words << QStringLiteral("метель");
    if (drizzle == 1)
        words << QStringLiteral("изморозь");
    if (thunderstorm == 1)
        words << QStringLiteral("гроза");
    if (ice == 1)
        words << QStringLiteral("Гололед").toLower();
    switch (precipitation) {
    case 2: words << QStringLiteral("твердые осадки"); break;
    case 3: words << QStringLiteral("дождь"); break;
    case 4: words << QStringLiteral("снег с дождем"); break;
    default: break;
    }
    return words.join(QStringLiteral(", "));
}

QStringList MeasurementTimes(TRaisingModuleData& dm, const QString& kodp)
{
    QStringList times;
    for (const QVariantList& row :
         dm.GetRows(QStringLiteral("select VAL01 from CLIMATE_TIMESTEP where KODP = ? order by VAL01"), {kodp}))
        times << row.value(0).toString();
    return times;
}

std::vector<TMeteoRecord> BuildMeteoRecords(TRaisingModuleData& dm, const QString& kodp, const QDate& start,
                                            const QDate& end, const QStringList& times)
{
    std::vector<TMeteoRecord> records;
    for (QDate day = start; day.isValid() && day <= end; day = day.addDays(1))
        for (const QString& time : times) {
            TMeteoRecord record;
            record.Day = day;
            record.Time = time;
            const auto rows = dm.GetRows(
                QStringLiteral("select first 1 TEMPERATURE, P, WIND_DEGREE, WSPEED, MOISTURE, SNOWSTORM, DRIZZLE, "
                               "THUNDERSTORM, ICE, PREC_TYPE from CLIMATE_TMONITOR where KODP = ? and PDATE = ? and "
                               "FTIME = (select max(FTIME) from CLIMATE_TMONITOR where KODP = ? and PDATE = ? and FTIME <= ?)"),
                {kodp, day, kodp, day, time});
            if (!rows.empty()) {
                const QVariantList& row = rows.front();
                record.Observed = true;
                record.Temperature = row.value(0);
                if (!row.value(1).isNull())
                    record.Pressure = PressureKpa(row.value(1).toDouble());
                record.WindDegree = row.value(2);
                record.WindSpeed = row.value(3);
                record.Moisture = row.value(4);
                record.Phenomena = PhenomenaText(row.value(5).toInt(), row.value(6).toInt(), row.value(7).toInt(),
                                                 row.value(8).toInt(), row.value(9).toInt());
            }
            records.push_back(record);
        }
    return records;
}

const QStringList& StandardMeasurementTimes()
{
    static const QStringList times{QStringLiteral("02:00:00"), QStringLiteral("05:00:00"), QStringLiteral("08:00:00"),
                                   QStringLiteral("11:00:00"), QStringLiteral("14:00:00"), QStringLiteral("17:00:00"),
                                   QStringLiteral("20:00:00"), QStringLiteral("23:00:00")};
    return times;
}

}   // namespace climate
