#pragma once
// The register PAYMENT_SHARING of the payments the treasury split between budgets, as the window of
// the distribution lists it: by region prefix or by the region's exact OKATO, narrowed by the
// selection of "Отбор"; the rules every new or posted row follows (also the rows the files load);
// the combo lists of its codes and the legend of its colour modes.

#include "modules/fees/core/payments/OperationSelection.h"
#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class TDataSet;

namespace feecalc {

// The territory of the list: the region's level and OKATO (in the OKATO mode the region code at
// level 1).
struct TSharingTerritory
{
    int Level = 0;
    QString Okato;
    bool ByOkato() const { return Level != 0 && !Okato.trimmed().isEmpty(); }
};
TSharingTerritory SharingTerritory(const QString& region, bool okatoMode);

struct TSharingFilter
{
    QString Region;
    TSharingTerritory Territory;
    QDate Start, End;
    TOperationSelection Selection;
    QString SortField;
    bool Descending = false;
};
// The list and its count; no region binds null, so that nothing is listed.
TAccountStatements SharingStatements(const TSharingFilter& filter);
// Deletes exactly the rows the list shows.
TAccountStatements SharingClearStatement(const TSharingFilter& filter);

// The rules of new and posted rows on the window's data set.
struct TSharingRules
{
    std::function<QString()> Region;           // the module's region code
    std::function<QString()> TerritoryOkato;   // the OKATO new rows take
    std::function<QDate()> PeriodStart, PeriodEnd;
    std::function<void(const QString& text)> OnRefused;   // an insert without a region
    std::function<void()> OnChanged;                      // the changed flag
    std::function<void()> OnPostedOrDeleted;              // the change notice
    // Sets the data set's BeforeInsert, OnNewRecord, BeforePost, AfterPost and AfterDelete.
    void Attach(TDataSet* rows) const;
};
// Today when it lies within the period, else the period's end.
QDate NewSharingDate(const QDate& today, const QDate& start, const QDate& end);

// The items of the document type lists ("нет" to "уведомление налогового органа").
QStringList DocumentTypeNames();
// The legend lines of colour modes 1 (operation types), 2 (budget types) and 3 (the fee's KBK):
// the code each line colours and its text; ten lines, empty codes for empty lines.
struct TLegendLine
{
    QString Code;
    QString Text;
};
QList<TLegendLine> SharingLegend(int mode);

}   // namespace feecalc
