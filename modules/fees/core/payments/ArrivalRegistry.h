#pragma once
// The payment arrivals register: the payments (DTURNS 2) of a period in one of eleven views, narrowed
// by the module's payment selection or by the region's territory, as the statements the window reads
// and counts with; the views' menu items, caption words and the note of clearing a view.

#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QString>

namespace feecalc {

inline constexpr int RegistryViewCount = 11;

// "Все платежи" (0) to "Реестр плательщиков не имеющих лицевых счетов" (10); empty for others.
QString RegistryViewItem(int view);
// The views in the order of the menu "Вид реестра"; -1 stands for a separator.
QList<int> RegistryViewMenuOrder();
// ", поступление платежей за " and the like, followed by the period in the caption.
QString RegistryViewWords(int view);
// What the journal note of clearing the list ends with (views 0 to 7; others nothing).
QString RegistryViewClearText(int view);

struct TArrivalFilter
{
    int View = 0;
    QDate Start, End;
    QString Region;            // the module's region; empty or "0": none
    QString RegionOkato;       // the region's OKATO (the region text itself when it came as OKATO)
    bool OkatoControlOff = false;
    bool SelectionActive = false;
    TSelectorRec Selection;
    QString OrderField;        // a column of the ledger; others are left out
    bool Descending = false;
};

// "select * ..." and "select count(*),sum(AMOUNT) ..." with their parameters in the order they are
// met (the same names in both texts).
TAccountStatements ArrivalStatements(const TArrivalFilter& filter);

// The territory the register windows name in their titles: the selection's OKATO (11 digits as
// they are, others by their first two), else the module's region, else "Российская федерация".
QString RegisterTerritoryName(const QString& selectionOkato);

// The journal note of clearing the list of a region, period and view.
QString ClearListNote(const QString& region, const QString& periodText, int view);

}   // namespace feecalc
