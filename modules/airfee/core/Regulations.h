#pragma once
// The regulations of the stationary sources' norms: the chain of a regulation and the ones it amends,
// and the list of pollutants the picker offers with their norm lines of that chain.

#include "modules/airfee/core/MobileFee.h"

#include <QList>

namespace emissionfee {

// R0, then while a regulation amends the one before it (UPD "1"), the next earlier one; a failed or
// empty answer ends the chain.
QList<int> RegulationChain(TDM& dm, int first);
// Every pollutant of the classifier with its norm lines of the regulations of the chain; OrderBy the
// last line ("order by a.kdzv, b.num" by default).
TBoundSelect PollutantPickerSelect(const QList<int>& chain, const QString& orderBy = QString());

}   // namespace emissionfee
