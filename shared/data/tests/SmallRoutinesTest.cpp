// The small routines the modules' windows call: rounding to decimals, delimited fields, numbers
// written with a point, duplicating a record, and loading the report engine.

#include "TestSupport.h"

#include "shared/data/ObFunc.h"
#include "shared/data/ReportInterface.h"

#include "platform/text/FormatSettings.h"

#include <QTemporaryDir>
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
