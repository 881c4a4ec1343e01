#pragma once
// The gross emissions of a year as a table and a chart: by pollutant code or by the name of the
// emission source. With a current enterprise they cover it and its subdivisions in a chosen region;
// without one every enterprise of the current region.

#include "modules/air/ui/ChartParts.h"

#include "shared/forms/VestraForm.h"

class TkvIBDataSet;

class TEmissionChartForm : public TVestraForm
{
    Q_OBJECT

public:
    ~TEmissionChartForm() override;

    TChartParts Parts;
    TkvIBDataSet* kvDataSet;

    void ChooseRegion(int index);
    void ChooseYear(int index);
    void ShowBars(bool bars) { ShowChartBars(Parts, bars); }
    void PrintActExecute();

protected:
    // BySources: the rows are the sources' names with their number, else the pollutant codes.
    TEmissionChartForm(QObject* caller, bool bySources);

private:
    void fillYears();
    void openChartData();

    bool bySources_;
    bool enterprise_;
    TDataSource* source_;
};

// "Выбросы загрязняющих веществ в атмосферу (по кодам ЗВ)"
class TGraphForm final : public TEmissionChartForm
{
    Q_OBJECT

public:
    explicit TGraphForm(QObject* caller = nullptr) : TEmissionChartForm(caller, false) {}
};

// "Выбросы загрязняющих веществ в атмосферу (по источникам выбросов)"
class TZVbyIstForm final : public TEmissionChartForm
{
    Q_OBJECT

public:
    explicit TZVbyIstForm(QObject* caller = nullptr) : TEmissionChartForm(caller, true) {}
};
