#pragma once
// Accruals of the fee from the payers' own calculations: the accrual list (one row a proposed
// accrual), its collection from the database for a region and period, the marks by which rows are
// chosen, and writing the chosen rows into the payment ledger, by the database's accrual procedures
// (collected rows) or one ledger row each (rows loaded from a workbook).

#include <QSet>
#include <QString>
#include <functional>

class TDataSet;
class TkvMemoryData;

namespace feecalc {

// The task number of the accrual window's journal rows.
inline const QString AccrualTask = QStringLiteral("5013");

// The component amounts a loaded row carries into the ledger columns of the same names.
inline const char* const AccrualParts[] = {"AN1", "AN2", "AN3", "AN4", "AN5", "AL1", "AL2", "AL3",
                                           "AS1", "AS2", "AS3", "AS4", "AS5"};

// The fields of the accrual list (KODP .. NOTE); the list must be closed.
void DefineAccrualList(TkvMemoryData& list);

// INN and KPP are both filled: only such a row can be marked and accrued.
bool CanBeAccrued(TDataSet* list);
// The key a row is marked by: KODP of a collected row, CNT of a loaded one.
QString AccrualKey(TDataSet* list, bool loaded);

// The sum already accrued in the ledger for the payer, territory and period with the same amount
// (rounded to kopecks); 0 when there is none. An empty KPP or OKATO is left out of the condition.
double AccruedAmount(const QString& inn, const QString& kpp, const QString& okato, double amount, int pq, int year);

struct TCollectOptions
{
    QString Region;
    int Year = 0;
    int Period = 0;            // 0 plan, 1 to 4 quarter, 5 year
    bool OnlyNew = false;      // "Включая уже начисленные платежи": rows already accrued are left out
    bool Descending = false;   // nature users by INN descending
};

// Empties the list and fills it with the amounts the nature users' calculations give for the
// period (PAYMENT_DEBET read mode). Returns the number of nature users selected; Progress gets the
// position and that number after each. A failing procedure call goes to Failed with its statement
// and the next nature user follows.
int CollectAccruals(TkvMemoryData* list, const TCollectOptions& options,
                    const std::function<void(int done, int total)>& progress = {},
                    const std::function<void(const QString& statement)>& failed = {});

// Runs the accrual procedure once for each marked nature user of the list (PAYMENT_DEBET before
// 2012, PAYMENT_DEBET_NEW from 2012) and journals it; the accrued keys leave Marked, so a second
// run accrues nothing twice. Returns the nature users accrued. A database error stops at that row.
int AccrueCollected(TDataSet* list, QSet<QString>& marked, const QString& region, int year, int period,
                    const std::function<void(int done, int total)>& progress = {});

// AN1 to store: AN1, or its parts AN4 + AN5 when AN1 is 0 (AS1 alike from AS4 + AS5).
double StoredWholePart(double whole, double first, double second);

// Inserts one ledger row for each marked loaded row with INN and KPP, journals it and removes it
// from the list and from Marked; rows that cannot be accrued stay listed. Returns the rows written.
int AccrueLoaded(TDataSet* list, QSet<QString>& marked, const QString& region,
                 const std::function<void(int done, int total)>& progress = {});

}   // namespace feecalc
