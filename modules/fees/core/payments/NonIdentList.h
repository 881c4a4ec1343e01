#pragma once
// The list of requests of the unidentified payments window: the payments (DTURNS 2) whose date of
// the period kind lies in the period, narrowed by the payment selection and the status filter, as
// the statements the window reads, counts and clears with, and the caption naming them.

#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace feecalc {

// 0 "по дате платежа" (PDATE), 1 "по дате запроса" (RETDATE), 2 "по дате уведомления" (DATE_UF),
// 3 "по дате подписания" (SIGN_DATE).
QStringList PeriodKindItems();

// The statuses the list can be narrowed to, tags 0 to 7.
QStringList NoticeStatusItems();

struct TNonIdentFilter
{
    QDate First, Last;
    int PeriodKind = 0;
    bool SelectionActive = false;
    TSelectorRec Selection;
    int Status = -1;
    QString OrderField;   // a column of the list; others are left out
    bool Descending = false;
};

// "select * ..." and "select count(*),sum(AMOUNT) ..." with their parameters.
TAccountStatements NonIdentStatements(const TNonIdentFilter& filter);
// The delete of "Очистить таблицу": the period and the selection's values and notice states 0 and 1,
// not the status filter.
TAccountStatements NonIdentClearStatement(const TNonIdentFilter& filter);
// "Администрирование невыясненных платежей за <period> по дате ..." and the selection's parts.
QString NonIdentCaption(const TNonIdentFilter& filter, const QString& periodText);

}   // namespace feecalc
