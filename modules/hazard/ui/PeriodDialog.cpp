#include "modules/hazard/ui/PeriodDialog.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/ModuleCalls.h"

#include "platform/text/PeriodCalendar.h"

#include <QCheckBox>

namespace heldra {

TIntervalDlgWnd::TKind PeriodDialogKind(TDateTime startDate, TDateTime endDate)
{
    const int startMonth = MonthOf(startDate);
    const int endMonth = MonthOf(endDate);
    if (YearOf(startDate) == YearOf(endDate) && startMonth != endMonth
        && (QuarterOf(startDate) == QuarterOf(endDate) || (startMonth == 1 && endMonth == 12)))
        return TIntervalDlgWnd::KindQuarter;
    if (YearOf(startDate) == YearOf(endDate) && startMonth == endMonth)
        return TIntervalDlgWnd::KindMonth;
    return TIntervalDlgWnd::KindInterval;
}

int ShowPeriodDialog(TDateTime& startDate, TDateTime& endDate)
{
    TIntervalDlgWnd dialog;
    dialog.SetModes(TIntervalDlgWnd::ModeAll);
    dialog.ShowHelp = [](const QString&, const QString& topic) {
        OpenHelpTopic(QStringLiteral("adm_payment.chm#") + topic);
    };
    dialog.SetInterval(startDate, endDate);
    dialog.SetKind(PeriodDialogKind(startDate, endDate));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    endDate = dialog.EndDate();
    startDate = dialog.StartDate();
    if (dialog.YearBox->isChecked())
        startDate = StartOfYearOf(endDate);
    if (dialog.QuarterBox->isChecked())
        startDate = StartOfQuarterOf(endDate);
    if (dialog.MonthBox->isChecked())
        startDate = StartOfMonthOf(endDate);
    return 0;
}

}   // namespace heldra
