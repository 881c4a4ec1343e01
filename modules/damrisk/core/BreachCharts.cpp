/*
 * Turns a dam-breach run into titled point series for charts. One table drives both functions: its
 * order gives the list of names and the index by which a chart is asked for, and each entry points
 * at the member to plot, either of a stage-1 step or of a valley section. A chart is built anew on
 * each call, and the run is only read.
 */
#include "modules/damrisk/core/BreachCharts.h"

#include <cmath>

namespace damrisk {

namespace {

// Exactly one of the two member pointers is set, and it decides whether the chart runs over time
// or over the sections. A null LeftTitle marks the chart whose plotted values are themselves
// times, so its title depends on the chosen unit.
struct TChartItem
{
    const char* Name;
    const char* LeftTitle;
    double TStep1::*StepValue;             // stage 1
    double TValleySection::*SectionValue;  // stage 3
};

const TChartItem Items[] = {
    {"1.1 Изменение скорости воды в проране за время размыва", "Скорость воды, м/с", &TStep1::u, nullptr},
    {"1.2 Изменение глубины потока воды в проране за время размыва", "Глубина потока,м", &TStep1::h, nullptr},
    {"1.3 Изменение ширина прорана за время размыва", "Ширина прорана,м", &TStep1::b, nullptr},
    {"1.4 Величина расхода через проран", "Расход воды, м3/с", &TStep1::Q, nullptr},
    {"1.5 Удельный расход через проран", "Расход воды, м2/с", &TStep1::q, nullptr},
    {"1.6 Объем жидкости вытекшей их хранилища при аварии", "Объем воды, м3", &TStep1::V, nullptr},
    {"1.7 Транспортирующая способность", "Транспортирующая способность", &TStep1::mu, nullptr},
    {"3.1 Скорость потока по трассе растекания", "Скорость потока, м/с", nullptr, &TValleySection::u},
    {"3.2 Глубина потока по трассе растекания", "Глубина потока, м", nullptr, &TValleySection::h},
    {"3.3 Ширина потока по трассе растекания", "Ширина потока, м", nullptr, &TValleySection::b},
    {"3.4 Гидродинамическое давление по трассе растекания", "Гидродинамическое давление, Па", nullptr,
     &TValleySection::P},
    {"3.5 Время добегания по трассе растекания", nullptr, nullptr, &TValleySection::T},
};

}   // namespace

QStringList BreachChartNames()
{
    QStringList names;
    for (const TChartItem& item : Items)
        names << QString::fromUtf8(item.Name);
    return names;
}

TBreachChart BreachChart(int index, const TBreachRun& run, bool hours)
{
    TBreachChart chart;
    // An index outside the table, such as -1, gives a chart without titles or points.
    if (index < 0 || index >= int(std::size(Items)))
        return chart;
    const TChartItem& item = Items[index];
    const double timeUnit = hours ? 3600 : 1;
    chart.Title = QString::fromUtf8(item.Name);
    if (item.StepValue) {
        chart.UnitChoice = true;
        chart.BottomTitle = hours ? QStringLiteral("Время размыва, час") : QStringLiteral("Время размыва, сек");
        chart.LeftTitle = QString::fromUtf8(item.LeftTitle);
        for (const TStep1& step : run.Steps) {
            const QPointF point(step.T / timeUnit, step.*item.StepValue);
            // One NaN also discards the points gathered so far, so the chart is either complete or
            // empty.
            if (std::isnan(point.x()) || std::isnan(point.y())) {
                chart.Points.clear();
                break;
            }
            chart.Points.push_back(point);
        }
        return chart;
    }
    chart.BottomTitle = QStringLiteral("Номер створа");
    const bool time = !item.LeftTitle;
    chart.UnitChoice = time;
    chart.LeftTitle = time ? (hours ? QStringLiteral("Время добегания, ч") : QStringLiteral("Время добегания, с"))
                           : QString::fromUtf8(item.LeftTitle);
    if (run.Stage3.Sections.size() < 2)
        return chart;
    // Only travel times are scaled: 5400 s is plotted as 1.5 in hours, while a depth is divided by
    // 1.
    for (const TValleySection& section : run.Stage3.Sections)
        chart.Points.emplace_back(section.num, section.*item.SectionValue / (time ? timeUnit : 1));
    return chart;
}

}   // namespace damrisk
