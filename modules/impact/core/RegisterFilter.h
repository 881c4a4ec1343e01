#pragma once
// The criteria filter of the registration main window's navigator: conditions on the enterprise
// row of the navigator's list (alias spisok) by its codes and name and by its registrations under
// the orders 867, 545 and 863. Every text and date stays a bound value.

#include "shared/nav/NavCodes.h"

#include <QDate>
#include <QString>

namespace impactreg {

struct TRegisterFilter
{
    enum TState { All = 0, Registered = 1, NotRegistered = 2 };

    QString Code, Inn, Ogrn, Okpo, Okved, Name;
    TState State867 = All, State545 = All, State863 = All;
    QDate From867, To867;   // the registration period of "зарегистированные" under order 867
    QDate From545, To545;
};

// The filled fields' and chosen lists' conditions joined by " and "; empty without any.
TBoundCondition BuildRegisterFilter(const TRegisterFilter& filter);

}   // namespace impactreg
