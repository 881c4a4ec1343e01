// Permit workbooks read and imported: the sheets' titles, the rows taken and their checks, a cell
// that does not convert, and an import that stores each row once with the permit's years spread.

#include "modules/permitload/core/DM.h"
#include "modules/permitload/core/PermitLoader.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/testing/TestWorkbook.h"
#include "platform/text/Exception.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace permitload;

namespace {

using TRows = std::vector<QStringList>;

class PermitLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* statement : {
                 "insert into KLREG (KOD, NAME) values ('50', 'Московская область')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0303', 'Аммиак')",
             })
            database.Exec(QString::fromUtf8(statement));
        database.Transaction().Commit();
        DBName = database.Path();
        DBUser = database.Database().UserName;
        DBPassword = database.Database().Password;
        CreateDM();
        DefinePermitTable(permits);
        DefinePollutantTable(pollutants);
    }
    void TearDown() override { FreeDM(); }

    // A workbook of one sheet with the rows (row 1 the titles) read back, in the format of Extension.
    const TWorksheet& sheet(const TRows& rows)
    {
        const QString file = folder.filePath(QStringLiteral("sheet%1").arg(++files) + Extension);
        EXPECT_TRUE(WriteTestWorkbook(file, rows));
        workbook = std::make_unique<TWorkbook>();
        workbook->Open(file);
        return workbook->ActiveSheet();
    }
    QString count(const char* table)
    {
        return DM->GetSqlValue(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
    }

    QString Extension = QStringLiteral(".xlsx");
    TempDatabase database;
    QTemporaryDir folder;
    int files = 0;
    std::unique_ptr<TWorkbook> workbook;
    TkvMemoryData permits, pollutants;
};

const QStringList PermitTitles = {QStringLiteral("инн")};
const QStringList PermitRow = {QStringLiteral("5000000009"), QStringLiteral("0000009"), QStringLiteral("ООО Ромашка"),
                               QStringLiteral("50"), QStringLiteral("12"), QStringLiteral("01.02.2013"),
                               QStringLiteral("50-7/Р"), QStringLiteral("10.02.2013"), QStringLiteral("15.02.2013"),
                               QStringLiteral("31.12.2015"), QStringLiteral("А-1")};

// The sheets' reading on both workbook formats.
class PermitSheetTest : public PermitLoaderTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        PermitLoaderTest::SetUp();
        Extension = QLatin1String(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Formats, PermitSheetTest, ::testing::Values(".xlsx", ".xls"));

TEST_P(PermitSheetTest, SheetTitlesAndRowsTaken)
{
    EXPECT_TRUE(IsPermitSheet(sheet({{QStringLiteral("инн")}})));
    EXPECT_FALSE(IsPermitSheet(sheet({{QStringLiteral(" ИНН")}})));
    EXPECT_TRUE(IsPollutantSheet(sheet({{QStringLiteral("Код ЗВ")}})));

    QStringList wrongRegion = PermitRow;
    wrongRegion[3] = QStringLiteral("77");
    ReadPermitSheet(sheet({PermitTitles, PermitRow, {QString(), QStringLiteral("x")}, wrongRegion}), permits, *DM);
    ASSERT_EQ(permits.RecordCount(), 2);
    EXPECT_EQ(permits.FieldByName(QStringLiteral("NREG"))->AsString(), QStringLiteral("Московская область"));
    EXPECT_EQ(permits.FieldByName(QStringLiteral("ERROR"))->AsInteger(), 0);
    EXPECT_EQ(permits.FieldByName(QStringLiteral("DATEBEGIN"))->AsVariant().toDate(), QDate(2013, 2, 15));
    permits.Last();
    EXPECT_EQ(permits.FieldByName(QStringLiteral("ERROR"))->AsInteger(), 1);
    // A region chosen afterwards clears the mark.
    SetPermitRegion(permits, *DM, QStringLiteral("50"));
    EXPECT_EQ(permits.FieldByName(QStringLiteral("ERROR"))->AsInteger(), 0);

    // Column A of 0 or text is no pollutant row; a missing source is an error.
    ReadPollutantSheet(sheet({{QStringLiteral("КОД ЗВ")},
                              {QStringLiteral("0"), {}, QStringLiteral("1")},
                              {QStringLiteral("Итого"), {}, QStringLiteral("1")},
                              {QStringLiteral("303"), {}, QStringLiteral("1"), QStringLiteral("Труба"), QStringLiteral("1"),
                               QStringLiteral("0,5"), QStringLiteral("365"), QStringLiteral("50-7/Р")},
                              {QStringLiteral("303"), {}, QStringLiteral("0"), {}, {}, {}, {}, QStringLiteral("50-7/Р")}}),
                       pollutants, *DM);
    ASSERT_EQ(pollutants.RecordCount(), 2);
    EXPECT_EQ(pollutants.FieldByName(QStringLiteral("NAMEK"))->AsString(), QStringLiteral("Аммиак"));
    EXPECT_EQ(pollutants.FieldByName(QStringLiteral("PDS"))->AsFloat(), 0.5);
    pollutants.Last();
    EXPECT_EQ(pollutants.FieldByName(QStringLiteral("ERROR"))->AsInteger(), 1);
}

TEST_P(PermitSheetTest, UnreadableCellStopsWithItsRow)
{
    QStringList broken = PermitRow;
    broken[7] = QStringLiteral("вчера");
    try {
        ReadPermitSheet(sheet({PermitTitles, PermitRow, broken}), permits, *DM);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message.startsWith(QStringLiteral("Строка 3"))) << error.Message.toStdString();
    }
    EXPECT_EQ(permits.RecordCount(), 1);
}

TEST_F(PermitLoaderTest, ImportStoresEachRowOnce)
{
    ReadPermitSheet(sheet({PermitTitles, PermitRow}), permits, *DM);
    ReadPollutantSheet(sheet({{QStringLiteral("КОД ЗВ")},
                              {QStringLiteral("303"), {}, QStringLiteral("1"), QStringLiteral("Труба"), QStringLiteral("1"),
                               QStringLiteral("0,5"), QStringLiteral("365"), QStringLiteral("50-7/Р")},
                              {QStringLiteral("303"), {}, QStringLiteral("2"), {}, {}, {}, {}, QStringLiteral("99")}}),
                       pollutants, *DM);
    TStoredRows stored;
    ImportHeaders(*DM, permits, pollutants, stored);
    EXPECT_EQ(stored.Permits.size(), 1);
    EXPECT_EQ(stored.Pollutants.size(), 1);   // the second names no permit of the sheet
    // 15.02.2013-31.12.2015 with 365 t a year: 320 days of the first year.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select YEAR1 from VSV")), QStringLiteral("320"));

    // A second time: the permit's number is there, nothing is stored again; the pollutants of a
    // permit read anew attach to the stored permit.
    ReadPermitSheet(sheet({PermitTitles, PermitRow}), permits, *DM);
    ImportHeaders(*DM, permits, pollutants, stored);
    EXPECT_TRUE(stored.Permits.isEmpty());
    EXPECT_TRUE(stored.Pollutants.isEmpty());
    for (const char* table : {"RAZRVBR", "VSV", "B0002", "SPISOKKR", "B0302", "B0304", "NORMSPTABLE"})
        EXPECT_EQ(count(table), QStringLiteral("1")) << table;
}

}   // namespace
