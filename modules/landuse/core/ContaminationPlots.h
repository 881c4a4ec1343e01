#pragma once
// The contamination plots' records beyond the window's data sets: the monitoring indicators of a plot
// or point as the monitoring module computes them, the classifier texts of a planned indicator, the degradation rows of a plot, and a new planned
// year of a land-management project with copies of the plots of the year before.

#include "modules/landuse/core/ContaminationGrade.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace landuse {

class TDM;

constexpr int SoilMedium = 9;
inline const QString NoPolygon = QStringLiteral("-");

// The select of the monitoring indicators of the year for one point (Point given) or, averaged, for
// every point of the contamination plot, with its positional parameters.
struct TIndicatorSelect
{
    QString Sql;
    QVariantList Params;
};
TIndicatorSelect IndicatorSelect(const QString& kodp, const QString& reg, int year, qlonglong plot,
                                 const std::optional<QString>& point);
// Its rows as the grading reads them.
QList<TIndicatorRow> ReadIndicatorRows(TDM& dm, const TIndicatorSelect& select);

// What the planned-indicator grid shows of a component of KLZP: name, unit, the kind of norm ("ПДК"
// when the component has a maximum permissible concentration, else "ОДК") with the norm and its text.
struct TPlannedComponent
{
    QString Name, Unit, NormKind, NormText;
    double Norm = 0;
};
TPlannedComponent PlannedComponentOf(TDM& dm, const QString& code);

// Every degradation indicator with the plot's value.
QList<TDegradationRow> ReadDegradationRows(TDM& dm, qlonglong plot);

// "Ввод" of a planned year of the project: one after the latest year of its contamination plots, or
// after the window's year when it has none. Without plots an empty plot of the new year is made;
// otherwise every plot of year From is copied with its planned indicators. Returns the new year.
int AddContaminationProjectYear(TDM& dm, qlonglong project, const QString& kodp, const QString& reg, int windowYear,
                                std::optional<int> from);

}   // namespace landuse
