#pragma once
// The statute of limitations on fee accruals: the accruals at least N years old that no single
// arrival of the same payer covers, and setting on them, or taking back, the sign "Истек срок исковой
// давности" (RETREC 18), one journal row per accrual.

#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace feecalc {

inline constexpr int StatuteExpiredStatus = 18;
inline const QString StatuteTask = QStringLiteral("5004");
enum : int { StatuteSetAction = 7, StatuteTakenBackAction = 8 };

// The number of years of the edit: an empty text, 0 or no number gives 3.
int StatuteYears(const QString& text);

// The accruals (DTURNS 1, RETREC 0, an amount above 0) dated in ModuleYear - Years or earlier without
// an arrival (DTURNS 2, RETREC 0) of the same INN, KPP and OKATO of at least their amount (of the
// same PQ and PYEAR while CompareQuarter), in the territory prefix; ordered by PDATE, INN and KPP.
// Count: the number of those rows.
TAccountStatements OldAccrualStatements(int years, int moduleYear, const QString& okato, bool compareQuarter);

// "<PQ> квартал" for PQ 1 to 4, else "год".
QString AccrualPeriodName(const QVariant& pq);

// What the journal note tells of an accrual the window shows.
struct TStatuteRow
{
    QString Id, Inn, Kpp, Name, Date, Amount;
};
// "Установлен признак ..." (Set) or "Снят признак ..." with "для начисления ИНН=<inn> КПП=<kpp>
// <name> от <date> на сумму <amount>".
QString StatuteNote(bool set, const TStatuteRow& row);

// Sets RETREC 18 (Set) or 0 on each ID in turn; for an ID Find knows, one journal row of type 7 or 8,
// written with the module's nature user the one of the row's INN for the time of the call.
void ApplyStatuteSign(const QStringList& ids, bool set,
                      const std::function<std::optional<TStatuteRow>(const QString& id)>& find);

}   // namespace feecalc
