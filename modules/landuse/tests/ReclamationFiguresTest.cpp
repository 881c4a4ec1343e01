// The figures of reclamation: a plot's yearly balance of disturbed land and topsoil, and the form
// 2-TP computed from plots or recomputed from typed totals.

#include "modules/landuse/core/Landuse2tpForm.h"
#include "modules/landuse/core/ReclamationBalance.h"

#include <gtest/gtest.h>

using namespace landuse;

namespace {

TReclamationYear Row(int year, double ploshnar, double ploshot, double plosh)
{
    TReclamationYear row;
    row.Year = year;
    row.Ploshnar = ploshnar;
    row.Ploshot = ploshot;
    row.Plosh = plosh;
    return row;
}

}   // namespace

TEST(ReclamationFigures, DisturbedAndTopsoilBalancesOfTheYear)
{
    const TReclamationPlot plot{2020, 10, 6, 0, 0};
    const QList<TReclamationYear> rows = {Row(2020, 0, 0, 1), Row(2021, 0, 2, 3)};
    const TReclamationFigures f = ReclamationFigures(plot, rows, rows[1], 2021, false);
    EXPECT_DOUBLE_EQ(*f.Recnach, 1);
    EXPECT_DOUBLE_EQ(*f.Ostnach, 5);
    EXPECT_DOUBLE_EQ(*f.Reckon, 4);
    EXPECT_DOUBLE_EQ(*f.Narnach, 9);
    EXPECT_DOUBLE_EQ(*f.Otnach, 5);
    EXPECT_DOUBLE_EQ(*f.Otkon, 4);
    EXPECT_FALSE(f.Ostn.has_value()) << "no topsoil inventory";
    // in the inventory year the start is the inventory's worked-out area
    EXPECT_DOUBLE_EQ(*ReclamationFigures(plot, rows, rows[0], 2020, false).Ostnach, 6);

    TReclamationYear removed = Row(2019, 0, 0, 0);
    removed.Snatv = 10;
    removed.Recv = 5;
    TReclamationYear other = Row(2020, 0, 0, 0);
    other.Drv = 4;
    const TReclamationPlot stored{0, 0, 0, 2019, 50};
    const TReclamationFigures topsoil = ReclamationFigures(stored, {removed, other}, other, 2020, false);
    EXPECT_DOUBLE_EQ(*topsoil.Ostn, 55);
    EXPECT_DOUBLE_EQ(*topsoil.Ostk, 51);
    EXPECT_DOUBLE_EQ(*topsoil.Ispps, 4);
    EXPECT_FALSE(topsoil.Recnach.has_value()) << "no disturbance inventory";
    // in project mode each row is its own year and the current-data figures stay empty
    const TReclamationFigures project = ReclamationFigures(stored, {removed, other}, removed, 2030, true);
    EXPECT_DOUBLE_EQ(*project.Ostn, 50);
    EXPECT_DOUBLE_EQ(*project.Ostk, 55);
    EXPECT_FALSE(ReclamationFigures(plot, rows, rows[1], 2030, true).Narnach.has_value());
}

TEST(ReclamationFigures, NewProjectRowsFollowTheLatestYearOrTheInventory)
{
    EXPECT_EQ(NextYearlyRowYear({2020, 2022}, 2015), 2023);
    EXPECT_EQ(NextYearlyRowYear({}, 2015), 2015);
}

TEST(Form2tp, PlotsDisturbedThisYearAndEarlier)
{
    const int y = 2024;
    T2tpPlot now;
    now.Inventory = {y, 0, 0, 0, 0};
    now.Prichnar = DisturbanceCauses().at(2);
    now.Celi = 1;
    now.Rows = {Row(y, 5, 1, 2)};
    const T2tpFigures f = Compute2tpFigures({now}, y);
    for (int column : {0, 3}) {
        SCOPED_TRACE(column);
        const auto& c = f.Section1[column];
        EXPECT_EQ(double(c[0]), 0);
        EXPECT_EQ(double(c[1]), 0);
        EXPECT_EQ(double(c[2]), 5);
        EXPECT_EQ(double(c[3]), 1);
        EXPECT_EQ(double(c[4]), 2);
        EXPECT_EQ(double(c[5]), 0);
        EXPECT_EQ(double(c[6]), 2);
        EXPECT_EQ(double(c[9]), 3);
        EXPECT_EQ(double(c[10]), -1);
    }
    EXPECT_EQ(double(f.Section1[1][2]), 0) << "another cause's column";

    T2tpPlot earlier;
    earlier.Inventory = {y - 2, 10, 4, 0, 0};
    earlier.Prichnar = QStringLiteral("не из списка");
    earlier.Celi = 7;   // no such purpose: counted as "водоемы и другие цели"
    earlier.Rows = {Row(y - 2, 1, 0, 3), Row(y - 1, 2, 1, 0), Row(y, 0, 0, 2)};
    const T2tpFigures g = Compute2tpFigures({earlier}, y);
    EXPECT_EQ(double(g.Section1[0][0]), 10);
    EXPECT_EQ(double(g.Section1[0][1]), 2);
    EXPECT_EQ(double(g.Section1[0][8]), 2);
    EXPECT_EQ(double(g.Section1[0][4]), 2);
    for (int column = 1; column < Section1Columns; ++column)
        EXPECT_EQ(double(g.Section1[column][0]), 0) << "a plot without a listed cause counts only in column 0";
}

TEST(Form2tp, TopsoilSectionFromTheInventoryAndTheYear)
{
    T2tpPlot plot;
    plot.Inventory = {0, 0, 0, 2019, 50};
    TReclamationYear before = Row(2019, 0, 0, 0);
    before.Snatv = 10;
    before.Recv = 5;
    TReclamationYear year = Row(2020, 0, 0, 0);
    year.Snats = 1.5;
    year.Snatv = 3;
    year.Recv = 1;
    year.Plodv = 2;
    year.Drv = 4;
    year.Uluch = 0.5;
    plot.Rows = {before, year};
    const auto s = Compute2tpFigures({plot}, 2020).Section2;
    const double expected[] = {55, 1.5, 3, 7, 1, 2, 4, 0.5, 51};
    for (int row = 0; row < Section2Rows; ++row)
        EXPECT_DOUBLE_EQ(double(s[row]), expected[row]) << "line " << row + 12;
    // a report year before the inventory counts only the stored volume
    EXPECT_DOUBLE_EQ(double(Compute2tpFigures({plot}, 2018).Section2[0]), 50);
}

TEST(Form2tp, TypedTotalsRecomputeTheirDependentLines)
{
    TCellTexts s(Section1Columns, Section1Rows);
    for (int column = 0; column < Section1Columns; ++column)
        for (int row = 0; row < Section1Rows; ++row)
            s(column, row) = QStringLiteral("0");
    s(3, 0) = QStringLiteral("7");
    s(3, 1) = QStringLiteral("4,5");
    s(3, 2) = QStringLiteral("1.5");
    s(3, 7) = QStringLiteral("абв");   // no number: counts 0
    s(3, 5) = QStringLiteral("2");
    RecalcSection1Cell(s, 3, 5);
    EXPECT_EQ(s(3, 4), FigureText(2));
    EXPECT_EQ(s(0, 4), FigureText(2));
    EXPECT_EQ(s(0, 5), FigureText(2));
    EXPECT_EQ(s(3, 9), FigureText(6.5));
    EXPECT_EQ(s(3, 10), FigureText(2.5));
    EXPECT_EQ(FigureText(2.5), QStringLiteral("2,500"));

    TCellTexts topsoil(5, Section2Rows);
    const char* typed[] = {"10", "1", "3", "", "1", "2", "0,5", "1", ""};
    for (int row = 0; row < Section2Rows; ++row)
        topsoil(4, row) = QString::fromLatin1(typed[row]);
    RecalcSection2Column(topsoil, 4);
    EXPECT_EQ(topsoil(4, 3), FigureText(3.5));
    EXPECT_EQ(topsoil(4, 8), FigureText(9.5));
}
