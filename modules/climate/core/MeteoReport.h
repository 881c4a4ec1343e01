#pragma once
// The weather parameters report: for every day of a period and every measurement time of the
// enterprise, the observation in force at that time (the latest of the day not after it).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class TRaisingModuleData;

namespace climate {

struct TMeteoRecord
{
    QDate Day;
    QString Time;
    bool Observed = false;   // without an observation only the day and the time are filled
    QVariant Temperature, Pressure, WindDegree, WindSpeed, Moisture;
    QString Phenomena;
};

// mm Hg as kPa.
double PressureKpa(double mmHg);
// "метель", "изморозь", "гроза", "гололед" for their flags, then the precipitation in words,
// joined by ", ".
QString PhenomenaText(int snowstorm, int drizzle, int thunderstorm, int ice, int precipitation);
// The enterprise's measurement times in order.
QStringList MeasurementTimes(TRaisingModuleData& dm, const QString& kodp);
std::vector<TMeteoRecord> BuildMeteoRecords(TRaisingModuleData& dm, const QString& kodp, const QDate& start,
                                            const QDate& end, const QStringList& times);

// The eight standard measurement times an enterprise without any gets.
const QStringList& StandardMeasurementTimes();

}   // namespace climate
