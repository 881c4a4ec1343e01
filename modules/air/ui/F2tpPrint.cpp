/*
 * Prints the form and its control report through the functions of a loaded report engine.
 * ShowNewReport supplies the frame: it creates a report, runs the caller's build step, shows the
 * window and releases the report. The build steps load a template and then change its rows through
 * TRepcoreSheet. The two functions without sections as arguments first open a TF2TPDM to get them,
 * then call the ones that have them.
 */
#include "modules/air/ui/F2tpPrint.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/F2TPDM.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QScopeGuard>

namespace {

constexpr int F2tpMaximizedReport = 2;
constexpr int F2tpReadOnlyReport = 2;

// Control report rows of the template: the value line, the card line and the heading line.
constexpr int ValueLineRow = 5;
constexpr int CardLineRow = 6;
constexpr int HeadingLineRow = 7;

// The first sheet of the engine's current report through its exported functions.
class TRepcoreSheet final : public IF2tpSheet
{
public:
    QString Text(int col, int row) override
    {
        const char* text = Repcore.GetText ? Repcore.GetText(col, row) : nullptr;
        return text ? FromWin1251(text) : QString();
    }
    void SetText(int col, int row, const QString& text) override
    {
        // The engine works in Windows-1251. The converted bytes are a temporary that lives just
        // until the call returns.
        if (Repcore.SetText)
            Repcore.SetText(col, row, ToWin1251(text).constData());
    }
    // Position 0 asks for a copy at the end; the result is the number of the new row, which
    // callers write to.
    int AppendRowCopy(int sourceRow) override { return Repcore.InsertRow ? Repcore.InsertRow(0, sourceRow) : -1; }
    int RowHeight(int row) override { return Repcore.GetHeight ? Repcore.GetHeight(row) : 0; }
    void SetRowHeight(int row, int height) override
    {
        if (Repcore.SetHeight)
            Repcore.SetHeight(row, height);
    }
    void SetEndPage(int row) override
    {
        if (Repcore.EndPage)
            Repcore.EndPage(row, 1);
    }
    int InsertRowCopy(int at, int sourceRow) { return Repcore.InsertRow ? Repcore.InsertRow(at, sourceRow) : -1; }
};

// Runs Build on a new report of the engine, then shows the report modally; the report is released
// however it ends, an error shown in a box.
template <typename Build>
void ShowNewReport(Build build)
{
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (NewReportForm() == 0)
        return;
    try {
        // Standard variables are in place before build loads a template.
        AddStandardReportVariables(nullptr);
        build();
        OpenReportWindow(true, F2tpMaximizedReport);
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);
        ShowError(ExceptionMessage(std::current_exception()));
    }
}

}   // namespace

void PrintF2tpReport(const TF2tpPrintSections& sections, int kind, bool shellPath)
{
    ShowNewReport([&] {
        DM->LoadEnterpriseName();
        QStringList variables;
        // Fills variables and also returns a line counter, which the continuation below needs, so
        // this call must come first.
        const int lineCounter = F2tpReportVariables(sections, CurYear, shellPath, variables);
        AddReportVariables(variables);
        // Any kind other than 1 takes the ordinary form.
        LoadReportTemplateFile(GetTemplatesFolder() + (kind == 1 ? F2tpStatisticsTemplate : F2tpFormTemplate), -1);
        TRepcoreSheet sheet;
        sheet.SetEndPage(TF2tpSection2Block{}.EndRow);   // the first page ends with section 2
        AddF2tpSection2Continuation(sheet, sections.S2, lineCounter, shellPath);
        if (Repcore.UpdateExt)
            Repcore.UpdateExt();
        if (shellPath && ReadOnlyMode && Repcore.SetReadOnly)
            Repcore.SetReadOnly(F2tpReadOnlyReport);
    });
}

void PrintF2tpControlReport(const TF2tpSections& sections, bool shellTexts)
{
    ShowNewReport([&] {
        LoadReportTemplateFile(GetTemplatesFolder() + F2tpControlTemplate, -1);
        TRepcoreSheet sheet;
        // Each control line gives a heading row. One with values adds a second row for left value,
        // relation and right value, with a remark in column 5 if the relation fails.
        for (const TF2tpControlLine& line : F2tpControlLines(sections, shellTexts)) {
            sheet.SetText(1, sheet.AppendRowCopy(HeadingLineRow), line.Heading);
            if (!line.HasValues)
                continue;
            const int row = sheet.AppendRowCopy(ValueLineRow);
            sheet.SetText(2, row, F2tpControlValueText(line.Left));
            sheet.SetText(3, row, line.Relation);
            sheet.SetText(4, row, F2tpControlValueText(line.Right));
            if (line.Failed)
                sheet.SetText(5, row, QStringLiteral("Условие не выполняется"));
        }
        // Inserting at row 6 moves the rows below it, including heading pattern 7, so this must
        // follow the loop that copies that pattern.
        for (const QString& text : F2tpMissingCardTexts(sections.Card, shellTexts))
            sheet.SetText(1, sheet.InsertRowCopy(CardLineRow, CardLineRow), text);
        // Close the wait window before the modal report opens.
        FreeMessageWindow();
    });
}

void Print2tpAirForm(int kind)
{
    // The data module stays alive until the modal report has closed. If opening it fails, the
    // error is shown and no report is started.
    TF2TPDM data(kind);
    try {
        data.Open();
    } catch (...) {
        ShowError(ExceptionMessage(std::current_exception()));
        return;
    }
    PrintF2tpReport(data.PrintSections(), kind, true);
}

void PrintF2tpAirControlReport()
{
    // Same pattern as Print2tpAirForm, but with the sections prepared for checking.
    TF2TPDM data(0);
    try {
        data.Open();
    } catch (...) {
        ShowError(ExceptionMessage(std::current_exception()));
        return;
    }
    PrintF2tpControlReport(data.CheckSections(), true);
}
