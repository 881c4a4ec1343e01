// Export of tables as a package against a fresh database: which tables go in, the index, the
// packets, the package and its replacement.

#include "shared/data/PackageExport.h"

#include "shared/archive/TableList.h"
#include "shared/data/DSToXML.h"
#include "shared/data/ModuleSettings.h"

#include "platform/db/IBTransaction.h"
#include "platform/files/Folders.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/zip/ZLIBArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray PackageTestBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tables and block definitions are made once for the suite and only read by the tests. The
// target folder is new for each test, so its listing shows exactly what that test exported.
class PackageExportTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("create table EXP_A (KODP varchar(18), YEAR_ smallint, REG varchar(12), NAME varchar(40))");
        db->Exec("create table EXP_B (ID integer, KODP varchar(18), QTY integer, NZ computed by (QTY * 2))");
        // The new tables must be committed before rows can be inserted into them.
        db->Transaction().Commit();
        // An EXPDATA row holds the block number, the position inside the block, the table's name
        // with its select, and the update key that the index repeats. The names after colons in a
        // select are filled from the work context. Of the three EXP_A rows only one fits
        // enterprise 0001, year 2024 and region 45.
        for (const char* row : {
                 "delete from EXPDATA",   // the blocks of the suite's own tables only
                 "insert into EXP_A values ('0001', 2024, '45', 'нужная строка')",
                 "insert into EXP_A values ('0001', 2023, '45', 'другой год')",
                 "insert into EXP_A values ('0002', 2024, '45', 'другое предприятие')",
                 "insert into EXP_B values (1, '0001', 5)",
                 "insert into EXP_B values (2, '0002', 7)",
                 // Block 3 comes after block 0 whatever the order of the list; NOT_THERE is skipped.
                 "insert into EXPDATA values (3, 1, 'EXP_B=select ID, QTY, NZ from EXP_B where KODP = :KODP', '1,ID')",
                 "insert into EXPDATA values (0, 2, 'NOT_THERE=select * from NOT_THERE', '2')",
                 "insert into EXPDATA values (0, 1, 'exp_a=select NAME, REG from EXP_A "
                 "where KODP = :KODP and YEAR_ = :YEAR_ and REG = :REG', null)",
                 "insert into EXPDATA values (5, 1, 'EXP_A=select * from EXP_A', '2')",
                 "insert into EXPDATA values (7, 1, 'EXP_A=select NAME from EXP_A', null)",
                 "insert into EXPDATA values (7, 2, 'EXP_B=select MISSING from EXP_B', null)",
             })
            db->Exec(row);
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }

    void SetUp() override
    {
        // These values fill the query parameters and also make up the label in the index and in
        // the package name.
        CurKODP = QStringLiteral("0001");
        CurRegion = QStringLiteral("45");
        CurYear = 2024;
        PredprName = QStringLiteral("ООО \"Завод\"");
        ShowYearInCaption = true;
        ASSERT_TRUE(target.isValid());
        folder = target.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        CurKODP.clear();
        CurRegion.clear();
        CurYear = 0;
        PredprName.clear();
        // Ends whatever the test left open on the shared transaction, so the next one starts with
        // a new one.
        db->Transaction().EndTransaction(TTransactionAction::TARollback);
    }

    // The blocks have to be opened before HasRows or Export can be used, so this helper does both
    // steps.
    std::unique_ptr<TPackageExport> exporter(const QString& blocks)
    {
        auto result = std::make_unique<TPackageExport>(&db->Database(), &db->Transaction());
        result->OpenBlocks(blocks);
        return result;
    }

    static TempDatabase* db;
    QTemporaryDir target;
    QString folder;
};

TempDatabase* PackageExportTest::db = nullptr;

// The caption the module builds from the values in SetUp. It is also the label of the index.
const QString ModuleLine = QStringLiteral("0001    ООО \"Завод\"    Данные за 2024 год");

TEST(PackageFileNameTest, KeepsOnlyTheCharactersFileNamesCanCarry)
{
    // The caption and the label are joined by one space, which remains when the label is empty.
    // Colon, point, quotes, slash, star and question mark are dropped, and so is Ё: "Ёлка/ель*?"
    // becomes "лкаель ". Brackets and signs such as # and % stay.
    const struct
    {
        const char* caption;
        const char* label;
        const char* expected;
    } cases[] = {
        {"Воздух: данные.", "0001    ООО \"Завод\"", "Воздух данные 0001    ООО Завод.vestra"},
        {"Ёлка/ель*?", "", "лкаель .vestra"},
        {"#$%&()+-=[\\]^_`{}", "Aa9", "#$%&()+-=[\\]^_`{} Aa9.vestra"},
        {"<a>|~!@'", ",;", "a .vestra"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackageFileName(QString::fromUtf8(c.caption), QString::fromUtf8(c.label)), QString::fromUtf8(c.expected))
            << c.caption;
}

TEST_F(PackageExportTest, WritesTheExistingTablesOfTheBlocksAndTheirIndex)
{
    // Block 3 is named first on purpose: the tables must still come in block order, EXP_A of block
    // 0 before EXP_B.
    auto exp = exporter(QStringLiteral("3,0"));
    ASSERT_TRUE(exp->HasRows());
    QStringList shown;
    int started = -1, written = 0;
    exp->OnStart = [&](int count) { started = count; };
    exp->OnTable = [&](const QString& name) { shown << name; };
    exp->OnTableWritten = [&] { ++written; };

    // The folder is given with blanks around it and no closing slash; both must be put right. The
    // two flags ask for loose files and for UTF-8.
    exp->Export(QStringLiteral("  ") + target.path() + QStringLiteral("  "), false, true, QStringLiteral("Воздух"));
    // NOT_THERE is left out before the count is reported, so a progress display is told the real
    // number of tables.
    EXPECT_EQ(started, 2);
    EXPECT_EQ(shown, QStringList({"EXP_A", "EXP_B"}));
    EXPECT_EQ(written, 2);

    TTableList index;
    ASSERT_TRUE(index.LoadFromFile(folder + TableListFileName));
    // The tables are numbered after the missing one is skipped. EXP_A has no update key and so no
    // UPDATE1 line, while the key of EXP_B appears as UPDATE2. The name stored as exp_a is written
    // in capitals, and Code keeps the list as it was given.
    EXPECT_EQ(index.Lines.Text(), QStringLiteral("Caption=Воздух\r\nLabel=") + ModuleLine
                                      + QStringLiteral("\r\nCode=3,0\r\nUPDATE2=1,ID\r\nTable1=EXP_A.xml\r\n"
                                                       "Table2=EXP_B.xml\r\nTables=2\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"EXP_A.xml", "EXP_B.xml", "TableList.inf"}));

    // The work context chose the rows; UTF-8 as asked.
    TDataPacket a(folder + QStringLiteral("EXP_A.xml"));
    a.Open();
    EXPECT_EQ(a.Encoding(), xpeUTF8);
    ASSERT_TRUE(a.NextRow());
    EXPECT_EQ(a.GetFieldValue(QStringLiteral("NAME")), QStringLiteral("нужная строка"));
    EXPECT_EQ(a.GetFieldValue(QStringLiteral("REG")), QStringLiteral("45"));
    EXPECT_FALSE(a.NextRow());

    TDataPacket b(folder + QStringLiteral("EXP_B.xml"));
    b.Open();
    ASSERT_TRUE(b.NextRow());
    // The computed column is exported like a stored one: QTY 5 gives 10.
    EXPECT_EQ(b.GetFieldValue(QStringLiteral("NZ")), QStringLiteral("10"));
    EXPECT_FALSE(b.NextRow());
}

TEST_F(PackageExportTest, BlockListsSelectOnlyTheirNumbers)
{
    // Text that is not a number selects nothing, and neither does a number without a block; both
    // leave the exporter without rows.
    EXPECT_FALSE(exporter(QStringLiteral("x"))->HasRows());
    EXPECT_FALSE(exporter(QStringLiteral("9"))->HasRows());

    // Blanks around a number and entries that are not numbers are passed over, which leaves block
    // 5 alone.
    auto exp = exporter(QStringLiteral(" 5 , x"));
    ASSERT_TRUE(exp->HasRows());
    exp->Export(folder, false, false, QStringLiteral("Все"));
    TTableList index;
    ASSERT_TRUE(index.LoadFromFile(folder + TableListFileName));
    EXPECT_EQ(index.Value(QStringLiteral("Code")), QStringLiteral(" 5 , x"));
    EXPECT_EQ(index.Value(QStringLiteral("Tables")), QStringLiteral("1"));
    // The update key is filed under the number of its table, here the first.
    EXPECT_EQ(index.Value(QStringLiteral("UPDATE1")), QStringLiteral("2"));
}

TEST_F(PackageExportTest, PacksEverythingIntoOnePackageAndReplacesItOnlyWhenAllowed)
{
    auto exp = exporter(QStringLiteral("0,3"));
    QStringList questions;
    // Captured by reference, so changing it later changes the answer the same exporter gets.
    bool allow = false;
    exp->OnConfirmReplace = [&](const QString& question) {
        questions << question;
        return allow;
    };
    const QString caption = QStringLiteral("Данные: воздух.");
    // The name loses the colon and points of the caption and the quotes of the label; the index
    // inside keeps the caption in full.
    const QString package = folder + QStringLiteral("Данные воздух ") + QStringLiteral("0001    ООО Завод    Данные за 2024 год")
                          + QStringLiteral(".vestra");

    exp->Export(target.path(), true, false, caption);
    // Only the package arrives in the target folder; the packets and the index it was made from
    // must not be left there.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QFileInfo(package).fileName()}));
    EXPECT_TRUE(questions.isEmpty());

    TZLBArchive archive;
    ASSERT_TRUE(archive.OpenArchive(package));
    // Two tables and the index, which comes last.
    ASSERT_EQ(archive.FileCount(), 3);
    QStringList names;
    for (int i = 0; i < archive.FileCount(); ++i) {
        TZLBArchiveEntry entry;
        archive.GetEntry(i, entry);
        names << entry.Name();
    }
    EXPECT_EQ(names, QStringList({"EXP_A.xml", "EXP_B.xml", "TableList.inf"}));
    QTemporaryDir extracted;
    archive.ExtractAll(extracted.path());
    // The package is closed before the exports below try to replace it.
    archive.CloseArchive();
    TTableList index;
    ASSERT_TRUE(index.LoadFromFile(extracted.path() + QStringLiteral("/TableList.inf")));
    EXPECT_EQ(index.Value(QStringLiteral("Caption")), caption);
    EXPECT_EQ(index.Tables().size(), 2u);
    TDataPacket a(extracted.path() + QStringLiteral("/EXP_A.xml"));
    a.Open();
    // Without the UTF-8 flag the packets are written in Windows-1251.
    EXPECT_EQ(a.Encoding(), xpeWin1251);

    // Refused: the package stays as it was.
    QFile::resize(package, 10);
    // The package was just cut to ten bytes, so any rewriting would change these bytes.
    const QByteArray before = PackageTestBytes(package);
    exp->Export(target.path(), true, false, caption);
    EXPECT_EQ(questions, QStringList({QStringLiteral("Файл - ") + package + QStringLiteral(" уже существует. Заменить?")}));
    EXPECT_EQ(PackageTestBytes(package), before);

    allow = true;
    exp->Export(target.path(), true, false, caption);
    // The question is asked again for every export: one refused, one allowed.
    EXPECT_EQ(questions.size(), 2);
    ASSERT_TRUE(archive.OpenArchive(package));
    // The ten-byte remainder has been replaced by a complete package.
    EXPECT_EQ(archive.FileCount(), 3);
}

TEST_F(PackageExportTest, APackageThatWouldLackAFileIsNotLeftBehind)
{
    QTemporaryDir temp;
    // The temporary folder is redirected to an empty one, so everything found in it was made by
    // the export. The old value is kept because the variable belongs to the whole process.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    auto exp = exporter(QStringLiteral("0"));
    QStringList workFolders;
    // Runs after the table is written and before the packing. Deleting the packet here makes the
    // packer miss a file it was told to include.
    exp->OnTableWritten = [&] {
        workFolders = QDir(TempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& work : workFolders)
            QFile::remove(TempFolder() + work + QStringLiteral("/EXP_A.xml"));
    };
    // The failure must reach the caller, and by then both the work folder and the unfinished
    // package must have been removed.
    EXPECT_THROW(exp->Export(folder, true, false, QStringLiteral("Неполный")), EZLBArchiveError);
    // Shows that the callback really saw the work folder; otherwise nothing would have been
    // deleted and the checks below would prove little.
    EXPECT_EQ(workFolders.size(), 1);
    EXPECT_TRUE(QDir(TempFolder()).isEmpty());   // the work folder is gone
    EXPECT_TRUE(QDir(folder).isEmpty());
    // A null result means the variable was not set at all, which differs from being set to an
    // empty text, so it is removed again.
    if (oldTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);
}

TEST_F(PackageExportTest, AFailingTableNamesItselfAndEndsTheExport)
{
    // In block 7 the first table is valid and the second asks for a column that does not exist, so
    // the export fails after one table is written.
    auto exp = exporter(QStringLiteral("7"));
    QString message;
    // The exception is caught by hand because its text is checked: the table's name on the first
    // line, then the database's own message with the missing column.
    try {
        exp->Export(folder, false, false, QStringLiteral("Сбой"));
    } catch (const Exception& error) {
        message = error.Message;
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("Таблица EXP_B \n"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("MISSING"))) << message.toStdString();
    // What was written stays; the index never came.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"EXP_A.xml"}));

    // Packed, nothing reaches the target folder.
    EXPECT_THROW(exp->Export(folder + QStringLiteral("sub"), true, false, QStringLiteral("Сбой")), Exception);
    // Folders are listed too, so "sub" was not even created; the one file comes from the unpacked
    // export above.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"EXP_A.xml"}));
}

}   // namespace
