#include "modules/ecopassport/core/tables/CostTables.h"

namespace naturecard {

namespace {

QList<int> Rows(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

}   // namespace

TYearTableSpec Table21Spec()
{
    TYearTableSpec spec;
    spec.Name = QStringLiteral("wT21");
    spec.Caption = QStringLiteral("Капитальные затраты на  ООС по источникам финансирования таблица 2.1");
    spec.Table = QStringLiteral("TABLE21YEARM");
    spec.Layouts = {{QString(), QStringLiteral("TABLE21"), std::nullopt, QString()}};
    spec.HasPris = true;
    spec.SetsCurrentYear = true;
    spec.ComputedRows = {1, 3, 4, 5, 6, 7, 8, 9, 17, 18, 26, 27, 35, 36, 44, 45, 53, 54};
    // Six groups: a sum row, a heading and seven rows of sources, the last four named.
    const int sums[] = {8, 17, 26, 35, 44, 53};
    QList<int> groupSums;
    for (int sum : sums) {
        const int first = sum == 8 ? 9 : sum + 2;
        spec.Sums.push_back({sum, Rows(first, sum + 8)});
        for (int row = sum + 5; row <= sum + 8; ++row)
            spec.NamedRows.insert(row);
        groupSums << sum;
    }
    spec.Sums.push_back({4, groupSums});
    spec.Shares = {{6, 4, 2}};
    spec.PrintTemplate = QStringLiteral("PASP_T21.dbr");
    return spec;
}

}   // namespace naturecard
