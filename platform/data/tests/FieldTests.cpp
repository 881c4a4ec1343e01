// Field values, texts, formats, events, old values, blob streams; persistent, calculated and
// lookup fields.

#include "TestSupport.h"

#include "platform/data/FieldClasses.h"
#include "platform/data/FieldValue.h"

#include <gtest/gtest.h>

namespace {

// Gives one open data set with a column per field type and a single row of nulls, already in edit
// state so that a test can set values at once.
std::unique_ptr<TTestDataSet> makeTyped()
{
    auto ds = std::make_unique<TTestDataSet>(std::vector<TTestDataSet::Column>{
        {"I", ftInteger}, {"W", ftSmallint}, {"F", ftFloat}, {"B", ftBCD, 2}, {"D", ftDate},
        {"T", ftTime}, {"DT", ftDateTime}, {"S", ftString, 10}, {"L", ftBoolean}, {"M", ftMemo}});
    // The row needs one value per column, ten here, because the data set indexes it by field
    // number. It must be added before Open, which builds the list of visible rows.
    ds->AddRow(QVariantList(10));
    ds->Open();
    ds->Edit();
    return ds;
}

}   // namespace

TEST(Field, TextsFollowTypeAndFormats)
{
    struct Case
    {
        const char* field;
        const char* input;   // through SetText
        const char* displayFormat;
        const char* editFormat;
        const char* text;
        const char* displayText;
    };
    // With no edit format a number's Text falls back to the display format: 1234 with "#,##0" is
    // grouped in both texts, and an edit format of "0" ungroups Text again. A date does not fall
    // back: "yyyy" shortens only DisplayText. A date-time at midnight shows no time, and blank
    // input clears the field. The expected texts rely on settings with a decimal comma and a
    // no-break space between thousands.
    const Case cases[] = {
        {"I", "1234", "", "", "1234", "1234"},
        {"I", " 1234 ", "#,##0", "", "1\u00A0234", "1\u00A0234"},
        {"I", "1234", "#,##0", "0", "1234", "1\u00A0234"},
        {"F", "2,5", "", "", "2,5", "2,5"},
        {"F", "2,5", "0.00", "0.0###", "2,5", "2,50"},
        {"B", "12,5", "", "", "12,5", "12,5"},
        {"B", "12,5", "0.00", "", "12,50", "12,50"},
        {"D", "31.12.2024", "", "", "31.12.2024", "31.12.2024"},
        {"D", "31.12.2024", "yyyy", "", "31.12.2024", "2024"},
        {"T", "13:45:10", "", "", "13:45:10", "13:45:10"},
        {"DT", "31.12.2024 13:45", "", "", "31.12.2024 13:45:00", "31.12.2024 13:45:00"},
        {"DT", "31.12.2024", "", "", "31.12.2024", "31.12.2024"},
        {"S", "Текст", "", "", "Текст", "Текст"},
        {"L", "True", "", "", "True", "True"},
        {"M", "", "", "", "(Memo)", "(Memo)"},
        {"I", "", "", "", "", ""},
        {"D", "  ", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.input);
        // A fresh data set for each case keeps formats and values from carrying over to the next.
        auto ds = makeTyped();
        TField* f = ds->FieldByName(c.field);
        f->DisplayFormat = QString::fromUtf8(c.displayFormat);
        f->EditFormat = QString::fromUtf8(c.editFormat);
        f->SetText(QString::fromUtf8(c.input));
        EXPECT_EQ(f->Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(f->DisplayText(), QString::fromUtf8(c.displayText));
    }
}

// A currency field holds a double as the original platform did; AsCurrency rounds to money.
TEST(Field, CurrencyKeepsEveryDecimalAndGivesMoneyOnRequest)
{
    TTestDataSet ds({{"C", ftCurrency}}, {{QVariant()}});
    ds.Open();
    ds.Edit();
    TField* c = ds.FieldByName("C");
    c->SetAsFloat(0.00001);
    EXPECT_EQ(c->AsFloat(), 0.00001);
    EXPECT_EQ(c->AsString(), "1E-5");
    c->SetAsString("0,666666666666667");
    EXPECT_EQ(c->AsFloat(), 0.666666666666667);
    // The raw number counts ten-thousandths, so 0.666666666666667 rounds to 6667, which is 0.6667.
    // The field itself keeps the full double.
    EXPECT_EQ(c->AsCurrency(), Currency::FromRaw(6667));
    // The table sees the value only after Post, which copies the record buffer into it; the next
    // change then needs a new Edit.
    ds.Post();
    EXPECT_EQ(ds.Stored(0, "C"), QVariant(0.666666666666667));
    ds.Edit();
    c->SetAsCurrency(Currency::FromRaw(12345));
    EXPECT_EQ(c->AsVariant(), QVariant(1.2345));
}

TEST(Field, ValuesConvertOrRefuse)
{
    auto ds = makeTyped();
    TField* b = ds->FieldByName("B");
    b->SetAsFloat(0.1 + 0.2);   // the money type keeps four exact decimals
    EXPECT_EQ(b->AsCurrency().raw, 3000);
    // Seven additions of 0.1000 to 0.3000 give exactly 1.0000, so the text is "1" with no binary
    // remainder.
    for (int i = 0; i < 7; ++i)
        b->SetAsCurrency(b->AsCurrency() + Currency::FromRaw(1000));
    EXPECT_EQ(b->AsString(), "1");
    QVariant native;
    ASSERT_TRUE(b->GetData(native));
    EXPECT_EQ(native.metaType(), QMetaType::fromType<Currency>());

    TField* d = ds->FieldByName("D");
    // The fraction .75 is 18:00; it is dropped on writing, so reading gives 45000.0 back.
    d->SetAsDateTime(45000.75);   // a date keeps no time
    EXPECT_EQ(d->AsDateTime(), 45000.0);
    EXPECT_EQ(d->AsVariant(), QVariant(QDate(2023, 3, 15)));
    d->SetAsVariant(QDate(2024, 2, 29));
    EXPECT_EQ(d->AsString(), "29.02.2024");

    TField* i = ds->FieldByName("I");
    i->SetAsVariant("42");
    EXPECT_EQ(i->AsInteger(), 42);
    i->SetAsFloat(2.5);   // rounds half to even
    EXPECT_EQ(i->AsInteger(), 2);
    EXPECT_THROW(i->SetAsString("12a"), EConvertError);
    EXPECT_THROW(i->AsBoolean(), EDatabaseError);
    // 40000 is above 32767, the largest value a 16-bit integer holds.
    EXPECT_THROW(ds->FieldByName("W")->SetAsInteger(40000), EDatabaseError);
    // The refused text and the refused Boolean reading have left the earlier value in place.
    EXPECT_EQ(i->AsInteger(), 2);

    auto* l = static_cast<TBooleanField*>(ds->FieldByName("L"));
    // The text for true comes first, then the one for false. Input may be shortened and in either
    // case: "н" is enough for "Нет", while "может" begins neither word and is refused.
    l->SetDisplayValues("Да;Нет");
    l->SetText("н");
    EXPECT_FALSE(l->AsBoolean());
    EXPECT_EQ(l->DisplayText(), "Нет");
    EXPECT_THROW(l->SetText("может"), EConvertError);

    TField* s = ds->FieldByName("S");
    // Flag 0 in the mask keeps the dash out of the value, so it appears in DisplayText but not in
    // Text.
    s->EditMask = "000-000;0;_";
    s->SetAsString("123456");
    EXPECT_EQ(s->DisplayText(), "123-456");
    EXPECT_EQ(s->Text(), "123456");

    TField* m = ds->FieldByName("M");
    m->SetAsString("Многострочный\nтекст");
    EXPECT_EQ(m->AsBytes(), QString("Многострочный\nтекст").toUtf8());
    // A memo with content shows "(MEMO)"; an empty one shows "(Memo)", as in the table of the test
    // above.
    EXPECT_EQ(m->DisplayText(), "(MEMO)");
}

TEST(Field, EventsSeeAndRefuseValues)
{
    auto ds = makePeople();
    ds->Open();
    TField* name = ds->FieldByName("NAME");
    QStringList log;
    // During validation the field already reads as the new value, though it is not yet accepted.
    // Raising here drops it, so the field reads as before and OnChange does not run.
    name->OnValidate = [&](TField* f) {
        log << "validate " + f->AsString();
        if (f->AsString().isEmpty())
            throw EDatabaseError("Имя обязательно");
    };
    name->OnChange = [&](TField* f) { log << "change " + f->AsString(); };
    name->OnGetText = [](TField* f, QString& text, bool display) {
        text = (display ? "[" : "") + f->AsString();
    };
    // The handler takes over what SetText does with the text. Its SetAsString still passes through
    // OnValidate and OnChange, which is why the log holds the upper-case name.
    name->OnSetText = [](TField* f, const QString& text) { f->SetAsString(text.toUpper()); };

    ds->Edit();
    name->SetText("Орлов");
    EXPECT_EQ(name->AsString(), "ОРЛОВ");
    EXPECT_EQ(name->DisplayText(), "[ОРЛОВ");
    // SetAsString goes past OnSetText but not past OnValidate. The log therefore ends with a
    // "validate " entry that has no "change" after it.
    EXPECT_THROW(name->SetAsString(""), EDatabaseError);
    EXPECT_EQ(name->AsString(), "ОРЛОВ");
    EXPECT_EQ(log, QStringList({"validate ОРЛОВ", "change ОРЛОВ", "validate "}));

    // The old value comes from the stored row, which an edit does not touch until Post. After Post
    // the stored row is the new one, so OldValue follows.
    EXPECT_EQ(name->OldValue().toString(), "Иванов");
    EXPECT_EQ(name->NewValue().toString(), "ОРЛОВ");
    ds->Post();
    EXPECT_EQ(name->OldValue().toString(), "ОРЛОВ");
}

TEST(Field, BlobStreamsReadAndWriteTheValue)
{
    TTestDataSet ds({{"M", ftMemo}, {"N", ftInteger}}, {{QVariant(), 1}});
    ds.Open();
    // Writing needs an edit state, and a field that is no blob gives no stream even for reading.
    EXPECT_THROW(ds.CreateBlobStream(ds.FieldByName("M"), bmWrite), EDatabaseError);
    EXPECT_THROW(ds.CreateBlobStream(ds.FieldByName("N"), bmRead), EDatabaseError);
    ds.Edit();
    {
        // Successive writes append to one value. The block destroys the stream before the field is
        // read.
        auto stream = ds.CreateBlobStream(ds.FieldByName("M"), bmWrite);
        stream->write(QString("Привет, ").toUtf8());
        stream->write(QString("мир").toUtf8());
    }
    EXPECT_EQ(ds.FieldByName("M")->AsString(), "Привет, мир");
    ds.Post();
    // Reading works in browse state, without a new Edit.
    auto reader = ds.CreateBlobStream(ds.FieldByName("M"), bmRead);
    EXPECT_EQ(QString::fromUtf8(reader->readAll()), "Привет, мир");
}

TEST(Field, PersistentCalculatedAndLookupFields)
{
    // The lookup field keeps a plain pointer to this data set, so it is declared before people and
    // is destroyed after it.
    TTestDataSet cities({{"CID", ftInteger}, {"CNAME", ftString, 20}},
                        {{1, "Москва"}, {2, "Казань"}});
    cities.Open();
    TTestDataSet people({{"ID", ftInteger}, {"NAME", ftString, 20}, {"CID", ftInteger}},
                        {{1, "Иванов", 2}, {2, "Петров", QVariant()}});
    // The lower-case name still binds to the column NAME, since field names are matched without
    // regard to case.
    auto* name = people.AddField<TStringField>("name");
    people.AddField<TIntegerField>("CID");
    auto* full = people.AddField<TStringField>("FULL", fkCalculated);
    auto* city = people.AddField<TStringField>("CITY", fkLookup);
    // The lookup takes CID of the current record, finds the row of cities with the same CID and
    // shows its CNAME. For the first person 2 leads to "Казань".
    city->LookupDataSet = &cities;
    city->KeyFields = "CID";
    city->LookupKeyFields = "CID";
    city->LookupResultField = "CNAME";
    int calculations = 0;
    people.OnCalcFields = [&](TDataSet* d) {
        ++calculations;
        EXPECT_EQ(d->State(), dsCalcFields);
        // CITY can be read here because lookup values are filled in before OnCalcFields runs.
        // Setting FULL is allowed in this state without an Edit.
        d->FieldByName("FULL")->SetAsString(d->FieldByName("NAME")->AsString() + " из " +
                                            d->FieldByName("CITY")->AsString());
    };
    people.Open();
    EXPECT_EQ(people.FieldCount(), 4);   // ID is no field: the window did not declare it
    EXPECT_EQ(people.FindField("ID"), nullptr);
    EXPECT_EQ(city->AsString(), "Казань");
    EXPECT_EQ(full->AsString(), "Иванов из Казань");
    people.Next();
    // The second person has a null CID, which matches no city, so the lookup gives null.
    EXPECT_TRUE(city->IsNull());
    people.Edit();
    people.FieldByName("CID")->SetAsInteger(1);
    name->SetAsString("Петрова");
    EXPECT_EQ(full->AsString(), "Петрова из Москва");   // recalculated while editing
    people.Post();
    EXPECT_GT(calculations, 0);
    people.Close();
    EXPECT_EQ(people.FieldCount(), 4);   // persistent fields stay

    // A lookup field without its result field is an incomplete definition. Open has to refuse it
    // and leave the data set closed.
    city->LookupResultField.clear();
    EXPECT_THROW(people.Open(), EDatabaseError);
    EXPECT_FALSE(people.Active());
}

TEST(Field, PersistentFieldsMustMatchTheDefinitions)
{
    TTestDataSet ds({{"ID", ftInteger}, {"NAME", ftString, 20}});
    ds.Name = "T";
    auto* missing = ds.AddField<TIntegerField>("NOPE");
    EXPECT_EQ(databaseError([&] { ds.Open(); }), "T: Field 'NOPE' not found");
    // The unmatched field has to go first, or the second Open would stop at the same error and
    // never reach the type check.
    ds.Fields().Remove(missing);
    ds.AddField<TDateField>("NAME");
    EXPECT_EQ(databaseError([&] { ds.Open(); }),
              "T: Type mismatch for field 'NAME', expecting: Date actual: String");
}
