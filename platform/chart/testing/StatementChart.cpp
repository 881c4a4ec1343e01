/*
 * Sets up a chart with two series, bars and a pie, over the same value and label fields of one
 * data set. Only the bars start active. No data is read here, so the caller has to refresh the
 * chart.
 */
#include "platform/chart/testing/StatementChart.h"

#include "platform/chart/Chart.h"

void SetUpStatementChart(TChart& chart, TDataSet* dataSet)
{
    chart.Title << QStringLiteral("Выбросы загрязняющих веществ в атмосферу (по кодам ЗВ), т/год");
    chart.LeftAxis.Title = QStringLiteral("Выброс, т/год");
    chart.LeftAxis.ValueFormat = QStringLiteral("#,##0.#####");
    chart.BottomAxis.Title = QStringLiteral("Код ЗВ");
    chart.Legend.Alignment = TLegendAlignment::laBottom;
    chart.Legend.TextStyle = TLegendTextStyle::ltsRightValue;
    auto* bar = chart.AddSeries<TBarSeries>();
    auto* pie = chart.AddSeries<TPieSeries>();
    for (TChartSeries* series : {static_cast<TChartSeries*>(bar), static_cast<TChartSeries*>(pie)}) {
        series->DataSource = dataSet;
        series->YValuesSource = QStringLiteral("MOG");
        series->XLabelsSource = QStringLiteral("KDZV");
    }
    bar->ColorEachPoint = true;
    bar->ValueFormat = QStringLiteral("#,##0.#######");
    pie->Active = false;
    // The separator belongs to the format because the mark joins label and percentage with nothing
    // between them.
    pie->PercentFormat = QStringLiteral(" | ##0.## %");
    pie->Marks = {true, TSeriesMarksStyle::smsLabelPercent};
    pie->ExplodeBiggest = 15;
    // The share limit stays at its default of 5 per cent.
    pie->OtherSlice.Enabled = true;
}
