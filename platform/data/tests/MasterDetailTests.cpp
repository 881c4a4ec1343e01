// MasterSource/MasterFields, the parameter master and circular links.

#include "TestSupport.h"

#include "platform/data/DataSource.h"

#include <gtest/gtest.h>

namespace {

// The three codes give a master with one, two and no detail rows in makeSources, so moving through
// it covers each situation.
std::unique_ptr<TTestDataSet> makeRegions()
{
    return std::make_unique<TTestDataSet>(
        std::vector<TTestDataSet::Column>{{"REG", ftString, 5}, {"NAME", ftString, 20}},
        std::vector<QVariantList>{
            {"01", "Адыгея"}, {"02", "Башкортостан"}, {"03", "Бурятия"}});
}

// The key column is "reg" in lower case on purpose of matching: the links to the master's REG have
// to ignore case.
std::unique_ptr<TTestDataSet> makeSources()
{
    return std::make_unique<TTestDataSet>(
        std::vector<TTestDataSet::Column>{{"reg", ftString, 5}, {"NAME", ftString, 20}},
        std::vector<QVariantList>{{"01", "Котельная"}, {"02", "Цех 1"}, {"02", "Цех 2"}});
}

}   // namespace

TEST(MasterDetail, DetailShowsTheMastersRecords)
{
    auto master = makeRegions();
    auto detail = makeSources();
    TDataSource source(master.get());
    detail->SetMasterSource(&source);
    detail->SetMasterFields("REG");
    master->Open();
    detail->Open();
    EXPECT_EQ(names(*detail), QStringList({"Котельная"}));
    // Moving the master alone refreshes the detail; nothing is called on the detail itself.
    master->Next();
    EXPECT_EQ(names(*detail), QStringList({"Цех 1", "Цех 2"}));
    master->Next();
    EXPECT_TRUE(detail->IsEmpty());

    detail->Append();   // a new detail record takes its master's key and stays in view
    detail->FieldByName("NAME")->SetAsString("Котельная 3");
    detail->Post();
    EXPECT_EQ(detail->FieldByName("REG")->AsString(), "03");
    EXPECT_EQ(names(*detail), QStringList({"Котельная 3"}));

    master->Close();   // without its master the detail shows everything
    // The three original rows and the one just posted make four.
    EXPECT_EQ(names(*detail).size(), 4);
}

TEST(MasterDetail, CircularLinksAreRefused)
{
    auto a = makeRegions();
    auto b = makeSources();
    a->Name = "A";
    TDataSource sourceA(a.get());
    TDataSource sourceB(b.get());
    // From here b follows a. Each attempt below would close a loop: a following b by either kind
    // of link, b following its own source, or sourceA being turned to b, which would make b its
    // own master.
    b->SetMasterSource(&sourceA);
    EXPECT_EQ(databaseError([&] { a->SetMasterSource(&sourceB); }),
              "A: Circular datalinks are not allowed");
    EXPECT_THROW(a->SetDataSource(&sourceB), EDatabaseError);
    EXPECT_THROW(b->SetMasterSource(&sourceB), EDatabaseError);
    EXPECT_THROW(sourceA.SetDataSet(b.get()), EDatabaseError);
    // A refused link must leave the earlier state untouched, so both sides are checked after the
    // exceptions.
    EXPECT_EQ(a->MasterSource(), nullptr);
    EXPECT_EQ(sourceA.DataSet(), a.get());
}

TEST(MasterDetail, ParametersFollowTheMasterAndTheDetailReopens)
{
    QStringList log;
    auto master = makeRegions();
    auto detail = makeSources();
    // The parameter is named after the master's field, again without regard to case, and receives
    // that field's value before the detail opens.
    detail->Params.CreateParam(ftUnknown, "Reg");
    // The condition is applied to the rows while the data set opens, so a new parameter value
    // shows only after a reopening.
    detail->Where = [](const QVariantList& row, const TParams& params) {
        return row[0] == params.ParamByName("REG").Value();
    };
    TDataSource source(master.get());
    detail->SetDataSource(&source);
    detail->BeforeOpen = [&](TDataSet* d) { log << static_cast<TTestDataSet*>(d)->Params[0].AsString(); };
    master->Open();
    detail->Open();
    EXPECT_EQ(detail->Params[0].AsString(), "01");
    EXPECT_EQ(names(*detail), QStringList({"Котельная"}));

    master->Next();
    EXPECT_EQ(names(*detail), QStringList({"Цех 1", "Цех 2"}));
    master->Next();
    EXPECT_TRUE(detail->IsEmpty());
    // One opening by the test and one for each of the two moves of the master make three.
    EXPECT_EQ(detail->OpenCount, 3);

    // A pending detail edit is posted before the master moves on.
    master->First();
    detail->Edit();
    detail->FieldByName("NAME")->SetAsString("Котельная №1");
    master->Next();
    // This reads the table and not the view: the edited row belongs to region 01 and is no longer
    // visible once the master stands on 02.
    EXPECT_EQ(detail->Stored(0, "NAME").toString(), "Котельная №1");
    EXPECT_EQ(detail->State(), dsBrowse);
    EXPECT_EQ(names(*detail), QStringList({"Цех 1", "Цех 2"}));
}
