#include "shared/data/SignificantFormat.h"

#include "platform/text/Format.h"

#include <cmath>

QString FormatSignificant(int digits, double value)
{
    if (value == 0)
        return FloatToStrF(0, TFloatFormat::ffFixed, 18, digits);
    const double fraction = std::fabs(value) - std::floor(std::fabs(value));
    int leadingZeros = 0;
    if (fraction > 0)
        leadingZeros = std::max(0, static_cast<int>(std::ceil(-std::log10(fraction))) - 1);
    QString text = FloatToStrF(value, TFloatFormat::ffFixed, 18, std::min(8, leadingZeros + digits));
    const QChar separator = FormatSettings().DecimalSeparator;
    if (text.contains(separator)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(separator))
            text.chop(1);
    }
    return text;
}
