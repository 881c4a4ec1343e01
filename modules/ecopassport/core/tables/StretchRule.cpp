#include "modules/ecopassport/core/tables/StretchRule.h"

#include <cmath>

namespace naturecard {

int StretchedWidth(const TStretchRule& rule, int clientWidth, const QList<int>& columnWidths)
{
    int rest = clientWidth - rule.Margin;
    for (const int column : rule.Others)
        rest -= columnWidths.value(column);
    return rule.Half ? static_cast<int>(std::nearbyint(rest / 2.0)) : rest;
}

}   // namespace naturecard
