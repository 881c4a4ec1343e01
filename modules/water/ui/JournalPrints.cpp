/*
 * Collects the data of a journal or a quarterly form and hands it to one replaceable print
 * function. PrintJournal fills an in-memory table from the window's current journal and passes it
 * along with the variables. The four form functions differ in template, check and flags and share
 * PrintQuarterForm, which asks for the quarter first and builds the lines afterwards. Both routes
 * end in ReportPrint(), where PrintReport uses the rows pointer to choose the engine: a table goes
 * to PrintTemplate, null goes to the Java report.
 */
#include "modules/water/ui/JournalPrints.h"

#include "modules/water/core/HydroState.h"
#include "modules/water/core/JournalPrints.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WPrJUW.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/IntervalDlg.h"

#include "platform/data/Field.h"
#include "platform/text/DateTime.h"

namespace hydrouse {

namespace {

void PrintReport(const QString& templateName, TDataSet* rows, const QStringList& lines)
{
    if (rows) {
        PrintTemplate(templateName, &lines, QString(), rows);
        return;
    }
    QList<mdm::TReportDataSet> items;
    // The Java path has no table, so each line travels as an item of its own with a null dataset.
    for (const QString& line : lines)
        items.append({line, nullptr});
    mdm::JReportShowList(ProgramPath + TemplatesFolderName + templateName, items);
}

// The quarter chosen in the dialog from today, with the data check of the form; false on Cancel.
bool ChooseQuarter(QDate& start, const TPeriodCheck& check)
{
    TDateTime from = Now(), to = Now();
    // Any result other than 0 counts as cancelled and leaves start untouched. Of the two dates
    // just the beginning is handed back.
    if (SelectQuarterPeriod(from, to, QString(), check) != 0)
        return false;
    start = DateToQt(from);
    return true;
}

void PrintQuarterForm(const QString& templateName, const QString& kodp, const QString& region, bool threeMonths,
                      const TPeriodCheck& check, bool order903)
{
    QDate start;
    if (!ChooseQuarter(start, check))
        return;
    const QStringList lines = QuarterFormVariables(kodp, region, start, threeMonths);
    ReportPrint()(templateName, nullptr, order903 ? Order903ReportLines(lines) : lines);
}

TPeriodCheck Order903Check(int form, const QString& kodp, const QString& region)
{
    // Captures by value, because the returned check is called after this function has ended and
    // its reference parameters may be gone.
    return [=](TDateTime start, TDateTime end) {
        return CheckOrder903FormText(form, kodp, region, DateToQt(start), DateToQt(end));
    };
}

}   // namespace

TReportPrint& ReportPrint()
{
    // Built on the first call and returned by reference, so assigning to the result redirects the
    // later prints of this module until ResetReportPrint is called.
    static TReportPrint print = PrintReport;
    return print;
}

void ResetReportPrint()
{
    ReportPrint() = PrintReport;
}

void PrintJournal(TFWPrJUW& window)
{
    // Active() comes before IsEmpty(), so a closed journal is not asked for its rows.
    if (TaskVariant == 2 || !window.JournalSet->Active() || window.JournalSet->IsEmpty())
        return;
    TDataSet& journal = *window.JournalSet;
    const QString id = journal.FieldByName(QStringLiteral("ID"))->AsString();
    const int kind = journal.FieldByName(QStringLiteral("VIKV"))->AsInteger();
    const QDate journalStart = DateToQt(journal.FieldByName(QStringLiteral("DATEJ"))->AsDateTime());
    const bool all = window.RecordView == ERecordView::All;
    const QDate start = all ? journalStart : DateToQt(window.ReadingStart);
    const QDate end = all ? LastJournalDate() : DateToQt(window.ReadingEnd);

    TkvMemoryData rows;
    // The fields are filled by position below, so this order has to match Fields()[0] to
    // Fields()[4], and the definitions must be complete before Open().
    rows.FieldDefs().Add(QStringLiteral("P0"), ftInteger, 0);
    rows.FieldDefs().Add(QStringLiteral("P1"), ftString, 26);
    rows.FieldDefs().Add(QStringLiteral("P2"), ftString, 100);
    rows.FieldDefs().Add(QStringLiteral("P3"), ftString, 26);
    rows.FieldDefs().Add(QStringLiteral("P4"), ftString, 26);
    rows.Open();
    for (const TJournalPrintRow& row : BuildJournalPrintRows(kind, JournalPrintReadings(id), journalStart, start, end,
                                                             PreviousReadingText(id, start))) {
        rows.Append();
        rows.Fields()[0]->SetAsInteger(row.P0);
        rows.Fields()[1]->SetAsString(row.P1);
        rows.Fields()[2]->SetAsString(row.P2);
        rows.Fields()[3]->SetAsString(row.P3);
        rows.Fields()[4]->SetAsString(row.P4);
        rows.Post();
    }
    // P0 carries the print order, so the sort waits until the last row has been posted.
    rows.SortOnFields(QStringLiteral("P0"));
    // The table is a local object passed by pointer, so a print function must be done with it
    // before it returns.
    ReportPrint()(JournalTemplateName(window.Order205, kind, window.Tab, window.Year()), &rows,
                         JournalPrintVariables(id, start, end, QDate::currentDate()));
}

void PrintForm31(const QString& kodp, const QString& region)
{
    PrintQuarterForm(QStringLiteral("Water_Form3.1.jdbr"), kodp, region, true,
                     [kodp](TDateTime start, TDateTime end) {
                         return CheckForm31Text(kodp, DateToQt(start), DateToQt(end));
                     },
                     false);
}

void PrintForm32(const QString& kodp, const QString& region)
{
    // An empty check is passed, so this form brings no data test of its own to the quarter dialog.
    PrintQuarterForm(QStringLiteral("Water_Form3.2.jdbr"), kodp, region, false, {}, false);
}

void PrintForm31Order903(const QString& kodp, const QString& region)
{
    PrintQuarterForm(QStringLiteral("JUW903_3.1.jdbr"), kodp, region, true, Order903Check(1, kodp, region), true);
}

void PrintForm32Order903(const QString& kodp, const QString& region)
{
    PrintQuarterForm(QStringLiteral("JUW903_3.2.jdbr"), kodp, region, false, Order903Check(2, kodp, region), true);
}

QStringList Order903ReportLines(const QStringList& pairs)
{
    QStringList lines;
    // Two pairs "A=1" and "B=2" become four lines: "A=1", "", "B=2", "".
    for (const QString& pair : pairs)
        lines << pair << QString();
    return lines;
}

}   // namespace hydrouse
