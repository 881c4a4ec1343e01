#pragma once
// Section IV of the permit application: the enterprise's wastes with the calculation of their
// generation marked as current, the tables of the method library that calculate and show them, the
// justification of the limits (pek 72) and the disposal facilities of a waste (pek 73 of other
// legal entities, 74 own) with their yearly limits and total.

#include "modules/impact/core/PermitScope.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace impactreg {

class TDM;

// The wastes of the scope (klotx aliased "x": id, kodp, ktv, name, kl_op, ktv786, name786; its own
// kod is not the calculation's) with the current calculation's id (idc), kind,
// method, unit, quantity and weight, and the enterprise's short name (gde).
QString WasteListSelect(const TPermitScope& scope, QVariantMap& params);
// The method library's table of a calculation kind: 35 "udpok", 36-41 "raschet1"-"raschet6", 42
// "musor", any other "zadez".
QString MethodTableOfKind(int kod);
// The library's filter of the waste: kodp and id as quoted texts.
QString WasteFilter(const QString& kodp, const QString& id);
// The calculation MethodRowId becomes the waste's current one (nothing for an empty id).
void MarkCurrentWasteMethod(TDM& dm, const QString& wasteId, const QString& methodRowId);

// The pek 72 row of the enterprise and region, created when missing (committed).
void EnsureLimitJustificationRow(TDM& dm, const QString& kodp, const QString& reg);
// A disposal facility (pek 73 or 74) of the waste: the next number of its list, the facility's
// register number, name and owner from klgroro row GroroId; committed; its id.
QString AddDisposalFacility(TDM& dm, int nt, const QString& wasteId, const QString& wasteKodp, const QString& reg,
                            const QString& groroId);
// The total of the yearly limits: each text read with either decimal mark, 0 when it is no number.
double YearlyLimitTotal(const QStringList& texts);

}   // namespace impactreg
