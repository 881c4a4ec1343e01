#pragma once
// A line of the treasury's '|' layouts as the fee tests write their fixture files.

#include <QString>
#include <map>

// Items 1 to Count, each followed by '|'; those not given are empty.
inline QString Record(const std::map<int, QString>& items, int count)
{
    QString line;
    for (int n = 1; n <= count; ++n) {
        const auto found = items.find(n);
        line += (found == items.end() ? QString() : found->second) + QLatin1Char('|');
    }
    return line;
}
