#pragma once
// The register of negative-impact objects' statement: the level's where-clause (the region's
// enterprises without an owner, or the units of the enterprise opened), the filter of its mode with
// its dates bound, and the selected-enterprises mode's list and numbers.

#include "shared/nav/NavCodes.h"

#include <QDate>
#include <QString>

namespace impactreg {

class TDM;

// The register's modes: the tasks 5 (order 867), 6 (545), 7 (863), 8 (553) and 10 (all four).
enum TRegisterMode { Mode867 = 5, Mode545 = 6, Mode863 = 7, Mode553 = 8, ModeAll = 10 };

// The filter dialog's choice.
enum class ERegisterFilter { All = 0, Registered = 1, NotRegistered = 2 };

// The mode's condition; empty for "все" and in mode 10. An enterprise with units always passes.
TBoundCondition RegisterFilterCondition(TRegisterMode mode, ERegisterFilter choice, const QDate& from, const QDate& to);

// " where " and the level's condition: Owner empty for the top level; the region is bound as
// :region, the filter's values follow.
TBoundCondition RegisterWhere(const QString& owner, const QString& region, const TBoundCondition& filter);

// The selected-enterprises mode: the units of the enterprise ticked in GOS_FACTORYLIST, and the
// enterprise itself, ordered by code.
QString SelectedEnterprisesSelect();

// The numbers the selected-enterprises mode shows of an enterprise.
struct TRegisterNumbers
{
    QString Reg867, Reg545, Iski, Reg553;
    bool Any() const { return !Reg867.isEmpty() || !Reg545.isEmpty() || !Iski.isEmpty() || !Reg553.isEmpty(); }
};
TRegisterNumbers ReadRegisterNumbers(TDM& dm, const QString& kodp, const QString& region);

}   // namespace impactreg
