#pragma once
// How payment rows are entered into the ledger through a data set over PAYMENT_ARRIVAL, by hand in
// the payment arrivals window or by the treasury loaders: the defaults of a new row, its identifier
// and region, the confirmation of an early date, the journal of hand changes and the change notice
// after every post and delete. While LoadInProgress the posts write no journal row each.

#include <QDate>
#include <QString>
#include <array>
#include <functional>

class TDataSet;

namespace feecalc {

inline const QString ArrivalChangeEvent = QStringLiteral("PAYMENT_ARRIVAL_2");
inline const QString ArrivalTask = QStringLiteral("5004");

class TArrivalWriter
{
public:
    // Installs the data set's events; the data set outlives the writer's use of it.
    explicit TArrivalWriter(TDataSet* rows);

    QDate PeriodStart, PeriodEnd;
    QString WindowOkato;          // OKATO of new rows
    bool LoadInProgress = false;
    bool Modified = false;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    // The warning of an insertion without a region (the insertion is then refused).
    std::function<void(const QString& text)> OnRefused;
    // Asked for a date before 1900; the post goes on only when it answers true.
    std::function<bool(const QDate& date)> ConfirmDate;
    // After a post or delete: the window's counts and columns.
    std::function<void()> OnChanged;
    // The change notice to the other copies.
    std::function<void(const QString& eventName)> SendEvent;

private:
    void journal(const QString& prefix, int actionType);

    TDataSet* rows_;
};

// PDATE of a new row: today within the period, else its first day.
QDate NewArrivalDate(const QDate& today, const QDate& start, const QDate& end);
// "ИНН=<inn> КПП=<kpp> <name> от <date> на сумму <amount>" of the current row, after a prefix.
QString ArrivalRowNote(const QString& prefix, TDataSet* row);

// "Платеж за:" items: "плата за негативное воздействие", "пеня", "штраф", "прочие платежи".
QStringList ArrivalKindItems();
// The item on the current row (in edit): APPTYPE item + 1, with the penalty's and the fine's KBK
// (klkbk rows 2 and 9); "прочие платежи" clears APPTYPE and KBK.
void ApplyArrivalKind(TDataSet* row, int item);

// The shares of PAYMENT_GETINFO of a payer's territory and period.
std::array<double, 6> PaymentShares(const QString& inn, const QString& okato, int year, int quarter);
// The amount by the shares into AN1, AS1, AN2, AS2, AL3 and AS3 of the current row (in edit).
void DistributeAmount(TDataSet* row, const std::array<double, 6>& shares);

// A copy of the row (found by ID) without its identifier; false when it is gone.
bool CopyArrivalRow(const QString& id);

}   // namespace feecalc
