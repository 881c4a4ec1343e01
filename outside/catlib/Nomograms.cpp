/*
 * Parses a tab-separated text of digitised curves once into a flat list and answers from it by
 * linear search. Lookups hand out pointers into that list, so they are valid no longer than the
 * TNomograms object itself. Ordinate finds its curve through Curve and interpolates between
 * neighbouring points, while the free functions at the end take apart the names, labels and
 * numbers that arrive as text.
 */
#include "outside/catlib/Nomograms.h"

#include <QStringList>
#include <cmath>

// The text of NomogramCurves.tsv, built into the library.
extern const char* const NomogramCurvesText;

TNomograms::TNomograms(const QString& text)
{
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        // Trimming has already removed a trailing tab, so a curve with an empty point list is
        // dropped here too. Fields past the third are ignored.
        if (parts.size() < 3)
            continue;
        TNomogramCurve curve;
        curve.Figure = parts[0];
        curve.Number = parts[1].toInt();
        for (const QString& point : parts[2].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList xy = point.split(QLatin1Char(':'));
            if (xy.size() == 2)
                curve.Points << QPointF(xy[0].toDouble(), xy[1].toDouble());
        }
        curves_ << curve;
    }
}

const TNomograms& TNomograms::Builtin()
{
    // Parsed on the first call only; later calls share the same object.
    static const TNomograms builtin(QString::fromUtf8(NomogramCurvesText));
    return builtin;
}

const TNomogramCurve* TNomograms::Curve(const QString& figure, int number) const
{
    for (const TNomogramCurve& curve : curves_)
        if (curve.Figure == figure && curve.Number == number)
            return &curve;
    return nullptr;
}

QList<const TNomogramCurve*> TNomograms::FigureCurves(const QString& figure) const
{
    QList<const TNomogramCurve*> found;
    for (const TNomogramCurve& curve : curves_)
        if (curve.Figure == figure)
            found << &curve;
    return found;
}

std::optional<double> TNomograms::Ordinate(const QString& figure, int number, double abscissa) const
{
    const TNomogramCurve* curve = Curve(figure, number);
    // The logarithm below needs a positive abscissa.
    if (!curve || curve->Points.isEmpty() || abscissa <= 0)
        return std::nullopt;
    const QList<QPointF>& points = curve->Points;
    for (int i = 0; i < points.size(); ++i) {
        // An exact match gives the digitised ordinate itself. The strict comparisons below would
        // miss it, and with it both ends of the curve.
        if (points[i].x() == abscissa)
            return points[i].y();
        if (i > 0 && points[i - 1].x() < abscissa && abscissa < points[i].x()) {
            // t is the share of the way between the two points on the logarithmic axis. Between
            // (1, 10) and (100, 1000) the abscissa 10 gives t = 0.5 and the ordinate 100.
            const double t = std::log(abscissa / points[i - 1].x()) / std::log(points[i].x() / points[i - 1].x());
            return std::exp(std::log(points[i - 1].y()) + t * std::log(points[i].y() / points[i - 1].y()));
        }
    }
    return std::nullopt;
}

bool IsNomogramName(const QString& name)
{
    return name.startsWith(QLatin1String("GRAPH_"));
}

int NomogramCurveNumber(const QString& name)
{
    // "GRAPH_112" gives 12. "GRAPH_30" fails the prefix and a bare "GRAPH_1" leaves no digits, so
    // both give 0.
    if (!name.startsWith(QLatin1String("GRAPH_1")))
        return 0;
    bool ok = false;
    const int number = name.mid(7).toInt(&ok);
    return ok ? number : 0;
}

QString NomogramFigure(const QString& label)
{
    const QString prefix = QStringLiteral("рис.");
    return label.startsWith(prefix) ? label.mid(prefix.size()).trimmed() : label.trimmed();
}

std::optional<double> NomogramNumber(const QString& text)
{
    bool ok = false;
    // The copy is needed because replace works in place; "0,5" and "0.5" both give 0.5.
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
