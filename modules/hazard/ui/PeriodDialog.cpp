/*
 * Opens the shared period dialog on a kind worked out from the two dates and sends its help
 * requests to OpenHelpTopic.
 */
#include "modules/hazard/ui/PeriodDialog.h"

#include "modules/hazard/ui/ModuleCalls.h"

#include "platform/text/PeriodCalendar.h"


namespace heldra {

TIntervalDlgWnd::TKind PeriodDialogKind(TDateTime startDate, TDateTime endDate)
{
    const int startMonth = MonthOf(startDate);
    const int endMonth = MonthOf(endDate);
    // Days are not compared: 5 January to 20 February of one year is a quarter, February to April
    // an interval.
    if (YearOf(startDate) == YearOf(endDate) && startMonth != endMonth
        && (QuarterOf(startDate) == QuarterOf(endDate) || (startMonth == 1 && endMonth == 12)))
        return TIntervalDlgWnd::KindQuarter;
    if (YearOf(startDate) == YearOf(endDate) && startMonth == endMonth)
        return TIntervalDlgWnd::KindMonth;
    return TIntervalDlgWnd::KindInterval;
}

int ShowPeriodDialog(TDateTime& startDate, TDateTime& endDate)
{
    return SelectPeriodWithPresets(startDate, endDate, [&](TIntervalDlgWnd& dialog) {
        dialog.ShowHelp = [](const QString& book, const QString& topic) {
            // Builds "book.chm#topic", the form OpenHelpTopic splits again.
            OpenHelpTopic(book + QStringLiteral(".chm#") + topic);
        };
        dialog.SetKind(PeriodDialogKind(startDate, endDate));
    });
}

}   // namespace heldra
