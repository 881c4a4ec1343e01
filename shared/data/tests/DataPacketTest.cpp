/*
 * Checks the XML packet form of a data set from both ends: what the writer puts out, what the
 * reader accepts, and whether values survive the way there and back. Source tables are built in
 * memory, saved by SaveDataSetAsXmlPacket as bytes or into a temporary folder, and then compared
 * as text, walked with TDataPacket or loaded into a second table. A TDataPacket must be opened
 * with Open or OpenText first, and NextRow must succeed before values are asked for. Most reader
 * tests write their packets by hand around two shared constants, so they do not depend on the
 * writer.
 */
#include "TestSupport.h"

#include "shared/data/Base64Coder.h"
#include "shared/data/DSToXML.h"

#include "platform/data/FieldClasses.h"
#include "platform/text/Currency.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Stops right inside FIELDS: a test appends its FIELD elements, then metaEnd, then the rows. The
// writer tests compare these same bytes, so a change here alters both the expected output and the
// input of the reader tests.
const QByteArray utf8Head = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)";
const QByteArray metaEnd = "</FIELDS><PARAMS/></METADATA>";

// ---- writing ----

TEST(PacketWriter, WritesTheFormatByteForByte)
{
    // The columns give name, type, size and whether a value is required. The second row has two
    // nulls, to show that a null leaves its attribute out altogether instead of writing an empty
    // one.
    auto table = MakeTable({{"KODP", ftString, 10, true}, {"NAZ", ftString, 50}, {"SUMMA", ftFloat}},
                           {{"0001", QStringLiteral("Труба \"Ф-1\" & <бак>"), 12.5}, {"0002", QVariant(), QVariant()}});
    const QByteArray expected =
        utf8Head +
        R"(<FIELD attrname="KODP" fieldtype="string" WIDTH="10" required="true"></FIELD>)"
        R"(<FIELD attrname="NAZ" fieldtype="string" WIDTH="50"></FIELD><FIELD attrname="SUMMA" fieldtype="r8"></FIELD>)" +
        metaEnd + "<ROWDATA>" +
        QStringLiteral(R"(<ROW KODP="0001" NAZ="Труба &quot;Ф-1&quot; &amp; &lt;бак&gt;" SUMMA="12.5" />)").toUtf8() +
        R"(<ROW KODP="0002" /></ROWDATA></DATAPACKET>)";
    // An empty file name makes the call return the packet. The arguments after it are: include
    // calculated fields, encoding, current record only, and version 3 with blobs in separate
    // files.
    EXPECT_EQ(SaveDataSetAsXmlPacket(table.get(), QString(), false, xpeUTF8, false, false), expected);
}

TEST(PacketWriter, FieldElementsOfEveryTypeInWindows1251)
{
    TkvMemoryData table;
    // Origin travels as a PARAM inside the FIELD element, which is why ID is the one field with
    // that entry.
    table.AddField<TIntegerField>("ID")->Origin = "B0002.ID";
    // An internally calculated field is written even though calculated fields are not asked for,
    // marked with SERVER_CALC. LOOK below, an fkCalculated field, is left out.
    table.AddField<TIntegerField>("CALC", fkInternalCalc);
    auto* name = table.AddField<TStringField>(QStringLiteral("НАИМ"));
    name->Size = 5;
    name->SetFixedChar(true);
    table.AddField<TSmallintField>("I2");
    table.AddField<TLargeintField>("I8");
    // For a BCD field Size becomes DECIMALS and Precision becomes WIDTH, here 2 and 15.
    auto* money = table.AddField<TBCDField>("SUM");
    money->Size = 2;
    money->Precision = 15;
    table.AddField<TDateField>("D");
    table.AddField<TTimeField>("T");
    table.AddField<TDateTimeField>("DT");
    table.AddField<TBlobField>("IMG");
    table.AddField<TMemoField>("NOTE");
    table.AddField<TStringField>("LOOK", fkCalculated);
    table.Open();
    table.Append();
    // CALC, I2 and I8 get no value, so they appear among the field elements but not in the ROW.
    table.FieldByName("ID")->SetAsInteger(-7);
    table.FieldByName(QStringLiteral("НАИМ"))->SetData(QStringLiteral("Ёж"));
    // The text uses the local decimal comma, while the packet carries a point: -1234.5.
    table.FieldByName("SUM")->SetAsString(QStringLiteral("-1234,5"));
    table.FieldByName("D")->SetAsDateTime(EncodeDate(2024, 1, 31));
    // Milliseconds follow the seconds as three digits without a separator, so 7 seconds and 45
    // milliseconds become 07045.
    table.FieldByName("T")->SetAsDateTime(EncodeTime(9, 5, 7, 45));
    table.FieldByName("DT")->SetAsDateTime(EncodeDate(2024, 1, 31) + EncodeTime(23, 59, 59, 999));
    // The explicit length is needed because the first byte is zero and would end a C string. The
    // three bytes 00 01 FF come out as the Base64 text AAH/, whereas the memo below is written as
    // plain text with its line break kept.
    table.FieldByName("IMG")->SetAsBytes(QByteArray("\x00\x01\xFF", 3));
    table.FieldByName("NOTE")->SetAsString(QStringLiteral("a\r\nб"));
    table.Post();
    // Set only after the row is posted, so that the value could still be assigned; the field
    // element then carries readonly.
    name->ReadOnly = true;

    // The whole text is converted at once, so field names, row attribute names and values are all
    // single-byte here, unlike in a UTF-8 packet.
    const QByteArray expected = ToWin1251(QStringLiteral(
        R"(<?xml version="1.0" encoding="windows-1251" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
        R"(<FIELD attrname="ID" fieldtype="i4"><PARAM Name="ORIGIN" Value="B0002.ID" Roundtrip="True" /></FIELD>)"
        R"(<FIELD attrname="CALC" fieldtype="i4"><PARAM Name="SERVER_CALC" Value="TRUE" Type="boolean" Roundtrip="True" /></FIELD>)"
        R"(<FIELD attrname="НАИМ" fieldtype="string" SUBTYPE="FixedChar" WIDTH="5" readonly="true"></FIELD>)"
        R"(<FIELD attrname="I2" fieldtype="i2"></FIELD>)"
        R"(<FIELD attrname="I8" fieldtype="fixed" DECIMALS="0" WIDTH="18"></FIELD>)"
        R"(<FIELD attrname="SUM" fieldtype="fixed" DECIMALS="2" WIDTH="15"></FIELD>)"
        R"(<FIELD attrname="D" fieldtype="date"></FIELD><FIELD attrname="T" fieldtype="time"></FIELD>)"
        R"(<FIELD attrname="DT" fieldtype="dateTime"></FIELD>)"
        R"(<FIELD attrname="IMG" fieldtype="bin.hex" SUBTYPE="Binary" WIDTH="8"></FIELD>)"
        R"(<FIELD attrname="NOTE" fieldtype="bin.hex" SUBTYPE="Text" WIDTH="8"></FIELD>)"
        R"(</FIELDS><PARAMS/></METADATA><ROWDATA>)"
        "<ROW ID=\"-7\" НАИМ=\"Ёж\" SUM=\"-1234.5\" D=\"20240131\" T=\"09:05:07045\" DT=\"20240131T23:59:59999\" "
        "IMG=\"AAH/\" NOTE=\"a\r\nб\" /></ROWDATA></DATAPACKET>"));
    EXPECT_EQ(SaveDataSetAsXmlPacket(&table, QString(), false, xpeWin1251, false, false), expected);
    // Calculated fields travel only when asked for (or tagged 128).
    EXPECT_TRUE(SaveDataSetAsXmlPacket(&table, QString(), true, xpeWin1251, false, false).contains("attrname=\"LOOK\""));
}

TEST(PacketWriter, CyrillicNamesAreConvertedOnlyInAttrnameOfUtf8Packets)
{
    auto table = MakeTable({{QStringLiteral("НАИМ"), ftString, 10}}, {{QStringLiteral("Ёж")}});
    // A UTF-8 packet mixes two encodings: the name is UTF-8 in attrname but Windows-1251 as a row
    // attribute, next to a UTF-8 value. The reader has to match the two spellings, which the last
    // check covers.
    const QByteArray packet = SaveDataSetAsXmlPacket(table.get(), QString(), false, xpeUTF8, false, false);
    EXPECT_TRUE(packet.contains(QStringLiteral("attrname=\"НАИМ\"").toUtf8()));
    EXPECT_TRUE(packet.contains("<ROW " + ToWin1251(QStringLiteral("НАИМ")) + "=\"" + QStringLiteral("Ёж").toUtf8() + "\" />"));
    TDataPacket reader;
    reader.OpenText(packet);
    ASSERT_TRUE(reader.NextRow());
    EXPECT_EQ(reader.GetFieldValue(QStringLiteral("НАИМ")), QStringLiteral("Ёж"));
}

TEST(PacketWriter, UnwritableTypeStopsBeforeAnyFileExists)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("flags.xml");
    auto table = MakeTable({{"ID", ftInteger}, {"FLAG", ftBoolean}}, {{1, true}});
    // A boolean has no packet type. The field types are checked before the file is created, so the
    // error leaves no half-written file behind.
    EXPECT_EQ(ErrorOf([&] { SaveDataSetAsXmlPacket(table.get(), path, false, xpeUTF8, false, false); }),
              QStringLiteral("Неизвестный тип поля FLAG"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PacketWriter, FileGetsThePacketAndTheDataSetKeepsItsRecord)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("rows.xml");
    auto table = MakeTable({{"ID", ftInteger}}, {{1}, {2}, {3}});
    // Puts the table on record 2. Saving walks all records from the first and must then come back
    // here; with a file name given, the returned bytes are empty.
    table->Next();
    EXPECT_TRUE(SaveDataSetAsXmlPacket(table.get(), path, false, xpeUTF8, false, false).isEmpty());
    EXPECT_EQ(table->FieldByName("ID")->AsInteger(), 2);
    EXPECT_TRUE(ReadTestFile(path).endsWith(R"(<ROW ID="1" /><ROW ID="2" /><ROW ID="3" /></ROWDATA></DATAPACKET>)"));
    // With the current-record argument set, just the record with ID 2 is written.
    EXPECT_TRUE(SaveDataSetAsXmlPacket(table.get(), QString(), false, xpeUTF8, true, false)
                    .endsWith(R"(<ROWDATA><ROW ID="2" /></ROWDATA></DATAPACKET>)"));
    auto empty = MakeTable({{"ID", ftInteger}});
    EXPECT_TRUE(SaveDataSetAsXmlPacket(empty.get(), QString(), false, xpeUTF8, false, false)
                    .endsWith("<ROWDATA></ROWDATA></DATAPACKET>"));
}

TEST(PacketWriter, Version3PutsBlobsIntoResourceFiles)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("data.xml");
    // The middle row has a null blob, to tell null from stored elsewhere: the rows with data write
    // IMG as an empty attribute, the null row has no IMG at all.
    auto table = MakeTable({{"ID", ftInteger}, {"IMG", ftBlob}}, {{1, QByteArray("\x89PNG")}, {2, QVariant()}, {3, QByteArray("x")}});
    SaveDataSetAsXmlPacket(table.get(), path, false, xpeUTF8, false, true);
    const QByteArray packet = ReadTestFile(path);
    EXPECT_TRUE(packet.contains(R"(<DATAPACKET Version="3.0">)"));
    EXPECT_TRUE(packet.contains(R"(<ROW ID="1" IMG="" /><ROW ID="2" /><ROW ID="3" IMG="" />)"));
    // A resource name is built from the packet's file name, the field name and a row index counted
    // from 0. The null blob of row 2 uses up index 1 without creating a file, so the third row
    // gets 2.
    EXPECT_EQ(ReadTestFile(folder.filePath("resources/data_IMG_0")), QByteArray("\x89PNG"));
    EXPECT_EQ(ReadTestFile(folder.filePath("resources/data_IMG_2")), QByteArray("x"));
    EXPECT_FALSE(QFile::exists(folder.filePath("resources/data_IMG_1")));
    TDataPacket reader(path);
    reader.Open();
    ASSERT_TRUE(reader.NextRow());
    // The reader does not fetch the resource file: the field counts as not null, yet its value is
    // empty.
    EXPECT_FALSE(reader.IsFieldNull("IMG"));
    EXPECT_EQ(reader.GetFieldValue("IMG"), QString());
}

TEST(PacketWriter, RowErrorEndsThePacketWithTheErrorLineAndReachesTheCaller)
{
    QTemporaryDir folder;
    // An ordinary file takes the name of the resource folder, so creating any blob file fails. Row
    // 1 has a null blob and is still written; the failure comes at row 2.
    WriteTestFile(folder.filePath("resources"), "a file where the folder should be");
    const QString path = folder.filePath("data.xml");
    auto table = MakeTable({{"ID", ftInteger}, {"IMG", ftBlob}}, {{1, QVariant()}, {2, QByteArray("x")}});
    const QString resource = folder.filePath("resources/data_IMG_1");
    EXPECT_EQ(ErrorOf([&] { SaveDataSetAsXmlPacket(table.get(), path, false, xpeUTF8, false, true); }),
              QStringLiteral("Не удается создать файл ") + resource);
    // After the failure the file holds the finished row, a line break, the error line, another
    // line break and the closing tags. The packet therefore stays readable: the reader gives one
    // row, skips the error line and ends.
    const QByteArray packet = ReadTestFile(path);
    EXPECT_TRUE(packet.contains(R"(<ROWDATA><ROW ID="1" />)" "\n")) << packet.constData();
    EXPECT_TRUE(packet.endsWith("\n</ROWDATA></DATAPACKET>"));
    TDataPacket reader(path);
    reader.Open();
    EXPECT_TRUE(reader.NextRow());
    EXPECT_FALSE(reader.NextRow());

    // The index counts written rows, not table records: the second record, saved alone, asks for
    // data_IMG_0.
    table->Last();
    EXPECT_EQ(ErrorOf([&] { SaveDataSetAsXmlPacket(table.get(), path, false, xpeUTF8, true, true); }),
              QStringLiteral("Не удается создать файл ") + folder.filePath("resources/data_IMG_0"));
}

// ---- round trips ----

class PacketRoundTrip : public ::testing::TestWithParam<int>
{
};

TEST_P(PacketRoundTrip, EveryTypeComesBackAsWritten)
{
    // The last number of a column is its precision, so B has 2 decimals and 15 digits. Together
    // the columns cover each type the round trip supports in this test.
    const std::vector<TTestColumn> columns = {
        {"S", ftString, 40}, {"FC", ftFixedChar, 5}, {"I2", ftSmallint}, {"I4", ftInteger}, {"I8", ftLargeint},
        {"F", ftFloat}, {"C", ftCurrency}, {"B", ftBCD, 2, false, 15}, {"D", ftDate}, {"T", ftTime},
        {"DT", ftDateTime}, {"BL", ftBlob}, {"M", ftMemo}};
    // Every byte value once, zero included, so a blob handled as text would be cut or altered.
    QByteArray allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes.append(char(i));
    // The first and third rows hold extremes, the second is all null and the fourth has zeros and
    // small values. Leading and trailing blanks must stay, and the memo text &amp; must come back
    // as those five characters, not as a single ampersand. Midnight and zero must not turn into
    // null. FromRaw counts ten-thousandths, so 123456 is 12.3456.
    const std::vector<QVariantList> rows = {
        {QStringLiteral("Привет \"<&>' мир\tЁё"), "ab", -32768, INT_MIN, Q_INT64_C(-9223372036854775807), 1.5,
         QVariant::fromValue(Currency::FromRaw(123456)), QVariant::fromValue(Currency::FromRaw(-12345600)),
         QDate(2024, 2, 29), QTime(23, 59, 59, 999), QDateTime(QDate(1900, 1, 1), QTime(0, 0, 0, 1)), allBytes,
         QStringLiteral("строка 1\r\nстрока 2 \"x\" <y>")},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant(), QVariant(), QVariant()},
        {"  x  ", "z", 32767, INT_MAX, Q_INT64_C(9223372036854775807), -1.25e-300, 0, 0, QDate(1899, 12, 30),
         QTime(0, 0), QDateTime(QDate(2100, 12, 31), QTime(12, 0)), QByteArray("\0", 1), QStringLiteral("&amp;")},
        {"0", "", 0, 0, 0, 123456789012345.0, QVariant::fromValue(Currency::FromRaw(-1)), 0.01, QDate(1, 1, 1),
         QTime(12, 30, 45, 100), QDateTime(QDate(2024, 6, 1), QTime(6, 7, 8, 9)), QVariant(), "M"}};
    auto source = MakeTable(columns, rows);
    const QByteArray packet = SaveDataSetAsXmlPacket(source.get(), QString(), false, GetParam(), false, false);

    auto target = MakeTable(columns);
    LoadDataSetFromXmlText(target.get(), packet);
    // The expected values are read from the source table and not from the literals above, so both
    // sides pass through the same field conversions and a difference can only come from the
    // packet.
    const std::vector<QVariantList> written = TableRows(*source);
    const std::vector<QVariantList> read = TableRows(*target);
    ASSERT_EQ(read.size(), written.size());
    for (size_t r = 0; r < read.size(); ++r)
        for (int c = 0; c < read[r].size(); ++c)
            EXPECT_EQ(read[r][c], written[r][c]) << "row " << r << " field " << columns[size_t(c)].name.toStdString();
}

// A currency value is a double: digits past the fourth decimal survive the data set and the packet,
// whose text is the general float format; sorting compares the numbers.
TEST_P(PacketRoundTrip, CurrencyKeepsEveryDecimal)
{
    // Two of the values have more than four decimals, which a fixed-point currency with four
    // places would round off.
    const std::vector<QVariantList> rows = {{0.666666666666667}, {0.00001}, {-2.5}};
    auto source = MakeTable({{"C", ftCurrency}}, rows);
    EXPECT_EQ(TableRows(*source), rows);
    const QByteArray packet = SaveDataSetAsXmlPacket(source.get(), QString(), false, GetParam(), false, false);
    // DECIMALS is 0 here although the values have fractions; the row text is not cut to it. The
    // smallest value is written in exponent form, as 1E-5.
    EXPECT_TRUE(packet.contains(R"(<FIELD attrname="C" fieldtype="fixed" DECIMALS="0" WIDTH="15")")) << packet.constData();
    EXPECT_TRUE(packet.contains(R"(<ROW C="0.666666666666667" /><ROW C="1E-5" /><ROW C="-2.5" />)"));

    auto target = MakeTable({{"C", ftCurrency}});
    LoadDataSetFromXmlText(target.get(), packet);
    EXPECT_EQ(TableRows(*target), rows);
    // Minus 25000 ten-thousandths is the -2.5 of the last row.
    EXPECT_EQ(target->FieldByName("C")->AsCurrency(), Currency::FromRaw(-25000));
    // Text order would put 0.666666666666667 before 1E-5, so the expected order holds only if
    // numbers are compared.
    target->SortOnFields("C");
    EXPECT_EQ(TableRows(*target), (std::vector<QVariantList>{{-2.5}, {0.00001}, {0.666666666666667}}));
}

// Runs each round trip twice, once per encoding. The parameter is an int, hence the casts.
INSTANTIATE_TEST_SUITE_P(Encodings, PacketRoundTrip, ::testing::Values(int(xpeUTF8), int(xpeWin1251)));

TEST(PacketReader, ThreeMegabytesAcrossChunkBordersLoseNoRow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("big.xml");
    // Cyrillic letters take two bytes in UTF-8, and the ampersand and quotes become entities, so a
    // chunk border can fall inside a letter or an entity.
    const QString filler = QStringLiteral("строка с текстом & \"кавычками\" ").repeated(3);
    auto table = MakeTable({{"ID", ftInteger}, {"TXT", ftString, 200}});
    // Switched off around the bulk append so that 25000 new rows do not each notify attached
    // controls; EnableControls below must pair with it.
    table->DisableControls();
    for (int i = 0; i < 25000; ++i)
        AppendRow(*table, {i, filler + QString::number(i)});
    table->EnableControls();
    SaveDataSetAsXmlPacket(table.get(), path, false, xpeUTF8, false, false);
    // Guards the test itself: a file that fitted into one chunk would never reach a chunk border,
    // and the loop would prove nothing.
    ASSERT_GT(QFileInfo(path).size(), 3 * TDataPacket::ChunkSize);

    TDataPacket reader(path);
    reader.Open();
    int rows = 0;
    while (reader.NextRow()) {
        // The expected ID is the running count, so a lost, repeated or swapped row shows at once,
        // and ASSERT stops there instead of reporting thousands of followers.
        ASSERT_EQ(reader.GetFieldValue("ID"), QString::number(rows));
        ASSERT_EQ(reader.GetFieldValue("TXT"), filler + QString::number(rows));
        ++rows;
    }
    EXPECT_EQ(rows, 25000);
    EXPECT_FALSE(reader.NextRow());
}

// ---- reading ----

TEST(PacketReader, DamagedPacketsAreRefused)
{
    const QByteArray fields = R"(<FIELDS><FIELD attrname="ID" fieldtype="i4"/></FIELDS>)";
    const QByteArray decl = R"(<?xml version="1.0"?>)";
    // In order: no XML declaration, a declaration without a version, no Version on the root, no
    // FIELDS, no ROWDATA, and a packet cut off inside a FIELD element. METADATA is absent from all
    // of them but is not the reason, since the packet further down also lacks it and opens.
    const std::vector<QByteArray> damaged = {
        R"(<DATAPACKET Version="2.0">)" + fields + "<ROWDATA></ROWDATA></DATAPACKET>",
        R"(<?xml ?><DATAPACKET Version="2.0">)" + fields + "<ROWDATA></ROWDATA></DATAPACKET>",
        decl + "<DATAPACKET>" + fields + "<ROWDATA></ROWDATA></DATAPACKET>",
        decl + R"(<DATAPACKET Version="2.0"><ROWDATA></ROWDATA></DATAPACKET>)",
        decl + R"(<DATAPACKET Version="2.0">)" + fields + "</DATAPACKET>",
        decl + R"(<DATAPACKET Version="2.0"><FIELDS><FIELD attrname="ID")"};
    for (const QByteArray& packet : damaged) {
        // A new reader for each packet keeps the outcome of one from influencing the next.
        TDataPacket reader;
        EXPECT_EQ(ErrorOf([&] { reader.OpenText(packet); }), QStringLiteral("Неверный формат файла")) << packet.constData();
    }
    TDataPacket reader;
    // The header is complete, so opening succeeds and the first row is delivered. The break lies
    // inside the second row and shows only when that row is asked for, so callers must expect
    // errors from NextRow too.
    reader.OpenText(decl + R"(<DATAPACKET Version="2.0">)" + fields + R"(<ROWDATA><ROW ID="1" /><ROW ID="2)");
    EXPECT_TRUE(reader.NextRow());
    EXPECT_EQ(ErrorOf([&] { reader.NextRow(); }), QStringLiteral("Неверный формат файла"));

    // A file that cannot be opened gets its own message with the path, distinct from the one for a
    // damaged format.
    TDataPacket missing(QStringLiteral("/nonexistent/data.xml"));
    EXPECT_EQ(ErrorOf([&] { missing.Open(); }), QStringLiteral("Ошибка открытия файла - /nonexistent/data.xml"));
}

// Elements nested deeper than any packet has are refused, not followed down the stack.
TEST(PacketReader, NestingBeyondTheLimitIsRefused)
{
    // Builds a well-formed packet whose single field holds the given number of nested elements. At
    // 50 the row is still read and at 100 opening fails, so the limit lies between them and depth
    // is the only difference.
    const auto packet = [](int depth) {
        return utf8Head + R"(<FIELD attrname="ID" fieldtype="i4">)" + QByteArray("<X>").repeated(depth) +
               QByteArray("</X>").repeated(depth) + "</FIELD>" + metaEnd + R"(<ROWDATA><ROW ID="7" /></ROWDATA></DATAPACKET>)";
    };
    TDataPacket shallow;
    shallow.OpenText(packet(50));
    ASSERT_TRUE(shallow.NextRow());
    EXPECT_EQ(shallow.GetFieldValue("ID"), QStringLiteral("7"));
    TDataPacket deep;
    EXPECT_EQ(ErrorOf([&] { deep.OpenText(packet(100)); }), QStringLiteral("Неверный формат файла"));
}

TEST(PacketReader, MetadataMustLieInTheFirstChunk)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("wide.xml");
    // A full chunk of blanks pushes the FIELD element out of the first chunk. The packet is
    // otherwise complete, so it is the position alone that gets it refused.
    WriteTestFile(path, utf8Head + QByteArray(TDataPacket::ChunkSize, ' ') +
                        R"(<FIELD attrname="ID" fieldtype="i4"></FIELD>)" + metaEnd + "<ROWDATA></ROWDATA></DATAPACKET>");
    TDataPacket reader(path);
    EXPECT_EQ(ErrorOf([&] { reader.Open(); }), QStringLiteral("Неверный формат файла"));
}

TEST(PacketReader, AcceptsTheLooserFormsOfOtherWriters)
{
    // Deviations from the writer's own form: single quotes, another root name, self-closed fields,
    // content in PARAMS, a ROW with an end tag, a stray error line between rows, a lower-case
    // attribute name and a value without quotes.
    const QByteArray packet =
        "<?xml version='1.0' encoding='UTF-8'?><KVDATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"NAME\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "</FIELDS><PARAMS><PARAM Name=\"X\"/></PARAMS></METADATA><ROWDATA>"
        "<ROW ID='1' NAME=\"&#65;&nbsp;b&amp;c\"></ROW>\n5 Input/output error\n<ROW id=2 NAME='x' />"
        "</ROWDATA></KVDATAPACKET>";
    TDataPacket reader;
    reader.OpenText(packet);
    EXPECT_EQ(reader.Encoding(), xpeUTF8);
    EXPECT_EQ(reader.FieldCount(), 2);
    EXPECT_EQ(reader.FieldName(1), QStringLiteral("NAME"));
    // An index past the last field gives null instead of an error.
    EXPECT_EQ(reader.FieldByIndex(2), nullptr);
    ASSERT_TRUE(reader.NextRow());
    EXPECT_EQ(reader.GetFieldValueByIndex(0), QStringLiteral("1"));
    // The number 65 is the letter A, and the entity nbsp is not known to the reader and vanishes,
    // so the result is Ab&c.
    EXPECT_EQ(reader.GetFieldValue("NAME"), QStringLiteral("Ab&c"));
    ASSERT_TRUE(reader.NextRow());
    EXPECT_EQ(reader.GetFieldValue("ID"), QStringLiteral("2"));   // row names ignore case
    EXPECT_EQ(reader.GetFieldValue("id"), QString());              // field names do not
    // IsFieldNull finds the name in any case, unlike GetFieldValue above, and treats a name the
    // row does not have as null.
    EXPECT_FALSE(reader.IsFieldNull("name"));
    EXPECT_TRUE(reader.IsFieldNull("OTHER"));
    EXPECT_FALSE(reader.NextRow());
    EXPECT_FALSE(reader.NextRow());
}

TEST(PacketReader, ValuesComeOutAsLocalText)
{
    // Packet values have a decimal point and compact dates; the reader returns them in local form.
    // For example 20240131T12:30:45123 splits into date, time and the last three digits as
    // milliseconds, giving 31.01.2024 12:30:45,123.
    const QByteArray packet = utf8Head +
        R"(<FIELD attrname="F" fieldtype="r8"/><FIELD attrname="X" fieldtype="fixed" DECIMALS="2" WIDTH="15"/>)"
        R"(<FIELD attrname="D" fieldtype="date"/><FIELD attrname="DT" fieldtype="dateTime"/>)"
        R"(<FIELD attrname="T" fieldtype="time"/><FIELD attrname="BL" fieldtype="bin.hex" SUBTYPE="Binary" WIDTH="8"/>)" +
        metaEnd +
        R"(<ROWDATA><ROW F="1.5" X="-2.25" D="20240131" DT="20240131T12:30:45123" T="09:05:07045" BL="QUJD" />)"
        "<ROW BL=\"QUJD\nRA==\" /><ROW BL=\"QU*D\" /></ROWDATA></DATAPACKET>";
    TDataPacket reader;
    reader.OpenText(packet);
    ASSERT_TRUE(reader.NextRow());
    EXPECT_EQ(reader.GetFieldValue("F"), QStringLiteral("1,5"));
    EXPECT_EQ(reader.GetFieldValue("X"), QStringLiteral("-2,25"));
    EXPECT_EQ(reader.GetFieldValue("D"), QStringLiteral("31.01.2024"));
    EXPECT_EQ(reader.GetFieldValue("DT"), QStringLiteral("31.01.2024 12:30:45,123"));
    EXPECT_EQ(reader.GetFieldValue("T"), QStringLiteral("09:05:07,045"));
    EXPECT_EQ(reader.GetFieldValue("BL"), QStringLiteral("ABC"));
    // Both remaining rows hold bad Base64, one with a line break inside and one with an asterisk.
    // NextRow still succeeds; the error comes when the value is read, so other fields of such a
    // row can be reached.
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(reader.NextRow());
        EXPECT_EQ(ErrorOf([&] { reader.GetFieldValue("BL"); }), QStringLiteral("Ошибка в MIME кодировке"));
    }
}

TEST(PacketReader, FieldDefinitionsFollowTheFieldTypes)
{
    // Two fields share the type fixed and differ by their attributes: with 2 decimals and width 15
    // the result is a float, with 0 decimals and width 18 a large integer. In the same way SUBTYPE
    // separates memo from blob and fixed from variable text.
    const QByteArray packet = utf8Head +
        R"(<FIELD attrname="S" fieldtype="string" WIDTH="12" required="true"/><FIELD attrname="FC" fieldtype="string" SUBTYPE="FixedChar" WIDTH="3"/>)"
        R"(<FIELD attrname="I2" fieldtype="i2"/><FIELD attrname="I4" fieldtype="i4"/><FIELD attrname="R" fieldtype="r8"/>)"
        R"(<FIELD attrname="X" fieldtype="fixed" DECIMALS="2" WIDTH="15"/><FIELD attrname="I8" fieldtype="fixed" DECIMALS="0" WIDTH="18"/>)"
        R"(<FIELD attrname="M" fieldtype="bin.hex" SUBTYPE="Text"/><FIELD attrname="BL" fieldtype="bin.hex" SUBTYPE="Binary"/>)"
        R"(<FIELD attrname="DT" fieldtype="dateTime"/><FIELD attrname="D" fieldtype="date"/><FIELD attrname="T" fieldtype="time"/>)"
        R"(<FIELD attrname="R4" fieldtype="r4"/>)" + metaEnd + "<ROWDATA></ROWDATA></DATAPACKET>";
    TDataPacket reader;
    reader.OpenText(packet);
    TkvMemoryData table;
    reader.FillFieldDefs(&table);
    // Type and size in the order of the packet. Text fields take their size from WIDTH, the time
    // field gets 8, and r4, which has no counterpart here, becomes ftUnknown but keeps its place
    // in the list.
    const std::vector<std::pair<TFieldType, int>> expected = {
        {ftString, 12}, {ftFixedChar, 3}, {ftSmallint, 0}, {ftInteger, 0}, {ftFloat, 0}, {ftFloat, 0}, {ftLargeint, 0},
        {ftMemo, 0}, {ftBlob, 0}, {ftDateTime, 0}, {ftDate, 0}, {ftTime, 8}, {ftUnknown, 0}};
    ASSERT_EQ(table.FieldDefs().Count(), int(expected.size()));
    for (int i = 0; i < table.FieldDefs().Count(); ++i) {
        EXPECT_EQ(table.FieldDefs()[i].DataType, expected[size_t(i)].first) << i;
        EXPECT_EQ(table.FieldDefs()[i].Size, expected[size_t(i)].second) << i;
    }
    // A missing required attribute means not required.
    EXPECT_TRUE(table.FieldDefs()[0].Required);
    EXPECT_FALSE(table.FieldDefs()[1].Required);
}

TEST(PacketReader, TextWidthOutsideWhatAColumnHoldsIsADamagedPacket)
{
    // Negative widths overran the record block of the in-memory data set, huge ones overflowed its size.
    const auto packet = [](const char* width) {
        return utf8Head + R"(<FIELD attrname="S" fieldtype="string" WIDTH=")" + width + R"("/>)" + metaEnd +
               R"(<ROWDATA><ROW S="abc"/></ROWDATA></DATAPACKET>)";
    };
    // The values sit just outside both ends of the range and far beyond them. All fit into a
    // 32-bit integer, so they must be refused by a range check and not by a failed conversion.
    for (const char* width : {"-1", "-10", "-2147483648", "32768", "2000000000"}) {
        TkvMemoryData table;
        EXPECT_EQ(ErrorOf([&] { table.LoadFromText(packet(width)); }), QStringLiteral("Неверный формат файла")) << width;
        // A refused packet must leave the data set closed, not open with a partial structure.
        EXPECT_FALSE(table.Active()) << width;
    }
    // The largest accepted width, one below the refused 32768; the record must still hold and
    // return a short value.
    TkvMemoryData widest;
    widest.LoadFromText(packet("32767"));
    EXPECT_EQ(widest.FieldByName("S")->AsString(), QStringLiteral("abc"));
}

TEST(PacketReader, PacketOfBlobsAloneLoadsIntoTheInMemoryDataSet)
{
    // Such records have no value block beside their blobs.
    TkvMemoryData table;
    // The middle row has no attribute, so its note is null and reads as empty text, but the row
    // itself must still count.
    table.LoadFromText(utf8Head + R"(<FIELD attrname="NOTE" fieldtype="bin.hex" SUBTYPE="Text"/>)" + metaEnd +
                       R"(<ROWDATA><ROW NOTE="a"/><ROW/><ROW NOTE="b"/></ROWDATA></DATAPACKET>)");
    QStringList notes;
    for (table.First(); !table.Eof(); table.Next())
        notes << table.FieldByName("NOTE")->AsString();
    EXPECT_EQ(notes, QStringList({"a", "", "b"}));
}

TEST(PacketReader, SecondOpenReadsNothingUntilClosed)
{
    QTemporaryDir folder;
    auto first = MakeTable({{"ID", ftInteger}}, {{1}, {2}});
    auto second = MakeTable({{"N", ftInteger}}, {{9}});
    SaveDataSetAsXmlPacket(first.get(), folder.filePath("a.xml"), false, xpeUTF8, false, false);
    SaveDataSetAsXmlPacket(second.get(), folder.filePath("b.xml"), false, xpeUTF8, false, false);
    TDataPacket reader(folder.filePath("a.xml"));
    reader.Open();
    ASSERT_TRUE(reader.NextRow());
    // The reader is already open, so this call neither fails nor rewinds: the next row is the
    // second one, not the first again.
    reader.Open();
    ASSERT_TRUE(reader.NextRow());
    EXPECT_EQ(reader.GetFieldValue("ID"), QStringLiteral("2"));
    // Closing is what lets the new file name take effect. The second file has another field name,
    // so reading N shows that the field list was read anew as well.
    reader.Close();
    reader.SetFileName(folder.filePath("b.xml"));
    reader.Open();
    ASSERT_TRUE(reader.NextRow());
    EXPECT_EQ(reader.GetFieldValue("N"), QStringLiteral("9"));
}

TEST(PacketReader, PacketOfOtherFieldsLeavesTheDataSetOpenAndEmpty)
{
    auto source = MakeTable({{"A", ftInteger}}, {{1}});
    const QByteArray packet = SaveDataSetAsXmlPacket(source.get(), QString(), false, xpeUTF8, false, false);
    TkvMemoryData target;
    // The target knows only B while the packet has only A. With no field in common no record is
    // added, but the data set is still opened, so callers cannot take Active() as proof of loaded
    // rows.
    target.FieldDefs().Add("B", ftInteger);
    LoadDataSetFromXmlText(&target, packet);
    EXPECT_TRUE(target.Active());
    EXPECT_EQ(target.RecordCount(), 0);
}

// ---- text coding ----

TEST(TextCoding, EscapesAndCodePages)
{
    // The Cyrillic letter is one byte, DF, in Windows-1251 and two, D0 AF, in UTF-8. The five
    // markup characters become entities and the line break stays as it is.
    EXPECT_EQ(EncodeXmlText(QStringLiteral("Я\"&'<>\n"), xpeWin1251), QByteArray("\xDF&quot;&amp;&apos;&lt;&gt;\n"));
    EXPECT_EQ(EncodeXmlText(QStringLiteral("Я<"), xpeUTF8), QByteArray("\xD0\xAF&lt;"));
    // A numeric reference is read as a Windows-1251 code, so 200 gives a Cyrillic letter and not
    // the Unicode character of that number. An unknown entity is dropped, and a known one at the
    // end of the text is accepted without its semicolon.
    EXPECT_EQ(DecodeXmlText("\xD0\xAF&lt;&#200;&unknown;x&amp", xpeUTF8), QStringLiteral("Я<Иx&"));
    EXPECT_EQ(DecodeXmlText("\xDF&quot;", xpeWin1251), QStringLiteral("Я\""));
    // An ampersand directly followed by a semicolon names nothing and disappears.
    EXPECT_EQ(DecodeXmlText("a&;b", xpeUndeclared), QStringLiteral("ab"));
    // A reference that starts with digits but contains a letter is an error, unlike an unknown
    // name.
    EXPECT_THROW(DecodeXmlText("&#12a;", xpeUTF8), EConvertError);
    // The length is given because the data begins with a zero byte, which must survive the coding.
    EXPECT_EQ(Base64Decode(Base64Encode(QByteArray("\0\xFFxyz", 5))), QByteArray("\0\xFFxyz", 5));
}

}   // namespace
