#pragma once
// The grading of a contamination plot: each soil component's grade from its measured value, norm and
// background, the total index of chemical contamination Zc with the plot's contamination grade, and
// the degradation grade from the plot's degradation indicators. The land-use reports grade the same
// way.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace landuse {

class TDM;

// Contamination grade names by index 0 to 4, and degradation grade names by index 0 to 4.
const QStringList& ContaminationGradeNames();
const QStringList& DegradationGradeNames();

// What the grade of a component depends on: organic (Organ 1) or not, and its hazard class.
struct TContaminantClass
{
    int Organ = 0;
    int KlOp = 0;
};

// The class of the component from the classifier KLZP; a component missing there is inorganic of no
// listed class.
TContaminantClass ContaminantClassOf(TDM& dm, const QString& code);

// The grade 0 to 4 of one component with value C, norm P and background B; Hazard is set when one
// of the components read so far shows a hazardous level.
int GradeContaminant(const TContaminantClass& component, double c, double p, double b, bool hazard);

// An indicator row of a plot or point: component code and name, average value, background and norm.
struct TIndicatorRow
{
    QString Kodzw, NameZw;
    double Skzw = 0, Fons = 0, Pdk = 0;
};

// The result of the contamination grading: grade index (-1 when none), n and Zc as shown, and the
// grade text ("<grade> (<component>)", empty when no component reached grade 1).
struct tstepgryaz
{
    int Grade = -1;
    QString N, Zc, Text;
};

// The rows in their order (by code); ClassOf gives each graded component's class.
tstepgryaz ComputeContaminationGrade(const QList<TIndicatorRow>& rows,
                                     const std::function<TContaminantClass(const QString&)>& classOf);

// A degradation indicator: name, direction (Priz 0: grows with degradation), its four thresholds and
// the plot's value (none when not entered).
struct TDegradationRow
{
    QString Name;
    int Priz = 0;
    double Thresholds[4] = {0, 0, 0, 0};
    std::optional<double> Value;
};

struct TDegradationGrade
{
    int Grade = 0;
    QString Text;   // "<grade> (<indicator>)", empty when no indicator has a value above 0
};

// The plot's grade is the highest grade of its indicators with a value above 0; the text names the
// first indicator of that grade.
TDegradationGrade ComputeDegradationGrade(const QList<TDegradationRow>& rows);

// "нет" when the ratio is not above 1, else the ratio with 3 decimals and no trailing zeros; empty
// for a zero base.
QString ExcessText(double value, double base);

}   // namespace landuse
