#include "modules/climate/core/ClimateState.h"

namespace climate {

TClimateState Climate;

void SetYearPeriod(int year)
{
    Climate.PeriodStart = QDateTime(QDate(year, 1, 1), QTime(0, 0));
    Climate.PeriodEnd = QDateTime(QDate(year, 12, 31), QTime(23, 59, 59, 999));
}

}   // namespace climate
