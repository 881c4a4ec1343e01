#pragma once
// The nomograms the classifier library reads by name for the shock-wave windows: "GRAPH_1" followed
// by a curve number names a curve of the figure given by its label ("рис.7.1", "рис.7.3",
// "рис.7.6"), "GRAPH_30" the whole figure 7.3 with a point. The curves are digitised points kept in
// NomogramCurves.tsv beside this file; between points the ordinate is interpolated linearly on the
// figures' logarithmic axes, and outside a curve's points there is no reading.

#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

struct TNomogramCurve
{
    QString Figure;   // "7.1", "7.3", "7.6"
    int Number = 0;
    QList<QPointF> Points;   // by growing abscissa
};

class TNomograms
{
public:
    // The curves of the text in the format of NomogramCurves.tsv; comment lines start with '#'.
    explicit TNomograms(const QString& text);
    // The curves built into the library.
    static const TNomograms& Builtin();

    const TNomogramCurve* Curve(const QString& figure, int number) const;
    QList<const TNomogramCurve*> FigureCurves(const QString& figure) const;
    std::optional<double> Ordinate(const QString& figure, int number, double abscissa) const;

private:
    QList<TNomogramCurve> curves_;
};

// Whether the classifier name is a nomogram's ("GRAPH_" and more).
bool IsNomogramName(const QString& name);
// The curve number of "GRAPH_1<n>"; 0 for any other name.
int NomogramCurveNumber(const QString& name);
// The figure ("7.3") of a label ("рис.7.3"); the label itself when it has no "рис.".
QString NomogramFigure(const QString& label);
// A number written with a point or a comma.
std::optional<double> NomogramNumber(const QString& text);
