#pragma once
// Section II of the permit application: the technologies applied at the object (pek 77 of the
// application year), the figures of a technology that the emission and discharge pages rely on
// (links, pollutant counts, production volumes, the hazardous substances of its techniques), the
// values a technique chosen from the reference of best available techniques gives the row, and the
// approved emission quotas (pek 8) with their totals per pollutant. Every value is bound.

#include "modules/impact/core/PermitScope.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace impactreg {

class TDM;

// Leaf mode: the enterprise's technologies in number order. Group mode: one row per distinct
// technology of the group (p3, p1, p5, p6, p7, p8, p9, p10, p11, p14, p17).
QString TechnologyListSelect(const TPermitScope& scope, QVariantMap& params);

// The calculated columns of a technology row (c11 ... c5).
struct TTechnologyFigures
{
    int C11 = 0, C12 = 0, C11a = 0, C12a = 0;
    double C15 = 0, C15a = 0;
    QString C5a, C5;
};
// The row's values the figures read.
struct TTechnologyRow
{
    QString Id, P10, P11, P15;
};
// Leaf mode counts the row's own links and reads its own volume; group mode totals the links and
// volumes of the group's technologies with the same technique.
TTechnologyFigures TechnologyFigures(TDM& dm, const TPermitScope& scope, const TTechnologyRow& row);
// The pollutants of indicator groups: each non-empty code list counts its commas plus 1.
int PollutantCodeCount(const QStringList& codeLists);

// The values (by upper-case column) a choice from the reference gives a technology: Mode 1 an
// emission technique into p10, 2 a discharge technique into p11, 0 an ITS alone. A result is a
// technique when the reference holds a technique of that medium with that id, else the code of an
// ITS; none when it is neither (the row's edit is cancelled). P1 is the row's description so far.
std::optional<QMap<QString, QString>> BatChoiceValues(TDM& dm, int mode, const QString& result, const QString& p1);

// The quota rows of the application's enterprise (pek 8 without idpol and idm) by p14, p4, p15; their pollutants
// (distinct p7, p15) by p15.
QString QuotaListSelect(const TPermitScope& scope, QVariantMap& params);
QString QuotaPollutantsSelect(const TPermitScope& scope, QVariantMap& params);
// The totals of the quotas of pollutant P7 (p10 g/s, p12 t/year), each read with '.' or ','.
std::pair<double, double> QuotaTotals(TDM& dm, const TPermitScope& scope, const QString& p7);
// The sources the air inventory's picker answered ("niz;kodp" lines), each with every pollutant,
// into quota rows as the selection mode's target 2 does; committed.
void TakePickedSourcesIntoQuotas(TDM& dm, const TPermitScope& scope, const QStringList& lines);

}   // namespace impactreg
