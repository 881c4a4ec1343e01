#pragma once
// The listed payments as the fixed-column text other programs read ("V1MMDD.TXT", DOS code page),
// and the texts the register prints carry: the register's title by view and the selection text.

#include "modules/fees/core/payments/PaymentSelection.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class TDataSet;

namespace feecalc {

// "V1" with the month and day in two digits each and ".TXT".
QString ArrivalExportFileName(const QDate& today);
// The 794 characters of one payment; Column reads the payment's columns by name.
QString ArrivalExportLine(const std::function<QVariant(const QString& column)>& column);
// The file's bytes: each line with its own CR LF and the file's line break, then "СТР" and the
// count fitted to four characters, all in the DOS code page.
QByteArray ArrivalExportBytes(const QStringList& lines);
// Every row of the data set from the first into the folder's export file (an earlier one is
// replaced); the file's path. Progress has the row number from 1 and the number of rows.
QString WriteArrivalExport(TDataSet* rows, const QString& folder, const QDate& today,
                           const std::function<void(int row, int rows)>& progress = {});

// The register-type title of view 0 to 7; "Реестр платежей." for any other.
QString RegisterTypeTitle(int registryView);
// The selection's criteria as the register prints name them; CategoryName is the chosen payer
// category's name (none chosen: empty).
QString SelectionText(const TSelectorRec& selection, const QString& categoryName);

}   // namespace feecalc
