// The generating data set: finding rows, typed text, posting at once, the select's parameters.

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Params.h"
#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TempDatabase.h"
#include "shared/data/DSToXML.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class KvIBDataSetSearchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("create table P (ID integer not null, NAME varchar(20), CODE char(8), "
                 "AMOUNT numeric(15,2), BORN date, BIG bigint, NOTE varchar(20), "
                 "constraint PK_P primary key (ID))");
        db->Transaction().Commit();
        db->Exec("insert into P values (1, 'АБВГД', 'A1', 10.5, '2000-01-01', 5000000000, 'x')");
        db->Exec("insert into P values (2, 'ИВАНОВ', 'ИВ', 20, null, 1, null)");
        db->Exec("insert into P values (3, 'иванова', 'ив', 30, '2002-02-02', 2, 'y')");
        db->Exec("insert into P values (4, 'ПЕТРОВ', 'П', null, '2004-04-04', 3, 'z')");
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void TearDown() override { db->Transaction().EndTransaction(TTransactionAction::TARollback); }

    // P in key order, statements generated.
    static std::unique_ptr<TkvIBDataSet> people(bool postAfterEdit = false)
    {
        auto ds = std::make_unique<TkvIBDataSet>(&db->Database());
        ds->SetTablename(QStringLiteral("P"));
        ds->AutoGen = true;
        ds->PostAfterEdit = postAfterEdit;
        ds->SelectSQL().SetText("select * from P order by ID");
        ds->Open();
        return ds;
    }
    static void moveTo(TDataSet& ds, int id)
    {
        ds.First();
        while (!ds.Eof() && ds.FieldByName("ID")->AsInteger() != id)
            ds.Next();
        ASSERT_EQ(ds.FieldByName("ID")->AsInteger(), id);
    }
    static int currentId(const TDataSet& ds) { return ds.FieldByName("ID")->AsInteger(); }

    static TempDatabase* db;
};

TempDatabase* KvIBDataSetSearchTest::db = nullptr;

constexpr TLocateOptions Exact{};
constexpr TLocateOptions CasePartial = TLocateOptions(loCaseInsensitive) | loPartialKey;

TEST_F(KvIBDataSetSearchTest, LocateFromTheFirstRowByValue)
{
    struct Case
    {
        const char* what;
        int start;
        const char* fields;
        QVariant key;
        TLocateOptions options;
        int found;   // 0: nothing found, the cursor stays
    };
    const Case cases[] = {
        {"two lower-case letters, partial, any case, blanks after", 4, "CODE", QStringLiteral("ив"),
         CasePartial, 2},
        {"partial with case", 4, "NAME", QStringLiteral("ив"), loPartialKey, 3},
        {"exact with case", 1, "NAME", QStringLiteral("иванова"), Exact, 3},
        {"exact misses another case", 1, "NAME", QStringLiteral("ИВАНОВА"), Exact, 0},
        {"trailing blanks of the key", 1, "NAME", QStringLiteral("ИВАНОВ   "), Exact, 2},
        {"null key finds a null date", 4, "BORN", QVariant(), Exact, 2},
        {"null key misses a value", 4, "ID", QVariant(), Exact, 0},
        {"integer key of an exact number", 1, "AMOUNT", 20, Exact, 2},
        {"fraction of an exact number", 4, "AMOUNT", 10.5, Exact, 1},
        {"text of an exact number", 1, "AMOUNT", QStringLiteral("30"), Exact, 3},
        {"date", 1, "BORN", QDate(2002, 2, 2), Exact, 3},
        {"64-bit integer", 4, "BIG", qlonglong(5000000000), Exact, 1},
        {"64-bit integer from a small key", 1, "BIG", 2, Exact, 3},
        {"64-bit integer from a whole fraction", 1, "BIG", 3.0, Exact, 4},
        {"64-bit integer misses a fraction", 1, "BIG", 2.5, Exact, 0},
        {"key the field cannot hold", 2, "ID", QStringLiteral("abc"), Exact, 0},
        {"two fields", 1, "ID;NAME", QVariantList{3, QStringLiteral("иванова")}, Exact, 3},
        {"two fields, one differs", 1, "ID;NAME", QVariantList{2, QStringLiteral("иванова")}, Exact,
         0},
    };
    auto ds = people();
    int scrolls = 0;
    ds->AfterScroll = [&](TDataSet*) { ++scrolls; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moveTo(*ds, c.start);
        EXPECT_EQ(ds->Locate(QString::fromLatin1(c.fields), c.key, c.options), c.found != 0);
        EXPECT_EQ(currentId(*ds), c.found ? c.found : c.start);
        EXPECT_EQ(ds->State(), dsBrowse);
    }
    EXPECT_GT(scrolls, 0);

    ds->Close();
    ds->SelectSQL().SetText("select * from P where ID < 0");
    ds->Open();
    EXPECT_FALSE(ds->Locate("ID", 1, Exact));
    EXPECT_THROW(ds->Locate("NO_SUCH", 1, Exact), EDatabaseError);
}

TEST_F(KvIBDataSetSearchTest, LocateByTextStepsFromTheCurrentRow)
{
    struct Case
    {
        const char* what;
        int start;
        const char* field;
        const char* text;
        bool skipCurrent;
        bool forward;
        TLocateOptions options;
        int found;   // 0: nothing found, the cursor stays
    };
    const Case cases[] = {
        {"exact", 1, "NAME", "ИВАНОВ", false, true, Exact, 2},
        {"the current row counts", 2, "NAME", "ИВАНОВ", false, true, Exact, 2},
        {"partial, any case", 1, "NAME", "ив", false, true, CasePartial, 2},
        {"skipping the current row", 2, "NAME", "ив", true, true, CasePartial, 3},
        {"backwards", 4, "NAME", "ИВ", true, false, loPartialKey, 2},
        {"backwards does not pass the first row", 2, "NAME", "ПЕТРОВ", false, false, Exact, 0},
        {"nothing after the last row", 4, "NAME", "ПЕТРОВ", true, true, Exact, 0},
        {"an empty text never matches", 1, "NOTE", "", false, true, loPartialKey, 0},
        {"the edit text of a formatted number", 1, "AMOUNT", "30,00", false, true, Exact, 3},
        {"not there", 1, "NAME", "Сидоров", false, true, CasePartial, 0},
    };
    auto ds = people();
    int scrolls = 0;
    ds->AfterScroll = [&](TDataSet*) { ++scrolls; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moveTo(*ds, c.start);
        scrolls = 0;
        const bool found = ds->LocateByText(ds->FieldByName(QString::fromLatin1(c.field)),
                                            QString::fromUtf8(c.text), c.skipCurrent, c.forward,
                                            c.options);
        EXPECT_EQ(found, c.found != 0);
        EXPECT_EQ(currentId(*ds), c.found ? c.found : c.start);
        EXPECT_EQ(scrolls, found ? 1 : 0);   // dependent windows follow the final move only
        EXPECT_TRUE(ds->AfterScroll);
        EXPECT_FALSE(ds->ControlsDisabled());
    }
    EXPECT_FALSE(ds->LocateByText(nullptr, QStringLiteral("x"), false, true, Exact));
}

TEST_F(KvIBDataSetSearchTest, ReQueryAndRelocateFindsTheKeyAgain)
{
    auto ds = people();
    moveTo(*ds, 3);
    db->Exec("insert into P (ID, NAME) values (5, 'новый')");
    ds->ReQueryAndRelocate(QStringLiteral("ID"));
    EXPECT_EQ(currentId(*ds), 3);
    ds->Last();
    EXPECT_EQ(currentId(*ds), 5);

    moveTo(*ds, 3);
    db->Exec("delete from P where ID = 3");
    ds->ReQueryAndRelocate(QStringLiteral("ID"));
    EXPECT_EQ(currentId(*ds), 1);

    moveTo(*ds, 4);
    ds->ReQueryAndRelocate(QString());   // without a key: the first row
    EXPECT_EQ(currentId(*ds), 1);
}

TEST_F(KvIBDataSetSearchTest, RemoveMaskBlanksOnlyFromMaskedNumbers)
{
    TIntegerField integer;
    TBCDField exact;
    TFloatField floating;
    TLargeintField large;
    TStringField text;
    TDateField date;
    TIntegerField unmasked;
    for (TField* field :
         std::initializer_list<TField*>{&integer, &exact, &floating, &large, &text, &date})
        field->EditMask = QStringLiteral("!#########;1; ");
    struct Case
    {
        const TField* field;
        const char* expected;
    };
    for (const Case& c : {Case{&integer, "1234567"}, Case{&exact, "1234567"},
                          Case{&floating, "1234567"}, Case{&large, "1234567"},
                          Case{&text, " 1 234 567 "}, Case{&date, " 1 234 567 "},
                          Case{&unmasked, " 1 234 567 "}, Case{nullptr, " 1 234 567 "}})
        EXPECT_EQ(RemoveMaskBlanks(c.field, QStringLiteral(" 1 234 567 ")),
                  QString::fromLatin1(c.expected));
}

TEST_F(KvIBDataSetSearchTest, MaskedNumberTextDropsBlanksAndUnreadableTextIsNull)
{
    auto ds = people();
    TField* amount = ds->FieldByName("AMOUNT");
    ASSERT_FALSE(amount->EditMask.isEmpty());
    ds->Edit();
    amount->SetText(QStringLiteral("  1 234 567,89"));
    EXPECT_EQ(amount->AsCurrency(), Currency::FromRaw(12345678900));
    amount->SetText(QStringLiteral("   "));
    EXPECT_TRUE(amount->IsNull());
    amount->SetText(QStringLiteral("12,3,4"));
    EXPECT_TRUE(amount->IsNull());
    ds->Cancel();
}

TEST_F(KvIBDataSetSearchTest, PostAfterEditPostsEveryChangeAndStaysInEdit)
{
    auto ds = people(true);
    moveTo(*ds, 2);
    ds->Edit();
    ds->FieldByName("AMOUNT")->SetText(QStringLiteral("1 000,5"));
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_TRUE(ds->PostAfterEdit);
    EXPECT_EQ(db->FirstValue("select AMOUNT from P where ID = 2"), "1000,5");

    ds->FieldByName("NOTE")->SetText(QStringLiteral("записано"));   // a field without mask
    EXPECT_EQ(db->FirstValue("select NOTE from P where ID = 2"), "записано");

    ds->FieldByName("BORN")->SetText(QStringLiteral("03.03.2003"));
    EXPECT_EQ(db->FirstValue("select BORN from P where ID = 2"), "03.03.2003");
    ds->FieldByName("BORN")->SetText(QStringLiteral("  .  .    "));   // an untouched date mask
    EXPECT_EQ(db->FirstValue("select count(*) from P where ID = 2 and BORN is null"), "1");
    EXPECT_EQ(ds->State(), dsEdit);

    // A failed post reaches the window; posting at once stays on.
    EXPECT_THROW(ds->FieldByName("ID")->SetText(QStringLiteral("1")), EIBError);
    EXPECT_TRUE(ds->PostAfterEdit);
    ds->Cancel();
    EXPECT_THROW(ds->FieldByName("BIG")->SetText(QStringLiteral("много")), EConvertError);
}

TEST_F(KvIBDataSetSearchTest, DateAndTimeTextWithoutPosting)
{
    auto ds = people();
    TField* born = ds->FieldByName("BORN");
    EXPECT_EQ(born->EditMask, "!99/99/0000;1; ");
    moveTo(*ds, 3);
    ds->Edit();
    born->SetText(QStringLiteral(" 05.06.2007 "));
    EXPECT_EQ(born->AsString(), "05.06.2007");
    born->SetText(QStringLiteral("  .  .    "));
    EXPECT_TRUE(born->IsNull());
    EXPECT_EQ(ds->State(), dsEdit);
    ds->Post();
    EXPECT_EQ(db->FirstValue("select count(*) from P where ID = 3 and BORN is null"), "1");
}

TEST_F(KvIBDataSetSearchTest, ParametersThroughTheInterface)
{
    TkvIBDataSet ds(&db->Database());
    ds.SelectSQL().SetText("select ID from P where ID >= :FROM_ID and ID <= :TO_ID order by ID");
    IDataSetParams* params = &ds;
    EXPECT_EQ(params->ParamCount(), 2);
    EXPECT_EQ(params->ParamName(0), "FROM_ID");
    EXPECT_EQ(params->ParamName(1), "TO_ID");
    EXPECT_EQ(params->ParamName(2), "");
    EXPECT_EQ(params->ParamName(-1), "");

    params->SetParamValue(QStringLiteral("FROM_ID"), QStringLiteral("2"));
    params->SetParamValue(QStringLiteral("to_id"), QStringLiteral("3"));
    ds.Open();
    EXPECT_EQ(currentId(ds), 2);
    ds.Last();
    EXPECT_EQ(currentId(ds), 3);
    EXPECT_EQ(params->ParamValue(0), "2");
    EXPECT_EQ(params->ParamValueByName(QStringLiteral("TO_ID")), "3");

    params->SetParamValue(QStringLiteral("TO_ID"), QStringLiteral("4"));
    params->ReQuery();
    EXPECT_TRUE(ds.Active());
    ds.Last();
    EXPECT_EQ(currentId(ds), 4);

    params->SetParamValue(QStringLiteral("TO_ID"), QString());   // NULL: no row is below it
    EXPECT_EQ(params->ParamValueByName(QStringLiteral("TO_ID")), "");
    params->ReQuery();
    EXPECT_TRUE(ds.IsEmpty());

    EXPECT_EQ(FindQueryParam(&ds, QStringLiteral("FROM_ID")), &ds.Params()[0]);
    EXPECT_EQ(FindQueryParam(&ds, QStringLiteral("from_id")), nullptr);
    EXPECT_EQ(FindQueryParam(&ds, QStringLiteral("NOPE")), nullptr);
    EXPECT_THROW(params->ParamValueByName(QStringLiteral("NOPE")), EDatabaseError);
    EXPECT_THROW(params->ParamValue(2), EDatabaseError);
}

TEST_F(KvIBDataSetSearchTest, SavesAllRowsAsAPacketFile)
{
    QTemporaryDir folder;
    auto ds = people();
    moveTo(*ds, 3);
    for (bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8);
        const QString file = folder.filePath(utf8 ? "u.xml" : "w.xml");
        SaveDataSetToXmlFile(ds.get(), file, utf8, false);
        TDataPacket packet(file);
        packet.Open();
        EXPECT_EQ(packet.Encoding(), utf8 ? xpeUTF8 : xpeWin1251);
        EXPECT_EQ(packet.FieldCount(), ds->FieldCount());
        QStringList names;
        while (packet.NextRow())
            names << packet.GetFieldValue(QStringLiteral("NAME"));
        EXPECT_EQ(names.join(','), "АБВГД,ИВАНОВ,иванова,ПЕТРОВ");
    }
    EXPECT_EQ(currentId(*ds), 3);
}

}   // namespace
