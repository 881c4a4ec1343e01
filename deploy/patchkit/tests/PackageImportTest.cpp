// The data packages of an update folder: versioned classifier packages against CONST rows 20 and
// 21, the update rules of their tables, refused rows and blob columns.

#include "deploy/patchkit/ImportData.h"
#include "deploy/patchkit/tests/PatchkitTestSupport.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <gtest/gtest.h>

namespace patchkit {
namespace {

using testsupport::Packet;

class PackageImportTest : public ::testing::Test, public testsupport::UpdateFolderFixture
{
protected:
    void SetUp() override
    {
        Db.Exec(QStringLiteral("create table IMP_K (ID integer not null, NAME varchar(40), constraint PK_IMP_K primary key (ID))"));
        Db.Exec(QStringLiteral("create table IMP_Y (KODP varchar(10), YEAR_ integer, NAME varchar(40))"));
        Db.Exec(QStringLiteral("create table IMP_R (REG varchar(10), NAME varchar(40))"));
        Db.Exec(QStringLiteral("create table IMP_B (ID integer not null, NOTE blob sub_type text, "
                               "constraint PK_IMP_B primary key (ID))"));
        Db.Transaction().Commit();
        Db.Exec(QStringLiteral("insert into CONST (ID, VAL) values (20, '12;14')"));
        Db.Exec(QStringLiteral("insert into CONST (ID, VAL) values (21, '12=KLASS_3_07.VESTRA')"));
        Db.Transaction().Commit();
    }

    // A one-table package of the classifier IMP_K.
    void classifier(const QString& name, int code, const QByteArray& rows)
    {
        WritePackage(name, {QStringLiteral("Code=%1").arg(code), QStringLiteral("Tables=1"), QStringLiteral("Table1=IMP_K.xml"),
                            QStringLiteral("UPDATE1=1")},
                     {{QStringLiteral("IMP_K.xml"), Packet({QStringLiteral("ID"), QStringLiteral("NAME")}, rows)}});
    }

    TPackageResult import(const QString& name)
    {
        TImportData data(&Db.Database(), &Db.Transaction(), Base());
        data.Prompts = prompts;
        const TPackageResult result = data.ImportPackage(Updates() + name);
        Db.Transaction().Commit();
        return result;
    }

    QString values(const QString& select)
    {
        QStringList rows;
        TIBSQL sql(&Db.Database(), &Db.Transaction());
        Db.Transaction().EnsureStarted();
        sql.SetSQL(select);
        for (sql.ExecQuery(); !sql.Eof(); sql.Next())
            rows << sql.Fields(0).AsString().trimmed();
        return rows.join(QLatin1Char(','));
    }

    TImportPrompts prompts;
};

TEST(PackageVersion, ReadsTheLastTwoRunsOfDigitsOfTheName)
{
    const struct { const char* Name; int Major; int Minor; } cases[] = {
        {"KLASS_3_08.vestra", 3, 8}, {"KLASS_4_01.VESTRA", 4, 1}, {"KLASS3_10.vestra", 3, 10},
        {"PACK10.vestra", 0, 10}, {"OKATO.vestra", 0, 0}, {"A1B2C.vestra", 1, 2},
    };
    for (const auto& c : cases) {
        const TPackageVersion version = TPackageVersion::OfFile(QString::fromUtf8(c.Name));
        EXPECT_EQ(version.Major, c.Major) << c.Name;
        EXPECT_EQ(version.Minor, c.Minor) << c.Name;
    }
}

TEST_F(PackageImportTest, AVersionedClassifierIsImportedOnlyWhenNewer)
{
    QString recorded;
    prompts.OnTable = [&](const QString&) { recorded = values(QStringLiteral("select VAL from CONST where ID = 21")); };
    classifier(QStringLiteral("KLASS_3_08.vestra"), 12, R"(<ROW ID="1" NAME="первая"/>)");
    EXPECT_EQ(import(QStringLiteral("KLASS_3_08.vestra")), TPackageResult::Imported);
    EXPECT_EQ(recorded, QStringLiteral("12=KLASS_3_08.VESTRA"));   // before the table was written
    EXPECT_EQ(values(QStringLiteral("select NAME from IMP_K")), QStringLiteral("первая"));

    TImportData folder(&Db.Database(), &Db.Transaction(), Base());
    QStringList log;
    folder.Log = [&](const QString& line) { log << line; };
    EXPECT_TRUE(folder.ImportFolder(false, Updates()));
    EXPECT_EQ(log.value(1), QStringLiteral("Загрузка данных KLASS_3_08.vestra не требуется. Совпадение версий"));

    classifier(QStringLiteral("KLASS_4_01.vestra"), 12, R"(<ROW ID="1" NAME="четвертая"/><ROW ID="2" NAME="вторая"/>)");
    EXPECT_EQ(import(QStringLiteral("KLASS_4_01.vestra")), TPackageResult::Imported);
    EXPECT_EQ(values(QStringLiteral("select NAME from IMP_K order by ID")), QStringLiteral("четвертая,вторая"));
    EXPECT_EQ(values(QStringLiteral("select VAL from CONST where ID = 21")), QStringLiteral("12=KLASS_4_01.VESTRA"));

    for (int run = 0; run < 2; ++run) {   // a code outside row 20 is always imported
        classifier(QStringLiteral("OTHER_1_01.vestra"), 15, R"(<ROW ID="3" NAME="всегда"/>)");
        EXPECT_EQ(import(QStringLiteral("OTHER_1_01.vestra")), TPackageResult::Imported);
    }
    EXPECT_EQ(values(QStringLiteral("select VAL from CONST where ID = 21")), QStringLiteral("12=KLASS_4_01.VESTRA"));
}

TEST_F(PackageImportTest, ReplacingRulesDeleteWhatTheirKeysSelect)
{
    Db.Exec(QStringLiteral("insert into IMP_Y values ('A', 2012, 'старая')"));
    Db.Exec(QStringLiteral("insert into IMP_Y values ('A', 2011, 'прошлый год')"));
    Db.Exec(QStringLiteral("insert into IMP_Y values ('B', 2012, 'другое')"));
    Db.Exec(QStringLiteral("insert into IMP_R values ('77', 'регион')"));
    Db.Exec(QStringLiteral("insert into IMP_R values ('7701', 'район')"));
    Db.Exec(QStringLiteral("insert into IMP_R values ('78', 'сосед')"));
    Db.Transaction().Commit();
    const QStringList yearFields{QStringLiteral("KODP"), QStringLiteral("NAME")};
    const QStringList regionFields{QStringLiteral("REG"), QStringLiteral("NAME")};
    WritePackage(QStringLiteral("DATA.vestra"),
                 {QStringLiteral("Code=3"), QStringLiteral("YEAR_=2012"), QStringLiteral("Table1=IMP_Y.xml"),
                  QStringLiteral("UPDATE1=2,KODP,@YEAR_"), QStringLiteral("Table2=IMP_R.xml"), QStringLiteral("UPDATE2=4,REG")},
                 {{QStringLiteral("IMP_Y.xml"), Packet(yearFields, R"(<ROW KODP="A" NAME="новая"/>)")},
                  {QStringLiteral("IMP_R.xml"), Packet(regionFields, R"(<ROW REG="77" NAME="новый"/>)")}});
    EXPECT_EQ(import(QStringLiteral("DATA.vestra")), TPackageResult::Imported);
    EXPECT_EQ(values(QStringLiteral("select KODP || ' ' || coalesce(YEAR_, 0) || ' ' || NAME from IMP_Y order by KODP, NAME")),
              QStringLiteral("A 0 новая,A 2011 прошлый год,B 2012 другое"));
    EXPECT_EQ(values(QStringLiteral("select REG || ' ' || NAME from IMP_R order by REG")), QStringLiteral("77 новый,78 сосед"));

    // A rule without keys empties the table; a condition in parentheses selects the rows it names.
    WritePackage(QStringLiteral("DATA.vestra"),
                 {QStringLiteral("Code=3"), QStringLiteral("Table1=IMP_R.xml"), QStringLiteral("UPDATE1=2"),
                  QStringLiteral("Table2=IMP_Y.xml"), QStringLiteral("UPDATE2=2,\"(YEAR_ < 2012 or KODP = :KODP)\"")},
                 {{QStringLiteral("IMP_R.xml"), Packet(regionFields, R"(<ROW REG="50" NAME="один"/>)")},
                  {QStringLiteral("IMP_Y.xml"), Packet(yearFields, R"(<ROW KODP="C" NAME="ц"/>)")}});
    Db.Exec(QStringLiteral("insert into IMP_Y values ('C', 2013, 'старая ц')"));
    Db.Transaction().Commit();
    EXPECT_EQ(import(QStringLiteral("DATA.vestra")), TPackageResult::Imported);
    EXPECT_EQ(values(QStringLiteral("select REG from IMP_R")), QStringLiteral("50"));
    EXPECT_EQ(values(QStringLiteral("select NAME from IMP_Y order by NAME")), QStringLiteral("другое,новая,ц"));

    // A condition the parser cannot read is refused, and the table is left as it was.
    WritePackage(QStringLiteral("DATA.vestra"),
                 {QStringLiteral("Code=3"), QStringLiteral("Table1=IMP_R.xml"), QStringLiteral("UPDATE1=2,\"(1=1; delete from CONST)\"")},
                 {{QStringLiteral("IMP_R.xml"), Packet(regionFields, R"(<ROW REG="51" NAME="два"/>)")}});
    EXPECT_ANY_THROW(import(QStringLiteral("DATA.vestra")));
    EXPECT_EQ(values(QStringLiteral("select REG from IMP_R")), QStringLiteral("50"));
}

TEST_F(PackageImportTest, ADuplicateAsksUntilYesForAllAndBlobsAreWritten)
{
    Db.Exec(QStringLiteral("insert into IMP_K values (1, 'есть')"));
    Db.Exec(QStringLiteral("insert into IMP_K values (2, 'есть')"));
    Db.Transaction().Commit();
    QStringList asked;
    prompts.AskContinue = [&](const QString& message) {
        asked << message;
        return TMergeAnswer::SkipAll;
    };
    WritePackage(QStringLiteral("DUP.vestra"),
                 {QStringLiteral("Code=3"), QStringLiteral("Table1=IMP_K.xml"), QStringLiteral("UPDATE1=0"),
                  QStringLiteral("Table2=IMP_B.xml"), QStringLiteral("UPDATE2=1")},
                 {{QStringLiteral("IMP_K.xml"), Packet({QStringLiteral("ID"), QStringLiteral("NAME")},
                                                       R"(<ROW ID="1" NAME="a"/><ROW ID="2" NAME="b"/><ROW ID="3" NAME="c"/>)")},
                  {QStringLiteral("IMP_B.xml"), Packet({QStringLiteral("ID")}, R"(<ROW ID="7" NOTE="длинный текст"/>)",
                                                       {QStringLiteral("NOTE")})}});
    EXPECT_EQ(import(QStringLiteral("DUP.vestra")), TPackageResult::Imported);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Не уникальное значение поля в таблице - IMP_K")});
    EXPECT_EQ(values(QStringLiteral("select NAME from IMP_K order by ID")), QStringLiteral("есть,есть,c"));
    EXPECT_EQ(values(QStringLiteral("select NOTE from IMP_B where ID = 7")), QStringLiteral("длинный текст"));
    QFile log(Base() + QStringLiteral("update.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = FromWin1251(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("    IMP_K\r\nID = 1\r\nNAME = a\r\n"))) << text.toStdString();
}

}   // namespace
}
