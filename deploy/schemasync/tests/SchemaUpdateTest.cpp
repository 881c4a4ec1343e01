#include "SchemaTestSupport.h"

#include "deploy/schemasync/SchemaUpdate.h"
#include "deploy/schemasync/StructureFile.h"
#include "deploy/schemasync/StructureTransfer.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace schemasync;
using namespace schemasync::testing;

namespace {

// The reference: what the current scripts make.
const QString ReferenceScript = QStringLiteral(R"(
CREATE DOMAIN DNAME AS VARCHAR(40);
CREATE DOMAIN DMONEY AS NUMERIC(15,2);
CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));
INSERT INTO CONST VALUES (0, 1, 'Версия структуры базы', '2.0');
CREATE TABLE PARENT (ID INTEGER NOT NULL, NAME DNAME, CODE INTEGER DEFAULT 7, CONSTRAINT PK_PARENT PRIMARY KEY (ID));
CREATE TABLE CHILD (A INTEGER NOT NULL, B INTEGER NOT NULL, PID INTEGER NOT NULL, PID2 INTEGER NOT NULL, NOTE VARCHAR(20) NOT NULL,
  SUM1 DMONEY, DOUBLED COMPUTED BY (A * 2), QUAD COMPUTED BY (DOUBLED * 2),
  CONSTRAINT PK_CHILD PRIMARY KEY (A, B),
  CONSTRAINT FK_CHILD FOREIGN KEY (PID) REFERENCES PARENT (ID),
  CONSTRAINT FK_CHILD1 FOREIGN KEY (PID2) REFERENCES PARENT (ID) ON DELETE CASCADE);
CREATE INDEX IDX_CHILD ON CHILD (NOTE);
CREATE EXCEPTION E_BAD 'Нет ''данных''';
SET TERM ^ ;
CREATE PROCEDURE P_NEXT (X INTEGER) RETURNS (Y INTEGER) AS BEGIN Y = X + 1; SUSPEND; END^
CREATE TRIGGER CHILD_BIU FOR CHILD ACTIVE BEFORE INSERT OR UPDATE POSITION 0 AS BEGIN IF (NEW.NOTE IS NULL) THEN NEW.NOTE = 'x'; END^
SET TERM ; ^
)");

// An installation made by older scripts, drifted by hand.
const QString InstalledScript = QStringLiteral(R"(
CREATE DOMAIN DNAME AS VARCHAR(20);
CREATE DOMAIN DMONEY AS NUMERIC(15,2);
CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));
INSERT INTO CONST VALUES (0, 1, 'Версия структуры базы', '1.0');
CREATE TABLE PARENT (ID INTEGER NOT NULL, NAME DNAME, CONSTRAINT PK_PARENT PRIMARY KEY (ID));
CREATE TABLE CHILD (A INTEGER, B INTEGER, PID INTEGER, PID2 INTEGER, NOTE VARCHAR(20), SUM1 DMONEY,
  DOUBLED COMPUTED BY (A * 3), QUAD COMPUTED BY (DOUBLED * 2));
CREATE VIEW V_CHILD AS SELECT A, QUAD FROM CHILD;
CREATE TABLE EXTRA (X INTEGER);
INSERT INTO PARENT (ID, NAME) VALUES (1, 'первый');
INSERT INTO PARENT (ID, NAME) VALUES (2, 'второй');
INSERT INTO CHILD (A, B, PID, PID2, NOTE) VALUES (1, 1, 1, 1, 'a');
INSERT INTO CHILD (A, B, PID, PID2, NOTE) VALUES (1, 1, 1, 1, 'b');
INSERT INTO CHILD (A, B, PID, PID2, NOTE) VALUES (1, 2, 1, 2, 'c');
INSERT INTO CHILD (A, B, PID, PID2, NOTE) VALUES (NULL, 3, 1, 1, 'd');
INSERT INTO CHILD (A, B, PID, PID2, NOTE) VALUES (2, 1, 9, 1, 'e');
INSERT INTO CHILD (A, B, PID, PID2, NOTE) VALUES (3, 1, 2, 2, NULL);
CREATE EXCEPTION E_OLD 'старое';
SET TERM ^ ;
CREATE PROCEDURE P_NEXT (X SMALLINT) RETURNS (Y INTEGER) AS BEGIN Y = X; SUSPEND; END^
CREATE PROCEDURE P_OLD AS BEGIN EXIT; END^
CREATE TRIGGER CHILD_BIU FOR CHILD ACTIVE AFTER INSERT POSITION 3 AS BEGIN EXIT; END^
SET TERM ; ^
)");

class SchemaUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        OpenSession(reference, CreateScriptDatabase(folder, QStringLiteral("reference.fdb"), ReferenceScript), folder.path());
        OpenSession(installed, CreateScriptDatabase(folder, QStringLiteral("installed.fdb"), InstalledScript), folder.path());
        structureFile = folder.filePath(QStringLiteral("GDBData.dat"));
    }

    void update()
    {
        ASSERT_TRUE(UnloadStructure(reference, structureFile));
        LoadReference(installed, structureFile);
        ASSERT_FALSE(installed.Failed);
        TSchemaUpdate(installed).Run();
    }

    QTemporaryDir folder;
    TSchemaSession reference;
    TSchemaSession installed;
    QString structureFile;
};

TEST_F(SchemaUpdateTest, TheUnloadWritesTheTwelveSectionsAndTheLoadFillsTheUpdTables)
{
    ASSERT_TRUE(UnloadStructure(reference, structureFile));
    QFile file(structureFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray("DBMF1\0" "2.0\0", 10)));
    const TStructureFile structure = ReadStructureFile(bytes);
    ASSERT_EQ(structure.Sections.size(), 12u);
    EXPECT_EQ(structure.Sections[2].Name, QStringLiteral("UPD_FIELDS"));
    EXPECT_EQ(structure.Sections[9].Columns.size(), 6);

    LoadReference(installed, structureFile);
    EXPECT_FALSE(installed.Failed);
    EXPECT_TRUE(installed.HasFieldPositions);
    EXPECT_EQ(installed.QueryValue(QStringLiteral("select RDB$MESSAGE from UPD_EXCEPTIONS where RDB$EXCEPTION_NAME='E_BAD'")),
              QStringLiteral("Нет 'данных'"));
    EXPECT_EQ(installed.QueryCount(QStringLiteral("select count(*) from UPD_PROCEDURES where RDB$PROCEDURE_SOURCE is null")), 1);
    EXPECT_TRUE(installed.ProcedureSources.value(QStringLiteral("P_NEXT")).contains(QStringLiteral("Y = X + 1")));
    EXPECT_EQ(installed.QueryCount(QStringLiteral("select count(*) from UPD_RELATION_FIELDS where RDB$RELATION_NAME='CHILD'")), 8);

    // A second load (an earlier run stopped early) empties the tables instead of creating them.
    LoadReference(installed, structureFile);
    EXPECT_EQ(installed.Remarks, 0);
    EXPECT_EQ(installed.QueryCount(QStringLiteral("select count(*) from UPD_RELATION_FIELDS where RDB$RELATION_NAME='CHILD'")), 8);
    EXPECT_TRUE(ReadLog(installed.LogPath()).contains(QStringLiteral("Загрузка таблиц структуры базы версии 2.0 от ")));

    // The older tags load the same sections; "DBMF" carries no version.
    for (const char* tag : {"DBMFN", "DBMF"}) {
        TStructureFile older = ReadStructureFile(bytes);
        older.Tag = QString::fromLatin1(tag);
        const QString olderFile = folder.filePath(QStringLiteral("older.dat"));
        QFile out(olderFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(WriteStructureFile(older));
        out.close();
        LoadReference(installed, olderFile);
        EXPECT_EQ(installed.ReferenceVersion, older.Tag == QLatin1String("DBMF") ? QString() : QStringLiteral("2.0")) << tag;
        EXPECT_EQ(installed.QueryCount(QStringLiteral("select count(*) from UPD_RELATION_FIELDS where RDB$RELATION_NAME='CHILD'")), 8) << tag;
    }
}

TEST_F(SchemaUpdateTest, TheUpdateEndsWithTheReferenceCatalogueAndDeletesWhatViolatesTheKeys)
{
    update();
    const QString report = ReadLog(installed.ReportPath());
    const QString log = ReadLog(installed.LogPath());
    EXPECT_FALSE(installed.Failed) << report.toStdString();
    EXPECT_EQ(installed.Remarks, 0) << report.toStdString();
    EXPECT_EQ(Catalogue(installed).join(QLatin1Char('\n')).toStdString(), Catalogue(reference).join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(installed.QueryValue(QStringLiteral("select VAL from CONST where ID=0")), QStringLiteral("2.0"));
    EXPECT_EQ(installed.QueryCount(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME starting 'UPD_'")), 0);
    // The old domain stays under "_o".
    EXPECT_EQ(installed.QueryCount(QStringLiteral("select count(*) from RDB$FIELDS where RDB$FIELD_NAME='DNAME_o'")), 1);

    // The null key row and both (1, 1) rows go, with a record; then the row pointing at no parent.
    EXPECT_EQ(installed.DeletedRows, 4);
    EXPECT_EQ(log.count(QStringLiteral("   Удалено ")), 3);
    EXPECT_TRUE(log.contains(QStringLiteral("   Удалено 1 из 6 записей из таблицы CHILD")));
    EXPECT_TRUE(log.contains(QStringLiteral("   Удалено 2 из 5 записей из таблицы CHILD")));
    EXPECT_TRUE(report.contains(QStringLiteral("Данные в таблице CHILD не соответствуют данным таблицы PARENT")));
    EXPECT_TRUE(report.contains(QStringLiteral("\t\tA = 2\t\tB = 1\t\tPID = 9")));
    const auto rows = installed.Rows(QStringLiteral("select A, B, NOTE, QUAD from CHILD order by A, B"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text(QStringLiteral("QUAD")), QStringLiteral("4"));
    EXPECT_EQ(rows[1].Text(QStringLiteral("NOTE")), QString());
    EXPECT_FALSE(rows[1].IsNull(QStringLiteral("NOTE")));
    // A column added with a default: the existing rows get it.
    EXPECT_EQ(installed.QueryValue(QStringLiteral("select min(CODE) from PARENT")), QStringLiteral("7"));
    // The trigger came back as the reference has it.
    EXPECT_EQ(installed.QueryValue(QStringLiteral("select RDB$TRIGGER_TYPE from RDB$TRIGGERS where RDB$TRIGGER_NAME='CHILD_BIU'")), QStringLiteral("17"));
    EXPECT_TRUE(report.contains(QStringLiteral("8а.Создание первичных ключей")));
    EXPECT_TRUE(report.contains(QStringLiteral("15Удалям таблицы со структурой")));
}

// A reference key over a table whose 51 rows all lack it: the rows go, recorded in full only on request.
class DeletedRowsRecordTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(DeletedRowsRecordTest, FiftyOneDeletedRowsAreListedOnlyWhenAskedForInFull)
{
    QTemporaryDir folder;
    TSchemaSession reference;
    TSchemaSession installed;
    OpenSession(reference, CreateScriptDatabase(folder, QStringLiteral("reference.fdb"), QStringLiteral(
        "CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));"
        "CREATE TABLE K (A INTEGER NOT NULL, B INTEGER, CONSTRAINT PK_K PRIMARY KEY (A));")), folder.path());
    OpenSession(installed, CreateScriptDatabase(folder, QStringLiteral("installed.fdb"), QStringLiteral(
        "CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));"
        "CREATE TABLE K (A INTEGER, B INTEGER);"
        "SET TERM ^ ; EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 51) DO BEGIN INSERT INTO K (B) VALUES (:I); I = I + 1; END END^"
        "SET TERM ; ^")), folder.path());
    installed.Options.AllDeletedRows = GetParam();
    const QString file = folder.filePath(QStringLiteral("GDBData.dat"));
    ASSERT_TRUE(UnloadStructure(reference, file));
    LoadReference(installed, file);
    TSchemaUpdate(installed).Run();
    const QString report = ReadLog(installed.ReportPath());
    EXPECT_EQ(installed.DeletedRows, 51);
    EXPECT_EQ(installed.QueryCount(QStringLiteral("select count(*) from K")), 0);
    EXPECT_EQ(report.contains(QStringLiteral("Число удаленных записей больше 50, поэтому в отчет они записаны не будут.")), !GetParam());
    EXPECT_EQ(report.count(QStringLiteral("\t\tA = null\t\tB = ")), GetParam() ? 51 : 0);
}

INSTANTIATE_TEST_SUITE_P(FullOrShort, DeletedRowsRecordTest, ::testing::Bool());

TEST(SchemaDomainTest, ADomainWhoseOldNameIsTakenStaysAsItWasWithARemark)
{
    QTemporaryDir folder;
    TSchemaSession reference;
    TSchemaSession installed;
    OpenSession(reference, CreateScriptDatabase(folder, QStringLiteral("reference.fdb"), QStringLiteral(
        "CREATE DOMAIN DN AS VARCHAR(30); CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));"
        "CREATE TABLE N (NAME DN);")), folder.path());
    OpenSession(installed, CreateScriptDatabase(folder, QStringLiteral("installed.fdb"), QStringLiteral(
        "CREATE DOMAIN DN AS VARCHAR(10); CREATE DOMAIN \"DN_o\" AS VARCHAR(5);"
        "CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));"
        "CREATE TABLE N (NAME DN); INSERT INTO N VALUES ('слово');")), folder.path());
    const QString file = folder.filePath(QStringLiteral("GDBData.dat"));
    ASSERT_TRUE(UnloadStructure(reference, file));
    LoadReference(installed, file);
    TSchemaUpdate(installed).Run();
    EXPECT_FALSE(installed.Failed);
    EXPECT_EQ(installed.Remarks, 1);
    EXPECT_TRUE(ReadLog(installed.ReportPath()).contains(QStringLiteral("5.Проверка и изменение доменов")));
    EXPECT_EQ(installed.QueryValue(QStringLiteral("select RDB$CHARACTER_LENGTH from RDB$FIELDS where RDB$FIELD_NAME='DN'")), QStringLiteral("10"));
    EXPECT_EQ(installed.QueryValue(QStringLiteral("select NAME from N")), QStringLiteral("слово"));
}

TEST(SchemaColumnTest, AColumnMadeSmallerKeepsWhatFitsAndCountsWhatDoesNot)
{
    QTemporaryDir folder;
    TSchemaSession reference;
    TSchemaSession installed;
    OpenSession(reference, CreateScriptDatabase(folder, QStringLiteral("reference.fdb"), QStringLiteral(
        "CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));"
        "CREATE TABLE R (ID INTEGER, NAME VARCHAR(10), N SMALLINT);")), folder.path());
    OpenSession(installed, CreateScriptDatabase(folder, QStringLiteral("installed.fdb"), QStringLiteral(
        "CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));"
        "CREATE TABLE R (ID INTEGER, NAME VARCHAR(20), N INTEGER);"
        "INSERT INTO R VALUES (1, 'коротко', 5); INSERT INTO R VALUES (2, 'слишком длинно', 70000);")), folder.path());
    const QString file = folder.filePath(QStringLiteral("GDBData.dat"));
    ASSERT_TRUE(UnloadStructure(reference, file));
    LoadReference(installed, file);
    TSchemaUpdate(installed).Run();
    const QString report = ReadLog(installed.ReportPath());
    EXPECT_EQ(installed.Remarks, 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("  Идет уменьшение размера поля")));
    EXPECT_TRUE(report.contains(QStringLiteral("В таблице 'R' при преобразовании базы было были обрезан текст в поле 'NAME' в 1 строках")));
    EXPECT_TRUE(report.contains(QStringLiteral("В таблице 'R' при преобразовании базы \r было очищено поле 'N' в 1 строках")));
    const auto rows = installed.Rows(QStringLiteral("select ID, NAME, N from R order by ID"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text(QStringLiteral("NAME")), QStringLiteral("коротко"));
    EXPECT_EQ(rows[0].Text(QStringLiteral("N")), QStringLiteral("5"));
    EXPECT_EQ(rows[1].Text(QStringLiteral("NAME")), QStringLiteral("слишком дл"));
    EXPECT_TRUE(rows[1].IsNull(QStringLiteral("N")));
    EXPECT_EQ(Catalogue(installed), Catalogue(reference));
}

TEST(SchemaNamesTest, NumbersATakenNameOn)
{
    QStringList taken{QStringLiteral("FK_T"), QStringLiteral("FK_T1")};
    const auto isTaken = [&](const QString& name) { return taken.contains(name); };
    EXPECT_EQ(NumberedName(QStringLiteral("FK_T"), isTaken), QStringLiteral("FK_T12"));
    EXPECT_EQ(NumberedName(QStringLiteral("FK_U"), isTaken), QStringLiteral("FK_U"));
    EXPECT_EQ(NumberedName(QStringLiteral("PK_") + QString(40, QLatin1Char('X')), isTaken).size(), 31);
}

}
