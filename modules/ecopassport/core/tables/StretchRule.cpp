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

QList<int> EqualShares(int width, int count)
{
    QList<int> shares;
    if (count <= 0)
        return shares;
    const int share = static_cast<int>(std::lround(double(width) / count));
    for (int i = 0; i < count - 1; ++i)
        shares << share;
    shares << width - share * (count - 1);
    return shares;
}

int MaterialPanelHeight(int clientHeight)
{
    return clientHeight <= 500 ? 235 : 350;
}

}   // namespace naturecard
