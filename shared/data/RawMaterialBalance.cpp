#include "shared/data/RawMaterialBalance.h"

namespace {

qsizetype RowOfYearOrFirst(const QList<TYearMovement>& movements, int year)
{
    for (qsizetype i = 0; i < movements.size(); ++i)
        if (movements[i].Year == year)
            return i;
    return 0;
}

}   // namespace

double BalanceAtStartOf(double stored, int storedYear, const QList<TYearMovement>& movements, int year)
{
    if (storedYear == year)
        return stored;
    const bool forwards = storedYear < year;
    const int until = forwards ? year : storedYear;
    double balance = stored;
    for (qsizetype i = RowOfYearOrFirst(movements, forwards ? storedYear : year);
         i < movements.size() && movements[i].Year < until; ++i) {
        const double change = movements[i].Received - movements[i].Consumed;
        balance += forwards ? change : -change;
    }
    return balance;
}
