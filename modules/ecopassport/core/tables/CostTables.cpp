#include "modules/ecopassport/core/tables/CostTables.h"

namespace naturecard {

TYearTableSpec Table21Spec()
{
    TYearTableSpec spec;
    spec.Name = QStringLiteral("wT21");
    spec.Caption = QStringLiteral("Капитальные затраты на  ООС по источникам финансирования таблица 2.1");
    spec.Table = QStringLiteral("TABLE21YEARM");
    spec.Layouts = {{QString(), QStringLiteral("TABLE21"), std::nullopt, QString()}};
    spec.HasPris = true;
    spec.SetsCurrentYear = true;
    spec.Rows.ComputedRows = {1, 3, 4, 5, 6, 7, 8, 9, 17, 18, 26, 27, 35, 36, 44, 45, 53, 54};
    // Six groups: a sum row, a heading and seven rows of sources, the last four named.
    const int sums[] = {8, 17, 26, 35, 44, 53};
    QList<int> groupSums;
    for (int sum : sums) {
        const int first = sum == 8 ? 9 : sum + 2;
        spec.Rows.Sums.push_back({sum, RowRange(first, sum + 8)});
        for (int row = sum + 5; row <= sum + 8; ++row)
            spec.Rows.NamedRows.insert(row);
        groupSums << sum;
    }
    spec.Rows.Sums.push_back({4, groupSums});
    spec.Rows.Shares = {{6, 4, 2}};
    spec.PrintTemplate = QStringLiteral("PASP_T21.dbr");
    return spec;
}

TYearTableSpec Table22Spec()
{
    TYearTableSpec spec;
    spec.Name = QStringLiteral("wT22");
    spec.Caption = QStringLiteral("Текущие затраты на охрану ООС таблица 2.2");
    spec.Table = QStringLiteral("TABLE22YEARM");
    spec.HasPris = true;
    spec.ClassesByPris = true;
    spec.OffersLayouts = true;
    spec.ShowsFullName = true;
    spec.PrintTemplate = QStringLiteral("PASP_T22.dbr");

    TYearRowClasses gost;
    gost.ComputedRows = {1, 2, 11};
    gost.NamedRows = {6, 7, 8, 9, 10, 12, 13};
    gost.Sums = {{1, RowRange(3, 9)}, {11, RowRange(12, 15)}};
    TYearRowClasses modified;
    modified.ComputedRows = {1, 13, 14, 21, 22, 29};
    modified.PlainGreyRows = {2, 8};
    modified.NamedRows = {11, 12, 18, 19, 20, 26, 27, 28};
    modified.HotLightRows = {1, 4, 6, 7, 10, 11, 12};
    modified.Sums = {{1, {4, 6, 7, 10, 11, 12}}, {13, RowRange(15, 20)}, {21, RowRange(23, 28)}, {29, RowRange(30, 32)}};
    spec.Layouts = {
        {QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"), QStringLiteral("TABLE22"), 2, QString(), true, gost},
        {QStringLiteral("измененная форма"), QStringLiteral("TABLE22M"), 1, QString(), false, modified},
    };
    return spec;
}

}   // namespace naturecard
