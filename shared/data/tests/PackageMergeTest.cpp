// The import of a table package into a fresh database: a package whose third table cannot be
// merged, by a damaged packet or by a refused row, leaves every table of the package as it was and
// names the table (and the row) that failed.

#include "shared/data/PackageMerge.h"

#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/text/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Packet(const QByteArray& rows)
{
    return R"(<?xml version="1.0" encoding="windows-1251"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
           R"(<FIELD attrname="ID" fieldtype="i4"/><FIELD attrname="NAME" fieldtype="string" WIDTH="20"/>)"
           R"(</FIELDS><PARAMS/></METADATA><ROWDATA>)" + rows + "</ROWDATA></DATAPACKET>";
}

class PackageMergeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        for (int table = 1; table <= 5; ++table)
            db->Exec(QStringLiteral("create table IMP_%1 (ID integer not null primary key, NAME varchar(20))").arg(table));
        db->Transaction().Commit();
        for (int table = 1; table <= 5; ++table)
            db->Exec(QStringLiteral("insert into IMP_%1 values (1, 'было')").arg(table));
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }

    // Five packets of two new rows each; the third as given.
    std::vector<TPackageTable> package(const QByteArray& third)
    {
        std::vector<TPackageTable> tables;
        for (int table = 1; table <= 5; ++table) {
            const QString name = QStringLiteral("IMP_%1.xml").arg(table);
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(table == 3 ? third : Packet(R"(<ROW ID="2" NAME="новая"/><ROW ID="3" NAME="новая"/>)"));
            tables.push_back({name, QString()});
        }
        return tables;
    }

    QString counts()
    {
        QStringList rows;
        for (int table = 1; table <= 5; ++table)
            rows << db->FirstValue(QStringLiteral("select count(*) from IMP_%1").arg(table));
        return rows.join(QLatin1Char(','));
    }

    QString runFailing(const std::vector<TPackageTable>& tables)
    {
        TPackageMerge merge(&db->Database(), &db->Transaction());
        try {
            merge.Run(tables, folder.path() + QLatin1Char('/'));
        } catch (const Exception& error) {
            db->Transaction().Commit();   // what the run left would now be kept
            return error.Message;
        }
        return QStringLiteral("<no error>");
    }

    QTemporaryDir folder;
    static TempDatabase* db;
};

TempDatabase* PackageMergeTest::db = nullptr;

TEST_F(PackageMergeTest, ADamagedThirdPacketLeavesEveryTableAsItWas)
{
    const QString error = runFailing(package(Packet(R"(<ROW ID="2" NAME="новая"/>)").left(180)));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Таблица IMP_3.xml \n"))) << error.toStdString();
    EXPECT_EQ(counts(), QStringLiteral("1,1,1,1,1"));
}

TEST_F(PackageMergeTest, ARefusedRowOfTheThirdTableLeavesEveryTableAsItWasAndIsNamed)
{
    // The second row repeats the key the table already holds.
    const QString error = runFailing(package(Packet(R"(<ROW ID="2" NAME="новая"/><ROW ID="1" NAME="повтор"/>)")));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Таблица IMP_3.xml, строка 2 \n"))) << error.toStdString();
    EXPECT_EQ(counts(), QStringLiteral("1,1,1,1,1"));
}

TEST_F(PackageMergeTest, ASoundPackageMergesEveryTable)
{
    TPackageMerge merge(&db->Database(), &db->Transaction());
    merge.Run(package(Packet(R"(<ROW ID="2" NAME="новая"/>)")), folder.path() + QLatin1Char('/'));
    db->Transaction().Commit();
    EXPECT_EQ(counts(), QStringLiteral("3,3,2,3,3"));
    for (int table = 1; table <= 5; ++table)
        db->Exec(QStringLiteral("delete from IMP_%1 where ID > 1").arg(table));
    db->Transaction().Commit();
}

}   // namespace
