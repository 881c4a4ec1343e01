#include "modules/landuse/core/MapBinding.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <cmath>

namespace landuse {

TDegreeParts SignedDegreeParts(double value)
{
    TDegreeParts parts = DegreeParts(value);
    if (value < 0)
        parts = {-parts.Degrees, -parts.Minutes, -parts.Seconds};
    return parts;
}

double DecimalDegrees(int degrees, int minutes, double seconds)
{
    const bool negative = degrees < 0 || minutes < 0 || seconds < 0;
    const double value = DegreesFromParts(std::abs(degrees), std::abs(minutes), std::abs(seconds));
    return std::round((negative ? -value : value) * 1e6) / 1e6;
}

double RecordAngle(const TDataSet& dataSet, const QString& stem)
{
    const auto part = [&](const char* suffix) { return dataSet.FieldByName(stem + QLatin1String(suffix))->AsFloat(); };
    return DecimalDegrees(static_cast<int>(part("g")), static_cast<int>(part("m")), part("s"));
}

void StoreRecordAngle(TDataSet& dataSet, const QString& stem, double value)
{
    const TDegreeParts parts = SignedDegreeParts(value);
    dataSet.FieldByName(stem + QLatin1String("g"))->SetAsInteger(parts.Degrees);
    dataSet.FieldByName(stem + QLatin1String("m"))->SetAsInteger(parts.Minutes);
    dataSet.FieldByName(stem + QLatin1String("s"))->SetAsFloat(parts.Seconds);
}

}   // namespace landuse
