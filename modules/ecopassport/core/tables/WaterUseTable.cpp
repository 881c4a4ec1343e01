#include "modules/ecopassport/core/tables/WaterUseTable.h"

namespace naturecard {

TYearTableSpec Table651Spec()
{
    TYearTableSpec spec;
    spec.Name = QStringLiteral("wT651");
    spec.Caption = QStringLiteral("Водопотребление и водоотведение, таблица 6.5.1 ");
    spec.Table = QStringLiteral("TABLE651YEARM");
    spec.Layouts = {{QString(), QStringLiteral("TABLE651"), std::nullopt, QString()}};
    spec.SetsCurrentYear = true;
    spec.CloseCaption = QStringLiteral("Назад");
    spec.ExitShownUndocked = true;
    spec.ExitOnTopBar = false;
    spec.Rows.ComputedRows = {1,  5,  6,  8,  10, 12, 17, 22, 28,  29,  31,  33,  38,  43,  49,  50,  51,  57,  60,  61,
                              63, 67, 71, 75, 77, 78, 80, 81, 90, 91, 95, 96, 100, 101, 102, 106, 107, 108, 124, 127};
    spec.Rows.PlainGreyRows = {2, 7, 9, 11, 13, 18, 23, 30, 32, 34, 39, 44, 52, 62, 82, 92, 97, 103, 109};
    spec.Rows.BoldRows = {27, 48, 55, 58, 59, 64, 68, 72, 76, 79, 125, 126};
    spec.Rows.LockedRows = {55};
    const QList<int> named = RowRange(114, 123);
    spec.Rows.NamedRows = QSet<int>(named.cbegin(), named.cend());

    // Intake by source kind (three rows each) into the subtotals of surface and underground water.
    const QList<int> surface = RowRange(14, 16) + RowRange(19, 21) + RowRange(24, 26);
    const QList<int> underground = RowRange(35, 37) + RowRange(40, 42) + RowRange(45, 47);
    spec.Rows.Sums = {
        {1, {3, 4}},
        {6, QList<int>{27} + surface + underground + QList<int>{48}},
        {8, QList<int>{27} + surface},
        {10, surface},
        {12, RowRange(14, 16)},
        {17, RowRange(19, 21)},
        {22, RowRange(24, 26)},
        {29, underground + QList<int>{48}},
        {31, underground},
        {33, RowRange(35, 37)},
        {38, RowRange(40, 42)},
        {43, RowRange(45, 47)},
        {50, {53, 54}},
        {61, {64, 68, 72}},
        {81, RowRange(83, 89)},
        {91, {93, 94}},
        {96, {98, 99}},
        {102, {104, 105}},
        {107, RowRange(110, 123)},
    };
    spec.PrintTemplate = QStringLiteral("PASP_T651.dbr");
    return spec;
}

}   // namespace naturecard
