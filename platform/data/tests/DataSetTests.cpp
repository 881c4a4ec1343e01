// The state machine, navigation, editing, events, the silent abort and bookmarks.

#include "TestSupport.h"

#include "platform/data/DataSource.h"

#include <gtest/gtest.h>

namespace {

QString name(TDataSet& ds)
{
    return ds.FieldByName("NAME")->AsString();
}

}   // namespace

TEST(DataSet, NavigatesWithBofAndEof)
{
    auto ds = makePeople();
    EXPECT_EQ(ds->State(), dsInactive);
    ds->Open();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(name(*ds), "Иванов");
    EXPECT_EQ(ds->RecordCount(), 3);

    // Two steps reach record 3. Eof is still false there; it takes a step that finds no further
    // record, or Last, to set it.
    ds->Next();
    ds->Next();
    EXPECT_EQ(name(*ds), "Сидоров");
    EXPECT_FALSE(ds->Eof());
    ds->Next();   // past the last: stays on it
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(name(*ds), "Сидоров");
    EXPECT_EQ(ds->RecNo(), 3);

    // Only two records lie before record 3, so the move stops at the first one and reports -2, the
    // distance really covered.
    EXPECT_EQ(ds->MoveBy(-5), -2);
    EXPECT_TRUE(ds->Bof());
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(name(*ds), "Сидоров");
    ds->SetRecNo(2);
    EXPECT_EQ(name(*ds), "Петров");
    ds->SetRecNo(0);
    EXPECT_EQ(ds->RecNo(), 2);

    ds->Close();
    EXPECT_EQ(ds->FieldCount(), 0);   // default fields go with the cursor
    EXPECT_THROW(ds->Next(), EDatabaseError);
}

TEST(DataSet, EmptyDataSetIsBofAndEofAndEditInserts)
{
    TTestDataSet ds({{"ID", ftInteger}});
    ds.Open();
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Bof() && ds.Eof());
    EXPECT_TRUE(ds.FieldByName("ID")->IsNull());
    EXPECT_TRUE(ds.GetBookmark().isEmpty());
    EXPECT_THROW(ds.Delete(), EDatabaseError);
    // With no record to change, Edit begins a new one, so Post raises the count from 0 to 1.
    ds.Edit();
    EXPECT_EQ(ds.State(), dsInsert);
    ds.FieldByName("ID")->SetAsInteger(7);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("ID")->AsInteger(), 7);
}

TEST(DataSet, EventsFireInOrder)
{
    QStringList log;
    auto ds = makePeople();
    logEvents(*ds, log);
    // Clears the log before the action, so each check sees just the events of that action. The
    // steps build on one another and must keep their order.
    auto step = [&](auto action) {
        log.clear();
        action();
        return log.join(' ');
    };

    EXPECT_EQ(step([&] { ds->Open(); }), "BeforeOpen AfterOpen AfterScroll");
    EXPECT_EQ(step([&] { ds->Next(); }), "BeforeScroll AfterScroll");
    EXPECT_EQ(step([&] { ds->Edit(); }), "BeforeEdit AfterEdit");
    EXPECT_EQ(step([&] { ds->FieldByName("NAME")->SetAsString("Смирнов"); }), "");
    EXPECT_EQ(step([&] { ds->Post(); }), "BeforePost AfterPost");
    // Insert leaves the current record for a new one, hence the scroll events interleaved with the
    // insert events.
    EXPECT_EQ(step([&] { ds->Insert(); }),
              "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll");
    EXPECT_EQ(step([&] { ds->Cancel(); }), "BeforeCancel AfterCancel");
    EXPECT_EQ(step([&] { ds->Append(); }),
              "BeforeInsert BeforeScroll OnNewRecord AfterInsert AfterScroll");
    ds->FieldByName("NAME")->SetAsString("Кузнецов");
    // Moving away posts the modified record first.
    EXPECT_EQ(step([&] { ds->First(); }), "BeforePost AfterPost BeforeScroll AfterScroll");
    // First went back to the first row, so this deletes that row and the renamed second row
    // becomes Stored(0).
    EXPECT_EQ(step([&] { ds->Delete(); }), "BeforeDelete BeforeScroll AfterDelete AfterScroll");
    EXPECT_EQ(step([&] { ds->Locate("NAME", "Кузнецов", {}); }), "BeforeScroll AfterScroll");
    EXPECT_EQ(step([&] { ds->Close(); }), "BeforeClose AfterClose");
    EXPECT_EQ(ds->Stored(0, "NAME").toString(), "Смирнов");   // Иванов was deleted
    // 3 rows at the start, 1 appended, 1 deleted; the cancelled insert left no trace.
    EXPECT_EQ(ds->TableSize(), 3);
}

TEST(DataSet, InsertGoesBeforeTheCurrentRecordAndAppendAtTheEnd)
{
    auto ds = makePeople();
    ds->Open();
    ds->Next();
    ds->Insert();
    ds->FieldByName("NAME")->SetAsString("Новиков");
    ds->Post();
    EXPECT_EQ(name(*ds), "Новиков");
    ds->Append();
    ds->FieldByName("NAME")->SetAsString("Яковлев");
    ds->Post();
    EXPECT_EQ(name(*ds), "Яковлев");
    EXPECT_EQ(names(*ds),
              QStringList({"Иванов", "Новиков", "Петров", "Сидоров", "Яковлев"}));

    // An untouched new record is dropped when the data set moves on; a modified edit is posted.
    ds->Insert();
    // The count stays at 5 and the cursor ends on the last record, which the edit below changes:
    // Stored counts from 0, so 4 is the fifth row.
    ds->Next();
    EXPECT_EQ(ds->RecordCount(), 5);
    ds->Edit();
    ds->FieldByName("NAME")->SetAsString("Яковлев-Водкин");
    ds->CheckBrowseMode();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->Stored(4, "NAME").toString(), "Яковлев-Водкин");
}

TEST(DataSet, CancelRestoresTheRecord)
{
    auto ds = makePeople();
    ds->Open();
    ds->Next();
    ds->Edit();
    ds->FieldByName("NAME")->SetAsString("Другой");
    EXPECT_TRUE(ds->Modified());
    ds->Cancel();
    EXPECT_EQ(name(*ds), "Петров");
    ds->Insert();
    ds->Cancel();
    EXPECT_EQ(name(*ds), "Петров");
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST(DataSet, DeleteLeavesTheNextRecordOrThePreviousAtTheEnd)
{
    auto ds = makePeople();
    ds->Open();
    ds->Next();
    // Deleting the second of three moves to the third; deleting that one, now the last, falls back
    // to the first.
    ds->Delete();
    EXPECT_EQ(name(*ds), "Сидоров");
    ds->Delete();
    EXPECT_EQ(name(*ds), "Иванов");
    ds->Delete();
    EXPECT_TRUE(ds->IsEmpty());
}

TEST(DataSet, RefusedOperationLeavesTheDataSetAsItWas)
{
    struct Case
    {
        const char* event;
        TDataSetNotifyEvent TDataSet::*handler;
        std::function<void(TDataSet&)> operation;
        TDataSetState stateAfter;
    };
    const auto refuse = [](TDataSet*) { throw EAbort(); };
    const Case cases[] = {
        {"BeforeEdit", &TDataSet::BeforeEdit, [](TDataSet& d) { d.Edit(); }, dsBrowse},
        {"BeforeInsert", &TDataSet::BeforeInsert, [](TDataSet& d) { d.Insert(); }, dsBrowse},
        {"BeforeInsert", &TDataSet::BeforeInsert, [](TDataSet& d) { d.Append(); }, dsBrowse},
        {"OnNewRecord", &TDataSet::OnNewRecord, [](TDataSet& d) { d.Insert(); }, dsBrowse},
        {"BeforeDelete", &TDataSet::BeforeDelete, [](TDataSet& d) { d.Delete(); }, dsBrowse},
        {"BeforeScroll", &TDataSet::BeforeScroll, [](TDataSet& d) { d.Next(); }, dsBrowse},
        {"BeforePost", &TDataSet::BeforePost,
         [](TDataSet& d) {
             // Edit comes before Post here, so the refusal falls inside an open edit: the state
             // stays dsEdit and the typed value is still pending, while the other cases end in
             // dsBrowse.
             d.Edit();
             d.FieldByName("NAME")->SetAsString("Иной");
             d.Post();
         },
         dsEdit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        auto ds = makePeople();
        ds->Open();
        ds->Next();
        (*ds).*c.handler = refuse;
        EXPECT_THROW(c.operation(*ds), EAbort);
        EXPECT_EQ(ds->State(), c.stateAfter);
        // The pending edit must be cancelled first, or the name read below would be the unposted
        // one.
        if (c.stateAfter == dsEdit)
            ds->Cancel();
        EXPECT_EQ(name(*ds), "Петров");
        EXPECT_EQ(ds->RecordCount(), 3);
        // Reads the table row itself, index 1 for the second record, to show that nothing was
        // written behind the buffer.
        EXPECT_EQ(ds->Stored(1, "NAME").toString(), "Петров");
    }
}

TEST(DataSet, PostErrorHandlerRetriesAbortsOrFails)
{
    auto ds = makePeople();
    ds->Open();
    int failures = 1;
    ds->OnInternalPost = [&] {
        // Fails as often as failures says. With 1, the first call throws and leaves 0, and the
        // retry passes and leaves -1, so the counter is set again before each later failure.
        if (failures-- > 0)
            throw EDatabaseError("lock conflict");
    };
    ds->Edit();
    ds->FieldByName("NAME")->SetAsString("Повтор");

    ds->OnPostError = [](TDataSet*, EDatabaseError&, TDataAction& action) { action = daRetry; };
    ds->Post();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->Stored(0, "NAME").toString(), "Повтор");

    ds->Edit();
    ds->FieldByName("NAME")->SetAsString("Отказ");
    failures = 1;
    ds->OnPostError = [](TDataSet*, EDatabaseError&, TDataAction& action) { action = daAbort; };
    // daAbort turns the database error into EAbort and the edit stays open, so the next Post tries
    // the same record again, this time with no handler, and the database error itself comes out.
    EXPECT_THROW(ds->Post(), EAbort);
    EXPECT_EQ(ds->State(), dsEdit);
    failures = 1;
    ds->OnPostError = nullptr;
    EXPECT_THROW(ds->Post(), EDatabaseError);
    EXPECT_EQ(ds->Stored(0, "NAME").toString(), "Повтор");
}

TEST(DataSet, MisuseRaisesThePlatformErrors)
{
    auto ds = makePeople();
    ds->Name = "People";
    EXPECT_EQ(databaseError([&] { ds->First(); }),
              "People: Cannot perform this operation on a closed dataset");
    ds->Open();
    EXPECT_EQ(databaseError([&] { ds->FieldByName("ID")->SetAsInteger(5); }),
              "People: Dataset not in edit or insert mode");
    EXPECT_EQ(databaseError([&] { ds->FieldByName("NOSUCH"); }), "People: Field 'NOSUCH' not found");
    ds->FieldByName("ID")->ReadOnly = true;
    ds->Edit();
    EXPECT_THROW(ds->FieldByName("ID")->SetAsInteger(5), EDatabaseError);
    ds->FieldByName("NAME")->Required = true;
    // The NULL in a Required field makes Post fail, so the edit is still open and Cancel must end
    // it before the read-only check starts from browse state.
    ds->FieldByName("NAME")->Clear();
    EXPECT_EQ(databaseError([&] { ds->Post(); }), "People: Не заполнено поле «NAME»");
    ds->Cancel();
    ds->ReadOnly = true;
    EXPECT_THROW(ds->Edit(), EDatabaseError);
}

TEST(DataSet, BookmarksReturnToTheirRecords)
{
    QStringList log;
    auto ds = makePeople();
    ds->Open();
    ds->Next();
    const TBookmark second = ds->GetBookmark();
    ds->Last();
    const TBookmark third = ds->GetBookmark();
    EXPECT_TRUE(ds->BookmarkValid(second));
    // -1 means the first bookmark comes earlier in the record order; an empty bookmark sorts
    // before a real one.
    EXPECT_EQ(ds->CompareBookmarks(second, third), -1);
    EXPECT_EQ(ds->CompareBookmarks(third, third), 0);
    EXPECT_EQ(ds->CompareBookmarks(TBookmark(), second), -1);

    logEvents(*ds, log);
    ds->GotoBookmark(second);
    EXPECT_EQ(name(*ds), "Петров");
    EXPECT_EQ(log.join(' '), "BeforeScroll AfterScroll");
    // A bookmark belongs to its record, not to its position: another record now stands second, yet
    // the bookmark is no longer valid.
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(second));
    ds->Insert();
    EXPECT_TRUE(ds->GetBookmark().isEmpty());   // a new record has none yet
}

namespace {

// Counts what a control would be told.
class CountingLink : public TDataLink
{
public:
    int changed = 0, scrolled = 0, records = 0, states = 0, editing = 0, updates = 0;
    TField* lastField = nullptr;
    // Lets a test play the control that writes its pending text into the field.
    std::function<void()> onUpdateData;

protected:
    void ActiveChanged() override { ++states; }
    void DataSetChanged() override { ++changed; }
    void DataSetScrolled(int) override { ++scrolled; }
    void RecordChanged(TField* field) override
    {
        ++records;
        lastField = field;
    }
    void EditingChanged() override { ++editing; }
    void UpdateData() override
    {
        ++updates;
        if (onUpdateData)
            onUpdateData();
    }
};

}   // namespace

TEST(DataSet, LinksHearStateScrollChangesAndEdits)
{
    auto ds = makePeople();
    TDataSource source(ds.get());
    CountingLink link;
    link.SetDataSource(&source);
    QStringList stateLog;
    source.OnStateChange = [&](TDataSource* s) { stateLog << QString::number(s->State()); };

    ds->Open();
    EXPECT_TRUE(link.Active());
    EXPECT_EQ(link.states, 1);
    ds->Next();
    // A move may be told as a scroll or as a change, so the sum is checked.
    EXPECT_EQ(link.scrolled + link.changed, 1);

    // Controls write pending text when the record is posted; their own write is not echoed.
    link.onUpdateData = [&] { ds->FieldByName("NAME")->SetAsString("Из поля"); };
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(link.editing, 1);
    link.records = 0;
    ds->FieldByName("SUM")->SetAsFloat(1.5);
    EXPECT_EQ(link.records, 1);
    EXPECT_EQ(link.lastField, ds->FieldByName("SUM"));
    ds->Post();
    EXPECT_EQ(link.updates, 1);
    EXPECT_EQ(link.editing, 2);
    EXPECT_EQ(ds->Stored(1, "NAME").toString(), "Из поля");
    // Open, Edit and Post give browse, edit, browse; the first arg call fills both places marked
    // %1.
    EXPECT_EQ(stateLog.join(','), QString("%1,%2,%1").arg(dsBrowse).arg(dsEdit));

    // Nested DisableControls: nothing until the last EnableControls, then one change.
    link.changed = link.scrolled = 0;
    ds->DisableControls();
    ds->DisableControls();
    ds->First();
    ds->Next();
    ds->EnableControls();
    // One of the two disabling calls is still open, so both moves are held back.
    EXPECT_EQ(link.changed + link.scrolled, 0);
    ds->EnableControls();
    EXPECT_EQ(link.changed, 1);
    EXPECT_EQ(link.scrolled, 0);

    ds->Close();
    EXPECT_FALSE(link.Active());
}

TEST(DataSet, GridLinkSeesAWindowOfRecords)
{
    TTestDataSet ds({{"N", ftInteger}});
    for (int i = 1; i <= 6; ++i)
        ds.AddRow({i});
    TDataSource source(&ds);
    CountingLink grid;
    grid.SetDataSource(&source);
    grid.SetBufferCount(3);
    ds.Open();
    EXPECT_EQ(grid.RecordCount(), 3);
    // Reads a window row by making it active for a moment; the saved row must be put back, or
    // later checks would read from the wrong record.
    auto row = [&](int r) {
        const int saved = grid.ActiveRecord();
        grid.SetActiveRecord(r);
        const int n = ds.FieldByName("N")->AsInteger();
        grid.SetActiveRecord(saved);
        return n;
    };
    // Packs the three rows into one number: 1, 2, 3 give 123.
    EXPECT_EQ(row(0) * 100 + row(1) * 10 + row(2), 123);
    ds.MoveBy(3);   // the window follows the current record
    // Going from record 1 to 4 shifts the window by just one row, to 2, 3, 4, so the current
    // record is in the bottom row.
    EXPECT_EQ(grid.ActiveRecord(), 2);
    EXPECT_EQ(row(0) * 100 + row(1) * 10 + row(2), 234);
    EXPECT_EQ(ds.FieldByName("N")->AsInteger(), 4);
    ds.Last();
    EXPECT_EQ(row(0) * 100 + row(1) * 10 + row(2), 456);
    // Record 4 is already in the window 4, 5, 6, so the window stays and only the active row
    // changes, from 2 to 0.
    ds.MoveBy(-2);
    EXPECT_EQ(grid.ActiveRecord(), 0);
    EXPECT_EQ(ds.FieldByName("N")->AsInteger(), 4);
}
