#pragma once
// What the productions and products windows compute over the database: the key a picked product
// returns, the products a group's key stands for, and the rows of their printed tables.

#include <QList>
#include <QString>
#include <QStringList>

class TDataSet;

namespace prodref {

class TDM;

// The nine attributes a group's product row is keyed by, in the key's order.
inline const QStringList ProductKeyFields = {QStringLiteral("okp"),      QStringLiteral("nkob"),  QStringLiteral("kod34"),
                                             QStringLiteral("name34"),   QStringLiteral("gost"),  QStringLiteral("namegost"),
                                             QStringLiteral("nkei"),     QStringLiteral("prmosh"), QStringLiteral("ves")};

// The key of the current product row: its id for an enterprise without subordinates, else the nine
// attributes joined by ";".
QString ProductKey(TDataSet& products, bool leaf);
// The ids of every product (of any enterprise) whose nine attributes equal a key's: okp, prmosh and
// ves as numbers (a decimal comma read as a point), the others as texts; an empty part matches only
// a null column.
QStringList ResolveProductKeys(TDM& dm, const QStringList& keys);

// The years of the enterprise's output rows the products report shows: at most five, the latest up
// to Year (all for 0), earliest first.
QList<int> ProductReportYears(TDM& dm, const QString& factory, int year);
// "G1=<first>~G2=<second>..." for the report years; empty without years.
QString ProductReportParameters(const QList<int>& years);
// One row of fields P1 to P25 per product of the enterprise: "namegost gost", unit, "руб.",
// capacity, "-", then plan_, psumm, vip and summ of each report year.
QList<QStringList> ProductReportRows(TDM& dm, const QString& factory, const QList<int>& years);

// A production as table 6.1 lists it.
struct TProductionRow
{
    QString Kpp, Name, God;
};
// Rows of fields P1 to P5 of table 6.1: per production its code, name and year with its first
// product (OKP code and name) of the object structure, then one row per further product.
QList<QStringList> Table61Rows(TDM& dm, const QString& factory, const QList<TProductionRow>& productions);

}   // namespace prodref
