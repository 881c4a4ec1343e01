#pragma once
// A numbered table for the grid tests: N (1, 2, ...), NAME ("Имя 1", ...), SUM, BORN.

#include "platform/data/tests/TestDataSet.h"

#include <memory>

inline std::unique_ptr<TTestDataSet> numberedTable(int rows)
{
    std::vector<QVariantList> values;
    for (int n = 1; n <= rows; ++n)
        values.push_back({n, QStringLiteral("Имя %1").arg(n), n * 1.5, QVariant()});
    auto table = std::make_unique<TTestDataSet>(
        std::vector<TTestDataSet::Column>{{"N", ftInteger}, {"NAME", ftString, 20}, {"SUM", ftFloat}, {"BORN", ftDate}},
        values);
    table->Open();
    return table;
}
