#pragma once
// The debtor register: debts of payers fixed at a date, kept as ledger rows with DTURNS 1 and
// RETREC 4 of a region's territories. The list's statements, its clearing and sign inversion for
// the period (on exactly the rows the list shows), the journal notes, and the lines of a debtor
// file "ИНН;КПП;ОКАТО;Природопользователь;Дата фиксации сальдо;Сальдо".

#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

namespace feecalc {

inline const QString DebtorTask = QStringLiteral("5001");

// The list of the period's entries on the territories of the region (none: nothing), ordered by
// the field (descending when told); its values are the region (null for none) and the two dates.
QString DebtorListSql(const QString& orderField, bool descending);
QVariantList DebtorListValues(const QString& region, const QDate& start, const QDate& end);
// The number of entries the list shows.
int CountDebtors(const QString& region, const QDate& start, const QDate& end);
// Deletes, or changes the sign of the amount of, the entries the list shows; committed.
void ClearDebtors(const QString& region, const QDate& start, const QDate& end);
void InvertDebtors(const QString& region, const QDate& start, const QDate& end);

// "<prefix> ИНН=<inn> КПП=<kpp> <name> за <year> на сумму <amount>".
QString DebtorNote(const QString& prefix, const QString& inn, const QString& kpp, const QString& name,
                   const QString& year, const QString& amount);

struct TDebtorLine
{
    QString Inn, Kpp, Okato, Name;
    QDate FixedOn;
    double Amount = 0;
};

// One line of a debtor file: fields 1 to 4 count only when a ';' follows them; an unreadable or
// empty date gives DefaultDate, an unreadable amount 0.
TDebtorLine ParseDebtorLine(const QString& line, const QDate& defaultDate);
// The lines of the file, read in Windows-1251; Exception naming the file when it cannot be read.
std::vector<TDebtorLine> ReadDebtorFile(const QString& fileName, const QDate& defaultDate);

}   // namespace feecalc
