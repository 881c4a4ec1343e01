#pragma once
// The balance of a raw material at the start of a year, from its stored balance of one year and its
// yearly receipt and consumption: walked forwards to a later year, backwards to an earlier one.

#include <QList>

struct TYearMovement
{
    int Year = 0;
    double Received = 0;   // post
    double Consumed = 0;   // rasx
};

// The balance at the start of Year. Movements are ordered by year. Forwards (StoredYear < Year) the
// walk starts at the row of StoredYear (the first row when it has none) and adds receipt less
// consumption of each row below Year; backwards it starts at the row of Year (the first row when it
// has none) and takes them off for each row below StoredYear.
double BalanceAtStartOf(double stored, int storedYear, const QList<TYearMovement>& movements, int year);
