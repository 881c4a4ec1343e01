#pragma once
// The chart control of a window: a chart over the rows of data sets, drawn at the control's size.
// After the first RefreshData it follows its series' data sets: opening, closing, reopening and
// posted changes redraw it (once per turn of the event loop); scrolling does not.

#include "platform/chart/Chart.h"

#include <QWidget>
#include <memory>
#include <vector>

class TDBChart : public QWidget, public TChart
{
public:
    explicit TDBChart(QWidget* parent = nullptr);
    ~TDBChart() override;

    void RefreshData() override;

protected:
    void Changed() override;
    void paintEvent(QPaintEvent* event) override;

private:
    class TSeriesDataLink;

    // One link per distinct data set of the series.
    void BindDataSets();
    void DataSetChanged();
    // Unbinds the series from data sets freed since the last refresh.
    void ForgetFreedDataSets();

    std::vector<std::unique_ptr<TSeriesDataLink>> links_;
    bool refreshing_ = false;
    bool refreshPending_ = false;
};
