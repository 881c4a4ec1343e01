#pragma once
// The emissions of one emission source summed by the methods its release sources were calculated
// with ("Сводная по методам расчета"), for reading.

#include "shared/forms/Templ.h"

class TKVGrid;

class TGroupRastForm final : public TKvForm
{
    Q_OBJECT

public:
    TGroupRastForm(QObject* caller, TDataSet* emissionSource, int period);
    ~TGroupRastForm() override;

    TkvIBDataSet* ZVDataSet;
    TKVGrid* ZVGrid;

private:
    TDataSource* emissionSource_;
    TDataSource* zvSource_;
};
