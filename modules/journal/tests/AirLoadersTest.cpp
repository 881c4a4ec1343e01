// The load formats and the air sources loader on workbooks written by the tests: format numbering,
// reading emission and release sources through a rule row, and writing them into the inventory.

#include "TattlerFixture.h"

#include "modules/journal/core/AirSourcesReading.h"
#include "modules/journal/core/AirSourcesWriting.h"
#include "modules/journal/core/LoadFormats.h"

#include "platform/sheet/testing/TestWorkbook.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Exception.h"

#include <QTemporaryDir>

namespace tattler {

namespace {

// Emission sources: A number, B name, C type, D height, E area width, F volume.
const char* EmissionColumns = "COL11 = 1, COL12 = 2, COL13 = 3, COL14 = 4, COL22 = 5, COL24 = 6";
// Release sources: A workshop, B its name, C release number, D name, E hours a day, F hours a year,
// G pollutant, H its name, I g/s, J t/year, K emission source, L count, M concentration.
const char* ReleaseColumns = "COL01 = 1, COL02 = 2, COL03 = 3, COL04 = 4, COL05 = 5, COL06 = 6, COL07 = 7, "
                             "COL08 = 8, COL09 = 9, COL10 = 10, COL26 = 11, COL29 = 12, COL27 = 13";

// Builds the emission sheet, whose rows each test one reading rule. Row 2 is the numbering row
// under the heading: taken as data, it would claim source 1 under the name "2", as the first row
// of a number wins.
TXlsSheetRows EmissionRows()
{
    TXlsSheetRows rows = {{"№", "Источник"}, {"1", "2", "3", "4"}, {"1", "Труба \"котельной\"", "1", "30", "", "2,5"},
                          {"1", "Дубль"}};
    // 29 blank rows are one short of the 30 that end the sheet, so source 2 below them must still
    // be read.
    for (int i = 0; i < 29; ++i)
        rows.push_back({});
    rows.push_back({"2", "Вентшахта", "неорганизованный"});
    // Here the run reaches 30, so source 3 must stay unread; if it were read, the tests would find
    // three emission sources instead of two.
    for (int i = 0; i < 30; ++i)
        rows.push_back({});
    rows.push_back({"3", "За концом"});
    return rows;
}

// Builds the release sheet: three release sources with four pollutant rows. The second data row
// has no release number and so adds pollutant 0304 to 0001. Source 0002 has "-" for its workshop,
// and 0003 repeats the name of 0001, which lets the writing test see one kind shared by two
// sources.
TXlsSheetRows ReleaseRows()
{
    return {{"Цех", "Наим. цеха", "№", "Источник выделения"},
            {"1", "Цех 1", "0001", "Котел", "24", "8760", "0301", "Азота диоксид", "2", "8", "1", "4", "15"},
            {"", "", "", "", "", "", "0304", "Азота оксид", "1", "4"},
            {"-", "", "0002", "Сварка", "8", "2920", "0123", "Железа оксид", "1", "1", "2"},
            {"1", "Цех 1", "0003", "Котел", "24", "8760", "0301", "Азота диоксид", "1", "4", "1"}};
}

}   // namespace

// Gives each test an emptied format table, a temporary folder for its workbooks and helpers that
// create a format, a workbook or both tables of sources. The test framework makes a new object for
// each test, so the folder and the workbook counter start afresh.
class AirLoadersTest : public TattlerFixture
{
protected:
    void SetUp() override
    {
        TattlerFixture::SetUp();
        // The tests expect exact format numbers such as 4000 and 5000, which hold only when no
        // earlier formats are left.
        Exec({"delete from PAYMENT_XLS_FORMATS"});
    }
    // A format of the kind with its rule row set as told.
    QString Format(TFormatKind kind, const QString& rules)
    {
        // Creating the format also creates its rule row, so an update by IDM is enough. The rules
        // are put into the statement as text because they are column assignments, which a
        // parameter cannot carry; the ID is bound.
        const int id = CreateLoadFormat(*DM, kind);
        DM->ExecSql(QStringLiteral("update PAYMENT_XLS_RULES set %1 where IDM = ?").arg(rules), {id});
        return QString::number(id);
    }
    QString Book(const std::vector<std::pair<QString, TXlsSheetRows>>& sheets)
    {
        // The counter gives every workbook its own name, so a test can keep two of them side by
        // side.
        const QString path = folder_.filePath(QStringLiteral("book%1.xlsx").arg(++books_));
        // EXPECT is used because the fatal ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_TRUE(WriteTestWorkbook(path, sheets));
        return path;
    }
    // Both kinds of source from one workbook (MODE 1).
    TAirSourceTables ReadBoth(const QString& kodp = QStringLiteral("0000001"))
    {
        // WORKSHEET and ROW place the release data, here sheet 1 from row 2; CNT and COL do the
        // same for the emission data, here sheet 2 from row 2. ROW is quoted because it is also an
        // SQL keyword.
        const QString format = Format(TFormatKind::AirSources,
                                      QStringLiteral("MODE = 1, WORKSHEET = 1, \"ROW\" = 2, CNT = 2, COL = 2, %1, %2")
                                          .arg(QLatin1String(EmissionColumns), QLatin1String(ReleaseColumns)));
        TAirSourceTables tables;
        // The order of the sheets must match the rule: release first, emission second.
        EXPECT_EQ(LoadAirSourcesFile(*DM, Book({{"Выделение", ReleaseRows()}, {"Выбросы", EmissionRows()}}), format,
                                     {kodp, false, QStringLiteral("г. Москва")}, tables),
                  TFormatLoadOutcome::Read);
        return tables;
    }

    // Open to the tests because one of them needs a path in the folder where no file exists. The
    // folder is removed along with the object.
    QTemporaryDir folder_;

private:
    int books_ = 0;
};

// Checks that every kind counts in a range of its own: a new air sources format gets 5000 although
// two schedule formats exist already.
TEST_F(AirLoadersTest, FormatsNumberWithinTheirKindAndCarryTheirRuleRow)
{
    EXPECT_EQ(CreateLoadFormat(*DM, TFormatKind::EmissionSchedule), 4000);
    EXPECT_EQ(CreateLoadFormat(*DM, TFormatKind::EmissionSchedule), 4001);
    EXPECT_EQ(CreateLoadFormat(*DM, TFormatKind::AirSources), 5000);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME from PAYMENT_XLS_FORMATS where ID = 4001")), NewFormatName);
    // A new format comes with a rule row of mode 0, the mode in which nothing is read.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select MODE from PAYMENT_XLS_RULES where IDM = 5000 and ID = 55")),
              QStringLiteral("0"));
    const std::optional<TLoadRules> rules = ReadLoadRules(*DM, QStringLiteral("4000"));
    // Fatal on failure, since the next line dereferences the optional.
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->Mode, 0);
    EXPECT_FALSE(ReadLoadRules(*DM, QStringLiteral("-1")));

    // A full range refuses instead of taking the next kind's numbers.
    DM->ExecSql(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (4999, 'Последний')"));
    // With 4000, 4001 and 4999 taken the numbers between them are free, yet the call must throw:
    // the next number follows the highest one and gaps are not filled.
    EXPECT_THROW(NextFormatId(*DM, TFormatKind::EmissionSchedule), Exception);
    EXPECT_EQ(NextFormatId(*DM, TFormatKind::Applications), 6000);
}

// Follows one load of both sheets from the cells to the tables in memory, then checks the journal
// row and the remembered format it leaves.
TEST_F(AirLoadersTest, ReadsEmissionAndReleaseSourcesThroughTheRuleRow)
{
    // Removes older rows of this task, so that the count of exactly one below can come only from
    // this load.
    DM->ExecSql(QStringLiteral("delete from RIZOZUR_UVURE where TASK = '6001'"));
    // Source 2 gives its type as a word, which has to be found in KLTIZ. The statement works
    // whether or not type 4 is there already.
    DM->ExecSql(QStringLiteral("update or insert into KLTIZ (TIZ, NAME, FULLNAME) values (4, 'Неорг.', 'Неорганизованный') "
                               "matching (TIZ)"));
    const TAirSourceTables tables = ReadBoth();

    // The numbering row is skipped, the first row of a number wins, 29 empty rows go on and 30 end it.
    ASSERT_EQ(tables.Emission.size(), 2);
    EXPECT_EQ(tables.Emission[0].Niz, 1);
    // The quotes around the word in the cell are gone from the name.
    EXPECT_EQ(tables.Emission[0].Nkiz, QStringLiteral("Труба котельной"));
    EXPECT_EQ(tables.Emission[0].Tiz, 1);
    EXPECT_EQ(tables.Emission[0].Vs, 30);
    // The volume stays text with its decimal comma, while the height above is compared as a
    // number.
    EXPECT_EQ(tables.Emission[0].Ob, QStringLiteral("2,5"));
    EXPECT_EQ(tables.Emission[0].Nz, QStringLiteral("1"));   // from its release source
    EXPECT_EQ(tables.Emission[1].Niz, 2);
    EXPECT_EQ(tables.Emission[1].Tiz, 4);
    // The sheet has the word in small letters; the table gets the spelling of KLTIZ.
    EXPECT_EQ(tables.Emission[1].FullTiz, QStringLiteral("Неорганизованный"));

    ASSERT_EQ(tables.Release.size(), 3);
    const TReleaseSource& boiler = tables.Release[0];
    EXPECT_EQ(boiler.In, QStringLiteral("0001"));
    EXPECT_EQ(boiler.Cnt, 4);
    // Days a year are worked out from the hours: 8760 a year / 24 a day = 365.
    EXPECT_EQ(boiler.Vrg, 365);
    EXPECT_EQ(boiler.Vrs, 24);
    EXPECT_EQ(tables.Release[1].Nz, QString());   // "-"
    // One entry for each of the four data rows, although they make only three release sources.
    ASSERT_EQ(tables.Pollutants.size(), 4);
    // Amounts of four identical sources: each gets a quarter; the row without a number goes on
    // the release source above.
    EXPECT_EQ(tables.Pollutants[0].Mos, 0.5);
    // 8 t/year / 4 sources = 2, as 2 g/s / 4 = 0.5 above. The concentration is not an amount and
    // stays 15 undivided.
    EXPECT_EQ(tables.Pollutants[0].Mog, 2);
    EXPECT_EQ(tables.Pollutants[0].Konc, 15);
    EXPECT_EQ(tables.Pollutants[1].Id, boiler.Id);
    EXPECT_EQ(tables.Pollutants[1].Kdzv, 304);
    EXPECT_TRUE(tables.CanWrite());

    // The load leaves one journal row, whose note begins with the file and ends with the region
    // passed to the reading.
    EXPECT_EQ(Count("select count(*) from RIZOZUR_UVURE where TASK = '6001' and ACTION_TYPE = 1 and "
                    "TABLE_NAME = 'RIZOZUR_UVURE' and NOTE starting with 'Загружен файл ' and "
                    "NOTE like '%, субъект РФ: г. Москва'"),
              1);
    // The load stores its format as the previous one; 5000 is the first air sources number in the
    // emptied table.
    EXPECT_EQ(GetPrevFormat(*DM, AirSourcesFormatConst), QStringLiteral("5000"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TEXT from CONST where ID = 57575")),
              QStringLiteral("Формат загрузки из Excel"));
}

// fixtures/air-sources.xls, made by a spreadsheet program from air-sources.fods (make-fixtures.sh):
// its numbers are number cells, which the loader reads as the texts a user sees.
TEST_F(AirLoadersTest, ALegacyWorkbookWithNumberCellsReadsLikeItsTexts)
{
    const QString format = Format(TFormatKind::AirSources,
                                  QStringLiteral("MODE = 1, WORKSHEET = 1, \"ROW\" = 2, CNT = 2, COL = 2, %1, %2")
                                      .arg(QLatin1String(EmissionColumns), QLatin1String(ReleaseColumns)));
    TAirSourceTables tables;
    // The workbook comes from the source tree, not from the temporary folder, and has rows of its
    // own: two release sources and three pollutants, against three and four in ReleaseRows.
    ASSERT_EQ(LoadAirSourcesFile(*DM, SourcePath(QStringLiteral("modules/journal/tests/fixtures/air-sources.xls")), format,
                                 {QStringLiteral("0000001"), false, QStringLiteral("г. Москва")}, tables),
              TFormatLoadOutcome::Read);
    ASSERT_EQ(tables.Emission.size(), 2);   // the numbering row of number cells is skipped
    EXPECT_EQ(tables.Emission[0].Niz, 1);
    EXPECT_EQ(tables.Emission[0].Vs, 30);
    EXPECT_EQ(tables.Emission[0].Nz, QStringLiteral("1"));
    EXPECT_EQ(tables.Emission[1].Tiz, 4);
    ASSERT_EQ(tables.Release.size(), 2);
    // The release number keeps its leading zeros, while the pollutant code below is compared as
    // the number 301.
    EXPECT_EQ(tables.Release[0].In, QStringLiteral("0001"));
    EXPECT_EQ(tables.Release[0].Cnt, 4);
    EXPECT_EQ(tables.Release[0].Vrg, 365);
    ASSERT_EQ(tables.Pollutants.size(), 3);
    EXPECT_EQ(tables.Pollutants[0].Kdzv, 301);
    EXPECT_EQ(tables.Pollutants[0].Mos, 0.5);
    EXPECT_EQ(tables.Pollutants[2].Mos, 1.5);
}

// Loads the two kinds from separate workbooks into the same tables. Mode 3 reads emission sources
// only, mode 2 release sources only and mode 0 neither; the order of the calls is part of what is
// tested.
TEST_F(AirLoadersTest, TwoWorkbooksByModeThreeThenTwoAndModeZeroReadsNothing)
{
    const QString emissionFormat = Format(TFormatKind::AirSources,
                                          QStringLiteral("MODE = 3, CNT = 1, COL = 2, %1").arg(QLatin1String(EmissionColumns)));
    const QString releaseFormat = Format(TFormatKind::AirSources,
                                         QStringLiteral("MODE = 2, WORKSHEET = 1, \"ROW\" = 2, %1").arg(QLatin1String(ReleaseColumns)));
    const QString idleFormat = Format(TFormatKind::AirSources, QStringLiteral("MODE = 0, CNT = 1, COL = 2, %1")
                                                                  .arg(QLatin1String(EmissionColumns)));
    const QString emissionBook = Book({{"Выбросы", EmissionRows()}});
    const QString releaseBook = Book({{"Выделение", ReleaseRows()}});
    const TAirSourcesReading reading{QStringLiteral("0000001"), false, QStringLiteral("г. Москва")};

    TAirSourceTables tables;
    // Release sources are refused while no emission sources are loaded, so the same call succeeds
    // further down, after the emission workbook.
    EXPECT_EQ(LoadAirSourcesFile(*DM, releaseBook, releaseFormat, reading, tables), TFormatLoadOutcome::Refused);
    EXPECT_EQ(LoadAirSourcesFile(*DM, emissionBook, emissionFormat, reading, tables), TFormatLoadOutcome::Read);
    EXPECT_EQ(tables.Emission.size(), 2);
    // Emission sources alone are not enough for writing; both kinds must be loaded.
    EXPECT_FALSE(tables.CanWrite());
    // Kept to show that the second load adds to the tables without rebuilding the emission
    // sources, which would be free to give them new IDs.
    const QString firstId = tables.Emission[0].Id;
    EXPECT_EQ(LoadAirSourcesFile(*DM, releaseBook, releaseFormat, reading, tables), TFormatLoadOutcome::Read);
    EXPECT_EQ(tables.Emission[0].Id, firstId);
    EXPECT_EQ(tables.Release.size(), 3);
    EXPECT_TRUE(tables.CanWrite());
    EXPECT_EQ(GetPrevFormat(*DM, AirSourcesFormatConst), releaseFormat);

    // Mode 0 still answers Read, leaves both tables as they were and becomes the remembered
    // format.
    EXPECT_EQ(LoadAirSourcesFile(*DM, emissionBook, idleFormat, reading, tables), TFormatLoadOutcome::Read);
    EXPECT_EQ(tables.Emission.size(), 2);
    EXPECT_EQ(tables.Release.size(), 3);
    EXPECT_EQ(GetPrevFormat(*DM, AirSourcesFormatConst), idleFormat);

    // The format exists here and the file does not; in the next call it is the other way round, so
    // each outcome has a single cause.
    EXPECT_EQ(LoadAirSourcesFile(*DM, folder_.filePath(QStringLiteral("none.xlsx")), idleFormat, reading, tables),
              TFormatLoadOutcome::FileMissing);
    EXPECT_EQ(LoadAirSourcesFile(*DM, emissionBook, QStringLiteral("-1"), reading, tables), TFormatLoadOutcome::NoFormat);
}

// Writes the same tables twice. Between the writes the stored rows are changed by hand, which
// shows what the second write renews and what it leaves alone.
TEST_F(AirLoadersTest, WritesTheInventoryAndASecondWriteOnlyTheCounts)
{
    Exec({"insert into B0002 (KOD, SNAZ) values ('0000011', 'Котельная')"});
    const TAirSourceTables tables = ReadBoth(QStringLiteral("0000011"));
    const TAirWriting writing{QStringLiteral("0000011"), QStringLiteral("77")};
    // Passed as the clearing question. No clearing is requested in this test, so being asked at
    // all is the failure; the answer is there only because the function must return one.
    const auto never = [] { ADD_FAILURE() << "no clearing asked"; return TClearAnswer::Cancel; };
    ASSERT_EQ(WriteAirSources(*DM, tables, writing, never), TAirWriteOutcome::Written);

    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select GODRASPDV from B0002 where KOD = '0000011'")), QStringLiteral("0"));
    EXPECT_EQ(Count("select count(*) from B0302 where KODP = '0000011' and YEAR_ = 0 and REG = '77'"), 2);
    EXPECT_EQ(Count("select count(*) from B0302 where KODP = '0000011' and NIZ = 1 and NZ = 1"), 1);
    // Its release source has "-" for a workshop, so no workshop number is stored.
    EXPECT_EQ(Count("select count(*) from B0302 where KODP = '0000011' and NIZ = 2 and NZ is null"), 1);
    // Only workshop 1 is written; "-" makes no row.
    EXPECT_EQ(Count("select count(*) from B0100 where KODP = '0000011'"), 1);
    // One kind per name, numbered after the kinds the nature user has.
    EXPECT_EQ(Count("select count(*) from KLOBOB where KODP = '0000011'"), 2);
    EXPECT_EQ(Count("select count(distinct KOB) from B0101 where KODP = '0000011' and IN_ in ('0001', '0003') and KOB = 1"), 1);
    // The select answers KOB itself, so 2 is the number of the kind and not a count of rows. The
    // name shared by 0001 and 0003 has taken kind 1.
    EXPECT_EQ(Count("select KOB from B0101 where KODP = '0000011' and IN_ = '0002'"), 2);
    EXPECT_EQ(Count("select count(*) from B0101 where KODP = '0000011' and CNT = 4 and INUSE = 1"), 1);
    EXPECT_EQ(Count("select count(*) from B03011 where KODP = '0000011' and KV = -1"), 4);
    // The database sums the release sources' pollutants per emission source.
    EXPECT_EQ(DM->GetFSQL(QStringLiteral("select MOS from B0304 where KODP = '0000011' and NIZ = 1 and KV = -1 and "
                                         "KDZV = '301'")),
              1.5);

    // Neither 9 nor 7 occurs as such a value in the sheets, so each marks a row the second write
    // did not touch.
    DM->ExecSql(QStringLiteral("update B0101 set CNT = 9 where KODP = '0000011'"));
    DM->ExecSql(QStringLiteral("update B03011 set MOS = 7 where KODP = '0000011'"));
    ASSERT_EQ(WriteAirSources(*DM, tables, writing, never), TAirWriteOutcome::Written);
    EXPECT_EQ(Count("select count(*) from B0302 where KODP = '0000011'"), 2);
    EXPECT_EQ(Count("select count(*) from B0101 where KODP = '0000011'"), 3);
    EXPECT_EQ(Count("select count(*) from B03011 where KODP = '0000011'"), 4);
    EXPECT_EQ(Count("select count(*) from KLOBOB where KODP = '0000011'"), 2);
    // No 9 is left, so the counts were written again, while the four amounts of 7 below show that
    // existing pollutant rows are kept. The totals before them show that nothing was inserted
    // twice.
    EXPECT_EQ(Count("select count(*) from B0101 where KODP = '0000011' and CNT = 9"), 0);
    EXPECT_EQ(Count("select count(*) from B03011 where KODP = '0000011' and MOS = 7"), 4);
}

// Covers the project year, which decides the KV of the rows, and then the three answers to the
// clearing question.
TEST_F(AirLoadersTest, ProjectYearsAndTheClearingQuestion)
{
    TAirWriting second{QStringLiteral("0000012"), QStringLiteral("77")};
    second.Extended = true;
    second.ProjectYear = 1;
    // The empty function does no harm because Clear is not set and the question is not asked.
    // Project year 1 gives KV 0 and rows in B0101P for the three release sources.
    ASSERT_EQ(WriteAirSources(*DM, ReadBoth(QStringLiteral("0000012")), second, {}), TAirWriteOutcome::Written);
    EXPECT_EQ(Count("select count(*) from B03011 where KODP = '0000012' and KV = 0"), 4);
    EXPECT_EQ(Count("select count(*) from B0101P where KODP = '0000012' and KV = 0 and INUSE = 1"), 3);

    TAirWriting first{QStringLiteral("0000013"), QStringLiteral("77")};
    first.Extended = true;
    first.ProjectYear = 0;
    ASSERT_EQ(WriteAirSources(*DM, ReadBoth(QStringLiteral("0000013")), first, {}), TAirWriteOutcome::Written);
    // Project year 0 gives KV -1, as a write without the extended option does, and adds nothing to
    // B0101P.
    EXPECT_EQ(Count("select count(*) from B03011 where KODP = '0000013' and KV = -1"), 4);
    EXPECT_EQ(Count("select count(*) from B0101P where KODP = '0000013'"), 0);

    TAirWriting clearing{QStringLiteral("0000013"), QStringLiteral("77")};
    clearing.Clear = true;
    const TAirSourceTables tables = ReadBoth(QStringLiteral("0000013"));
    int asked = 0;
    // Makes a question with a fixed answer that counts its calls. The answer is captured by value
    // because the parameter is gone when the question is asked; the counter is captured by
    // reference and outlives both.
    const auto answer = [&](TClearAnswer a) { return [&asked, a] { ++asked; return a; }; };
    // No and Cancel differ only in the outcome: either way the question is asked once and the
    // stored rows stay, as the counts below show.
    EXPECT_EQ(WriteAirSources(*DM, tables, clearing, answer(TClearAnswer::No)), TAirWriteOutcome::Closed);
    EXPECT_EQ(WriteAirSources(*DM, tables, clearing, answer(TClearAnswer::Cancel)), TAirWriteOutcome::Cancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Count("select count(*) from B0101 where KODP = '0000013'"), 3);
    EXPECT_EQ(Count("select count(*) from B0302 where KODP = '0000013'"), 2);

    TAirWriting nobody = clearing;
    nobody.Clear = false;
    // The code "0" stands for no nature user chosen.
    nobody.Kodp = QStringLiteral("0");
    EXPECT_EQ(WriteAirSources(*DM, tables, nobody, {}), TAirWriteOutcome::NoNatureUser);
    // Clearing comes before the check for loaded tables: the answer is NoFile, yet the rows are
    // deleted. This call must stay last, since the counts above need those rows.
    EXPECT_EQ(WriteAirSources(*DM, TAirSourceTables{}, clearing, answer(TClearAnswer::Yes)), TAirWriteOutcome::NoFile);
    EXPECT_EQ(Count("select count(*) from B0302 where KODP = '0000013'"), 0);   // cleared on Yes
}

}   // namespace tattler
