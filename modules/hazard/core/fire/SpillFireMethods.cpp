#include "modules/hazard/core/fire/SpillFireMethods.h"

#include <cmath>
#include <numbers>

namespace heldra {

QStringList TSpillFireMethod::Columns() const
{
    // The defaults of a pipeline object besides the method's own columns.
    return spill.Columns() << QStringLiteral("D") << QStringLiteral("P") << QStringLiteral("METEO_PPA");
}

QList<TDescriptorLine> TSpillFireMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Длина (высота) цилиндра пламени"), QStringLiteral("м"), 255, row.Value(QStringLiteral("G1"))},
            {2, QStringLiteral("Эффективный диаметр очага пожара"), QStringLiteral("м"), 255, row.Value(QStringLiteral("G2"))}};
}

QStringList TFlameShapeMethod::Columns() const
{
    return shape.Columns() << QStringLiteral("D") << QStringLiteral("P") << QStringLiteral("METEO_PPA")
                           << QStringLiteral("KATM");
}

QList<TDescriptorLine> TFlameShapeMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Ef - интенсивность излучения с единицы поверхности пламени"), QStringLiteral("кВт/м2"), 255,
             row.Value(QStringLiteral("Q0"))}};
}

double FlameAngleToGround(double tiltFromVertical)
{
    return 90 - tiltFromVertical;
}

int TiltedZoneReach(int b, double lengthPixels, double angleToGround)
{
    const int a = angleToGround == 90 ? b
                                      : static_cast<int>(std::nearbyint(lengthPixels * std::cos(angleToGround * std::numbers::pi / 180)));
    return b > a ? 2 * b : a;
}

QString FlameShapeTemplate(int shape, int rays, int orientation, int cone)
{
    auto name = [](int number) { return QStringLiteral("heldra_calcsto%1.jdbr").arg(number, 2, 10, QLatin1Char('0')); };
    switch (shape) {
    case 1:
        return name(6);
    case 2:
        return name(7);
    case 3:
        return rays == 1 || rays == 2 ? name(7 + rays) : QString();
    case 4:
        return orientation >= 1 && orientation <= 3 ? name(9 + orientation) : QString();
    case 5:
        return cone == 1 || cone == 2 ? name(12 + cone) : QString();
    default:
        return QString();
    }
}

}   // namespace heldra
