// Locate with its options, Lookup and the record filter.

#include "TestSupport.h"

#include "platform/data/FieldClasses.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TTestDataSet> makeCodes()
{
    return std::make_unique<TTestDataSet>(
        std::vector<TTestDataSet::Column>{{"KOD", ftString, 10}, {"N", ftInteger}, {"D", ftDate}},
        std::vector<QVariantList>{{"ЮГ  ", 1, 45000.0},
                                  {"СЕВЕР", 2, QVariant()},
                                  {"Север-2", 3, 45001.0},
                                  {QVariant(), 4, 45002.0}});
}

}   // namespace

TEST(Locate, FindsByTheOptions)
{
    struct Case
    {
        const char* fields;
        QVariant keys;
        TLocateOptions options;
        int found;   // N of the record found, 0 when none
    };
    const Case cases[] = {
        {"KOD", "СЕВЕР", {}, 2},
        {"KOD", "север", {}, 0},
        {"KOD", "север", loCaseInsensitive, 2},
        {"KOD", "Сев", loPartialKey, 3},
        {"KOD", "се", loCaseInsensitive | loPartialKey, 2},
        {"KOD", "ЮГ", {}, 1},                      // trailing blanks do not count
        {"kod;n", QVariantList{"Север-2", 3}, {}, 3},
        {"KOD;N", QVariantList{"Север-2", 2}, {}, 0},
        {"N", "3", {}, 3},                          // a key converts to the field's type
        {"N", "три", {}, 0},
        {"D", QDate(2023, 3, 15), {}, 1},           // 45000 is 15.03.2023
        {"D", QVariant(), {}, 2},                   // a null key finds a null value
        {"KOD", QVariant(), {}, 4},
    };
    auto ds = makeCodes();
    ds->Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " " + c.keys.toString().toStdString());
        ds->Last();
        EXPECT_EQ(ds->Locate(c.fields, c.keys, c.options), c.found != 0);
        EXPECT_EQ(ds->FieldByName("N")->AsInteger(), c.found ? c.found : 4);   // no match: stays
    }
}

TEST(Locate, LookupReadsWithoutMoving)
{
    QStringList log;
    auto ds = makeCodes();
    ds->Open();
    ds->Next();
    logEvents(*ds, log);
    EXPECT_EQ(ds->Lookup("N", 3, "KOD").toString(), "Север-2");
    EXPECT_EQ(ds->Lookup("N", 3, "KOD;N"), QVariant(QVariantList{"Север-2", 3}));
    EXPECT_FALSE(ds->Lookup("N", 9, "KOD").isValid());
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), 2);
    EXPECT_TRUE(log.isEmpty());
    ds->Next();   // the cursor is found again after the scans
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), 3);
}

TEST(Filter, ShowsOnlyAcceptedRecords)
{
    auto ds = makePeople();
    ds->SetOnFilterRecord([](TDataSet* d, bool& accept) {
        accept = d->FieldByName("ID")->AsInteger() != 2;
        EXPECT_EQ(d->State(), dsFilter);
    });
    ds->Open();
    EXPECT_EQ(names(*ds).size(), 3);
    ds->SetFiltered(true);
    EXPECT_EQ(names(*ds), QStringList({"Иванов", "Сидоров"}));
    EXPECT_FALSE(ds->Locate("NAME", "Петров", {}));
    ds->Last();
    ds->Prior();
    EXPECT_EQ(ds->FieldByName("NAME")->AsString(), "Иванов");

    // A record edited out of the filter leaves the view when posted.
    ds->Edit();
    ds->FieldByName("ID")->SetAsInteger(2);
    ds->Post();
    EXPECT_EQ(ds->FieldByName("NAME")->AsString(), "Сидоров");
    ds->SetFiltered(false);
    EXPECT_EQ(names(*ds).size(), 3);
}
