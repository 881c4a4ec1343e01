// The generating data set against a fresh database: statements from the system tables, rights,
// fields and formats.

#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

class KvIBDataSetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        for (const char* ddl : {
                 "create table T (ID integer not null, NAME varchar(40), "
                 "constraint PK_T primary key (ID))",
                 "create table TWO_KEYS (A integer not null, B integer not null, V varchar(10), "
                 "constraint PK_TWO_KEYS primary key (B, A))",
                 "create table MONEY (ID integer not null, SUM15 numeric(15,2), "
                 "CNT9 numeric(9,0), RATE3 numeric(3,2), QTY integer, PRICE double precision, "
                 "TWICE computed by (QTY * 2), DAY_ date, HOUR_ time, "
                 "constraint PK_MONEY primary key (ID))",
                 "create table NO_KEY (ID integer, NAME varchar(20))",
                 "create table READONLY_ (ID integer not null, NAME varchar(20), "
                 "constraint PK_READONLY_ primary key (ID))",
                 "create table BIG (ID bigint not null, NAME varchar(20) not null, "
                 "constraint PK_BIG primary key (ID))",
                 "grant select on READONLY_ to READER",
             })
            db->Exec(ddl);
        db->Transaction().Commit();
        db->Exec("insert into T (ID, NAME) values (1, 'один')");
        db->Exec("insert into READONLY_ (ID, NAME) values (1, 'только чтение')");
        db->Exec("insert into MONEY (ID, SUM15, QTY) values (1, 1234.5, 3)");
        db->Exec("insert into NO_KEY (ID, NAME) values (1, 'без ключа')");
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void TearDown() override { db->Transaction().EndTransaction(TTransactionAction::TARollback); }

    static std::unique_ptr<TkvIBDataSet> generating(const QString& table,
                                                    TIBDatabase* database = nullptr)
    {
        auto ds = std::make_unique<TkvIBDataSet>(database ? database : &db->Database());
        ds->SetTablename(table);
        ds->AutoGen = true;
        return ds;
    }

    static TempDatabase* db;
};

TempDatabase* KvIBDataSetTest::db = nullptr;

TEST_F(KvIBDataSetTest, TableNameAloneGivesTheSelectAndTheFourStatements)
{
    auto ds = generating(QStringLiteral("  t "));
    EXPECT_EQ(ds->Tablename(), "T");
    EXPECT_TRUE(ds->ForcedRefresh);
    EXPECT_EQ(ds->BufferChunks, 32);
    ds->Open();
    EXPECT_EQ(ds->SelectSQL().Text(), "select * from T");
    EXPECT_EQ(ds->InsertSQL().Text(), "insert into T (ID,NAME)\nValues (:ID,:NAME)");
    EXPECT_EQ(ds->ModifySQL().Text(), "update T set\nID=:ID,\nNAME=:NAME\nwhere  ID=:OLD_ID");
    EXPECT_EQ(ds->DeleteSQL().Text(), "delete from T where ID=:OLD_ID ");
    EXPECT_EQ(ds->RefreshSQL().Text(), "select ID,NAME from T\nwhere  ID=:ID");
    EXPECT_EQ(ds->FieldByName("NAME")->Origin, "T.NAME");

    // The statements work: edit, insert, delete.
    ds->Edit();
    ds->FieldByName("NAME")->SetAsString("первый");
    ds->Post();
    ds->Append();
    ds->FieldByName("ID")->SetAsInteger(2);
    ds->FieldByName("NAME")->SetAsString("второй");
    ds->Post();
    EXPECT_EQ(db->FirstValue("select NAME from T where ID = 1"), "первый");
    EXPECT_EQ(db->FirstValue("select NAME from T where ID = 2"), "второй");
    ds->Delete();
    EXPECT_EQ(db->FirstValue("select count(*) from T"), "1");
}

TEST_F(KvIBDataSetTest, KeyConditionFollowsTheKeyOrder)
{
    auto ds = generating(QStringLiteral("TWO_KEYS"));
    ds->Open();
    EXPECT_EQ(ds->ModifySQL().Text(),
              "update TWO_KEYS set\nA=:A,\nB=:B,\nV=:V\nwhere  B=:OLD_B and A=:OLD_A");
    EXPECT_EQ(ds->DeleteSQL().Text(), "delete from TWO_KEYS where B=:OLD_B and A=:OLD_A ");
    EXPECT_EQ(ds->RefreshSQL().Text(), "select A,B,V from TWO_KEYS\nwhere  B=:B and A=:A");
}

TEST_F(KvIBDataSetTest, AnExpressionOfTheSelectStaysOutOfTheStatementsAndSurvivesAPost)
{
    auto ds = generating(QStringLiteral("T"));
    ds->SelectSQL().SetText("select ID, NAME, upper(NAME) || '!' SHOUT from T where ID = 1");
    ds->Open();
    EXPECT_EQ(ds->ModifySQL().Text(), "update T set\nID=:ID,\nNAME=:NAME\nwhere  ID=:OLD_ID");
    EXPECT_EQ(ds->RefreshSQL().Text(), "select ID,NAME from T\nwhere  ID=:ID");
    const QString shout = ds->FieldByName("SHOUT")->AsString();
    ds->Edit();
    ds->FieldByName("NAME")->SetAsString("правка");
    ds->Post();
    EXPECT_EQ(db->FirstValue("select NAME from T where ID = 1"), "правка");
    EXPECT_EQ(ds->FieldByName("SHOUT")->AsString(), shout);
}

TEST_F(KvIBDataSetTest, ARenamedColumnIsRefreshedUnderItsAlias)
{
    auto ds = generating(QStringLiteral("T"));
    ds->SelectSQL().SetText("select ID, NAME as TITLE from T where ID = 1");
    ds->Open();
    EXPECT_EQ(ds->RefreshSQL().Text(), "select ID,NAME as TITLE from T\nwhere  ID=:ID");
    db->Exec("update T set NAME = 'извне' where ID = 1");
    ds->Refresh();
    EXPECT_EQ(ds->FieldByName("TITLE")->AsString(), "извне");
}

TEST_F(KvIBDataSetTest, HandWrittenStatementsWin)
{
    auto ds = generating(QStringLiteral("T"));
    ds->SelectSQL().SetText("select ID, NAME from T where ID > 0");
    ds->InsertSQL().SetText("insert into T (ID, NAME) values (:ID, upper(:NAME))");
    ds->Open();
    EXPECT_EQ(ds->SelectSQL().Text(), "select ID, NAME from T where ID > 0");
    EXPECT_EQ(ds->InsertSQL().Text(), "insert into T (ID, NAME) values (:ID, upper(:NAME))");
    EXPECT_EQ(ds->ModifySQL().Text(), "update T set\nID=:ID,\nNAME=:NAME\nwhere  ID=:OLD_ID");
    EXPECT_FALSE(ds->DeleteSQL().IsBlank());
    EXPECT_FALSE(ds->RefreshSQL().IsBlank());

    // Generation fills only empty texts: a second open keeps the generated ones as they are.
    ds->Close();
    ds->ModifySQL().SetText("update T set NAME=:NAME where ID=:OLD_ID");
    ds->Open();
    EXPECT_EQ(ds->ModifySQL().Text(), "update T set NAME=:NAME where ID=:OLD_ID");

    // After CloseAndClearSql a new select gets its statements anew.
    ds->CloseAndClearSql();
    EXPECT_FALSE(ds->Active());
    for (const TSQLStrings* text : {&ds->SelectSQL(), &ds->InsertSQL(), &ds->ModifySQL(),
                                    &ds->DeleteSQL(), &ds->RefreshSQL()})
        EXPECT_EQ(text->Count(), 0);
    ds->SelectSQL().SetText("select ID from T");
    ds->Open();
    EXPECT_EQ(ds->InsertSQL().Text(), "insert into T (ID)\nValues (:ID)");
}

TEST_F(KvIBDataSetTest, ComputedColumnsAreReadNeverWritten)
{
    auto ds = generating(QStringLiteral("MONEY"));
    ds->OnlyDataField = true;
    ds->Open();
    EXPECT_EQ(ds->SelectSQL().Text(),
              "select ID,SUM15,CNT9,RATE3,QTY,PRICE,DAY_,HOUR_ from MONEY");
    EXPECT_EQ(ds->FindField("TWICE"), nullptr);
    EXPECT_EQ(ds->InsertSQL().Text(),
              "insert into MONEY (ID,SUM15,CNT9,RATE3,QTY,PRICE,DAY_,HOUR_)\n"
              "Values (:ID,:SUM15,:CNT9,:RATE3,:QTY,:PRICE,:DAY_,:HOUR_)");
    EXPECT_FALSE(ds->ModifySQL().Text().contains("TWICE"));

    // A hand-written select with the computed column: it is read, never written.
    auto withComputed = generating(QStringLiteral("MONEY"));
    withComputed->OnlyDataField = true;
    withComputed->SelectSQL().SetText("select * from MONEY");
    withComputed->Open();
    EXPECT_EQ(withComputed->FieldByName("TWICE")->AsInteger(), 6);
    EXPECT_FALSE(withComputed->InsertSQL().Text().contains("TWICE"));
    EXPECT_FALSE(withComputed->ModifySQL().Text().contains("TWICE"));
    withComputed->Edit();
    withComputed->FieldByName("QTY")->SetAsInteger(5);
    withComputed->Post();
    EXPECT_EQ(withComputed->FieldByName("TWICE")->AsInteger(), 10);   // read back by the refresh

    // Without the switch the computed column is selected, and still never written.
    auto everyColumn = generating(QStringLiteral("MONEY"));
    everyColumn->Open();
    EXPECT_FALSE(everyColumn->InsertSQL().Text().contains("TWICE"));
    EXPECT_FALSE(everyColumn->ModifySQL().Text().contains("TWICE"));
    everyColumn->Edit();
    everyColumn->FieldByName("QTY")->SetAsInteger(7);
    everyColumn->Post();
    EXPECT_EQ(everyColumn->FieldByName("TWICE")->AsInteger(), 14);
}

TEST_F(KvIBDataSetTest, TableWithoutPrimaryKeyTakesInsertsOnly)
{
    auto ds = generating(QStringLiteral("NO_KEY"));
    ds->Open();
    EXPECT_EQ(ds->InsertSQL().Text(), "insert into NO_KEY (ID,NAME)\nValues (:ID,:NAME)");
    EXPECT_EQ(ds->ModifySQL().Count(), 0);
    EXPECT_EQ(ds->DeleteSQL().Count(), 0);
    EXPECT_EQ(ds->RefreshSQL().Count(), 0);
    EXPECT_TRUE(ds->CanModify());

    EXPECT_THROW(ds->Edit(), EAbort);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_THROW(ds->Delete(), EAbort);
    EXPECT_EQ(ds->FieldByName("NAME")->AsString(), "без ключа");

    ds->Append();
    ds->FieldByName("ID")->SetAsInteger(2);
    ds->Post();
    EXPECT_EQ(db->FirstValue("select count(*) from NO_KEY"), "2");
}

TEST_F(KvIBDataSetTest, GuardsFollowTheRightsOfTheWindow)
{
    auto ds = generating(QStringLiteral("T"));
    ds->CanEdit = false;
    ds->CanInsert = false;
    ds->CanDelete = false;
    ds->Open();
    EXPECT_THROW(ds->Edit(), EAbort);
    EXPECT_THROW(ds->Append(), EAbort);
    EXPECT_THROW(ds->Delete(), EAbort);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->RecordCount(), 1);
}

TEST_F(KvIBDataSetTest, UserWithoutUpdateRightsReadsButCannotChange)
{
    std::unique_ptr<TempConnection> reader = db->Connect(QStringLiteral("READER"));
    auto ds = generating(QStringLiteral("READONLY_"), &reader->Database);
    ds->PostAfterEdit = true;
    ds->Open();
    EXPECT_EQ(ds->FieldByName("NAME")->AsString(), "только чтение");
    EXPECT_FALSE(ds->CanEdit);
    EXPECT_FALSE(ds->PostAfterEdit);
    EXPECT_FALSE(ds->CanInsert);
    EXPECT_FALSE(ds->CanDelete);
    EXPECT_EQ(ds->ModifySQL().Count(), 0);
    EXPECT_EQ(ds->InsertSQL().Count(), 0);
    EXPECT_EQ(ds->DeleteSQL().Count(), 0);
    EXPECT_FALSE(ds->RefreshSQL().IsBlank());   // a select: the right to read is there
    EXPECT_FALSE(ds->CanModify());

    // The same table as the owner: everything is allowed.
    auto owner = generating(QStringLiteral("READONLY_"));
    owner->PostAfterEdit = true;
    owner->Open();
    EXPECT_TRUE(owner->CanEdit);
    EXPECT_TRUE(owner->PostAfterEdit);
}

TEST_F(KvIBDataSetTest, UnknownTableBuildsNoStatement)
{
    for (const char* name : {"NO_SUCH_TABLE", "T where 1=1", "T; delete from T"}) {
        SCOPED_TRACE(name);
        auto ds = generating(QString::fromUtf8(name));
        EXPECT_THROW(ds->Open(), EIBError);
        EXPECT_FALSE(ds->Active());
        EXPECT_EQ(ds->SelectSQL().Count(), 0);
        EXPECT_EQ(ds->InsertSQL().Count(), 0);
        EXPECT_EQ(ds->ModifySQL().Count(), 0);

        // With a select of its own the data set reads, and nothing is generated for the name.
        ds->SelectSQL().SetText("select * from T");
        ds->Open();
        EXPECT_EQ(ds->InsertSQL().Count(), 0);
        EXPECT_EQ(ds->ModifySQL().Count(), 0);
        EXPECT_EQ(ds->DeleteSQL().Count(), 0);
    }
    EXPECT_EQ(db->FirstValue("select count(*) from T"), "1");
}

TEST_F(KvIBDataSetTest, DeclaredFieldsFollowTheSelect)
{
    auto ds = generating(QStringLiteral("T"));
    auto* name = ds->AddField<TStringField>(QStringLiteral("NAME"));
    name->Size = 5;
    name->Origin = QStringLiteral("OLD_TABLE.NAME");
    ds->AddField<TStringField>(QStringLiteral("GONE"));
    auto* calculated = ds->AddField<TStringField>(QStringLiteral("LABEL"), fkCalculated);
    auto* lookup = ds->AddField<TStringField>(QStringLiteral("BROKEN_LOOKUP"), fkLookup);
    lookup->LookupDataSet = nullptr;
    ds->OnCalcFields = [](TDataSet* dataSet) {
        dataSet->FieldByName("LABEL")->SetAsString("№" + dataSet->FieldByName("ID")->AsString());
    };
    ds->Open();
    EXPECT_EQ(ds->FindField("GONE"), nullptr);
    EXPECT_EQ(ds->FindField("BROKEN_LOOKUP"), nullptr);
    EXPECT_EQ(ds->FieldByName("NAME")->Size, 40);
    EXPECT_EQ(name->Origin, "T.NAME");
    ASSERT_NE(ds->FindField("ID"), nullptr);   // a column the window did not declare
    EXPECT_EQ(ds->FieldByName("LABEL"), calculated);
    EXPECT_EQ(calculated->AsString(), "№1");
    EXPECT_EQ(ds->InsertSQL().Text(), "insert into T (NAME,ID)\nValues (:NAME,:ID)");

    // Declared fields stay declared: they are still there after closing.
    ds->Close();
    EXPECT_NE(ds->FindField("ID"), nullptr);
}

TEST_F(KvIBDataSetTest, LookupFieldWithSoundSettingsStays)
{
    auto names = generating(QStringLiteral("T"));
    auto ds = generating(QStringLiteral("READONLY_"));
    auto* lookup = ds->AddField<TStringField>(QStringLiteral("T_NAME"), fkLookup);
    lookup->LookupDataSet = names.get();
    lookup->KeyFields = QStringLiteral("ID");
    lookup->LookupKeyFields = QStringLiteral("ID");
    lookup->LookupResultField = QStringLiteral("NAME");
    ds->Open();
    ASSERT_EQ(ds->FindField("T_NAME"), lookup);
    EXPECT_TRUE(names->Active());
    EXPECT_EQ(lookup->AsString(), "один");

    ds->Close();
    lookup->LookupResultField = QStringLiteral("NO_SUCH_FIELD");
    ds->Open();
    EXPECT_EQ(ds->FindField("T_NAME"), nullptr);
}

TEST_F(KvIBDataSetTest, RequiredFlagsOnlyWhenAskedFor)
{
    auto ds = generating(QStringLiteral("BIG"));
    ds->Open();
    EXPECT_FALSE(ds->FieldByName("NAME")->Required);
    ds->Append();
    ds->FieldByName("ID")->SetAsLargeInt(1);
    try {
        ds->Post();   // the window lets the value be empty; the server refuses it
        FAIL() << "the post went through";
    } catch (const EIBError& error) {
        EXPECT_TRUE(error.FromServer());
    }
    ds->Cancel();

    auto strict = generating(QStringLiteral("BIG"));
    strict->VerRequired = true;
    strict->Open();
    EXPECT_TRUE(strict->FieldByName("NAME")->Required);
}

TEST_F(KvIBDataSetTest, LargeIntegerColumnsGetTheirOwnField)
{
    auto ds = generating(QStringLiteral("BIG"));
    ds->Open();
    auto* id = dynamic_cast<TInt64Field*>(ds->FieldByName("ID"));
    ASSERT_NE(id, nullptr);
    ds->Append();
    id->SetAsVariant(QVariant());
    EXPECT_FALSE(id->IsNull());
    EXPECT_EQ(id->AsLargeInt(), 0);
    id->SetAsVariant(QStringLiteral("9000000000"));
    EXPECT_EQ(id->AsLargeInt(), 9000000000LL);
    ds->Cancel();
}

TEST_F(KvIBDataSetTest, FormatsComeFromPrecisionAndScale)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    auto ds = generating(QStringLiteral("MONEY"));
    ds->OnlyDataField = true;
    ds->Open();
    struct Case
    {
        const char* field;
        const char* mask;
        const char* format;
    };
    for (const Case& c : {Case{"SUM15", "!############.99;1; ", "0.00"},
                          Case{"CNT9", "!#########;1; ", ""},
                          Case{"RATE3", "!#.99;1; ", "0.00"},
                          Case{"QTY", "", ""},
                          Case{"PRICE", "", ""},
                          Case{"DAY_", "!99/99/0000;1; ", ""},
                          Case{"HOUR_", "!99:99;1; ", ""}}) {
        SCOPED_TRACE(c.field);
        const TField* field = ds->FieldByName(QString::fromLatin1(c.field));
        EXPECT_EQ(field->EditMask, QString::fromLatin1(c.mask));
        EXPECT_EQ(field->DisplayFormat, QString::fromLatin1(c.format));
    }
    EXPECT_TRUE(ds->FieldByName("SUM15")->OnSetText);
    EXPECT_TRUE(ds->FieldByName("DAY_")->OnSetText);
    EXPECT_FALSE(ds->FieldByName("QTY")->OnSetText);
    EXPECT_EQ(ds->FieldByName("SUM15")->DisplayText(), "1234.50");

    // The locale's separator goes into the mask.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    auto local = generating(QStringLiteral("MONEY"));
    local->OnlyDataField = true;
    local->Open();
    EXPECT_EQ(local->FieldByName("SUM15")->EditMask, "!############,99;1; ");
}

TEST_F(KvIBDataSetTest, WithoutStatementsOnlyDisplayFormatsAreSet)
{
    auto ds = std::make_unique<TkvIBDataSet>(&db->Database());
    ds->SetTablename(QStringLiteral("MONEY"));
    ds->SelectSQL().SetText("select SUM15, DAY_, QTY from MONEY");
    ds->Open();
    EXPECT_EQ(ds->FieldByName("SUM15")->EditMask, "");
    EXPECT_EQ(ds->FieldByName("SUM15")->DisplayFormat, "0.00");
    EXPECT_FALSE(ds->FieldByName("SUM15")->OnSetText);
    EXPECT_EQ(ds->FieldByName("DAY_")->EditMask, "");   // masks come with the update statement
    EXPECT_TRUE(ds->FieldByName("DAY_")->OnSetText);
    EXPECT_FALSE(ds->CanModify());

    // PostAfterEdit gives every column field the general handler.
    auto posting = std::make_unique<TkvIBDataSet>(&db->Database());
    posting->SetTablename(QStringLiteral("MONEY"));
    posting->PostAfterEdit = true;
    posting->SelectSQL().SetText("select QTY, 1 as ONE from MONEY");
    posting->Open();
    EXPECT_TRUE(posting->FieldByName("QTY")->OnSetText);
    EXPECT_FALSE(posting->FieldByName("ONE")->OnSetText);
}

TEST_F(KvIBDataSetTest, DatabaseLoadedSwallowsAFailedConnection)
{
    TkvIBDataBase broken;
    broken.DatabaseName = db->Path() + QStringLiteral(".missing");
    broken.UserName = QStringLiteral("SYSDBA");
    broken.StreamedConnected = true;
    EXPECT_NO_THROW(broken.Loaded());
    EXPECT_FALSE(broken.Connected());

    TkvIBDataBase sound;
    sound.DatabaseName = db->Path();
    sound.UserName = QStringLiteral("SYSDBA");
    sound.StreamedConnected = true;
    sound.Loaded();
    EXPECT_TRUE(sound.Connected());
}

}   // namespace
