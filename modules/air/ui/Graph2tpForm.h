#pragma once
// "Выбросы загрязняющих веществ (форма 2-тп (воздух), 1 раздел)": the emissions of section 1 of
// the forms of an enterprise and its subdivisions as a bar or a pie chart, for a region and a year
// the enterprise has data for, with its print.

#include "modules/air/ui/ChartParts.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QComboBox;
class QLabel;
class TDBChart;
class TDataSource;
class TKVGrid;
class TBarSeries;
class TPieSeries;
class TkvIBDataSet;

class TGraph2tpForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TGraph2tpForm(QObject* caller = nullptr);
    ~TGraph2tpForm() override;

    QLabel* YearLabel;
    QComboBox* RegionCombo;   // "Субъект РФ"
    QComboBox* YearCombo;     // "Год"
    TDBChart* DBChart1;
    TBarSeries* BarSeries;
    TPieSeries* PieSeries;
    TKVGrid* KVGrid1;
    QAction* BarAct;
    QAction* PieAct;
    QAction* PrintAct;
    QAction* CloseAct;
    TkvIBDataSet* kvDataSet;

    void ChooseRegion(int index);
    void ChooseYear(int index);
    // Bar (true) or pie chart.
    void ShowBars(bool bars);
    void PrintActExecute();

private:
    void fillYears();
    void openChartData();

    TDataSource* source_;
    TChartParts parts_;
};

// The chart's print: "Graph_2tp.dbr" with the chart's picture in cell (2, 3) of its first sheet.
inline const QString Graph2tpTemplate = QStringLiteral("Graph_2tp.dbr");
