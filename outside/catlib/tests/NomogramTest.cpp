// The nomogram curves of the classifier library: the digitised points, the interpolation on the
// logarithmic axes, the names and labels the callers pass and the reading without a window.

#include "outside/catlib/NomogramDialog.h"
#include "outside/catlib/Nomograms.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Nomograms, CurvesOfTheThreeFigures)
{
    const TNomograms& curves = TNomograms::Builtin();
    EXPECT_EQ(curves.FigureCurves(QStringLiteral("7.1")).size(), 6);
    EXPECT_EQ(curves.FigureCurves(QStringLiteral("7.3")).size(), 10);
    EXPECT_EQ(curves.FigureCurves(QStringLiteral("7.6")).size(), 9);
    for (const char* figure : {"7.1", "7.3", "7.6"})
        for (const TNomogramCurve* curve : curves.FigureCurves(QLatin1String(figure))) {
            ASSERT_GE(curve->Points.size(), 2) << figure << ' ' << curve->Number;
            for (int i = 1; i < curve->Points.size(); ++i)
                EXPECT_LT(curve->Points[i - 1].x(), curve->Points[i].x());
        }
}

TEST(Nomograms, ReadsPointsAndInterpolatesOnLogAxes)
{
    const TNomograms curves(QStringLiteral("# test\n7.6\t2\t0.1:1 10:100\n"));
    EXPECT_EQ(curves.Ordinate(QStringLiteral("7.6"), 2, 0.1), 1);
    EXPECT_EQ(curves.Ordinate(QStringLiteral("7.6"), 2, 10), 100);
    // Halfway on the logarithmic abscissa is halfway on the logarithmic ordinate.
    EXPECT_NEAR(*curves.Ordinate(QStringLiteral("7.6"), 2, 1), 10, 1e-9);
    for (const double outside : {0.05, 11.0, 0.0, -1.0})
        EXPECT_FALSE(curves.Ordinate(QStringLiteral("7.6"), 2, outside)) << outside;
    EXPECT_FALSE(curves.Ordinate(QStringLiteral("7.6"), 3, 1));
    EXPECT_FALSE(curves.Ordinate(QStringLiteral("7.1"), 2, 1));
}

TEST(Nomograms, NamesLabelsAndReadingWithoutAWindow)
{
    EXPECT_EQ(NomogramCurveNumber(QStringLiteral("GRAPH_13")), 3);
    EXPECT_EQ(NomogramCurveNumber(QStringLiteral("GRAPH_110")), 10);
    EXPECT_EQ(NomogramCurveNumber(QStringLiteral("GRAPH_30")), 0);
    EXPECT_TRUE(IsNomogramName(QStringLiteral("GRAPH_30")));
    EXPECT_FALSE(IsNomogramName(QStringLiteral("KLCD")));
    EXPECT_EQ(NomogramFigure(QStringLiteral("рис.7.3")), QStringLiteral("7.3"));

    const TNomogramCurve* curve = TNomograms::Builtin().Curve(QStringLiteral("7.1"), 3);
    ASSERT_NE(curve, nullptr);
    const QPointF point = curve->Points[6];
    const QString text = QString::number(point.x(), 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
    EXPECT_NEAR(ReadNomogram(QStringLiteral("GRAPH_13"), 1, text, QStringLiteral("рис.7.1")).toDouble(), point.y(), 1e-9);
    EXPECT_EQ(ReadNomogram(QStringLiteral("GRAPH_13"), 1, QStringLiteral("100000"), QStringLiteral("рис.7.1")), QString());
}
