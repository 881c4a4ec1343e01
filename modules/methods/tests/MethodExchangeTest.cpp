// The exchange of method data between installations: the zip archive the export writes, its index,
// the zlb package the import also reads, and the import's update rules, table order and error questions.

#include "BooksFixture.h"

#include "modules/methods/ui/ImpV.h"

#include "shared/data/PackageExport.h"

#include "platform/ui/MessageBoxes.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>

namespace methods_exchange {

// Sends calculations out of a temporary database into a package, changes the tables, brings the
// package back through the import window and compares the rows by SQL. Tests with rules of their
// own write them to EXPDATA as block 7, while the archive tests export block 0, whose rules are
// already in the database. A rule's QUERY holds the table name, an equals sign and the select; its
// UPD holds the update mode and then the key fields. Rows must be committed through Exec first,
// because the export reads them on the data module's connection.
class MethodExchangeTest : public BooksDatabase
{
public:
    // Gives enterprises 1 and 2 one calculation each with the same KOD, and makes 1 the current
    // one, so an export that ignores CurKODP shows up as a second row.
    void SetUp() override
    {
        BooksDatabase::SetUp();
        CurKODP = QStringLiteral("1");
        Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (501, '1', 11, 3, 1, 'Котел ДКВР')",
              "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (502, '2', 11, 1, 1, 'Котел чужой')",
              "insert into CALC_POLLUTANT (ID, CODE, SS, SY) values (501, 301, 0.25, 1.5)",
              "insert into CALC_POLLUTANT (ID, CODE, SS, SY) values (502, 337, 1, 2)"});
    }
    void TearDown() override
    {
        // The suite shares one database and MethodsDatabase's clean-up does not list EXPDATA, so
        // rules left here would join the next test's block 7. The delete has no commit of its own;
        // the one in MethodsDatabase::TearDown covers it.
        db->Exec(QStringLiteral("delete from EXPDATA where BLOCK = 7"));
        BooksDatabase::TearDown();
    }

    // Writes the tables of the block, unpacked, into the folder; the index's lines.
    QStringList Export(const QString& target, const QString& blocks = QStringLiteral("7"))
    {
        TPackageExport exporter(&DM->MainDB, &DM->MainTR);
        exporter.OpenBlocks(blocks);
        exporter.Export(target, false, false, QStringLiteral("Проба"));
        return IndexLines(target);
    }
    static QStringList IndexLines(const QString& target)
    {
        QFile index(QDir(target).filePath(QStringLiteral("TableList.inf")));
        EXPECT_TRUE(index.open(QIODevice::ReadOnly));
        // Empty lines are dropped, so positions in this list count filled lines only, and the
        // final line break adds no entry.
        return FromWin1251(index.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Returns nothing because a fatal gtest assertion needs a void function. A failed open ends
    // this helper but not the test that called it.
    static void WriteIndex(const QString& target, const QStringList& lines)
    {
        QFile index(QDir(target).filePath(QStringLiteral("TableList.inf")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        index.write(ToWin1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    // Imports the source through the window; the questions asked, answered with Answer.
    QStringList Import(const QString& source, TMergeAnswer answer = TMergeAnswer::Abort)
    {
        QStringList questions;
        auto* window = new TImpVForm(nullptr);
        // The handler must be set before the action runs. It gives the same answer to every
        // question, so the length of the returned list is the number of times the import asked; an
        // empty list means it met no error.
        window->Merge.OnError = [&questions, answer](const QString& message) {
            questions << message;
            return answer;
        };
        window->SetSource(source);
        TMessageBoxSeen done;
        WhenMessageBox(done);
        // ShowingErrors only wraps the action; the last pair of parentheses runs it, after the
        // message box hook is in place.
        ShowingErrors(nullptr, [window] { window->ExpActExecute(); })();
        window->close();
        return questions;
    }

    // Hides the folder of MethodsDatabase, which is the program folder, so packages and settings
    // files never mix.
    QTemporaryDir folder;
};

TEST_F(MethodExchangeTest, AZipNamedAfterTheCaptionCarriesTheCalculationsBack)
{
    TPackageExport exporter(&DM->MainDB, &DM->MainTR);
    exporter.Packing = TPackageExport::TPacking::Zip;
    exporter.OpenBlocks(QStringLiteral("0"));
    exporter.Export(folder.path(), true, false, QStringLiteral("Данные по методикам"));
    const QString zip = folder.filePath(QStringLiteral("Данные по методикам.zip"));
    TZipArchive archive;
    archive.Open(zip, TZipArchive::OpenMode::Read);
    // Four tables and the index.
    EXPECT_EQ(archive.EntryNames().size(), 5);
    const QStringList index = FromWin1251(*archive.ReadEntry(QStringLiteral("TableList.inf"))).split(QStringLiteral("\r\n"));
    archive.Close();
    EXPECT_EQ(index[0], "Caption=Данные по методикам");
    EXPECT_EQ(index.mid(2, 6), QStringList({"Code=0", "UPDATE1=1,ID", "UPDATE2=1,KODP,KOD,NIZ", "UPDATE3=1,ID,CODE",
                                             "UPDATE4=1,ID,NUM", "Table1=LISTMETODICS.xml"}));
    EXPECT_EQ(index[11], "Tables=4");

    // Both enterprises' rows go, so whatever is found later came from the archive. Only 501
    // returns, since 502 belongs to enterprise 2 and was not exported.
    Exec({"delete from CALC_POLLUTANT", "delete from LISTMETODICS"});
    EXPECT_EQ(Import(zip), QStringList());
    EXPECT_EQ(Value(QStringLiteral("select count(*) || '/' || max(NAME) from LISTMETODICS")), "1/Котел ДКВР");
    EXPECT_EQ(Value(QStringLiteral("select ID || '/' || CODE || '/' || SS from CALC_POLLUTANT")), "501/301/0.2500000000000000");
}

TEST_F(MethodExchangeTest, AZlbPackageIsReadLikeTheOtherArchives)
{
    TPackageExport exporter(&DM->MainDB, &DM->MainTR);
    exporter.OpenBlocks(QStringLiteral("0"));
    exporter.Export(folder.path(), true, false, QStringLiteral("Методики"));
    // Without a Packing setting the export writes a *.vestra file. The test finds it by extension
    // and requires exactly one, so the rename below cannot pick up another file.
    const QStringList packages = QDir(folder.path()).entryList({QStringLiteral("*.vestra")});
    ASSERT_EQ(packages.size(), 1);
    // The bytes stay as exported and only the name changes. The capitals check that the import
    // does not depend on the case of the extension.
    const QString zlb = folder.filePath(QStringLiteral("Методики.ZLB"));
    ASSERT_TRUE(QFile::rename(folder.filePath(packages[0]), zlb));

    Exec({"delete from CALC_POLLUTANT", "delete from LISTMETODICS"});
    EXPECT_EQ(Import(zlb), QStringList());
    EXPECT_EQ(Value(QStringLiteral("select count(*) || '/' || max(NAME) from LISTMETODICS")), "1/Котел ДКВР");
    EXPECT_EQ(Value(QStringLiteral("select ID || '/' || CODE from CALC_POLLUTANT")), "501/301");
}

TEST_F(MethodExchangeTest, AMissingTableIsSkippedAndTheEnterpriseParameterNarrowsTheRows)
{
    // The second rule names a table the database lacks. It must leave no gap in the index: the
    // third rule becomes UPDATE2 and Table2, and Tables is 2, not 3.
    Exec({"insert into EXPDATA (BLOCK, NUM, QUERY, UPD) values (7, 1, 'LISTMETODICS=select * from LISTMETODICS where KODP = :KODP', '1,ID')",
          "insert into EXPDATA (BLOCK, NUM, QUERY, UPD) values (7, 2, 'NO_SUCH_TABLE=select 1 from RDB$DATABASE', '1,X')",
          "insert into EXPDATA (BLOCK, NUM, QUERY, UPD) values (7, 3, 'CALC_POLLUTANT=select * from CALC_POLLUTANT', '2')"});
    const QStringList index = Export(folder.path());
    EXPECT_EQ(index.mid(3), QStringList({"UPDATE1=1,ID", "UPDATE2=2", "Table1=LISTMETODICS.xml", "Table2=CALC_POLLUTANT.xml",
                                         "Tables=2"}));
    QFile file(folder.filePath(QStringLiteral("LISTMETODICS.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rows = FromWin1251(file.readAll());
    EXPECT_TRUE(rows.contains(QStringLiteral("Котел ДКВР")));
    EXPECT_FALSE(rows.contains(QStringLiteral("Котел чужой")));
}

TEST_F(MethodExchangeTest, ReplacingByKeysTouchesOnlyThePacketsEnterpriseAndWithoutKeysEmptiesTheTable)
{
    // Mode 2 deletes before it inserts. With the key KODP it deletes the rows whose KODP occurs in
    // the packet; with no key it clears the whole table, even when the packet has no rows, as with
    // ID = 0 here.
    Exec({"insert into EXPDATA (BLOCK, NUM, QUERY, UPD) values (7, 1, 'LISTMETODICS=select * from LISTMETODICS where KODP = :KODP', '2,KODP')",
          "insert into EXPDATA (BLOCK, NUM, QUERY, UPD) values (7, 2, 'CALC_POLLUTANT=select * from CALC_POLLUTANT where ID = 0', '2')"});
    Export(folder.path());
    // Added after the export, so the packet does not know 503. It has the packet's KODP 1 and is
    // deleted, 501 is inserted again, and 502 with KODP 2 stays.
    Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (503, '1', 11, 4, 1, 'Котел новый')"});
    EXPECT_EQ(Import(folder.filePath(QStringLiteral("TableList.inf"))), QStringList());
    EXPECT_EQ(Value(QStringLiteral("select list(ID, ',') from (select ID from LISTMETODICS order by ID)")), "501,502");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT")), "0");
}

TEST_F(MethodExchangeTest, TheListStopsAtTheFirstMissingTableAndSkipAllAsksOnce)
{
    Exec({"insert into EXPDATA (BLOCK, NUM, QUERY, UPD) values (7, 1, 'LISTMETODICS=select * from LISTMETODICS', '3')",
          "insert into EXPDATA (BLOCK, NUM, QUERY, UPD) values (7, 2, 'CALC_POLLUTANT=select * from CALC_POLLUTANT', '0')",
          "insert into EXPDATA (BLOCK, NUM, QUERY, UPD) values (7, 3, 'NIZLIST=select * from NIZLIST', '0')"});
    Exec({"insert into NIZLIST (KODP, KOD, NIZ, NAME) values ('1', 11, 3, 'Труба')"});
    Export(folder.path());
    // The new name tells kept rows from imported ones, and the emptied NIZLIST shows whether its
    // file was read.
    Exec({"update LISTMETODICS set NAME = 'Изменен'", "delete from NIZLIST"});
    // Table3 is left out on purpose. Reading ends at that gap although Tables says 3 and the file
    // of Table4 lies in the folder, so NIZLIST stays empty.
    WriteIndex(folder.path(), {"Caption=Проба", "UPDATE1=3", "Table1=LISTMETODICS.xml", "Table2=CALC_POLLUTANT.xml",
                               "Table4=NIZLIST.xml", "Tables=3"});
    // Mode 3 inserts: both calculations collide with their keys, and so do the results; one question.
    const QStringList questions = Import(folder.filePath(QStringLiteral("TableList.inf")), TMergeAnswer::SkipAll);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(Value(QStringLiteral("select list(distinct NAME) from LISTMETODICS")), "Изменен");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT")), "2");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from NIZLIST")), "0");
}

TEST_F(MethodExchangeTest, AnEntryLeavingTheFolderIsRefusedAndAnUnknownSourceReadsNothing)
{
    const QString zip = folder.filePath(QStringLiteral("bad.zip"));
    {
        TZipArchive archive;
        archive.Open(zip, TZipArchive::OpenMode::Create);
        // The index itself is ordinary, so the refusal can only come from the name of the second
        // entry.
        archive.WriteEntry(QStringLiteral("TableList.inf"), "Caption=x\r\nTable1=NIZLIST.xml\r\n");
        archive.WriteEntry(QStringLiteral("../NIZLIST.xml"), "<x/>");
        archive.Close();
    }
    QTemporaryDir target;
    EXPECT_THROW(ExtractZipPackage(zip, target.path()), Exception);
    // Looks beside the target folder, where the entry's path would have led.
    EXPECT_FALSE(QFile::exists(QDir(target.path()).filePath(QStringLiteral("../NIZLIST.xml"))));

    auto* window = new TImpVForm(nullptr);
    window->SetSource(folder.filePath(QStringLiteral("data.txt")));
    EXPECT_EQ(window->Source.Lines.Lines.Count(), 0);
    // Called directly to refresh the action's state: with no source lines there is nothing to
    // import and it must be disabled.
    window->ExpActUpdate();
    EXPECT_FALSE(window->ExpAct->isEnabled());
    window->close();
}

}   // namespace methods_exchange
