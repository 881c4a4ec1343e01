#pragma once
// What the air module's chart windows share: the tool bar with the series switches, the print and
// the region and year boxes, the chart with a bar and a pie series over the window's data set and
// the grid of its rows; and the print of the chart: the template with the data set as data set 1
// and the chart's picture in cell (2, 3) of its first sheet, shown maximised.

#include <QString>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QVBoxLayout;
class QWidget;
class TBarSeries;
class TDataSet;
class TDataSource;
class TDBChart;
class TKVGrid;
class TPieSeries;

struct TChartColumn
{
    const char* Field;
    const char* Title;
    int Width;
};

struct TChartParts
{
    QAction *BarAct, *PieAct, *PrintAct, *CloseAct;
    QAction* RegionLabelItem;   // the tool bar's items of the region label and box, hidden without an enterprise
    QAction* RegionComboItem;
    QComboBox* RegionCombo;   // "Субъект РФ"
    QComboBox* YearCombo;     // "Год"
    QLabel* YearLabel;
    TDBChart* Chart;
    TBarSeries* BarSeries;
    TPieSeries* PieSeries;
    TKVGrid* Grid;
};

// Adds the parts to Content of Window: both series take their labels from LabelsField and their
// values from MOG of Data; the grid shows Columns of Source.
TChartParts BuildChartParts(QWidget* window, QVBoxLayout* content, TDataSet* data, TDataSource* source,
                            const QString& labelsField, const QString& bottomTitle,
                            const std::vector<TChartColumn>& columns);
// Bars (true) or the pie.
void ShowChartBars(const TChartParts& parts, bool bars);

// Errors are shown in a box; the wait window and the report form go in every case.
void PrintChartReport(TDBChart* chart, TDataSet* data, const QString& templateName);
