#pragma once
// The chart control of a window: a chart over the rows of data sets, drawn at the control's size.
// Windows configure its series and call RefreshData after their data sets reopen.

#include "platform/chart/Chart.h"

#include <QWidget>

class TDBChart : public QWidget, public TChart
{
public:
    explicit TDBChart(QWidget* parent = nullptr);

protected:
    void Changed() override { update(); }
    void paintEvent(QPaintEvent* event) override;
};
