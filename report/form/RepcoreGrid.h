#pragma once
// The result grid of a report sheet ("ReportGrid"): it shows the texts of the built report. It refers
// to the form's template grid, from which a sheet is built.

#include "report/form/CustomReportGrid.h"

class TDesGridReport;

class TRepcoreGrid : public TCustomReportGrid
{
    Q_OBJECT

public:
    using TCustomReportGrid::TCustomReportGrid;

    TDesGridReport* Template = nullptr;

    QString GetCellDisplayText(int col, int row) override { return GetCellText(col, row); }
    QString GetSectionName() const override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

    // Builds the sheet from the template: origin 1 replaces what the sheet holds, -1 appends the
    // built rows below the present ones.
    void BuildReport(int origin);

private:
    friend class TReportBuilder;   // grows and cuts the grid while it writes rows
};
