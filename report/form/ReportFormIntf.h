#pragma once
// What the grids of a report form reach of the form beyond its styles: the report variables (lines
// NAME=value, the seven built-ins first) and the template's data-set items.

#include "report/grid/RepGridModel.h"

class TStringList;
class TDocFormCollection;

class IReportForm : public IReportOwner
{
public:
    virtual TStringList* GetVariables() = 0;
    // The collection of TDataSetItem, made on first request.
    virtual TDocFormCollection* GetDataSetItems() = 0;

protected:
    ~IReportForm() = default;
};

// The variables every report form starts with, in this order.
QStringList BuiltinVariableNames();
