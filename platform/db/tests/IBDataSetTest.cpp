// The Firebird data sets against a fresh database: editing through statements, texts, retaining
// transactions, concurrent updates, queries and procedures.

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/db/IBCustomDataSet.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBQuery.h"
#include "platform/db/IBStoredProc.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

class IBDataSetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("create table PEOPLE (ID integer not null primary key, NAME varchar(40), "
                 "C char(10), NOTE blob sub_type text, AMOUNT numeric(15,2), BORN date, UPNAME varchar(40))");
        db->Exec("create trigger PEOPLE_BIU for PEOPLE before insert or update as "
                 "begin new.UPNAME = upper(new.NAME); end");
        db->Exec("create procedure RANGE_OF (N integer) returns (I integer) as "
                 "begin I = 1; while (I <= N) do begin suspend; I = I + 1; end end");
        db->Exec("create procedure ADDER (A integer, B integer) returns (S integer, T varchar(20)) as "
                 "begin S = A + B; T = 'сумма'; end");
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void TearDown() override
    {
        db->Transaction().EndTransaction(TTransactionAction::TARollback);
        db->Exec("delete from PEOPLE");
        db->Transaction().Commit();
    }

    // A data set over PEOPLE with hand-written statements.
    static std::unique_ptr<TIBDataSet> people(TIBDatabase& database)
    {
        auto ds = std::make_unique<TIBDataSet>(&database);
        ds->SelectSQL().SetText("select ID, NAME, C, NOTE, AMOUNT, BORN, UPNAME from PEOPLE\norder by ID");
        ds->InsertSQL().SetText("insert into PEOPLE (ID, NAME, C, NOTE, AMOUNT, BORN)\n"
                                "values (:ID, :NAME, :C, :NOTE, :AMOUNT, :BORN)");
        ds->ModifySQL().SetText("update PEOPLE set ID = :ID, NAME = :NAME, C = :C, NOTE = :NOTE, "
                                "AMOUNT = :AMOUNT, BORN = :BORN where ID = :OLD_ID");
        ds->DeleteSQL().SetText("delete from PEOPLE where ID = :OLD_ID");
        ds->RefreshSQL().SetText("select ID, NAME, C, NOTE, AMOUNT, BORN, UPNAME from PEOPLE where ID = :ID");
        ds->ForcedRefresh = true;
        return ds;
    }

    static void append(TDataSet& ds, int id, const QString& name)
    {
        ds.Append();
        ds.FieldByName("ID")->SetAsInteger(id);
        ds.FieldByName("NAME")->SetAsString(name);
        ds.Post();
    }

    static TempDatabase* db;
};

TempDatabase* IBDataSetTest::db = nullptr;

// A procedure's parameters may name the new value of a column as NEW_NAME.
TEST_F(IBDataSetTest, NewPrefixedParametersTakeThePostedValue)
{
    auto ds = people(db->Database());
    ds->ModifySQL().SetText("update PEOPLE set NAME = :NEW_NAME || '/' || :OLD_NAME where ID = :OLD_ID");
    ds->Open();
    append(*ds, 1, "Иванов");
    ds->Edit();
    ds->FieldByName("NAME")->SetAsString("Петров");
    ds->Post();
    EXPECT_EQ(db->FirstValue("select NAME from PEOPLE where ID = 1"), "Петров/Иванов");
}

TEST_F(IBDataSetTest, BrowsesEditsInsertsAndDeletesThroughItsStatements)
{
    auto ds = people(db->Database());
    ds->Open();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_NE(dynamic_cast<TIntegerField*>(ds->FieldByName("ID")), nullptr);
    EXPECT_TRUE(ds->FieldByName("ID")->Required);
    EXPECT_EQ(ds->FieldByName("NAME")->Size, 40);
    EXPECT_EQ(ds->FieldByName("NAME")->Origin, "PEOPLE.NAME");
    auto* amount = dynamic_cast<TBCDField*>(ds->FieldByName("AMOUNT"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->Size, 2);
    EXPECT_EQ(ds->FieldByName("BORN")->DataType(), ftDate);
    EXPECT_EQ(ds->FieldByName("NOTE")->DataType(), ftMemo);
    EXPECT_EQ(ds->FieldByName("C")->DataType(), ftFixedChar);

    append(*ds, 1, "Иванов");
    append(*ds, 2, "Петров");
    ds->Edit();
    amount->SetAsString("1234567,89");
    ds->FieldByName("BORN")->SetAsString("29.02.2024");
    ds->Post();
    append(*ds, 3, "Сидоров");
    EXPECT_EQ(ds->FieldByName("UPNAME")->AsString(), "СИДОРОВ");   // read back after the post

    ds->Close();
    ds->Open();
    ASSERT_TRUE(ds->Locate("ID", 2, {}));
    EXPECT_EQ(ds->FieldByName("AMOUNT")->AsCurrency(), Currency::FromRaw(12345678900));
    EXPECT_EQ(ds->FieldByName("BORN")->AsString(), "29.02.2024");
    EXPECT_EQ(ds->FieldByName("UPNAME")->AsString(), "ПЕТРОВ");

    ds->Edit();   // the key changes too: the update finds the row by its old key
    ds->FieldByName("ID")->SetAsInteger(20);
    ds->FieldByName("NAME")->SetAsString("Петров-Водкин");
    ds->Post();
    EXPECT_EQ(db->FirstValue("select NAME from PEOPLE where ID = 20"), "Петров-Водкин");
    EXPECT_EQ(db->FirstValue("select count(*) from PEOPLE where ID = 2"), "0");
    EXPECT_EQ(ds->FieldByName("UPNAME")->AsString(), "ПЕТРОВ-ВОДКИН");

    ds->First();
    ds->Delete();
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 20);
    EXPECT_EQ(db->FirstValue("select list(ID) from PEOPLE"), "20,3");
    ds->Last();
    EXPECT_EQ(ds->RecordCount(), 2);

    TIBDataSet readOnly(&db->Database());
    readOnly.SelectSQL().SetText("select * from PEOPLE");
    readOnly.Open();
    EXPECT_FALSE(readOnly.CanModify());
    EXPECT_THROW(readOnly.Edit(), EDatabaseError);
}

TEST_F(IBDataSetTest, CyrillicRoundTripsThroughVarcharCharAndTextBlob)
{
    const QString text = QStringLiteral("Ёжик в тумане: «№ 5» — ЩЪЫ щъы");
    QStringList events;   // outlives the data set, whose closing adds to it
    auto ds = people(db->Database());
    ds->Open();
    ds->Append();
    ds->FieldByName("ID")->SetAsInteger(1);
    ds->FieldByName("NAME")->SetAsString(text);
    ds->FieldByName("C")->SetAsString(QStringLiteral("Привет"));
    ds->FieldByName("NOTE")->SetAsString(text.repeated(2000));
    ds->Post();

    ds->BeforeOpen = ds->AfterOpen = ds->BeforeClose = ds->AfterScroll =
        [&](TDataSet*) { events << "event"; };
    TField* name = ds->FieldByName("NAME");
    ds->ReQuery();   // reads the stored row again, with no open, close or scroll events
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(ds->FieldByName("NAME"), name);
    EXPECT_EQ(name->AsString(), text);
    EXPECT_EQ(ds->FieldByName("C")->AsString(), QStringLiteral("Привет    "));
    EXPECT_EQ(ds->FieldByName("NOTE")->AsString(), text.repeated(2000));
    EXPECT_EQ(db->FirstValue("select octet_length(NAME) from PEOPLE"), QString::number(text.size()));
}

TEST_F(IBDataSetTest, RetainingCommitAndRollbackKeepTheDataSetOpen)
{
    TIBSQL insert(&db->Database());
    insert.SetSQL("insert into PEOPLE (ID, NAME) values (:ID, :NAME)");
    for (int id = 1; id <= 300; ++id) {
        insert.ParamByName("ID").SetAsInteger(id);
        insert.ParamByName("NAME").SetAsString(QStringLiteral("Имя %1").arg(id));
        insert.ExecQuery();
    }
    db->Transaction().Commit();

    auto ds = people(db->Database());
    ds->Open();
    EXPECT_LT(ds->RecordCount(), 300);   // rows come as they are needed
    db->Transaction().CommitRetaining();
    ASSERT_TRUE(ds->Active());
    ds->MoveBy(10);
    EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 11);
    ds->Last();
    EXPECT_EQ(ds->RecordCount(), 300);

    ds->Edit();
    ds->FieldByName("NAME")->SetAsString("Отменено");
    ds->Post();
    db->Transaction().RollbackRetaining();
    ASSERT_TRUE(ds->Active());
    ds->ReQuery();
    ds->Last();
    EXPECT_EQ(ds->FieldByName("NAME")->AsString(), "Имя 300");

    db->Transaction().Commit();   // a transaction that ends for good closes its data sets
    EXPECT_FALSE(ds->Active());
}

// Rows are read a few at a time ahead of the cursor; they count only once it reaches them, and an
// error met reading ahead comes at the row that raised it.
TEST_F(IBDataSetTest, RowsReadAheadCountAndFailOnlyWhenReached)
{
    TIBDataSet ds(&db->Database());
    ds.SelectSQL().SetText("select I, 100 / (I - 40) Q from RANGE_OF(60)");
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 1);
    for (int i = 2; i < 40; ++i) {
        ds.Next();
        ASSERT_EQ(ds.FieldByName("I")->AsInteger(), i);
        ASSERT_EQ(ds.RecordCount(), i);
    }
    EXPECT_THROW(ds.Next(), EIBError);
    EXPECT_EQ(ds.RecordCount(), 39);
    EXPECT_EQ(ds.FieldByName("I")->AsInteger(), 39);
}

TEST_F(IBDataSetTest, ConcurrentUpdateGetsTheLockConflictAndLosesNothing)
{
    auto first = people(db->Database());
    first->Open();
    append(*first, 1, "Исходное");
    db->Transaction().Commit();
    first->Open();

    auto other = db->Connect();
    auto second = people(other->Database);
    second->Open();

    first->Edit();
    first->FieldByName("NAME")->SetAsString("Первый");
    first->Post();   // holds the row until its transaction ends

    std::vector<long> codes;
    second->OnPostError = [&](TDataSet*, EDatabaseError& error, TDataAction& action) {
        const auto* engine = dynamic_cast<const EIBError*>(&error);
        ASSERT_NE(engine, nullptr);
        EXPECT_TRUE(engine->IsLockConflict()) << error.Message.toStdString();
        codes = engine->ErrorCodes;
        action = daFail;
    };
    second->Edit();
    second->FieldByName("AMOUNT")->SetAsString("5");
    EXPECT_THROW(second->Post(), EIBError);
    // The engine's concurrent-access error: deadlock, then the update conflict.
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), IBCodes::Deadlock);
    EXPECT_NE(std::find(codes.begin(), codes.end(), IBCodes::UpdateConflict), codes.end());
    EXPECT_EQ(second->State(), dsEdit);   // the second user's entry is still there
    EXPECT_EQ(second->FieldByName("AMOUNT")->AsString(), "5");

    db->Transaction().Commit();
    second->Cancel();
    second->ReQuery();   // now sees the first user's change and edits on top of it
    EXPECT_EQ(second->FieldByName("NAME")->AsString(), "Первый");
    second->Edit();
    second->FieldByName("AMOUNT")->SetAsString("5");
    second->Post();
    other->Transaction.Commit();
    EXPECT_EQ(db->FirstValue("select NAME || ' ' || AMOUNT from PEOPLE where ID = 1"), "Первый 5.00");
}

// A data set that writes its select only as it opens.
class SelectWrittenOnOpen : public TIBDataSet
{
public:
    using TIBDataSet::TIBDataSet;

protected:
    void InternalOpen() override
    {
        std::function<void()> notice = std::move(SelectSQL().OnChange);
        SelectSQL().OnChange = nullptr;
        SelectSQL().SetText("select I from RANGE_OF(2)");
        SelectSQL().OnChange = std::move(notice);
        TIBDataSet::InternalOpen();
    }
};

TEST_F(IBDataSetTest, AnEmptySelectHasNoParameters)
{
    SelectWrittenOnOpen ds(&db->Database());
    EXPECT_EQ(ds.Params().Count(), 0);
    ds.Open();
    EXPECT_EQ(ds.FieldByName("I")->AsInteger(), 1);
}

// A currency field holds a double: it reads a double precision column, and a currency parameter
// reaches the database with every decimal.
TEST_F(IBDataSetTest, CurrencyFieldsAndParametersKeepEveryDecimal)
{
    TIBQuery query(&db->Database());
    query.SQL().SetText("select cast(:V as double precision) as V from RDB$DATABASE");
    TParam& param = query.Params().ParamByName("V");
    param.DataType = ftCurrency;
    param.SetValue(0.666666666666667);
    auto* value = query.AddField<TCurrencyField>("V");
    query.Open();
    EXPECT_EQ(value->AsFloat(), 0.666666666666667);
    EXPECT_EQ(value->AsCurrency(), Currency::FromRaw(6667));
}

TEST_F(IBDataSetTest, QueriesReadProceduresFollowMastersAndRunStatements)
{
    TIBQuery query(&db->Database());
    query.SQL().SetText("select I from RANGE_OF(:N)");
    query.Params().ParamByName("n").SetAsInteger(3);
    query.Open();
    QStringList values;
    for (; !query.Eof(); query.Next())
        values << query.FieldByName("I")->AsString();
    EXPECT_EQ(values.join(','), "1,2,3");
    EXPECT_THROW(query.Edit(), EDatabaseError);
    query.Close();

    query.SQL().SetText("insert into PEOPLE (ID, NAME) values (:ID, :NAME)");
    query.Params().ParamByName("ID").SetAsInteger(7);
    query.Params().ParamByName("NAME").SetAsString("Семёнов");
    query.ExecSQL();
    EXPECT_EQ(query.RowsAffected(), 1);
    EXPECT_EQ(db->FirstValue("select NAME from PEOPLE where ID = 7"), "Семёнов");

    // A detail query takes its parameter from the master's field of that name and follows it.
    TIBQuery master(&db->Database());
    master.SQL().SetText("select I from RANGE_OF(3)");
    TDataSource masterSource(&master);
    TIBQuery detail(&db->Database());
    detail.SQL().SetText("select count(*) as N from RANGE_OF(:I)");
    detail.SetDataSource(&masterSource);
    master.Open();
    detail.Open();
    EXPECT_EQ(detail.FieldByName("N")->AsInteger(), 1);
    master.Last();
    EXPECT_EQ(detail.FieldByName("N")->AsInteger(), 3);

    TIBStoredProc proc(&db->Database());
    proc.StoredProcName = "adder";
    proc.ParamByName("A").SetAsInteger(40);
    proc.ParamByName("B").SetAsInteger(2);
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName("S").AsInteger(), 42);
    EXPECT_EQ(proc.ParamByName("T").AsString(), "сумма");
    EXPECT_EQ(proc.Params().Count(), 4);
    proc.StoredProcName = "NO_SUCH";
    EXPECT_THROW(proc.ExecProc(), EDatabaseError);
}
