#include "modules/ecopassport/core/tables/PaymentTables.h"

namespace naturecard {

TYearTableSpec Table23Spec()
{
    TYearTableSpec spec;
    spec.Name = QStringLiteral("wT23");
    spec.Caption = QStringLiteral("Плата за пользование природными ресурсами, таблица 2.3 ");
    spec.Table = QStringLiteral("TABLE23YEARM");
    spec.Layouts = {{QString(), QStringLiteral("TABLE23"), std::nullopt, QString()}};
    spec.HasPris = true;
    spec.NppFilter = QStringLiteral("(NPP <= 35 or NPP >= 40)");
    spec.PostModifiedOnClose = true;
    spec.Rows.ComputedRows = {1, 2, 4, 11, 13, 17, 18, 25, 31, 36, 37, 40, 41, 42};
    spec.Rows.PlainGreyRows = {3, 5, 8, 19, 21, 23, 27, 29, 43, 46, 51};
    spec.Rows.NamedRows = {32, 33, 34, 35, 53, 54, 55, 56, 57};
    spec.Rows.Sums = {
        {2, RowRange(5, 10) + QList<int>{12} + RowRange(14, 16) + RowRange(19, 24) + RowRange(26, 30) + RowRange(32, 35)},
        {4, {6, 7, 9, 10}},
        {11, {12}},
        {13, RowRange(14, 16)},
        {18, {20, 22, 24}},
        {25, {26, 28, 30}},
        {31, RowRange(32, 35)},
        {42, RowRange(43, 57)},
    };
    spec.PrintTemplate = QStringLiteral("PASP_T23.dbr");
    return spec;
}

TYearTableSpec Table24Spec()
{
    TYearTableSpec spec;
    spec.Name = QStringLiteral("wT24");
    spec.Caption = QStringLiteral("Коэффициенты к базовым нормативам, учитываемые при расчете платы за загрязнение "
                                  "окружающей природной среды, таблица 2.4");
    spec.Table = QStringLiteral("TABLE24YEARM");
    spec.Layouts = {{QString(), QStringLiteral("TABLE24"), std::nullopt, QString()}};
    spec.HasEdizm = false;
    spec.Recalculates = false;
    spec.Rows.PlainGreyRows = {1, 2, 7, 9, 10, 11, 13, 14, 15, 17, 19, 20, 22, 23, 24, 25, 27, 29};
    spec.Rows.AllRowsNamed = true;
    spec.PrintTemplate = QStringLiteral("PASP_T24.dbr");
    return spec;
}

TYearTableSpec Table25Spec()
{
    TYearTableSpec spec;
    spec.Name = QStringLiteral("wT25");
    spec.Caption = QStringLiteral("Плата за загрязнение окружающей природной среды, таблица 2.5 ");
    spec.Table = QStringLiteral("TABLE25YEARM");
    spec.HasPris = true;
    spec.ClassesByPris = true;
    spec.OffersLayouts = true;
    spec.PrintTemplate = QStringLiteral("PASP_T25.dbr");

    // Seven groups of a sum row and payments of three kinds; rows 2, 3 and 4 total each kind, row 1
    // all of them.
    const QList<int> firstKind{9, 14, 18, 22, 26, 30};
    const QList<int> secondKind{10, 15, 19, 23, 27, 31, 34};
    const QList<int> thirdKind{11, 16, 20, 24, 28, 32, 35};
    const std::vector<TRowSum> common{
        {2, firstKind},
        {3, secondKind},
        {4, thirdKind},
        {1, firstKind + secondKind + thirdKind},
        {8, RowRange(9, 11)},
        {13, RowRange(14, 16)},
        {17, RowRange(18, 20)},
        {21, RowRange(22, 24)},
        {25, RowRange(26, 28)},
        {29, RowRange(30, 32)},
        {6, {8, 13}},
    };
    TYearRowClasses modified;
    modified.ComputedRows = {1, 2, 3, 4, 6, 7, 8, 12, 13, 17, 21, 25, 29, 33, 36, 37, 38, 39, 41, 42, 44, 49, 50};
    modified.PlainGreyRows = {5, 45, 47};
    modified.BoldRows = {40, 43, 51};
    modified.Sums = common;
    modified.Sums.push_back({33, {34, 35}});
    modified.Sums.push_back({37, {1}, {}, 0.19});
    TYearRowClasses gost;
    gost.ComputedRows = {1, 2, 3, 4, 6, 7, 8, 12, 13, 17, 21, 25, 29, 32, 33, 35, 36, 37, 39, 41};
    gost.PlainGreyRows = {5};
    gost.BoldRows = {34, 38, 40};
    gost.Sums = common;
    spec.Layouts = {
        {QStringLiteral("измененная форма"), QStringLiteral("TABLE25M"), 1, QString(), true, modified},
        {QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"), QStringLiteral("TABLE25"), 2, QString(), true, gost},
    };
    // a row of neither layout looks as in the GOST one but computes as the modified one
    spec.OtherPrisLook = 1;
    spec.OtherPrisSums = 0;
    return spec;
}

}   // namespace naturecard
