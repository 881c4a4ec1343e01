#include "TestSupport.h"

#include "shared/data/DSToXML.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Exception.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

std::int32_t currentID(const TDataSet& dataSet)
{
    const TBookmark bookmark = dataSet.GetBookmark();
    std::int32_t id = 0;
    std::memcpy(&id, bookmark.constData(), sizeof id);
    return id;
}

QStringList column(TDataSet& dataSet, const QString& name)
{
    QStringList values;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        values.append(dataSet.FieldByName(name)->IsNull() ? QStringLiteral("-") : dataSet.FieldByName(name)->AsString());
    return values;
}

// ---- records and fields ----

TEST(MemoryData, RecordIdentifiersCountUpAndRestartWhenEmpty)
{
    auto table = MakeTable({{"N", ftInteger}});
    AppendRow(*table, {1});
    EXPECT_EQ(currentID(*table), -2147483647);
    AppendRow(*table, {2});
    EXPECT_EQ(currentID(*table), -2147483646);
    table->Delete();
    AppendRow(*table, {3});
    EXPECT_EQ(currentID(*table), -2147483645);
    while (!table->IsEmpty())
        table->Delete();
    AppendRow(*table, {4});
    EXPECT_EQ(currentID(*table), -2147483647);
}

TEST(MemoryData, BookmarksFindTheirRecords)
{
    auto table = MakeTable({{"N", ftInteger}}, {{1}, {2}, {3}});
    table->Next();
    const TBookmark second = table->GetBookmark();
    table->Last();
    const TBookmark third = table->GetBookmark();
    EXPECT_EQ(table->CompareBookmarks(second, third), -1);
    EXPECT_EQ(table->CompareBookmarks(third, TBookmark()), 1);
    EXPECT_EQ(table->CompareBookmarks(TBookmark(), TBookmark()), 0);
    EXPECT_TRUE(table->BookmarkValid(second));
    table->GotoBookmark(second);
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 2);
    EXPECT_EQ(table->RecNo(), 2);
    table->SetRecNo(0);
    EXPECT_EQ(table->RecNo(), 2);
    table->SetRecNo(3);
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 3);
    table->Close();
    EXPECT_FALSE(table->BookmarkValid(second));
}

TEST(MemoryData, ValuesOfEachTypeAndTheirNulls)
{
    auto table = MakeTable({{"S", ftString, 4}, {"W", ftWideString, 3}, {"B", ftBoolean}, {"WD", ftWord}, {"BY", ftBytes, 3},
                            {"M", ftMemo}},
                           {{QStringLiteral("Длинный"), QStringLiteral("ǅ€ab"), true, 65535, QByteArray("xy"), QStringLiteral("текст")},
                            {"", "", false, 0, QVariant(), ""}});
    EXPECT_EQ(table->FieldByName("S")->AsString(), QStringLiteral("Длин"));   // cut to the size
    EXPECT_EQ(table->FieldByName("W")->AsString(), QStringLiteral("ǅ€a"));
    EXPECT_TRUE(table->FieldByName("B")->AsBoolean());
    EXPECT_EQ(table->FieldByName("WD")->AsInteger(), 65535);
    EXPECT_EQ(table->FieldByName("BY")->AsBytes(), QByteArray("xy\0", 3));
    EXPECT_EQ(table->FieldByName("M")->AsString(), QStringLiteral("текст"));
    table->Next();
    // Empty texts read as NULL.
    EXPECT_TRUE(table->FieldByName("S")->IsNull());
    EXPECT_TRUE(table->FieldByName("W")->IsNull());
    EXPECT_TRUE(table->FieldByName("M")->IsNull());
    EXPECT_FALSE(table->FieldByName("B")->IsNull());
    EXPECT_TRUE(table->FieldByName("BY")->IsNull());
}

TEST(MemoryData, AutoIncrementFieldsShareOneCounterUntilClosed)
{
    auto table = MakeTable({{"A", ftAutoInc}, {"B", ftAutoInc}, {"N", ftInteger}}, {{QVariant(), QVariant(), 1}, {QVariant(), QVariant(), 2}});
    EXPECT_EQ(TableRows(*table), (std::vector<QVariantList>{{1, 1, 1}, {2, 2, 2}}));
    table->Close();
    table->Open();
    AppendRow(*table, {QVariant(), QVariant(), 3});
    EXPECT_EQ(table->FieldByName("A")->AsInteger(), 1);
}

TEST(MemoryData, InsertPlacesTheRecordBeforeTheCurrentOne)
{
    auto table = MakeTable({{"N", ftInteger}}, {{1}, {2}});
    table->Insert();
    table->FieldByName("N")->SetAsInteger(0);
    table->Post();
    table->Last();
    table->Insert();
    table->FieldByName("N")->SetAsInteger(9);
    table->Post();
    EXPECT_EQ(column(*table, "N"), (QStringList{"0", "1", "9", "2"}));
}

TEST(MemoryData, RequiredFieldsAreCheckedUnlessControlsAreDisabled)
{
    auto table = MakeTable({{"K", ftString, 5, true}, {"N", ftInteger}});
    table->Append();
    table->FieldByName("N")->SetAsInteger(1);
    EXPECT_THROW(table->Post(), EDatabaseError);
    table->DisableControls();
    table->Post();
    table->EnableControls();
    EXPECT_EQ(table->RecordCount(), 1);
}

TEST(MemoryData, WritesOutsideEditAndToReadOnlyFieldsAreRefused)
{
    auto table = MakeTable({{"N", ftInteger}}, {{1}});
    EXPECT_EQ(ErrorOf([&] { table->FieldByName("N")->SetAsInteger(2); }), QStringLiteral("Таблица не в режиме редактирования"));
    table->FieldByName("N")->ReadOnly = true;
    table->Edit();
    EXPECT_EQ(ErrorOf([&] { table->FieldByName("N")->SetAsInteger(2); }), QStringLiteral("Поле 'N' не может изменяться"));
    table->Cancel();
}

TEST(MemoryData, DeletingTheLastFilteredRecordFallsBackToThePreviousThatPasses)
{
    auto table = MakeTable({{"N", ftInteger}}, {{1}, {2}, {3}, {4}, {5}});
    table->SetOnFilterRecord([](TDataSet* dataSet, bool& accept) { accept = dataSet->FieldByName("N")->AsInteger() != 4; });
    table->SetFiltered(true);
    EXPECT_EQ(column(*table, "N"), (QStringList{"1", "2", "3", "5"}));
    table->Last();
    table->Delete();
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 3);
    EXPECT_EQ(table->RecordCount(), 4);
}

TEST(MemoryData, EmptyTableAndCopyStructure)
{
    TkvMemoryData closed;
    closed.EmptyTable();
    auto table = MakeTable({{"N", ftInteger}, {"S", ftString, 7}}, {{1, "a"}, {2, "b"}});
    table->EmptyTable();
    EXPECT_TRUE(table->IsEmpty());
    EXPECT_EQ(table->RecordCount(), 0);

    TkvMemoryData copy;
    copy.CopyStructure(table.get());
    copy.Open();
    EXPECT_EQ(copy.FieldCount(), 2);
    EXPECT_EQ(copy.FieldByName("S")->Size, 7);
}

// ---- sorting ----

TEST(MemoryDataSort, EqualKeysKeepCreationOrderAndNullsComeFirst)
{
    auto table = MakeTable({{"NAME", ftString, 20}, {"YEAR_", ftInteger}, {"TAG", ftString, 5}},
                           {{"бета", 2024, "a"}, {"Альфа", 2023, "b"}, {"БЕТА", 2024, "c"}, {QVariant(), 2020, "d"},
                            {"альфа", 2023, "e"}, {"бета", QVariant(), "f"}});
    table->Next();
    table->Next();
    table->SortOnFields("NAME;YEAR_", true, false);
    EXPECT_EQ(table->FieldByName("TAG")->AsString(), QStringLiteral("c"));   // the cursor follows its record
    EXPECT_EQ(table->RecNo(), 6);
    EXPECT_TRUE(table->GetIsIndexField(table->FieldByName("YEAR_")));
    EXPECT_EQ(column(*table, "TAG"), (QStringList{"d", "b", "e", "f", "a", "c"}));
    table->SortOnFields("NAME;YEAR_", true, true);
    EXPECT_EQ(column(*table, "TAG"), (QStringList{"c", "a", "f", "e", "b", "d"}));
    table->SortOnFields("NAME", false, false);
    EXPECT_EQ(column(*table, "TAG"), (QStringList{"d", "e", "b", "a", "f", "c"}));
}

TEST(MemoryDataSort, NumbersDatesAndExactDecimals)
{
    auto table = MakeTable({{"F", ftFloat}, {"D", ftDate}, {"B", ftBCD, 2, false, 15}, {"I8", ftLargeint}},
                           {{2.5, QDate(2024, 1, 2), -1.5, Q_INT64_C(5000000000)},
                            {-3.0, QDate(1990, 5, 1), 10.25, Q_INT64_C(-5000000000)},
                            {0.1, QDate(2024, 1, 1), 0.01, 0}});
    table->SortOnFields("F");
    EXPECT_EQ(column(*table, "F"), (QStringList{"-3", "0,1", "2,5"}));
    table->SortOnFields("D");
    EXPECT_EQ(column(*table, "F"), (QStringList{"-3", "0,1", "2,5"}));
    table->SortOnFields("B");
    EXPECT_EQ(column(*table, "B"), (QStringList{"-1,5", "0,01", "10,25"}));
    table->SortOnFields("I8", false, true);
    EXPECT_EQ(column(*table, "I8"), (QStringList{"5000000000", "0", "-5000000000"}));
}

TEST(MemoryDataSort, MemoAndCalculatedFieldsCannotBeSortedOn)
{
    auto table = MakeTable({{"M", ftMemo}, {"N", ftInteger}}, {{"x", 1}});
    table->SortOnFields("N");
    EXPECT_THROW(table->SortOnFields("N;M"), EDatabaseError);
    EXPECT_FALSE(table->GetIsIndexField(table->FieldByName("N")));
    EXPECT_THROW(table->SortOnFields("MISSING"), EDatabaseError);
}

// ---- searching ----

struct LocateCase
{
    const char* fields;
    QVariant keys;
    TLocateOptions options;
    int found;   // the N of the record found, 0 for none
};

TEST(MemoryDataLocate, ScanAndGenericSearchAgree)
{
    auto table = MakeTable({{"N", ftInteger}, {"NAME", ftString, 20}, {"D", ftDate}},
                           {{1, QStringLiteral("Ёлка"), QDate(2024, 1, 1)}, {2, QStringLiteral("ёлка  "), QDate(2024, 1, 2)},
                            {3, QStringLiteral("Ель"), QVariant()}, {4, QVariant(), QDate(2024, 1, 2)}, {5, "abc", QDate(2024, 1, 3)}});
    const std::vector<LocateCase> cases = {
        {"NAME", QStringLiteral("ёлка  "), {}, 0},                     // the key is trimmed, the text is not
        {"NAME", QStringLiteral("ёлка"), loPartialKey, 2},
        {"NAME", QStringLiteral("ЁЛКА  "), loCaseInsensitive, 1},
        {"NAME", QStringLiteral("Е"), loPartialKey, 3},
        {"NAME", QStringLiteral("е"), loPartialKey, 0},
        {"NAME", QStringLiteral("е"), loPartialKey | loCaseInsensitive, 3},
        {"NAME", QStringLiteral("ABC€"), loCaseInsensitive, 0},
        {"NAME", QVariant(), {}, 4},
        {"N;D", QVariantList{4, QDate(2024, 1, 2)}, {}, 4},
        {"N;D", QVariantList{3, QDate(2024, 1, 2)}, {}, 0},
        {"D", QVariant(), {}, 3},
        {"N", QStringLiteral("5"), {}, 5},
        {"N", QStringLiteral("x"), {}, 0}};
    for (const LocateCase& c : cases) {
        for (const bool generic : {false, true}) {
            table->Last();
            const bool found = generic ? LocateRecord(table.get(), c.fields, c.keys, c.options)
                                       : table->Locate(c.fields, c.keys, c.options);
            EXPECT_EQ(found, c.found != 0) << c.fields << ' ' << c.keys.toString().toStdString() << " generic " << generic;
            EXPECT_EQ(table->FieldByName("N")->AsInteger(), found ? c.found : 5) << c.fields;
        }
    }
}

TEST(MemoryDataLocate, CurrentRecordFirstAndFiltersRespected)
{
    auto table = MakeTable({{"N", ftInteger}, {"K", ftString, 5}}, {{1, "a"}, {2, "b"}, {3, "a"}});
    table->Last();
    int scrolls = 0;
    table->AfterScroll = [&](TDataSet*) { ++scrolls; };
    EXPECT_TRUE(table->Locate("K", "a", {}));
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 3);
    EXPECT_EQ(scrolls, 1);
    table->SetOnFilterRecord([](TDataSet* dataSet, bool& accept) { accept = dataSet->FieldByName("N")->AsInteger() != 1; });
    table->SetFiltered(true);
    table->Last();
    table->Prior();
    EXPECT_TRUE(table->Locate("K", "a", {}));
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 3);
}

// A search repeated on the same fields goes through an index; it must follow every change.
TEST(MemoryDataLocate, RepeatedSearchesFollowEveryChange)
{
    auto table = MakeTable({{"N", ftInteger}, {"K", ftString, 5}, {"F", ftFloat}},
                           {{1, "a", 0.5}, {2, "b", -0.0}, {3, "A", 2.0}, {4, QVariant(), QVariant()}});
    const auto found = [&](const char* fields, const QVariant& key, TLocateOptions options = {}) {
        table->First();
        for (int i = 0; i < 2; ++i)   // the first search scans, the second uses the index
            if (!table->Locate(fields, key, options))
                return 0;
        return table->FieldByName("N")->AsInteger();
    };
    EXPECT_EQ(found("K", "A"), 3);
    EXPECT_EQ(found("K", "A", loCaseInsensitive), 1);
    EXPECT_EQ(found("K", QVariant()), 4);
    EXPECT_EQ(found("K", "c"), 0);
    EXPECT_EQ(found("F", 0.0), 2);
    EXPECT_EQ(found("F", QVariant()), 4);
    EXPECT_EQ(found("N;K", QVariantList{3, "A"}), 3);
    EXPECT_EQ(found("N", "2.5"), 0);

    const auto edit = [&](int n, const QVariant& key) {
        ASSERT_TRUE(table->Locate("N", n, {}));
        table->Edit();
        table->FieldByName("K")->SetAsVariant(key);
        table->Post();
    };
    EXPECT_EQ(found("K", "b"), 2);
    edit(2, "c");
    EXPECT_EQ(found("K", "b"), 0);
    EXPECT_EQ(found("K", "c"), 2);
    table->First();
    table->Insert();   // before the first record: now the first match
    table->FieldByName("N")->SetAsInteger(5);
    table->FieldByName("K")->SetAsString("c");
    table->Post();
    EXPECT_EQ(found("K", "c"), 5);
    EXPECT_EQ(found("K", "A"), 3);
    table->First();
    table->Delete();
    EXPECT_EQ(found("K", "c"), 2);
    table->SortOnFields("N", false, true);
    EXPECT_EQ(found("K", "a", loCaseInsensitive), 3);
    table->SetOnFilterRecord([](TDataSet* dataSet, bool& accept) { accept = dataSet->FieldByName("N")->AsInteger() != 3; });
    table->SetFiltered(true);
    EXPECT_EQ(found("K", "a", loCaseInsensitive), 1);
    table->SetFiltered(false);
    table->EmptyTable();
    EXPECT_EQ(found("K", "a"), 0);
}

TEST(MemoryDataLocate, LookupNeverMovesTheCursor)
{
    auto table = MakeTable({{"N", ftInteger}, {"K", ftString, 5}, {"D", ftDate}}, {{1, "a", QDate(2024, 5, 1)}, {2, "b", QVariant()}});
    table->Last();
    EXPECT_EQ(table->Lookup("K", "a", "N"), QVariant(1));
    EXPECT_EQ(table->Lookup("K", "a", "D;N"), QVariant(QVariantList{QDate(2024, 5, 1), 1}));
    EXPECT_EQ(table->Lookup("K", "b", "D"), QVariant());
    EXPECT_EQ(table->Lookup("K", "a", ""), QVariant());
    EXPECT_EQ(table->Lookup("K", "A", "N"), QVariant());
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 2);
}

// A calculated result is read on the record itself; the cursor comes back afterwards.
TEST(MemoryDataLocate, LookupOfACalculatedFieldRestoresTheCursor)
{
    TkvMemoryData table;
    table.AddField<TIntegerField>("N");
    table.AddField<TIntegerField>("TWICE", fkCalculated);
    table.OnCalcFields = [](TDataSet* ds) { ds->FieldByName("TWICE")->SetAsInteger(2 * ds->FieldByName("N")->AsInteger()); };
    table.Open();
    for (int n : {1, 2, 3}) {
        table.Append();
        table.FieldByName("N")->SetAsInteger(n);
        table.Post();
    }
    table.First();
    table.Next();
    EXPECT_EQ(table.Lookup("N", 3, "TWICE"), QVariant(6));
    EXPECT_EQ(table.Lookup("N", 4, "TWICE"), QVariant());
    EXPECT_EQ(table.FieldByName("N")->AsInteger(), 2);
}

// ---- permissions and posting after edit ----

TEST(MemoryDataEdit, RefusedChangesEndSilently)
{
    auto table = MakeTable({{"N", ftInteger}}, {{1}});
    table->CanDelete = false;
    table->CanEdit = false;
    table->CanInsert = false;
    EXPECT_THROW(table->Delete(), EAbort);
    EXPECT_THROW(table->Edit(), EAbort);
    EXPECT_THROW(table->Append(), EAbort);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(table->RecordCount(), 1);
    // Loading still appends.
    auto source = MakeTable({{"N", ftInteger}}, {{2}});
    table->LoadFromText(SaveDataSetAsXmlPacket(source.get(), QString(), false, xpeUTF8, false, false));
    EXPECT_EQ(table->RecordCount(), 2);
}

TEST(MemoryDataEdit, PostAfterEditPostsEachChangedText)
{
    TkvMemoryData table;
    table.FieldDefs().Add("N", ftInteger);
    table.FieldDefs().Add("F", ftFloat);
    table.FieldDefs().Add("I8", ftLargeint);
    table.PostAfterEdit = true;
    table.Open();
    AppendRow(table, {1, 1.5, 0});
    int posts = 0;
    table.AfterPost = [&](TDataSet*) { ++posts; };
    table.Edit();
    table.FieldByName("F")->SetText(QStringLiteral("2,50"));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(table.State(), dsEdit);
    EXPECT_EQ(table.FieldByName("F")->AsString(), QStringLiteral("2,5"));
    table.FieldByName("F")->SetText(QStringLiteral("2,5"));
    EXPECT_EQ(posts, 1);
    table.FieldByName("I8")->SetText(QStringLiteral("9007199254740993"));
    EXPECT_EQ(table.FieldByName("I8")->AsLargeInt(), Q_INT64_C(9007199254740993));
    EXPECT_THROW(table.FieldByName("N")->SetText(QStringLiteral("x")), EConvertError);
    table.FieldByName("N")->SetText(QString());
    EXPECT_TRUE(table.FieldByName("N")->IsNull());
    table.Cancel();
    EXPECT_TRUE(table.FieldByName("N")->IsNull());   // already posted
}

// ---- loading ----

class MemoryDataLoad : public ::testing::Test
{
protected:
    QString packetFile(const QString& name, TDataSet& source)
    {
        const QString path = folder.filePath(name);
        SaveDataSetAsXmlPacket(&source, path, false, xpeUTF8, false, false);
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(MemoryDataLoad, FieldsFromThePacketAndSortedOnOpening)
{
    auto source = MakeTable({{"KODP", ftString, 8}, {"NAME", ftString, 30}, {"SUMMA", ftFloat}},
                            {{"0002", QStringLiteral("бета"), 1.5}, {"0001", QStringLiteral("Альфа"), QVariant()}});
    TkvMemoryData table;
    table.FileName = packetFile("firms.xml", *source);
    table.FieldsFromXML = true;
    table.SortFields = "NAME";
    int newRecords = 0;
    table.OnNewRecord = [&](TDataSet*) { ++newRecords; };
    table.Open();
    EXPECT_EQ(newRecords, 0);
    EXPECT_TRUE(bool(table.OnNewRecord));
    EXPECT_EQ(table.FieldByName("KODP")->Size, 8);
    EXPECT_EQ(column(table, "KODP"), (QStringList{"0001", "0002"}));
    EXPECT_EQ(column(table, "SUMMA"), (QStringList{"-", "1,5"}));

    TkvMemoryData missing;
    missing.FileName = folder.filePath("none.xml");
    missing.FieldsFromXML = true;
    EXPECT_EQ(ErrorOf([&] { missing.Open(); }), QStringLiteral("Ошибка открытия файла - ") + missing.FileName);
    TkvMemoryData quiet;
    quiet.FieldDefs().Add("N", ftInteger);
    quiet.FileName = missing.FileName;
    quiet.Open();
    EXPECT_TRUE(quiet.IsEmpty());
}

TEST_F(MemoryDataLoad, DetailFollowsItsMasterAndTakesAChangedKey)
{
    auto master = MakeTable({{"KODP", ftString, 8}}, {{"0001"}, {"0002"}});
    TDataSource masterSource(master.get());
    auto rows = MakeTable({{"KODP", ftString, 8}, {"N", ftInteger}}, {{"0001", 1}, {"0002", 2}, {"0001", 3}});
    TkvMemoryData detail;
    detail.FileName = packetFile("detail.xml", *rows);
    detail.FieldsFromXML = true;
    detail.SetMasterSource(&masterSource);
    detail.SetMasterFields("KODP");
    detail.Open();
    EXPECT_EQ(detail.RecordCount(), 3);
    EXPECT_EQ(column(detail, "N"), (QStringList{"1", "3"}));
    master->Next();
    EXPECT_EQ(column(detail, "N"), (QStringList{"2"}));
    master->Prior();
    int posts = 0;
    detail.AfterPost = [&](TDataSet*) { ++posts; };
    master->Edit();
    master->FieldByName("KODP")->SetAsString("0009");
    EXPECT_EQ(column(detail, "N"), (QStringList{"1", "3"}));
    EXPECT_EQ(posts, 2);   // each rewritten record is edited and posted
    master->Post();
    EXPECT_EQ(column(detail, "KODP"), (QStringList{"0009", "0009"}));
    // New detail records take the master's key.
    detail.Append();
    detail.FieldByName("N")->SetAsInteger(4);
    detail.Post();
    EXPECT_EQ(column(detail, "KODP"), (QStringList{"0009", "0009", "0009"}));
}

TEST_F(MemoryDataLoad, FromAnotherDataSet)
{
    auto source = MakeTable({{"N", ftInteger}, {"S", ftString, 10}}, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}});
    TkvMemoryData table;
    EXPECT_EQ(table.LoadFromDataSet(source.get(), 0, false), 6);
    EXPECT_EQ(column(table, "S"), (QStringList{"a", "b", "c", "d", "e", "f"}));
    table.EmptyTable();
    source->SetRecNo(2);
    EXPECT_EQ(table.LoadFromDataSet(source.get(), 5, true), 5);
    EXPECT_EQ(column(table, "N"), (QStringList{"2", "3", "4", "5", "6"}));
    source->SetRecNo(4);
    EXPECT_EQ(table.LoadFromDataSet(source.get(), 5, true), 3);
    EXPECT_EQ(table.LoadFromDataSet(&table, 0, true), 0);
}

// Rows loaded into a detail keep their own keys; the master filters them no more.
TEST_F(MemoryDataLoad, FromAnotherDataSetIntoADetail)
{
    auto master = MakeTable({{"KODP", ftString, 8}}, {{"0001"}});
    TDataSource masterSource(master.get());
    auto source = MakeTable({{"KODP", ftString, 8}}, {{"0001"}, {"0002"}, {"0003"}});
    TkvMemoryData detail;
    detail.SetMasterSource(&masterSource);
    detail.SetMasterFields("KODP");
    EXPECT_EQ(detail.LoadFromDataSet(source.get(), 0, false), 3);
    EXPECT_EQ(column(detail, "KODP"), (QStringList{"0001", "0002", "0003"}));
}

TEST_F(MemoryDataLoad, CopyRecordByPosition)
{
    auto source = MakeTable({{"A", ftInteger}, {"B", ftString, 5}}, {{7, "x"}});
    auto target = MakeTable({{"C", ftString, 5}, {"D", ftString, 5}});
    EXPECT_EQ(ErrorOf([&] { CopyRecordToMemoryData(source.get(), target.get(), false); }),
              QStringLiteral("Таблица не в режиме редактирования"));
    target->Append();
    CopyRecordToMemoryData(source.get(), target.get(), false);
    target->Post();
    EXPECT_EQ(TableRows(*target), (std::vector<QVariantList>{{"7", "x"}}));
}

}   // namespace
