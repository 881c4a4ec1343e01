#pragma once
// Section III.I of the permit application: the current air-emission inventory's sources (b0302,
// year 0) that emit pollutants of hazard class I or II, with those pollutants, and the rows the
// source selection makes for the page that asked for it: links of a product to its sources
// (pek 71), approved-quota rows of each class I-II pollutant (pek 8), the substances with their
// largest contributors (b0304map, b0302max), measures with the emissions after them (b0309,
// b0304p) and the sources of an adverse-weather regime (b0302nmu). Every value is bound.

#include "modules/impact/core/PermitScope.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace impactreg {

class TDM;

// A source as the selection keeps it: "kodp;reg;niz".
struct TSourceKey
{
    QString Kodp;
    QString Reg;
    int Niz = 0;

    QString Text() const;
    static TSourceKey FromText(const QString& text);
};

// The condition that a pollutant row (its kdzv) is of class I or II.
QString ClassOneOrTwo(const QString& kdzvColumn);
// The rows of alias of the scope whose region starts with the module's region.
QString SectionCondition(const TPermitScope& scope, const QString& alias, QVariantMap& params);

// The sources of the scope with at least one class I-II pollutant, by number.
QString SourceListSelect(const TPermitScope& scope, QVariantMap& params);
// The class I-II pollutants of the source :kodp, :reg, :niz with their class, by code.
QString SourcePollutantsSelect();
// The sources linked to product :idm (leaf mode; in group mode to any product of the group), with
// the link's id in leaf mode.
QString ProductSourcesSelect(const TPermitScope& scope, const QString& productId, QVariantMap& params);
// The class I-II pollutants of those sources with their summed mos and mog, and udel: mog per unit
// of the product's capacity (empty at capacity 0).
QString ProductPollutantsSelect(const TPermitScope& scope, const QString& productId, double capacity, QVariantMap& params);

// A new source with its b0302 values and one b0304 row per pollutant code, in one commit.
void AddEmissionSource(TDM& dm, const QString& kodp, const QString& reg, const QVariantMap& values,
                       const QStringList& pollutants);

// Target 1: links of the product to each source not linked yet, in the order given; committed.
void LinkSourcesToProduct(TDM& dm, const QString& productId, const QList<TSourceKey>& sources);
// The source's name with its height, diameter, speed and temperature where they are not 0.
QString SourceDescription(const QString& name, double height, double diameter, double speed, double temperature);
// Target 2: a quota row (pek 8 of the application's enterprise, region and year) per class I-II
// pollutant of each source: an existing one (by p14, p4, p15, and p2 when the source has a shop
// number) keeps its number, new ones are numbered on from the largest; p3, p5, p7 renewed. Committed.
// AnyClass takes every pollutant of the sources.
void TakeSourcesIntoQuotas(TDM& dm, const TPermitScope& scope, const QList<TSourceKey>& sources, bool anyClass = false);
// Target 3: each pollutant of each source as a substance (b0304map) and the source under it
// (b0302max); committed.
void TakeSourcesIntoContributions(TDM& dm, const QList<TSourceKey>& sources);
// Target 4: a measure (b0309) of each source that has none and an evaluation row (b0304p) per class
// I-II pollutant; committed.
void TakeSourcesIntoMeasures(TDM& dm, const QList<TSourceKey>& sources);
// Target 5: each source not in regime Rejim (1 to 3) yet joins it (b0302nmu); committed.
void TakeSourcesIntoRegime(TDM& dm, const QList<TSourceKey>& sources, int rejim);

}   // namespace impactreg
