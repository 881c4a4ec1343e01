#pragma once
// The report form's side of the grid tests: one style table and the shared default style.

#include "report/grid/RepGridModel.h"

class TTestOwner : public IReportOwner
{
public:
    TStyleTable Styles;
    TCellStyle Default;
    bool Modified = false;

    bool GetModified() override { return Modified; }
    void SetModified(bool modified) override { Modified = modified; }
    TStyleTable* GetStyleList() override { return &Styles; }
    const TCellStyle* GetStyle(int number) override
    {
        return Styles.IsValid(number) ? Styles.Style(number) : &Default;
    }
    int RegisterStyle(const TCellStyle* style) override { return style ? Styles.Register(*style) : -1; }
    std::vector<std::unique_ptr<IRepDataSet>>* GetDataSetList() override { return nullptr; }
};
