/*
 * The tests write archives with TZipArchive or directly with libzip, then read them back through
 * TZipArchive or libzip, so both directions are held to the real file format. The fixture supplies
 * a file path in a temporary directory and two payloads, one tiny and one highly compressible.
 * Every write is followed by Close before the file is opened again, since later steps look at what
 * is on disk.
 */
#include "platform/zip/ZipArchive.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

class ZipArchiveTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Initialised from dir, so it has to stay declared after it: members are built in declaration
    // order.
    QString fileName = dir.filePath(QStringLiteral("package.zip"));
    const QByteArray index = "UPDATE1=2,KODP\r\n";
    const QByteArray packet = QByteArray(100000, 'x') + ToWin1251(u"Выбросы");
};


TEST_F(ZipArchiveTest, EntriesRoundTrip)
{
    {
        TZipArchive archive;
        archive.Open(fileName, TZipArchive::OpenMode::Create);
        archive.WriteEntry(QStringLiteral("TableList.inf"), index, 0);
        archive.WriteEntry(QStringLiteral("данные/выбросы.xml"), packet, 9);
        archive.WriteEntry(QStringLiteral("empty.txt"), QByteArray());
        archive.Close();
    }
    // The packet alone is 100,007 bytes, so staying under 2000 proves that level 9 really
    // compressed it.
    EXPECT_LT(QFile(fileName).size(), 2000);

    TZipArchive archive;
    archive.Open(fileName, TZipArchive::OpenMode::Read);
    EXPECT_EQ(archive.EntryNames(), QStringList({"TableList.inf", "данные/выбросы.xml", "empty.txt"}));
    EXPECT_EQ(archive.ReadEntry(QStringLiteral("tablelist.INF")), index);
    EXPECT_EQ(archive.ReadEntry(QStringLiteral("ДАННЫЕ/Выбросы.xml")), packet);
    // An empty entry must come back as an empty array, which differs from the std::nullopt of an
    // absent one.
    EXPECT_EQ(archive.ReadEntry(QStringLiteral("empty.txt")), QByteArray());
    EXPECT_FALSE(archive.HasEntry(QStringLiteral("ReportGrid")));
    EXPECT_EQ(archive.ReadEntry(QStringLiteral("ReportGrid")), std::nullopt);
    archive.Close();

    // Updating replaces an entry in place and adds another.
    TZipArchive update;
    update.Open(fileName, TZipArchive::OpenMode::Update);
    // The name differs from the stored one only in case, so this must overwrite the first entry;
    // the listing below expects the old spelling and position.
    update.WriteEntry(QStringLiteral("TABLELIST.INF"), "UPDATE1=1,KODP,ID\r\n");
    update.WriteEntry(QStringLiteral("second.xml"), packet);
    update.Close();
    archive.Open(fileName, TZipArchive::OpenMode::Read);
    EXPECT_EQ(archive.EntryNames(), QStringList({"TableList.inf", "данные/выбросы.xml", "empty.txt", "second.xml"}));
    EXPECT_EQ(archive.ReadEntry(QStringLiteral("TableList.inf")), QByteArray("UPDATE1=1,KODP,ID\r\n"));
}

TEST_F(ZipArchiveTest, ReadsDosCyrillicNames)
{
    // As Windows tools store them: CP866 bytes without the UTF-8 flag.
    int code = 0;
    zip_t* raw = zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(raw, nullptr);
    // The last argument 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
    // index must live until then.
    zip_source_t* source = zip_source_buffer(raw, index.constData(), zip_uint64_t(index.size()), 0);
    ASSERT_GE(zip_file_add(raw, ToCp866(u"Отчёт.inf").constData(), source, ZIP_FL_ENC_CP437), 0);
    ASSERT_EQ(zip_close(raw), 0);

    TZipArchive archive;
    archive.Open(fileName, TZipArchive::OpenMode::Read);
    EXPECT_EQ(archive.EntryNames(), QStringList({"Отчёт.inf"}));
    EXPECT_EQ(archive.ReadEntry(QStringLiteral("отчёт.inf")), index);
}

TEST_F(ZipArchiveTest, DamageIsRaised)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK not really an archive");
    file.close();
    TZipArchive archive;
    EXPECT_THROW(archive.Open(fileName, TZipArchive::OpenMode::Read), EZipError);
    EXPECT_THROW(archive.Open(dir.filePath(QStringLiteral("missing.zip")), TZipArchive::OpenMode::Read), EZipError);

    // A stored entry with one byte changed fails its CRC check.
    archive.Open(fileName, TZipArchive::OpenMode::Create);
    // Level 0 keeps the text uncompressed, which lets the search below find the Cyrillic word in
    // the file's bytes.
    archive.WriteEntry(QStringLiteral("packet.xml"), packet, 0);
    archive.Close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(ToWin1251(u"Выбросы"));
    ASSERT_GT(at, 0);
    bytes[at] = 'X';
    // readAll left the position at the end; going back to 0 overwrites the file with the same
    // number of bytes.
    file.seek(0);
    file.write(bytes);
    file.close();
    archive.Open(fileName, TZipArchive::OpenMode::Read);
    EXPECT_THROW(archive.ReadEntry(QStringLiteral("packet.xml")), EZipError);
}

TEST_F(ZipArchiveTest, LargeEntriesRoundTripDeflatedInParts)
{
    QByteArray large;
    // Rows average about 54 bytes, so the loop ends near row 116,000 and row * 7919 stays below a
    // billion, within int.
    for (int row = 0; large.size() < 6 * 1024 * 1024; ++row)   // past the size deflated in parts
        large += QByteArray("<row N=\"") + QByteArray::number(row) + "\"><cell c=\"1\"><t>" + QByteArray::number(row * 7919 % 100003) + "</t></cell></row>\r\n";
    {
        TZipArchive archive;
        archive.Open(fileName, TZipArchive::OpenMode::Create);
        archive.WriteEntry(QStringLiteral("RepGrid"), large, 9);
        archive.Close();
    }
    EXPECT_LT(QFile(fileName).size(), large.size() / 4);
    TZipArchive archive;
    archive.Open(fileName, TZipArchive::OpenMode::Read);
    EXPECT_EQ(archive.ReadEntry(QStringLiteral("RepGrid")), large);   // the library checks the CRC too

    int code = 0;
    // Opened with libzip itself to check the recorded method and size independently of
    // TZipArchive.
    zip_t* raw = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(raw, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(raw, 0, 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    EXPECT_EQ(stat.size, zip_uint64_t(large.size()));
    // Closes the handle without writing anything.
    zip_discard(raw);
}
