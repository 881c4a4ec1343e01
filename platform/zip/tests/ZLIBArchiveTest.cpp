/*
 * Tests the package archive from both sides: archives it writes are read back or compared byte for
 * byte with hand-built ones, and hand-built ones, intact or damaged, are given to it to read.
 * Further tests cover the callbacks, the reporting of files that cannot be added, rewriting
 * through a temporary file and the expansion of folders. Each test works in its own temporary
 * folder, and expected failures are compared by their message text.
 */
#include "platform/zip/ZLIBArchive.h"
#include "platform/zip/tests/ArchiveBytes.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

// Lets gtest print a QString as text. It must stay in the global namespace, as gtest finds it
// through the namespace of QString.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so checks for absence
// use filesUnder or QFile::exists.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The repeated rows make content that deflates well, and the row count sets its size.
QByteArray packetXml(int rows)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><DATAPACKET Version=\"2.0\"><ROWDATA>";
    for (int i = 0; i < rows; ++i)
        xml += "<ROW KODP=\"" + QByteArray::number(1000 + i) + "\" NAME=\"\xce\xce\xce\" YEAR_=\"2024\"/>";
    return xml + "</ROWDATA></DATAPACKET>";
}

QByteArray noiseBytes(int size)
{
    // The fixed seed gives the same bytes in every run. Random bytes do not get shorter by
    // deflating, so they stand for content that must be stored plain.
    QRandomGenerator random(7);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Runs the action and gives the message of the archive error it raises. Other exceptions pass
// through, and the closing text for "no error" differs from the messages the tests expect.
template <typename Action>
QString archiveErrorOf(Action&& action)
{
    try {
        action();
    } catch (const EZLBArchiveError& error) {
        return error.Message;
    }
    return QStringLiteral("(no error)");
}

// Every file under the folder, relative to it; folders alone do not count.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Hidden and system files are included so that a leftover temporary file is counted too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Rewrites through a temporary file of the test's choosing.
struct TempNamedArchive : TZLBArchive
{
    QString tempName;
    void GetTempArchiveName(QString& FileName) override { FileName = tempName; }
};

}  // namespace

class ArchiveTest : public ::testing::Test
{
protected:
    // Removed with its contents when the fixture is destroyed, that is, after each test.
    QTemporaryDir temp;
    QString path(const QString& name) const { return temp.filePath(name); }
    QString putArchive(const QByteArray& bytes, const QString& name = QStringLiteral("hand.vestra"))
    {
        putFile(path(name), bytes);
        return path(name);
    }
};

// Writes the same five files at each level, with and without paths, and checks every entry's
// registry data and its content through both kinds of extraction.
TEST_F(ArchiveTest, FilesComeBackEntryByEntryAtEveryLevelWithAndWithoutPaths)
{
    struct Source
    {
        QString relative;
        QByteArray content;
        // Whether the zlib stream is expected to be shorter than the content; if not, the entry
        // must be stored plain at every level.
        bool compressible;
    };
    const std::vector<Source> sources = {
        {QStringLiteral("packet.xml"), packetXml(400), true},
        {QStringLiteral("Данные.xml"), packetXml(30), true},
        {QStringLiteral("empty.dat"), {}, false},
        {QStringLiteral("noise.bin"), noiseBytes(5000), false},
        {QStringLiteral("sub/inner.xml"), packetXml(50), true},
    };
    const QString source = path(QStringLiteral("src"));
    for (const Source& s : sources)
        putFile(source + '/' + s.relative, s.content);

    for (const auto level : {TFileCompressionLevel::fcNone, TFileCompressionLevel::fcFastest,
                             TFileCompressionLevel::fcDefault, TFileCompressionLevel::fcMaximum})
        for (const bool savePaths : {false, true}) {
            // Keeps the archives and output folders of the eight rounds apart: fcDefault with
            // paths gives "2-1".
            const QString tag = QStringLiteral("%1-%2").arg(int(level)).arg(savePaths);
            SCOPED_TRACE(tag.toStdString());
            const QString name = path(tag + QStringLiteral(".vestra"));
            {
                // The writer is destroyed before reading starts, so the reader depends on nothing
                // but the finished file.
                TZLBArchive writer;
                writer.CompressionLevel = level;
                writer.SavePaths = savePaths;
                writer.CreateArchive(name);
                QStringList list;
                for (const Source& s : sources)
                    list << source + '/' + s.relative;
                ASSERT_TRUE(writer.AddFiles(list));
                EXPECT_TRUE(list.isEmpty());
            }
            TZLBArchive reader;
            reader.CheckCRC = true;
            reader.ExtractWithPath = savePaths;
            ASSERT_TRUE(reader.OpenArchive(name));
            ASSERT_EQ(reader.FileCount(), int(sources.size()));
            const QString out = path(QStringLiteral("out") + tag);
            reader.ExtractAll(out);
            for (int i = 0; i < reader.FileCount(); ++i) {
                // Entries are expected in the order in which the files were listed.
                const Source& s = sources[size_t(i)];
                const QFileInfo file(source + '/' + s.relative);
                TZLBArchiveEntry entry;
                reader.GetEntry(i, entry);
                EXPECT_EQ(entry.Name(), file.fileName());
                // With paths the whole folder is stored, with backslashes and one at the end:
                // /tmp/t/src/ becomes \tmp\t\src\. Without them the folder is empty, even for
                // sub/inner.xml.
                EXPECT_EQ(entry.Folder(), savePaths ? QString(file.path() + '/').replace('/', '\\') : QString());
                const bool deflated = s.compressible && level != TFileCompressionLevel::fcNone;
                EXPECT_EQ(entry.Stored, !deflated) << entry.Name().toStdString();
                // The level byte is the enum's own number, 1 to 3, and 0 for an entry kept plain.
                EXPECT_EQ(entry.Level, deflated ? int(level) : 0);

                QBuffer stream;
                stream.open(QIODevice::WriteOnly);
                ASSERT_TRUE(reader.ExtractToStream(i, stream));
                EXPECT_EQ(stream.data(), s.content);
                // The stored absolute path is recreated below the output folder; without paths
                // every file lands directly in it.
                const QString extracted = savePaths ? out + file.path() + '/' + file.fileName()
                                                    : out + '/' + file.fileName();
                EXPECT_EQ(fileBytes(extracted), s.content) << extracted.toStdString();
            }
        }
}

// Reads archives made without the component, once with a plain and once with a deflated registry,
// and expects the same entries from both.
TEST_F(ArchiveTest, HandBuiltArchiveIsReadAsLaidOut)
{
    const QByteArray index = "Caption=x\r\nTable1=b0002.xml\r\n";
    const QByteArray packet = packetXml(20);
    for (const bool compressedRegistry : {false, true}) {
        SCOPED_TRACE(compressedRegistry);
        HandArchive hand;
        hand.CompressedRegistry = compressedRegistry;
        hand.Entries = {
            PlainEntry("TableList.inf", index),
            DeflatedEntry("b0002.xml", packet, 9, 3, "\\data\\"),
            PlainEntry("\xce\xf2\xf7\xe5\xf2.xml", "abc"),   // "Отчет.xml" in Windows-1251
        };
        TZLBArchive archive;
        ASSERT_TRUE(archive.OpenArchive(putArchive(hand.Build())));
        ASSERT_EQ(archive.FileCount(), 3);
        TZLBArchiveEntry entry;
        archive.GetEntry(1, entry);
        EXPECT_EQ(entry.Name(), QStringLiteral("b0002.xml"));
        EXPECT_EQ(entry.Folder(), QStringLiteral("\\data\\"));
        EXPECT_FALSE(entry.Stored);
        // The level comes from the entry's level byte, 3, and not from the zlib level 9 used for
        // the block.
        EXPECT_EQ(entry.Level, 3);
        EXPECT_EQ(entry.UncompressedSize, packet.size());
        EXPECT_EQ(entry.CRC, Crc32Of(packet));
        archive.GetEntry(2, entry);
        // The registry holds the name as Windows-1251 bytes, so this checks the decoding.
        EXPECT_EQ(entry.Name(), QStringLiteral("Отчет.xml"));

        // Stored names compare with the Latin letters' case ignored, the folder included, Cyrillic as is.
        const QString out = path(QStringLiteral("out%1").arg(compressedRegistry));
        archive.ExtractFile(out, QStringLiteral("tablelist.INF"));
        EXPECT_EQ(fileBytes(out + QStringLiteral("/TableList.inf")), index);
        // The entry's stored name includes its folder, \data\b0002.xml, so the bare file name does
        // not match.
        EXPECT_EQ(archiveErrorOf([&] { archive.ExtractFile(out, QStringLiteral("b0002.xml")); }),
                  QStringLiteral("File not found in archive"));
        archive.ExtractFile(out, QStringLiteral("\\DATA\\B0002.xml"));
        // The file lies directly in the output folder, because ExtractWithPath is off by default.
        EXPECT_EQ(fileBytes(out + QStringLiteral("/b0002.xml")), packet);
        EXPECT_EQ(archiveErrorOf([&] { archive.ExtractFile(out, QStringLiteral("отчет.xml")); }),
                  QStringLiteral("File not found in archive"));
        archive.ExtractFile(out, QStringLiteral("Отчет.xml"));
        EXPECT_EQ(fileBytes(out + QStringLiteral("/Отчет.xml")), "abc");
    }
}

// Compares the writer's output with an archive laid out by hand, one entry at a time, so a change
// in any field or in the compression settings shows.
TEST_F(ArchiveTest, WriterLaysOutTheFormatByteForByte)
{
    const QByteArray packet = packetXml(50);
    struct Case
    {
        const char* what;
        QByteArray content;
        HandEntry expected;
    };
    // Ten bytes would only get longer as a zlib stream and stay plain; the packet gets zlib level
    // 9 and level byte 3, the values for fcMaximum.
    const std::vector<Case> cases = {
        {"short content stays plain", "Code=36\r\n", PlainEntry("TableList.inf", "Code=36\r\n")},
        {"packet is deflated", packet, DeflatedEntry("TableList.inf", packet, 9, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TZLBArchive writer;
        writer.CompressionLevel = TFileCompressionLevel::fcMaximum;
        // QBuffer needs an array it may modify, and the case is const.
        QByteArray content = c.content;
        QBuffer source(&content);
        source.open(QIODevice::ReadOnly);
        QBuffer dest;
        dest.open(QIODevice::ReadWrite);
        writer.AddStream(QStringLiteral("TableList.inf"), source, dest);
        HandArchive expected;
        // The registry is expected to be deflated at the archive's own level, so fcMaximum means 9
        // here too.
        expected.RegistryZlibLevel = 9;
        expected.Entries = {c.expected};
        EXPECT_EQ(dest.data(), expected.Build());

        // The way templates are kept in memory: read back from the stream, CRC checked.
        TZLBArchive reader;
        reader.CheckCRC = true;
        QStringList extracted;
        reader.OnStreamExtracted = [&](const QString& name) { extracted << name; };
        // The stream is handed over without a seek, so opening must find the trailer and registry
        // from wherever writing left the position.
        ASSERT_TRUE(reader.OpenArchiveFromStream(dest, QStringLiteral("template")));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        reader.ExtractStream(dest, out, 0);
        EXPECT_EQ(out.data(), c.content);
        EXPECT_THAT(extracted, ElementsAre(QStringLiteral("TableList.inf")));
    }

    // An archive without entries: the zlib stream of no bytes as its registry, and the trailer.
    TZLBArchive writer;
    const QString name = path(QStringLiteral("empty.vestra"));
    writer.CreateArchive(name);
    QStringList none;
    // Even an empty list writes the archive file.
    ASSERT_TRUE(writer.AddFiles(none));
    EXPECT_EQ(writer.FileCount(), 0);
    // The writer is left at fcDefault, which matches the hand archive's registry level of -1.
    EXPECT_EQ(fileBytes(name), HandArchive{}.Build());
    // The writer can be read from straight after adding, without being opened again.
    writer.ExtractAll(path(QStringLiteral("emptyout")));
    EXPECT_TRUE(filesUnder(path(QStringLiteral("emptyout"))).isEmpty());
}

// Runs through one kind of damage after another. Some must already stop the opening, the others
// the extraction of entry 0, and in no case may a file remain.
TEST_F(ArchiveTest, DamagedArchivesGiveErrorsAndLeaveNoFiles)
{
    const QByteArray packet = packetXml(40);
    // The damaged entry is always the first, hence "File (0)" in the messages; an intact one
    // follows it.
    const auto archiveOf = [&](HandEntry first, bool compressedRegistry = true) {
        HandArchive hand;
        hand.CompressedRegistry = compressedRegistry;
        hand.Entries = {first, PlainEntry("b.txt", "second")};
        return hand;
    };
    const HandEntry good = DeflatedEntry("a.xml", packet);
    QByteArray changed = archiveOf(good).Build();
    // Byte 10 lies in the first data block. The XOR is sure to change it, while the trailer keeps
    // the old checksum.
    changed[10] = char(changed[10] ^ 0x55);
    HandArchive farRegistry = archiveOf(good);
    farRegistry.RegistryOffset = 1000000;
    HandArchive manyEntries = archiveOf(good);
    // So many entries of 532 bytes would need 53,200,000,000 bytes, far more than the registry
    // inflates to.
    manyEntries.Count = 100000000;
    HandArchive plainTooMany = archiveOf(good, false);
    // The plain registry holds two entries, 1064 bytes, where three would need 1596.
    plainTooMany.Count = 3;
    HandEntry farBlock = good;
    farBlock.Offset = 1000000;
    HandEntry garbage = good;
    garbage.Block = QByteArray("not a zlib stream at all");
    HandEntry cutShort = good;
    // The beginning of a real zlib stream: it inflates at first and then ends before its content
    // is complete.
    cutShort.Block = ZlibStream(packet, -1).left(40);
    HandEntry damagedPlain = PlainEntry("a.xml", "original");
    // As long as the original, so the size fits and only the checksum can show the change.
    damagedPlain.Block = QByteArray("0riginal");
    const auto named = [&](const QByteArray& name, const QByteArray& folder) { return PlainEntry(name, "x", folder); };

    const QString corrupted = QStringLiteral("The archive file appears to be corrupted");
    const QString noList = QStringLiteral("Unable to read archive file list");
    const QString corruptFirst = QStringLiteral("File (0) is corrupt");
    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool verifyArchive;
        bool checkCrc;
        bool withPath;
        // Empty when the archive is expected to open; then extractError applies.
        QString openError;
        QString extractError;
        QString byIndexError = {};   // when it differs: ExtractByIndex checks the CRC as a stream extraction
    };
    const std::vector<Case> cases = {
        {"a byte changed", changed, true, false, false, corrupted, {}},
        {"trailer cut short", archiveOf(good).Build().left(30), true, false, false, corrupted, {}},
        {"trailer cut short, CRC not compared", archiveOf(good).Build().left(30), false, false, false, corrupted, {}},
        {"registry past the end", farRegistry.Build(), true, false, false, noList, {}},
        {"more entries than the registry holds", manyEntries.Build(), true, false, false, noList, {}},
        {"more plain entries than the registry holds", plainTooMany.Build(), true, false, false, noList, {}},
        {"block past the end", archiveOf(farBlock).Build(), true, false, false, {}, corruptFirst},
        {"block not a zlib stream", archiveOf(garbage).Build(), true, false, false, {}, corruptFirst},
        {"zlib stream shorter than its content", archiveOf(cutShort).Build(), true, false, false, {}, corruptFirst},
        {"plain block damaged, CRC checked", archiveOf(damagedPlain).Build(), true, true, false, {}, corruptFirst,
         QStringLiteral("File (0) failed CRC check")},
        {"name with a folder", archiveOf(named("..\\evil.txt", {})).Build(), true, false, false, {}, corruptFirst},
        {"name with a slash", archiveOf(named("../evil.txt", {})).Build(), true, false, false, {}, corruptFirst},
        {"name of a parent", archiveOf(named("..", {})).Build(), true, false, false, {}, corruptFirst},
        {"folder climbing out", archiveOf(named("evil.txt", "\\..\\..\\")).Build(), true, false, true, {}, corruptFirst},
        {"folder with a drive", archiveOf(named("evil.txt", "C:\\tmp\\")).Build(), true, false, true, {}, corruptFirst},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = putArchive(c.bytes, QStringLiteral("damaged%1.vestra").arg(++n));
        TZLBArchive archive;
        archive.VerifyArchiveCRC = c.verifyArchive;
        archive.CheckCRC = c.checkCrc;
        archive.ExtractWithPath = c.withPath;
        if (!c.openError.isEmpty()) {
            EXPECT_EQ(archiveErrorOf([&] { archive.OpenArchive(name); }), c.openError);
            // A failed open leaves the object without an archive, not with a half-read one.
            EXPECT_EQ(archiveErrorOf([&] { archive.FileCount(); }), QStringLiteral("No archive is currently open"));
            continue;
        }
        ASSERT_TRUE(archive.OpenArchive(name));
        // The output folder lies one level down, so a file written through ..\evil.txt would
        // appear in the work folder, which is searched below.
        const QString out = path(QStringLiteral("work%1/out").arg(n));
        EXPECT_EQ(archiveErrorOf([&] { archive.ExtractAll(out); }), c.extractError);
        EXPECT_EQ(archiveErrorOf([&] { archive.ExtractByIndex(out, 0); }),
                  c.byIndexError.isEmpty() ? c.extractError : c.byIndexError);
        // The second entry, b.txt, is intact. Its absence shows that ExtractAll stops at the first
        // entry that fails.
        EXPECT_TRUE(filesUnder(path(QStringLiteral("work%1").arg(n))).isEmpty())
            << filesUnder(path(QStringLiteral("work%1").arg(n))).join(' ').toStdString();
    }

    // The archive CRC left uncompared, and CheckCRC off, a damaged plain block comes out as it is.
    TZLBArchive lenient;
    lenient.VerifyArchiveCRC = false;
    ASSERT_TRUE(lenient.OpenArchive(putArchive(changed, QStringLiteral("lenient.vestra"))));
    EXPECT_EQ(lenient.FileCount(), 2);
    TZLBArchive unchecked;
    // This opens with VerifyArchiveCRC on, because Build works out the trailer's checksum over the
    // block as given; only the entry's own CRC disagrees.
    ASSERT_TRUE(unchecked.OpenArchive(putArchive(archiveOf(damagedPlain).Build(), QStringLiteral("plain.vestra"))));
    unchecked.ExtractAll(path(QStringLiteral("unchecked")));
    EXPECT_EQ(fileBytes(path(QStringLiteral("unchecked/a.xml"))), "0riginal");
}

#ifdef Q_OS_UNIX
// The target name is already taken by a link to another file. Extraction must put a real file in
// its place and leave the linked one as it was.
TEST_F(ArchiveTest, ExtractionReplacesALinkInsteadOfWritingThroughIt)
{
    HandArchive hand;
    hand.Entries = {PlainEntry("TableList.inf", "Code=1\r\n")};
    TZLBArchive archive;
    ASSERT_TRUE(archive.OpenArchive(putArchive(hand.Build())));
    putFile(path(QStringLiteral("victim.txt")), "keep");
    QDir().mkpath(path(QStringLiteral("out")));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("victim.txt")), path(QStringLiteral("out/TableList.inf"))));
    archive.ExtractAll(path(QStringLiteral("out")));
    EXPECT_EQ(fileBytes(path(QStringLiteral("victim.txt"))), "keep");
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("out/TableList.inf"))).isSymLink());
    EXPECT_EQ(fileBytes(path(QStringLiteral("out/TableList.inf"))), "Code=1\r\n");
}
#endif

// Covers the callbacks on an archive with the same name twice, where the order of writing decides
// which content stays.
TEST_F(ArchiveTest, ReplaceAndExtractEventsFireAsTheEntriesAreWritten)
{
    HandArchive hand;
    hand.Entries = {PlainEntry("a.xml", "first"), PlainEntry("a.xml", "second"), PlainEntry("b.xml", "bee")};
    const QString name = putArchive(hand.Build());
    TZLBArchive archive;
    QObject* opener = nullptr;
    archive.OnArchiveOpened = [&](QObject* sender) { opener = sender; };
    QStringList extracted;
    archive.OnFileExtracted = [&](const QString& file) { extracted << file; };
    ASSERT_TRUE(archive.OpenArchive(name));
    EXPECT_EQ(opener, &archive);

    // Without a handler the same name is written twice, in registry order.
    const QString out = path(QStringLiteral("out/"));
    // Both entries named a.xml go to one target, so the later one, "second", remains.
    archive.ExtractAll(out);
    EXPECT_EQ(fileBytes(out + QStringLiteral("a.xml")), "second");
    EXPECT_THAT(extracted, ElementsAre(out + QStringLiteral("a.xml"), out + QStringLiteral("a.xml"),
                                       out + QStringLiteral("b.xml")));

    // The handler is asked for existing targets only, starts from "no" and decides.
    putFile(out + QStringLiteral("a.xml"), "old");
    putFile(out + QStringLiteral("b.xml"), "old");
    QStringList asked;
    archive.OnReplaceFile = [&](const QString& file, bool& replace) {
        EXPECT_FALSE(replace);
        asked << QFileInfo(file).fileName();
        replace = file.endsWith(QStringLiteral("b.xml"));
    };
    extracted.clear();
    archive.ExtractAll(out);
    // The first refusal leaves the old a.xml in place, so the second entry of that name asks
    // again.
    EXPECT_THAT(asked, ElementsAre("a.xml", "a.xml", "b.xml"));
    EXPECT_EQ(fileBytes(out + QStringLiteral("a.xml")), "old");
    EXPECT_EQ(fileBytes(out + QStringLiteral("b.xml")), "bee");
    // Refused entries raise no extraction event.
    EXPECT_THAT(extracted, ElementsAre(out + QStringLiteral("b.xml")));

    // ExtractFile takes the first entry of a name; the folder as given is followed by the name.
    asked.clear();
    extracted.clear();
    const QString fresh = path(QStringLiteral("fresh"));
    archive.ExtractFile(fresh, QStringLiteral("A.xml"));
    EXPECT_EQ(fileBytes(fresh + QStringLiteral("/a.xml")), "first");
    // The folder is new, so there is nothing to replace and the handler stays silent.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_THAT(extracted, ElementsAre(fresh + QStringLiteral("a.xml")));
    archive.ExtractByIndex(fresh, 2);
    EXPECT_EQ(fileBytes(fresh + QStringLiteral("/b.xml")), "bee");
}

// Follows one archive through failed calls, a mixed list, a rewrite that cannot start and a later
// addition, and checks that failures leave the file's bytes unchanged.
TEST_F(ArchiveTest, AddingReportsDuplicatesAndUnreadableFilesAndKeepsTheArchiveOnFailure)
{
    const QString a = path(QStringLiteral("a.xml"));
    const QString missing = path(QStringLiteral("missing.xml"));
    putFile(a, packetXml(10));
    const QString name = path(QStringLiteral("package.vestra"));

    TZLBArchive archive;
    EXPECT_FALSE(archive.OpenArchive(QString()));
    EXPECT_EQ(archiveErrorOf([&] { archive.OpenArchive(missing); }), QStringLiteral("Archive file not found"));
    EXPECT_EQ(archiveErrorOf([&] { archive.ExtractAll(path("x")); }), QStringLiteral("No archive is currently open"));
    // With nothing open there are no entries, so GetEntry reports the index and not the closed
    // archive.
    EXPECT_EQ(archiveErrorOf([&] { TZLBArchiveEntry e; archive.GetEntry(0, e); }), QStringLiteral("Index out of bounds"));
    // An existing file is refused at once, before anything is added.
    EXPECT_EQ(archiveErrorOf([&] { archive.CreateArchive(a); }), QStringLiteral("File already exists"));

    QStringList log;
    archive.OnErrorLogged = [&](const QString& message) { log << message; };
    archive.CreateArchive(name);
    QStringList list{a, missing, a};
    ASSERT_TRUE(archive.AddFiles(list));
    EXPECT_THAT(log, ElementsAre(QStringLiteral("Unable to open file (%1)").arg(missing),
                                 QStringLiteral("%1 already exists in the archive").arg(a)));
    // Three listed files give two entries: the unreadable one is skipped, while the repeated one
    // is reported but still added.
    EXPECT_EQ(archive.FileCount(), 2);
    // Paths are not saved, so the bare name matches, and the first of the two equal entries is
    // found.
    EXPECT_EQ(archive.IndexOf(QStringLiteral("A.XML")), 0);

    const QByteArray before = fileBytes(name);
    // Unlike AddFiles, AddSingleFile raises an error for a name already present or a file it
    // cannot open, and adds nothing.
    EXPECT_EQ(archiveErrorOf([&] { archive.AddSingleFile(a); }), QStringLiteral("File already exists"));
    EXPECT_EQ(archiveErrorOf([&] { archive.AddSingleFile(missing); }),
              QStringLiteral("Unable to open file (%1)").arg(missing));
    EXPECT_EQ(fileBytes(name), before);

    // A rewrite that fails leaves the archive as it was and says so.
    TempNamedArchive failing;
    // The folder "none" does not exist, so the temporary file cannot be created.
    failing.tempName = path(QStringLiteral("none/ZLB.tmp"));
    failing.OnErrorLogged = [&](const QString& message) { log << message; };
    ASSERT_TRUE(failing.OpenArchive(name));
    log.clear();
    QStringList more{path(QStringLiteral("a.xml"))};
    EXPECT_FALSE(failing.AddFiles(more));
    EXPECT_EQ(log.size(), 1);
    // The list is emptied even when the rewrite fails, so a caller that wants to try again must
    // keep its own copy.
    EXPECT_TRUE(more.isEmpty());
    EXPECT_EQ(failing.FileCount(), 2);
    EXPECT_EQ(fileBytes(name), before);

    // Added to an existing archive, the new entry follows the old ones' data blocks.
    const QString b = path(QStringLiteral("b.xml"));
    putFile(b, "bee");
    archive.AddSingleFile(b);
    ASSERT_EQ(archive.FileCount(), 3);
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    // Reading the oldest entry after the rewrite shows that its offset still points at its data.
    archive.ExtractToStream(0, stream);
    EXPECT_EQ(stream.data(), packetXml(10));
    EXPECT_EQ(archive.IndexOf(QStringLiteral("b.xml")), 2);
}

// A file cannot be renamed across volumes, so the finished archive has to reach its place by
// another way, and the temporary file must be gone afterwards.
TEST_F(ArchiveTest, RewriteWorksWhenTheTemporaryFileLiesOnAnotherVolume)
{
    QTemporaryDir otherVolume(QStringLiteral("/dev/shm/zlbXXXXXX"));
    // Without a second volume the test would prove nothing, so it is skipped and not passed.
    if (!otherVolume.isValid() || QStorageInfo(otherVolume.path()).device() == QStorageInfo(temp.path()).device())
        GTEST_SKIP() << "no second volume for the temporary file";
    TempNamedArchive archive;
    archive.tempName = otherVolume.filePath(QStringLiteral("ZLB.tmp"));
    const QString a = path(QStringLiteral("a.xml"));
    putFile(a, packetXml(5));
    archive.CreateArchive(path(QStringLiteral("moved.vestra")));
    archive.AddSingleFile(a);
    EXPECT_EQ(archive.FileCount(), 1);
    EXPECT_FALSE(QFile::exists(otherVolume.filePath(QStringLiteral("ZLB.tmp"))));
}

// The list holds just one folder. With recursion the files at every depth are added; without it
// the folder contributes nothing, and the call still succeeds with an empty archive.
TEST_F(ArchiveTest, FoldersInTheListAreExpandedOnlyWhenRecursing)
{
    const QString source = path(QStringLiteral("src"));
    putFile(source + QStringLiteral("/x.xml"), "x");
    putFile(source + QStringLiteral("/deep/y.xml"), "y");
    putFile(source + QStringLiteral("/deep/deeper/z.xml"), "z");
    for (const bool recurse : {false, true}) {
        SCOPED_TRACE(recurse);
        TZLBArchive archive;
        archive.RecursePaths = recurse;
        archive.SavePaths = true;
        archive.CreateArchive(path(QStringLiteral("r%1.vestra").arg(recurse)));
        QStringList list{source + '/'};
        ASSERT_TRUE(archive.AddFiles(list));
        EXPECT_TRUE(list.isEmpty());
        QStringList stored;
        for (int i = 0; i < archive.FileCount(); ++i) {
            TZLBArchiveEntry entry;
            archive.GetEntry(i, entry);
            // Cuts off the source folder, so that the expected names do not depend on the
            // temporary path: \tmp\t\src\deep\y.xml becomes \deep\y.xml.
            stored << entry.StoredName().mid(QString(source).replace('/', '\\').size());
        }
        // Sorted because the order in which a folder's files are listed is not what this test
        // checks.
        stored.sort();
        if (recurse)
            EXPECT_THAT(stored, ElementsAre("\\deep\\deeper\\z.xml", "\\deep\\y.xml", "\\x.xml"));
        else
            EXPECT_TRUE(stored.isEmpty());
    }
}
