#pragma once
// A report form for the writers' tests: sheets over one style table, and a sample sheet with a merged
// title, borders, fonts, colours, a rotated heading, formula markup and numbers shown with a set
// number of decimals.

#include "report/output/ReportSheets.h"

#include <memory>
#include <vector>

// A sheet that shows its stored texts, as a report's result sheet does.
class TSampleSheet : public TRepGridEditing
{
public:
    using TRepGridEditing::TRepGridEditing;
    QString GetCellDisplayText(int col, int row) override { return GetCellText(col, row); }
};

class TSampleReport : public IReportOwner, public IReportSheets
{
public:
    TSampleReport() { AddSheet(); }

    std::vector<std::unique_ptr<TRepGridEditing>> Sheets;
    std::vector<bool> Hidden;
    int Active = 0;
    TStyleTable Styles;
    TCellStyle Default;

    TRepGridEditing& Sheet(int index = 0) { return *Sheets[index]; }

    // IReportSheets
    int SheetCount() const override { return static_cast<int>(Sheets.size()); }
    TRepGridEditing* SheetAt(int index) const override { return Sheets[index].get(); }
    int ActiveSheet() const override { return Active; }
    bool SheetTabVisible(int index) const override { return !Hidden[index]; }
    bool SheetPrinted(int index) const override { return !Hidden[index]; }
    int AddSheet() override
    {
        Sheets.push_back(std::make_unique<TSampleSheet>(this));
        Hidden.push_back(false);
        return SheetCount() - 1;
    }
    // IReportOwner and IReportSheets
    TStyleTable* GetStyleList() override { return &Styles; }
    const TCellStyle* GetStyle(int number) override { return Styles.IsValid(number) ? Styles.Style(number) : &Default; }
    bool GetModified() override { return false; }
    void SetModified(bool) override {}
    int RegisterStyle(const TCellStyle* style) override { return style ? Styles.Register(*style) : -1; }
    std::vector<std::unique_ptr<IRepDataSet>>* GetDataSetList() override { return nullptr; }

    // The sample sheet into sheet 0.
    void FillSample();
};
