#pragma once
// The list of the regulator's orders behind the disposal-object register: the orders the rows name,
// the grounds of exclusion, the order numbers and dates no text names, and the orders read out of
// the register numbers, with the numbers that cannot be read.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace waste {

struct TOrderSourceRow
{
    QString OrderName;
    QString OrderNmb;
    QDate OrderData;
    QString BaseOfDelete;
    QString Groro;
};

struct TOrderListRow
{
    QString Nmb;
    QString PDate;
    QString Groro;
    QString Mark;
    QString Name;
};

struct TOrderList
{
    QList<TOrderListRow> Orders;         // stages 1 to 4
    QList<TOrderListRow> Unrecognised;   // "Не распознан ..." rows, printed after the others
};

struct TRegisterOrder
{
    QString Number;   // read as an integer: "00479" is "479", not a number "0"
    QString Date;     // dd.mm.yy or dd.mm.yyyy
};
// The order a register number carries in its fourth and fifth "-" items; none when the fifth is
// missing or shorter than 6 characters.
std::optional<TRegisterOrder> RegisterNumberOrder(const QString& groro);

// True when a text holds the date and later the number, or the number and later the date.
bool OrderMentioned(const QStringList& texts, const QString& number, const QString& date);

// Stage (1..4), position and count of the stage while it runs.
using TOrderProgress = std::function<void(int stage, int position, int count)>;
// The list from the register rows (ordered by ORDER_DATA).
TOrderList BuildOrderList(const QList<TOrderSourceRow>& rows, const TOrderProgress& progress = {});
// The register rows of KLGRORO ordered by ORDER_DATA, through the module's work query.
QList<TOrderSourceRow> ReadOrderSourceRows();

}   // namespace waste
