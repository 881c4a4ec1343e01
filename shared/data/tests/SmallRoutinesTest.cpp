// The small routines the modules' windows call: rounding to decimals, delimited fields, numbers
// written with a point, duplicating a record, and loading the report engine.

#include "TestSupport.h"

#include "shared/data/ObFunc.h"
#include "shared/data/ReportInterface.h"

#include "platform/text/FormatSettings.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace small_routines {

TEST(RoundDigits, RoundsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(RoundDigits(2.5, 0), 2.0);
    EXPECT_EQ(RoundDigits(3.5, 0), 4.0);
    EXPECT_DOUBLE_EQ(RoundDigits(1.23456, 2), 1.23);
    EXPECT_DOUBLE_EQ(RoundDigits(-7.125, 2), -7.12);
    EXPECT_EQ(RoundDigits(17.6, -3), 18.0);   // no decimals below zero
}

TEST(GetDelimitedField, TakesTheTrimmedFieldOfTheIndex)
{
    const QString text = QStringLiteral("1; 2 ;;4");
    const std::vector<std::pair<int, QString>> cases = {{0, "1"}, {1, "1"}, {2, "2"}, {3, ""}, {4, "4"}, {5, ""}};
    for (const auto& [index, field] : cases)
        EXPECT_EQ(GetDelimitedField(text, index, QLatin1Char(';')), field) << index;
    EXPECT_EQ(GetDelimitedField(QString(), 1, QLatin1Char(';')), QString());
}

TEST(SolveCubic, GivesThreeRealRootsOrTheRealRootAndTheComplexPair)
{
    double roots[3] = {};
    ASSERT_EQ(SolveCubic(roots, -6, 11, -6), 3);
    EXPECT_NEAR(roots[0], 3, 1e-12);
    EXPECT_NEAR(roots[1], 2, 1e-12);
    EXPECT_NEAR(roots[2], 1, 1e-12);

    ASSERT_EQ(SolveCubic(roots, 0, 0, -8), 1);   // 2 and -1 ± √3·i
    EXPECT_NEAR(roots[0], 2, 1e-12);
    EXPECT_NEAR(roots[1], -1, 1e-12);
    EXPECT_NEAR(roots[2], std::sqrt(3.0), 1e-12);

    ASSERT_EQ(SolveCubic(roots, 0, 0, 0), 2);    // x³ = 0: no division by a zero S
    EXPECT_EQ(roots[0], 0);
}

TEST(QuarterBounds, QuartersAndTheirDaysWithTheWholeYearForOtherNumbers)
{
    TDateTime first = 0, last = 0;
    QuarterBounds(2, 2024, first, last);
    EXPECT_EQ(first, EncodeDate(2024, 4, 1));
    EXPECT_EQ(last, EncodeDate(2024, 6, 30));
    QuarterBounds(4, 2023, first, last);
    EXPECT_EQ(last, EncodeDate(2023, 12, 31));
    QuarterBounds(7, 2023, first, last);
    EXPECT_EQ(first, EncodeDate(2023, 1, 1));
    EXPECT_EQ(last, EncodeDate(2023, 12, 31));
    EXPECT_EQ(QuarterOfDate(EncodeDate(2024, 9, 30)), 3);
    EXPECT_EQ(DaysInYear(2024), 366);
    EXPECT_EQ(DaysInYear(2100), 365);
}

TEST(StrToFloatPoint, ReadsAPointWhateverTheLocalSeparator)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_DOUBLE_EQ(StrToFloatPoint(QStringLiteral("12.5")), 12.5);
    EXPECT_DOUBLE_EQ(StrToFloatPoint(QStringLiteral("12,5")), 12.5);
    EXPECT_FALSE(ErrorOf([] { StrToFloatPoint(QStringLiteral("12.5.1")); }).isEmpty());
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    EXPECT_DOUBLE_EQ(StrToFloatPoint(QStringLiteral("0.25")), 0.25);
    EXPECT_FALSE(ErrorOf([] { StrToFloatPoint(QStringLiteral("abc")); }).isEmpty());
}

TEST(DuplicateRecord, InsertsAfterTheCurrentRecordWithTheNamedOrAllValues)
{
    auto table = MakeTable({{"ID", ftInteger}, {"NAME", ftString, 20}, {"SUM", ftFloat}},
                           {{1, "Первый", 1.5}, {2, "Второй", 2.5}});
    DuplicateRecord(table.get(), QStringLiteral("NAME, SUM,NOFIELD"));
    EXPECT_EQ(table->State(), dsInsert);
    EXPECT_TRUE(table->FieldByName("ID")->IsNull());
    EXPECT_EQ(table->FieldByName("NAME")->AsString(), QStringLiteral("Первый"));
    table->FieldByName("ID")->SetAsInteger(3);
    table->Post();

    table->First();
    DuplicateRecord(table.get(), QString());
    table->Post();
    const std::vector<QVariantList> rows = TableRows(*table);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (QVariantList{1, QStringLiteral("Первый"), 1.5}));   // all values, ID too
    EXPECT_EQ(rows[2], (QVariantList{3, QStringLiteral("Первый"), 1.5}));
}

TEST(LoadReportInterfaceLibrary, TheEngineBesideTheProgramServesWhenTheFolderHasNone)
{
    QTemporaryDir folder;
    CreateReportIntf = nullptr;
    const LibraryHandle library = LoadReportInterfaceLibrary(folder.path() + QLatin1Char('/'));
    ASSERT_NE(library, nullptr) << LibraryError().toStdString();
    EXPECT_NE(CreateReportIntf, nullptr);
    FreeLibraryHandle(library);
    CreateReportIntf = nullptr;
}

}   // namespace small_routines
