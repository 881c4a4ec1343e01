#pragma once
// The chart of an emission statement as the statement windows set it up: a bar series (active, one
// colour a bar) and a pie series (inactive, small slices joined into "Прочие", the biggest pulled
// out) over the rows' pollutant codes KDZV and emissions MOG.

class TChart;
class TDataSet;

void SetUpStatementChart(TChart& chart, TDataSet* dataSet);
