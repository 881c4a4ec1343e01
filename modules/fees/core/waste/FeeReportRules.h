#pragma once
// The rules of the fee reports that need no window: the period in words, the quarter a chosen date
// range stands for, and the templates of the order-459 forms by kind.

#include <QDate>
#include <QString>

namespace feecalc {

// "на <year> год (прогноз)", "за <n> квартал <year> года", "за <year> год"; another period gives
// Previous back.
QString FeeReportPeriodText(int period, const QString& year, const QString& previous);
// The quarter of the end date's month; 5 (the year) when that is 4 and the range starts in January.
int RangeQuarter(const QDate& start, const QDate& end);
// The template of the order-459 form of kind 0 to 9; empty for another kind. Kinds 0 to 3 ask the
// period, the others print the year.
QString Order459Template(int kind);
inline bool Order459AsksPeriod(int kind) { return kind >= 0 && kind <= 3; }

}   // namespace feecalc
