#include "modules/climate/core/ClimateTables.h"

#include "modules/climate/core/DM.h"

#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"


#include <cmath>

namespace climate {

namespace {

double RoundTwo(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QString KeyCondition()
{
    return QStringLiteral("KODP = ? and REG starting with ? and YEAR_ = ?");
}

}   // namespace

QString AzimuthName(const QVariant& azimuth)
{
    static const char* const names[] = {"Север", "Северо-восток", "Восток", "Юго-восток",
                                        "Юг",    "Юго-запад",     "Запад",  "Северо-запад"};
    bool ok = false;
    const int a = azimuth.toInt(&ok);
    return ok && a >= 1 && a <= 8 ? QString::fromUtf8(names[a - 1]) : QString();
}

TWindFigures WindFigures(int directionRows, double speedSum, int allRows)
{
    TWindFigures figures;
    if (directionRows == 0)
        return figures;
    figures.Speed = RoundTwo(speedSum / directionRows);
    figures.Frequency = allRows == 0 ? 0 : RoundTwo(directionRows * 100.0 / allRows);
    return figures;
}

QPoint RosePoint(int azimuth, const QVariant& frequency)
{
    const double p = frequency.isNull() ? 0 : frequency.toDouble();
    const double d = p * 0.9;
    // the diagonals keep their own factor on each axis (0.84 pixels a percent from the centre)
    const double e = p * 0.594;
    const auto at = [](double x, double y) { return QPoint(static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y))); };
    switch (azimuth) {
    case 1: return at(100, 100 - d);
    case 2: return at(100 + e, 100 - e);
    case 3: return at(100 + d, 100);
    case 4: return at(100 + e, 100 + e);
    case 5: return at(100, 100 + d);
    case 6: return at(100 - e, 100 + e);
    case 7: return at(100 - d, 100);
    case 8: return at(100 - e, 100 - e);
    default: return QPoint(100, 100);
    }
}

QPolygon RoseLine(const std::array<QVariant, 8>& frequencies)
{
    QPolygon line;
    for (int a = 1; a <= 8; ++a)
        line << (frequencies[a - 1].isValid() ? RosePoint(a, frequencies[a - 1]) : QPoint(100, 100));
    line << line.first();
    return line;
}

void FillWindRegime(TDM& dm, const TTableKey& key, const QDate& from, const QDate& to,
                    const std::function<void(const std::function<void()>&)>& eachDirection)
{
    const QString journal = QStringLiteral("from CLIMATE_TMONITOR where KODP = ? and REG starting with ? and "
                                           "PDATE between ? and ?");
    const int all = key.Complete() ? dm.GetSqlValue(QStringLiteral("select count(*) ") + journal,
                                                    {key.Kodp, key.Region, from, to})
                                         .toInt()
                                   : 0;
    for (int a = 1; a <= 8; ++a) {
        const auto work = [&] {
            if (!key.Complete())
                return;
            dm.ExecSql(QStringLiteral("delete from CLIMATE_WINDROUSE where ") + KeyCondition() + QStringLiteral(" and AZIMUTH = ?"),
                       {key.Kodp, key.Region, key.Year, a});
            const auto rows = dm.GetRows(QStringLiteral("select count(*), sum(WSPEED) ") + journal +
                                             QStringLiteral(" and WIND_DIRECTION = ?"),
                                         {key.Kodp, key.Region, from, to, a + 1});
            const TWindFigures figures = WindFigures(rows.front().value(0).toInt(), rows.front().value(1).toDouble(), all);
            dm.ExecSql(QStringLiteral("insert into CLIMATE_WINDROUSE (KODP, REG, YEAR_, AZIMUTH, WINDSPEED, NP) "
                                      "values (?, ?, ?, ?, ?, ?)"),
                       {key.Kodp, key.Region, key.Year, a, figures.Speed, figures.Frequency});
        };
        if (eachDirection)
            eachDirection(work);
        else
            work();
    }
}

void FillMonthlyPrecipitation(TDM& dm, const TTableKey& key)
{
    if (!key.Complete())
        return;
    for (int month = 1; month <= 13; ++month) {
        dm.ExecSql(QStringLiteral("delete from CLIMATE_AVERPREC where ") + KeyCondition() + QStringLiteral(" and MONTHNMB = ?"),
                   {key.Kodp, key.Region, key.Year, month});
        const QDate from = month == 13 ? QDate(key.Year, 1, 1) : QDate(key.Year, month, 1);
        const QDate to = month == 13 ? QDate(key.Year, 12, 31) : from.addMonths(1).addDays(-1);
        const auto rows = dm.GetRows(QStringLiteral("select count(ID), sum(PREC_VOL) from CLIMATE_TMONITOR where KODP = ? "
                                                    "and REG starting with ? and PDATE between ? and ?"),
                                     {key.Kodp, key.Region, from, to});
        const int count = rows.front().value(0).toInt();
        const double value = count == 0 ? 0 : RoundTwo(rows.front().value(1).toDouble() / count);
        dm.ExecSql(QStringLiteral("insert into CLIMATE_AVERPREC (KODP, REG, YEAR_, MONTHNMB, VAL) values (?, ?, ?, ?, ?)"),
                   {key.Kodp, key.Region, key.Year, month, value});
    }
}

void AddMissingRows(TDM& dm, const QString& table, const QString& column, const QList<int>& values,
                    const TTableKey& key)
{
    QList<int> present;
    for (const QVariantList& row : dm.GetRows(QStringLiteral("select %1 from %2 where KODP = ? and REG = ? and YEAR_ = ?")
                                                  .arg(column, table),
                                              {key.Kodp, key.Region, key.Year}))
        present << row.value(0).toInt();
    for (int value : values)
        if (!present.contains(value))
            dm.ExecSql(QStringLiteral("insert into %1 (KODP, REG, YEAR_, %2) values (?, ?, ?, ?)").arg(table, column),
                       {key.Kodp, key.Region, key.Year, value});
}

int NextTableYear(TDM& dm, const QString& table, const TTableKey& key, int fallback)
{
    const QString last = dm.GetSqlValue(QStringLiteral("select max(YEAR_) from %1 where KODP = ? and REG = ?").arg(table),
                                        {key.Kodp, key.Region});
    return last.isEmpty() ? fallback : last.toInt() + 1;
}

QString NamedValueColumn(const QString& column, const QStringList& names, const QString& alias)
{
    QString text = QStringLiteral("trim(case T.") + column;
    for (int i = 0; i < names.size(); ++i)
        text += QStringLiteral(" when %1 then %2").arg(i + 1).arg(SqlTextLiteral(names[i]));
    return text + QStringLiteral(" end) ") + alias;   // trimmed: the case pads to its longest text
}

QStringList MonthNames()
{
    QStringList names;
    for (int month = 1; month <= 13; ++month)
        names << GetMonthName(month);
    return names;
}

QString FillQuestion(const QString& phrase, int year, bool hasRows)
{
    QString text = phrase + QString::number(year) + QStringLiteral("г.?");
    if (hasRows)
        text += QStringLiteral("\r\nТекущая информация будет удалена");
    return text;
}

}   // namespace climate
