#pragma once
// The calculations of the climatic characteristic tables that the windows do themselves: the wind
// regime by direction and its rose, the monthly mean precipitation, the rows a table keeps fixed,
// the next year of the yearly tables and the fill question. Every value is bound.

#include <QDate>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

namespace climate {

class TDM;

// The twelve mean daily temperatures of CLIMATE_THRESHOLD, in their order.
inline constexpr std::array<int, 12> TemperatureLimits = {-40, -30, -20, -15, -10, 0, 5, 10, 15, 20, 25, 30};

// "Север" ... "Северо-запад" for AZIMUTH 1 to 8, empty otherwise.
QString AzimuthName(const QVariant& azimuth);

// A direction's mean speed and frequency: S / n and n × 100 / N, each 0 when its divisor is 0,
// rounded to two decimals.
struct TWindFigures
{
    double Speed = 0;
    double Frequency = 0;
};
TWindFigures WindFigures(int directionRows, double speedSum, int allRows);

// The rose point of a direction for its frequency (null counts 0) on the 200 by 200 picture, each
// coordinate truncated toward zero; any other azimuth is the centre.
QPoint RosePoint(int azimuth, const QVariant& frequency);
// The closed line through directions 1 to 8 and back to 1; Frequencies[a - 1] is direction a's NP
// (an invalid variant for a direction without a row).
QPolygon RoseLine(const std::array<QVariant, 8>& frequencies);

// The key of the table's rows: enterprise, region (rows of REG starting with it) and year.
struct TTableKey
{
    QString Kodp;
    QString Region;
    int Year = 0;
    bool Complete() const { return !Kodp.isEmpty() && !Region.isEmpty(); }
};

// Replaces the year's eight CLIMATE_WINDROUSE rows by the journal's figures of the period, days
// From to To included. Without an enterprise or region nothing changes. EachDirection runs around
// the work of every direction (the window's wait window).
void FillWindRegime(TDM& dm, const TTableKey& key, const QDate& from, const QDate& to,
                    const std::function<void(const std::function<void()>&)>& eachDirection = {});
// Replaces the year's thirteen CLIMATE_AVERPREC rows: VAL is the mean PREC_VOL of the journal's rows
// of the month (13: of the year), 0 without rows; the typed amounts are gone. Without an enterprise
// or region nothing changes.
void FillMonthlyPrecipitation(TDM& dm, const TTableKey& key);

// Inserts the rows of Column = each value that the year's rows of the table lack (KODP, REG exactly
// the key's region, YEAR_). Table and column are the caller's fixed names.
void AddMissingRows(TDM& dm, const QString& table, const QString& column, const QList<int>& values,
                    const TTableKey& key);

// The year a new row of a yearly table gets: one more than the largest YEAR_ of the enterprise's
// rows of exactly the region (Mode 0: of every variant), else Fallback.
int NextTableYear(TDM& dm, const QString& table, const TTableKey& key, int fallback);

// A select column naming the values 1, 2, ... of the row's column (T.Column) by Names, as Alias;
// other values give null. The names are the module's own texts.
QString NamedValueColumn(const QString& column, const QStringList& names, const QString& alias);
// GetMonthName of 1 to 13.
QStringList MonthNames();

// The fill question: the phrase, the year and "г.?", with the warning line when the table has rows.
QString FillQuestion(const QString& phrase, int year, bool hasRows);

}   // namespace climate
