#include "platform/dbf/DbfTable.h"

#include "platform/text/Encoding.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

const QList<TDbfFieldDef> ExportFields = {
    {QStringLiteral("ID_ORG"), 'C', 32, 0},
    {QStringLiteral("FNAME"), 'C', 20, 0},
    {QStringLiteral("YEAR"), 'N', 4, 0},
    {QStringLiteral("S_PAY"), 'N', 15, 2},
    {QStringLiteral("V01"), 'F', 12, 4},
    {QStringLiteral("D_OUT"), 'D', 8, 0},
    {QStringLiteral("CNT_GS"), 'L', 1, 0},
    {QStringLiteral("NOTE"), 'M', 10, 0},
};

QByteArray FileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The header as the format lays it out: 32 bytes of table data, 32 per field, the end mark.
QByteArray ExpectedHeader(quint8 version, quint8 codePageMark, bool fieldOffsets)
{
    const QDate today = QDate::currentDate();
    QByteArray header;
    header += char(version);
    header += char(today.year() - 1900);
    header += char(today.month());
    header += char(today.day());
    header += QByteArray("\0\0\0\0", 4);                  // no records
    header += QByteArray("\x21\x01", 2);                  // 32 + 8 * 32 + 1 = 289 bytes of header
    header += QByteArray("\x67\x00", 2);                  // 1 + 32 + 20 + 4 + 15 + 12 + 8 + 1 + 10 = 103 bytes a record
    header += QByteArray(17, '\0');
    header += char(codePageMark);
    header += QByteArray(2, '\0');
    int offset = 1;
    for (const TDbfFieldDef& field : ExportFields) {
        QByteArray descriptor = field.name.toLatin1();
        descriptor += QByteArray(11 - descriptor.size(), '\0');
        descriptor += field.type;
        char bytes[4] = {};
        if (fieldOffsets)
            qToLittleEndian<quint32>(quint32(offset), bytes);
        descriptor += QByteArray(bytes, 4);
        descriptor += char(field.length);
        descriptor += char(field.decimals);
        descriptor += QByteArray(14, '\0');
        header += descriptor;
        offset += field.length;
    }
    header += '\x0D';
    return header;
}

void AppendSample(TDbfTable& table, int year, const QString& note)
{
    table.Append();
    table.SetString(QStringLiteral("ID_ORG"), QStringLiteral("000000000000000000000000000012345"));
    table.SetString(QStringLiteral("fname"), QStringLiteral("ООО \"Северная ТЭЦ\", филиал Южный"));
    table.SetInteger(QStringLiteral("YEAR"), year);
    table.SetFloat(QStringLiteral("S_PAY"), 1234567.125);
    table.SetString(QStringLiteral("V01"), QStringLiteral("0,5"));
    table.SetDate(QStringLiteral("D_OUT"), QDate(2024, 2, 29));
    table.SetBoolean(QStringLiteral("CNT_GS"), true);
    table.SetString(QStringLiteral("NOTE"), note);
    table.Post();
}

} // namespace

class DbfFormats : public testing::TestWithParam<std::tuple<TDbfFormat, TDbfCodePage>>
{
};

TEST_P(DbfFormats, HeaderMatchesTheFormatAndRecordsReadBackFieldByField)
{
    const auto [format, codePage] = GetParam();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("CALC_PAYM.dbf"));
    TDbfTable::Create(name, ExportFields, format, codePage);

    const quint8 version = format == TDbfFormat::DBase3 ? 0x83 : format == TDbfFormat::DBase4 ? 0x8B : 0xF5;
    const quint8 mark = codePage == TDbfCodePage::Windows1251 ? 0xC9 : format == TDbfFormat::FoxPro ? 0x65 : 0x26;
    const QByteArray expected = ExpectedHeader(version, mark, format == TDbfFormat::FoxPro);
    EXPECT_EQ(FileBytes(name).toHex().toStdString(), (expected + '\x1A').toHex().toStdString());
    const QString memoName = dir.filePath(format == TDbfFormat::FoxPro ? QStringLiteral("CALC_PAYM.fpt")
                                                                       : QStringLiteral("CALC_PAYM.dbt"));
    EXPECT_EQ(FileBytes(memoName).size(), 512);

    const QString longNote = QStringLiteral("Расчет за 2023 год. ").repeated(60);   // more than two blocks
    {
        TDbfTable table;
        table.Open(name);
        EXPECT_TRUE(table.IsEmpty());
        AppendSample(table, 2023, longNote);
        AppendSample(table, 2024, QString());
        table.Close();
    }

    const QByteArray bytes = FileBytes(name);
    ASSERT_EQ(bytes.size(), 289 + 2 * 103 + 1);
    EXPECT_EQ(bytes.mid(4, 4), QByteArray("\x02\0\0\0", 4));
    EXPECT_TRUE(bytes.endsWith('\x1A'));
    // The first record as the format stores it: flag, texts padded with blanks in the code page,
    // numbers right-aligned with a point, the date as yyyymmdd, T, the memo's block number.
    const QByteArray record = bytes.mid(289, 103);
    const QByteArray name20 = codePage == TDbfCodePage::Cp866 ? ToCp866(u"ООО \"Северная ТЭЦ\", ") : ToWin1251(u"ООО \"Северная ТЭЦ\", ");
    EXPECT_EQ(record.left(33), " 00000000000000000000000000001234");
    EXPECT_EQ(record.mid(33, 20), name20);
    EXPECT_EQ(record.mid(53, 4 + 15 + 12 + 8 + 1), "2023     1234567.13      0.50002024022" "9T");
    EXPECT_EQ(record.mid(93, 10), format == TDbfFormat::FoxPro ? "         8" : "         1");

    TDbfTable table;
    table.Open(name, true);
    EXPECT_EQ(table.Format(), format);
    EXPECT_EQ(table.CodePage(), codePage);
    EXPECT_EQ(table.Fields(), ExportFields);
    ASSERT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.AsString(QStringLiteral("ID_ORG")), QStringLiteral("00000000000000000000000000001234"));
    EXPECT_EQ(table.AsString(QStringLiteral("FNAME")), QStringLiteral("ООО \"Северная ТЭЦ\","));
    EXPECT_EQ(table.AsInteger(QStringLiteral("YEAR")), 2023);
    EXPECT_DOUBLE_EQ(table.AsFloat(QStringLiteral("S_PAY")), 1234567.13);
    EXPECT_EQ(table.AsString(QStringLiteral("V01")), QStringLiteral("0,5"));
    EXPECT_EQ(table.AsDate(QStringLiteral("D_OUT")), QDate(2024, 2, 29));
    EXPECT_EQ(table.AsString(QStringLiteral("D_OUT")), QStringLiteral("29.02.2024"));
    EXPECT_TRUE(table.AsBoolean(QStringLiteral("CNT_GS")));
    EXPECT_EQ(table.AsString(QStringLiteral("NOTE")), longNote);
    table.Next();
    EXPECT_EQ(table.AsInteger(QStringLiteral("YEAR")), 2024);
    EXPECT_TRUE(table.IsNull(QStringLiteral("NOTE")));
    EXPECT_EQ(table.AsString(QStringLiteral("NOTE")), QString());
    table.Next();
    EXPECT_TRUE(table.Eof());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DbfFormats,
                         testing::Values(std::tuple(TDbfFormat::FoxPro, TDbfCodePage::Windows1251),
                                         std::tuple(TDbfFormat::DBase3, TDbfCodePage::Cp866),
                                         std::tuple(TDbfFormat::DBase4, TDbfCodePage::Windows1251)));

TEST(DbfTable, EditDeleteAndZapKeepFileAndMemosConsistent)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("kladr.DBF"));
    TDbfTable::Create(name,
                      {{QStringLiteral("CODE"), 'C', 13, 0}, {QStringLiteral("STATUS"), 'C', 1, 0},
                       {QStringLiteral("INFO"), 'M', 10, 0}},
                      TDbfFormat::FoxPro, TDbfCodePage::Cp866);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kladr.FPT"))));
    TDbfTable table;
    table.Open(name);
    for (const char* code : {"5000000000000", "7700000100000", "7700000000000"}) {
        table.Append();
        table.SetString(QStringLiteral("CODE"), QString::fromLatin1(code));
        table.SetString(QStringLiteral("INFO"), QStringLiteral("код ") + QString::fromLatin1(code));
        table.Post();
    }
    // A tick written into a record and a memo replaced.
    table.Go(2);
    table.Edit();
    table.SetInteger(QStringLiteral("STATUS"), 9);
    table.SetString(QStringLiteral("INFO"), QStringLiteral("отмечено"));
    table.Post();
    table.Go(1);
    table.Delete();
    EXPECT_EQ(table.RecNo(), 2);   // moves on past the deleted record
    table.Close();

    table.Open(name);
    EXPECT_EQ(table.CodePage(), TDbfCodePage::Cp866);
    EXPECT_EQ(table.RecordCount(), 3);
    QStringList seen;
    for (table.First(); !table.Eof(); table.Next())
        seen << table.AsString(QStringLiteral("CODE")) + QLatin1Char(':') + table.AsString(QStringLiteral("STATUS"))
                    + QLatin1Char(':') + table.AsString(QStringLiteral("INFO"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("7700000100000:9:отмечено"), QStringLiteral("7700000000000::код 7700000000000")}));
    table.ShowDeleted = true;
    table.First();
    EXPECT_TRUE(table.Deleted());
    EXPECT_EQ(table.AsString(QStringLiteral("INFO")), QStringLiteral("код 5000000000000"));

    table.Zap();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.Eof());
    table.Close();
    EXPECT_EQ(FileBytes(name).size(), 32 + 3 * 32 + 1 + 1);
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("kladr.FPT"))).size(), 512);
}

TEST(DbfTable, RefusesValuesAndCallsThatDoNotFit)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("xo.dbf"));
    TDbfTable::Create(name,
                      {{QStringLiteral("OB1"), 'N', 5, 0}, {QStringLiteral("SQ"), 'N', 6, 2}, {QStringLiteral("D_OUT"), 'D', 8, 0}},
                      TDbfFormat::FoxPro, TDbfCodePage::Windows1251);
    TDbfTable table;
    table.Open(name);
    EXPECT_THROW(table.SetInteger(QStringLiteral("OB1"), 1), EDbfError);   // not appending
    table.Append();
    EXPECT_THROW(table.SetInteger(QStringLiteral("OB1"), 123456), EDbfError);
    EXPECT_THROW(table.SetFloat(QStringLiteral("SQ"), 1000.5), EDbfError);
    EXPECT_THROW(table.SetString(QStringLiteral("SQ"), QStringLiteral("много")), EDbfError);
    EXPECT_THROW(table.SetDate(QStringLiteral("SQ"), QDate(2024, 1, 1)), EDbfError);
    EXPECT_THROW(table.SetString(QStringLiteral("D_OUT"), QStringLiteral("31.02.2024")), EDbfError);
    try {
        table.SetInteger(QStringLiteral("OB3"), 1);
        FAIL() << "no error for a missing field";
    } catch (const EDbfError& e) {
        EXPECT_TRUE(e.Message.contains(name) && e.Message.contains(QStringLiteral("OB3"))) << e.what();
    }
    table.SetFloat(QStringLiteral("SQ"), -99.994);
    table.Post();
    EXPECT_EQ(table.AsString(QStringLiteral("SQ")), QStringLiteral("-99,99"));
    EXPECT_TRUE(table.IsNull(QStringLiteral("OB1")));

    EXPECT_THROW(TDbfTable::Create(dir.filePath(QStringLiteral("bad.dbf")), {{QStringLiteral("ИМЯ"), 'C', 5, 0}},
                                   TDbfFormat::DBase3, TDbfCodePage::Windows1251),
                 EDbfError);
    EXPECT_THROW(TDbfTable::Create(dir.filePath(QStringLiteral("bad.dbf")),
                                   {{QStringLiteral("A"), 'C', 5, 0}, {QStringLiteral("a"), 'N', 5, 0}},
                                   TDbfFormat::DBase3, TDbfCodePage::Windows1251),
                 EDbfError);
    EXPECT_THROW(TDbfTable::Create(dir.filePath(QStringLiteral("bad.dbf")), {{QStringLiteral("A"), 'C', 255, 0}},
                                   TDbfFormat::DBase3, TDbfCodePage::Windows1251),
                 EDbfError);
}

TEST(DbfTable, DamagedHeadersAreRefusedNamingTheFile)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.dbf"));
    TDbfTable::Create(source, {{QStringLiteral("CODE"), 'C', 13, 0}, {QStringLiteral("NAME"), 'C', 40, 0}},
                      TDbfFormat::FoxPro, TDbfCodePage::Windows1251);
    {
        TDbfTable table;
        table.Open(source);
        table.Append();
        table.SetString(QStringLiteral("CODE"), QStringLiteral("77"));
        table.Post();
    }
    const QByteArray good = FileBytes(source);
    const auto changed = [&](int at, QByteArray bytes) {
        QByteArray result = good;
        result.replace(at, bytes.size(), bytes);
        return result;
    };
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"shorter than a header", good.left(20), "короче заголовка"},
        {"unknown version", changed(0, "\x30"), "неизвестная версия 0x30"},
        {"header longer than the file", changed(8, QByteArray("\xff\x7f", 2)), "неверная длина заголовка"},
        {"record length not the fields'", changed(10, QByteArray("\x40\x00", 2)), "длина записи"},
        {"more records than the file holds", changed(4, QByteArray("\x05\x00\x00\x00", 4)), "записей меньше"},
        {"unknown field type", changed(32 + 11, "X"), "неизвестный тип поля CODE"},
        {"date field of a wrong length", changed(32 + 11, "D"), "неверная длина поля CODE"},
        {"no end of the field list", changed(32 + 64, "A"), "нет конца описания полей"},
        {"field without a name", changed(32, QByteArray(11, '\0')), "недопустимое имя поля"},
    };
    for (const Case& c : cases) {
        const QString name = dir.filePath(QStringLiteral("повреждена.dbf"));
        WriteBytes(name, c.bytes);
        TDbfTable table;
        try {
            table.Open(name);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EDbfError& e) {
            EXPECT_TRUE(e.Message.contains(name) && e.Message.contains(QString::fromUtf8(c.reason))) << c.what << ": " << e.what();
        }
        EXPECT_FALSE(table.Active()) << c.what;
    }

    // A table with memo fields whose memo file is gone.
    const QString memoTable = dir.filePath(QStringLiteral("memo.dbf"));
    TDbfTable::Create(memoTable, {{QStringLiteral("NOTE"), 'M', 10, 0}}, TDbfFormat::DBase3, TDbfCodePage::Windows1251);
    QFile::remove(dir.filePath(QStringLiteral("memo.dbt")));
    TDbfTable table;
    EXPECT_THROW(table.Open(memoTable), EDbfError);
}
