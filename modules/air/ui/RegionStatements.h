#pragma once
// The regional statements of the rationing workspace: the project emissions by pollutant split
// into enterprises and motorways, the contributions of the enterprises and of the industries; each
// prints itself and opens its chart, which prints as a picture in a report. With the selection flag
// 1 only the enterprises ticked for rationing count, with 0 all of them.

#include "shared/forms/Templ.h"

class QTabBar;
class TBarSeries;
class TDBChart;
class TPieSeries;

// "Выбросы загрязняющих веществ в атмосферу (по кодам ЗВ)"
class TGraphZVCityForm final : public TKvForm
{
    Q_OBJECT

public:
    TGraphZVCityForm(QObject* owner, int check);

    int Check;
    QTabBar* TabControl1;   // "Валовый выброс, т/год", "Максимальный выброс, г/с"
    QAction *DiagramAct, *PrintAct;
    // The gross and the maximum emission of the tenth row: the bar chart's thresholds.
    double MogThreshold = 0;
    double MosThreshold = 0;

    void TabChange(int tab);
    void DiagramActExecute();
    void PrintActExecute();

protected:
    void DockedModeChanged(bool docked) override;
};

// "Оценка вклада предприятий в загрязнение воздуха"
class TSvT52Form : public TKvForm
{
    Q_OBJECT

public:
    TSvT52Form(QObject* owner, int check);

    int Check;
    QAction *DiagramAct, *PrintAct;

    virtual QString PrintTemplateName() const { return QStringLiteral("SvTom5.2.dbr"); }
    void DiagramActExecute();
    void PrintActExecute();

protected:
    void DockedModeChanged(bool docked) override;
    // Industries: the rows are the industries, not the enterprises.
    TSvT52Form(QObject* owner, int check, bool industries);

private:
    bool industries_;
};

// "Оценка вклада отраслей промышленности в загрязнение воздуха"
class TSvT54Form final : public TSvT52Form
{
    Q_OBJECT

public:
    TSvT54Form(QObject* owner, int check) : TSvT52Form(owner, check, true) {}

    QString PrintTemplateName() const override { return QStringLiteral("SvTom5.4.dbr"); }
};

// The chart of a statement: bars of its rows (or a pie), printed through "GraphZVCity.dbr".
class TStatementChartForm : public TVestraForm
{
    Q_OBJECT

public:
    TDBChart* DBChart1;
    TBarSeries* BarSeries;
    TPieSeries* PieSeries;
    QAction *BarAct, *PieAct, *PrintAct;
    QLabel* YearLabel;

    // Bars drawn flat (true) or the pie in an oblique view.
    void ShowBars(bool bars);
    void PrintActExecute();

protected:
    TStatementChartForm(QWidget* owner, TDataSet* data, const QString& caption, const QString& title,
                        const QString& barLabels, const QString& pieLabels, const QString& values, const QString& unit);

private:
    TDataSet* data_;
};

// "Выбросы загрязняющих веществ в атмосферу": the pollutants that reach the threshold.
class TGraphZVForm final : public TStatementChartForm
{
    Q_OBJECT

public:
    TGraphZVForm(TGraphZVCityForm* owner, double threshold, bool gramsPerSecond);
};

// The enterprises' chart: at most the first 11 bars.
class TGraphZV52Form : public TStatementChartForm
{
    Q_OBJECT

public:
    explicit TGraphZV52Form(TSvT52Form* owner);

protected:
    TGraphZV52Form(TSvT52Form* owner, const QString& caption, const QString& title, const QString& labels);
};

// "Оценка вклада отраслей промышленности в загрязнение воздуха"
class TGraphZV54Form final : public TGraphZV52Form
{
    Q_OBJECT

public:
    explicit TGraphZV54Form(TSvT54Form* owner);
};

// The most bars the enterprise and industry charts show.
inline constexpr int StatementChartBars = 11;
