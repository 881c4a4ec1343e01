#pragma once
// The KBK lines of a request filled from the payer's fee accruals in the payment ledger, one line per
// accrual or one per environment of each accrual, under the fill rules; the rest of the request's
// amount goes onto the default KBK when one is set. The lines are computed first and replace the
// request's lines in one unit only when there are any, so a fill that finds nothing keeps the
// lines typed by hand.

#include "modules/fees/core/FeeState.h"

#include <QString>

namespace feecalc {

enum class TFillBy { Accrual, Environment };

struct TFillResult
{
    bool NoPeriod = false;     // the request names no quarter 1 to 4 and year
    int Lines = 0;             // lines written (the default line included)
    bool DefaultLine = false;  // a line of the default KBK was added
    bool Failed = false;       // no accrual found, or (by accrual) their total does not match
};

// Nothing happens for a request without ID or INN (an empty result).
TFillResult FillNoticeLines(const QString& requestId, TFillBy by, const TSetRes& rules);
inline TFillResult FillKBKLines(const QString& requestId, const TSetRes& rules)
{
    return FillNoticeLines(requestId, TFillBy::Accrual, rules);
}
inline TFillResult FillPayLines(const QString& requestId, const TSetRes& rules)
{
    return FillNoticeLines(requestId, TFillBy::Environment, rules);
}

// "Уточнения по КБК не сформированы", a line for each rule that is on and the advice.
QString FillFailedMessage(const TSetRes& rules);
inline const QString FillNeedsPeriod = QStringLiteral(
    "Уточните квартал, и год за которые производится платеж на закладке \"Детализация платежа\"");

// The sum of AMOUNT_FACT of the request's lines.
double CalcPaymentsSumm(const QString& requestId);
// Within 0.009 of the request's amount.
bool DistributionMatches(double distributed, double amount);

}   // namespace feecalc
