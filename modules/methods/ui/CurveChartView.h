#pragma once
// The picture of a chart read off a curve: a white raster with its grid lines, the curve as a navy
// polyline 2 pixels wide and, once a value is read, the red line from the bottom of the column up
// to the row found and across to the axis.

#include "modules/methods/core/CurveReader.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace methodbook {

class TCurveChartView final : public QWidget
{
public:
    explicit TCurveChartView(QWidget* parent = nullptr);

    void SetChart(const TCurveChart& chart);
    std::vector<int> VerticalLines;     // columns of the grid
    std::vector<int> HorizontalLines;   // rows of the grid
    // The reading: the column, the row found (none: no red line) and the row the red line starts at.
    void SetReading(int column, std::optional<int> row, int bottom);
    std::optional<int> ReadRow() const { return row_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCurveChart chart_;
    int column_ = 0;
    int bottom_ = 0;
    std::optional<int> row_;
};

}   // namespace methodbook
