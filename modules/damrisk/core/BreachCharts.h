#pragma once
// The charts of a dam-breach calculation: the stage-1 values over the time of washing out (1.1 to
// 1.7) and the stage-3 values along the valley's sections (3.1 to 3.5), with their titles and axis
// titles.

#include "modules/damrisk/core/BreachRun.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace damrisk {

// The chart list in the window's order.
QStringList BreachChartNames();

struct TBreachChart
{
    QString Title;
    QString BottomTitle;
    QString LeftTitle;
    bool UnitChoice = false;          // the time unit applies (1.1 to 1.7 and 3.5)
    std::vector<QPointF> Points;      // empty when the chart has nothing to show
};

// The chart of the list's position over the run, times in hours or seconds. A stage-1 chart needs
// a step and stays empty when any time or value is not a number; a stage-3 chart needs two sections.
TBreachChart BreachChart(int item, const TBreachRun& run, bool hours);

}   // namespace damrisk
