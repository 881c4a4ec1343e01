#pragma once
// The hazard module's period dialog: the suite's "Выбор периода" opened on the kind the two dates
// span as a calendar quarter or month, else a free interval.

#include "shared/forms/IntervalDlg.h"

namespace heldra {

// Quarter when both dates lie in one year, in different months of one quarter (or are January and
// December); else month when they lie in one month; else interval. A day is only ever chosen.
TIntervalDlgWnd::TKind PeriodDialogKind(TDateTime startDate, TDateTime endDate);

// 0 when the user confirms (both dates set), -1 when not (unchanged).
int ShowPeriodDialog(TDateTime& startDate, TDateTime& endDate);

}   // namespace heldra
