#include "platform/files/IniFile.h"

#include "platform/text/Encoding.h"
#include "platform/text/FormatSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class IniFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString fileName = dir.filePath(QStringLiteral("vestra.ini"));

    void writeFile(const QByteArray& bytes)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile()
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};


TEST_F(IniFileTest, MissingFileGivesDefaultsAndCreatesNothing)
{
    const TIniFile ini(fileName);
    EXPECT_EQ(ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("USER"), QStringLiteral("SYSDBA")),
              QStringLiteral("SYSDBA"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("DBPARAMS"), QStringLiteral("PORT"), 30009), 30009);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("PARAMS"), QStringLiteral("X"), true));
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("PARAMS"), QStringLiteral("K"), 2.5), 2.5);
    EXPECT_EQ(ini.ReadDate(QStringLiteral("PARAMS"), QStringLiteral("DEFDATE"), 100.0), 100.0);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("DBPARAMS")));
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections.Count(), 0);
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST_F(IniFileTest, CyrillicRoundTripInWindows1251WithCaseInsensitiveNames)
{
    TIniFile ini(fileName);
    ini.WriteString(QStringLiteral("Объект"), QStringLiteral("Название"), QStringLiteral("Котельная №1"));
    ini.WriteString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), QStringLiteral("/данные/база.fdb"));

    const QByteArray bytes = readFile();
    EXPECT_TRUE(bytes.contains(ToWin1251(u"[Объект]\r\nНазвание=Котельная №1\r\n")));
    EXPECT_EQ(bytes.indexOf("\xD0"), -1) << "no UTF-8 lead bytes of Cyrillic letters";

    const TIniFile again(fileName);
    EXPECT_EQ(again.ReadString(QStringLiteral("объект"), QStringLiteral("НАЗВАНИЕ"), QString()),
              QStringLiteral("Котельная №1"));
    EXPECT_EQ(again.ReadString(QStringLiteral("dbparams"), QStringLiteral("DbName"), QString()),
              QStringLiteral("/данные/база.fdb"));
    EXPECT_EQ(again.ReadString(QStringLiteral("объект"), QStringLiteral("Нет"), QStringLiteral("умолч.")),
              QStringLiteral("умолч."));
}

TEST_F(IniFileTest, WritesKeepTheRestOfTheFile)
{
    writeFile("; settings\n[DBPARAMS]\nDBNAME = \"/srv/base.fdb\" \nUSER=SYSDBA\n\n[PARAMS]\nVILLAGE=1\n");
    TIniFile ini(fileName);
    EXPECT_EQ(ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), QString()),
              QStringLiteral("/srv/base.fdb"));

    ini.WriteString(QStringLiteral("dbparams"), QStringLiteral("PASSWORD"), QStringLiteral("x"));
    ini.WriteString(QStringLiteral("PARAMS"), QStringLiteral("village"), QStringLiteral("0"));
    ini.WriteInteger(QStringLiteral("DEFPARAMS"), QStringLiteral("YEAR"), 2024);
    EXPECT_EQ(readFile(),
              QByteArray("; settings\n[DBPARAMS]\nDBNAME = \"/srv/base.fdb\" \nUSER=SYSDBA\nPASSWORD=x\n\n"
                         "[PARAMS]\nvillage=0\n[DEFPARAMS]\nYEAR=2024\n"));

    ini.DeleteKey(QStringLiteral("DBPARAMS"), QStringLiteral("user"));
    ini.EraseSection(QStringLiteral("params"));
    EXPECT_EQ(readFile(),
              QByteArray("; settings\n[DBPARAMS]\nDBNAME = \"/srv/base.fdb\" \nPASSWORD=x\n\n[DEFPARAMS]\nYEAR=2024\n"));
    ini.UpdateFile();
}

TEST_F(IniFileTest, TypedValuesAndTheirDefaults)
{
    writeFile("[V]\nDec=42\nHex=0x1F\nDollar=$10\nBad=4x\nOn=5\nOff=0\nWord=yes\nF=1,5\nD=31.12.2023\nE=\n");
    TIniFile ini(fileName);
    const QString s = QStringLiteral("V");
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Dec"), -1), 42);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Hex"), -1), 31);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Dollar"), -1), 16);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Bad"), -1), -1);
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("On"), false));
    EXPECT_FALSE(ini.ReadBool(s, QStringLiteral("Off"), true));
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("Word"), true));
    EXPECT_FALSE(ini.ReadBool(s, QStringLiteral("Word"), false));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(s, QStringLiteral("F"), 0), 1.5);
    EXPECT_EQ(ini.ReadFloat(s, QStringLiteral("E"), 7), 7);
    EXPECT_EQ(ini.ReadDate(s, QStringLiteral("D"), 0), EncodeDate(2023, 12, 31));
    EXPECT_EQ(ini.ReadDate(s, QStringLiteral("Word"), 1), 1);
    EXPECT_TRUE(ini.ValueExists(s, QStringLiteral("e")));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("E"), QStringLiteral("d")), QString());

    ini.WriteBool(s, QStringLiteral("B"), true);
    ini.WriteFloat(s, QStringLiteral("F"), 2.25);
    ini.WriteDate(s, QStringLiteral("D"), EncodeDate(2024, 1, 5));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("B"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("F"), QString()), QStringLiteral("2,25"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("D"), QString()), QStringLiteral("05.01.2024"));

    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    ini.WriteFloat(s, QStringLiteral("F"), 2.25);
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("F"), QString()), QStringLiteral("2.25"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(s, QStringLiteral("F"), 0), 2.25);
}

TEST_F(IniFileTest, SectionListings)
{
    writeFile("[A]\nx=1\n;y=2\nnot a key\nZ = \"q\"\n[Empty]\n[B]\nw=3\n");
    const TIniFile ini(fileName);
    TStringList list;
    ini.ReadSections(list);
    EXPECT_EQ(list.ToQStringList(), QStringList({"A", "Empty", "B"}));
    ini.ReadSection(QStringLiteral("a"), list);
    EXPECT_EQ(list.ToQStringList(), QStringList({"x", "Z"}));
    ini.ReadSectionValues(QStringLiteral("A"), list);
    EXPECT_EQ(list.ToQStringList(), QStringList({"x=1", "Z=q"}));
    EXPECT_EQ(list.Values(QStringLiteral("Z")), QStringLiteral("q"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("b")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Empty")));   // no keys: as the platform
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("y")));
}

TEST_F(IniFileTest, UnwritableFileRaises)
{
    TIniFile ini(dir.filePath(QStringLiteral("missing/folder/vestra.ini")));
    EXPECT_THROW(ini.WriteString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")), EIniFileException);
}
