// The older stream form: the reader of the stream and the streamed properties of query blocks.

#include "report/template/ComponentStream.h"
#include "report/template/CustomDestExpr.h"

#include "StreamBytes.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Stands in for the engine's block class so that the collection factory has something to create.
// It reports itself non-empty whatever it holds, and all reading of streamed properties is left to
// the base class.
class TStreamBlock : public TCustomDestExpr
{
public:
    using TCustomDestExpr::TCustomDestExpr;
    bool IsEmptyValue() const override { return false; }
};

// A block read from the properties of the first item of a streamed collection.
TStreamBlock* ReadBlock(TDocFormCollection& blocks, const QByteArray& bytes)
{
    // The parsed component stays in a local because Find hands out a pointer to a value in it, and
    // ReadStreamedItems still needs that value. The block returned at the end belongs to the
    // caller's collection and lives no longer than that.
    const TStreamObject object = ReadComponentStream(bytes);
    const TStreamValue* list = object.Find(QStringLiteral("Blocks"));
    EXPECT_NE(list, nullptr);
    ReadStreamedItems(blocks, *list);
    return blocks.ItemAs<TStreamBlock>(0);
}

// Returns a stream with four levels still open: the grid's children, its properties, the Blocks
// collection and the property list of the first item. The caller appends the block's properties
// right here, and CloseGrid then has to supply the four matching ends.
TStreamBytes GridWithBlock()
{
    TStreamBytes bytes;
    bytes.Name("TDesGridReport").Name("Grid").Name("Blocks").CollectionBegin().ListBegin();
    return bytes;
}

// Appends one whole collection item with the properties Text, FieldName and Kind, and closes its
// property list. It may be called only between CollectionBegin and the End of that collection.
TStreamBytes& Item(TStreamBytes& bytes, const char* text, const char* field, int kind)
{
    return bytes.ListBegin().Name("Text").String(QLatin1String(text)).Name("FieldName")
        .String(QLatin1String(field)).Name("Kind").Int(kind).End();
}

TStreamBytes& CloseGrid(TStreamBytes& bytes)
{
    return bytes.End().End().End().End();   // block, collection, grid properties, children
}

}   // namespace

TEST(StreamForm, ReadsValuesPropertiesCollectionsAndChildren)
{
    TStreamBytes bytes;
    // The three integers lie in the ranges of one, two and four byte numbers, so each width the
    // stream can use has a value that belongs to it.
    bytes.Name("TReportGrid").Name("Grid1")
        .Name("Small").Int(-5).Name("Middle").Int(-1200).Name("Large").Int(70000)
        .Name("Title").String(QStringLiteral("Выбросы")).Name("Align").Ident("alTop")
        .Name("Sizes").Ints({1, 2})
        .Name("Items").CollectionBegin()
            .Int(3).ListBegin().Name("A").Int(1).End()          // an item with its order number
            .ListBegin().Name("A").Int(2).End()
        .End()
        .End();                                                   // end of the grid's properties
    // The child has a prefix byte and a position before its class name. Its two ends close an
    // empty property list and an empty list of children; the end on the next line closes the
    // grid's own children.
    bytes.Raw(0xF2).Int(4).Name("TChild").Name("Child").End().End();   // positioned child
    bytes.End();
    const TStreamObject grid = ReadComponentStream(bytes.Bytes);
    EXPECT_EQ(grid.ClassName, QStringLiteral("TReportGrid"));
    EXPECT_EQ(grid.Name, QStringLiteral("Grid1"));
    EXPECT_EQ(grid.Find(QStringLiteral("Small"))->ToInteger(), -5);
    EXPECT_EQ(grid.Find(QStringLiteral("Middle"))->ToInteger(), -1200);
    EXPECT_EQ(grid.Find(QStringLiteral("Large"))->ToInteger(), 70000);
    EXPECT_EQ(grid.Find(QStringLiteral("Title"))->ToText(), QStringLiteral("Выбросы"));
    EXPECT_EQ(grid.Find(QStringLiteral("Align"))->ToText(), QStringLiteral("alTop"));
    EXPECT_EQ(grid.Find(QStringLiteral("Sizes"))->List.size(), 2u);
    const TStreamValue* items = grid.Find(QStringLiteral("Items"));
    // The order number 3 before the first item must not be counted as an item, so the size is 2.
    // Index 1 with property 0 is then the A of the second item, which is 2.
    ASSERT_EQ(items->Items.size(), 2u);
    EXPECT_EQ(items->Items[1][0].Value.ToInteger(), 2);
    ASSERT_EQ(grid.Children.size(), 1u);
    EXPECT_EQ(grid.Children[0].ClassName, QStringLiteral("TChild"));
    // A text that is not a number is refused with the reader's own exception instead of being
    // turned into 0.
    EXPECT_THROW(grid.Find(QStringLiteral("Title"))->ToInteger(), EStreamFormError);
}

TEST(StreamForm, ExtendedFloatsAndDamagedStreams)
{
    // 1.5 = mantissa 0xC000000000000000, exponent 16383
    TStreamBytes bytes;
    // The type byte 5 is written raw, followed by the ten bytes of an extended float.
    bytes.Name("T").Name("").Name("F").Raw(5);
    // The least significant byte comes first: eight bytes of mantissa ending in 0xC0, then the
    // exponent as 0xFF 0x3F, which is 0x3FFF or 16383.
    for (int byte : {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})
        bytes.Raw(byte);
    bytes.End().End();
    EXPECT_DOUBLE_EQ(ReadComponentStream(bytes.Bytes).Find(QStringLiteral("F"))->Float, 1.5);

    // The lengths are given because the second text has a zero byte inside, where a plain C string
    // would end. The first stream stops right after its class name (4 + 1 + 11 = 16 bytes), the
    // second has the lone byte 0x63 as the value of X, and the third does not start with TPF0.
    for (const QByteArray& damaged : {QByteArray("TPF0\x0bTReportGrid", 16), QByteArray("TPF0\x01T\x00\x01X\x63", 10),
                                      QByteArray("<?xml")}) {
        EXPECT_THROW(ReadComponentStream(damaged), EStreamFormError);
    }
    // a property whose value opens a list in a list a hundred thousand times: refused, not a stack overflow
    EXPECT_THROW(ReadComponentStream(QByteArray("TPF0\x01T\x00\x01P", 9) + QByteArray(100000, '\x01')), EStreamFormError);
}

TEST(StreamForm, BlockTakesSevenNumbersAndNotTheTableNumber)
{
    struct TCase { int Status; int TableID; };
    // an Oper block gets table 2 from its status; the eighth number is never taken
    for (const TCase c : {TCase{bsOper, 2}, TCase{bsForSelect, 0}, TCase{bsValue, 0}}) {
        TStreamBytes bytes = GridWithBlock();
        // The order is status, both destinations, then the sides from the fourth number and the
        // offsets from the sixth. The 77 in the last place would turn up in TableID if the reader
        // took it.
        bytes.Name("BlockProp").Ints({c.Status, 4, -1, 2, 0, 35, 0, 77});
        CloseGrid(bytes);
        TDocFormCollection blocks(nullptr, TCollection::FactoryOf<TStreamBlock>());
        TStreamBlock* block = ReadBlock(blocks, bytes.Bytes);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Status(), c.Status);
        EXPECT_EQ(block->TrueDest, 4);
        EXPECT_EQ(block->FalseDest, -1);
        EXPECT_EQ(block->TrueSide, 2);
        EXPECT_EQ(block->TrueOffset, 35);
        EXPECT_EQ(block->TableID, c.TableID);
        EXPECT_TRUE(block->TableName.isEmpty());
        // The stream holds no item list, so this one was made by setting the status.
        EXPECT_NE(block->ValueList(), nullptr);
    }
}

TEST(StreamForm, BlockListsAreReadOnlyFromCollectionsAndKeepWhatWasReadBeforeAFault)
{
    TStreamBytes bytes = GridWithBlock();
    bytes.Name("BlockProp").Ints({bsSelect, -1, -1, 0, 0, 0, 0, 0});
    bytes.Name("ExprColl").CollectionBegin();
    Item(bytes, "NAME", "NAME", 6);
    Item(bytes, "AMOUNT", "AMOUNT", 6);
    bytes.End();
    bytes.Name("WhereColl").CollectionBegin();
    Item(bytes, "REGION", "REGION", 6);
    // The fault sits in the middle of the list, so that items before and after it show where
    // reading stops.
    bytes.ListBegin().Name("Kind").String(QStringLiteral("шесть")).End();   // a text where a number belongs
    Item(bytes, "LOST", "LOST", 6);
    bytes.End();
    bytes.Name("OrderColl").String(QStringLiteral("not a collection"));
    // This list comes after the faulty one: a fault ends the reading of its own collection, not of
    // the whole block.
    bytes.Name("GroupColl").CollectionBegin();
    Item(bytes, "FIRM", "FIRM", 6);
    bytes.End();
    CloseGrid(bytes);

    TDocFormCollection blocks(nullptr, TCollection::FactoryOf<TStreamBlock>());
    TStreamBlock* block = ReadBlock(blocks, bytes.Bytes);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->GetValueCount(), 2);
    EXPECT_EQ(block->ValueList()->ItemAs<TCustomItem>(1)->FieldName, QStringLiteral("AMOUNT"));
    EXPECT_EQ(block->ValueList()->ItemAs<TCustomItem>(1)->Kind, ikQueryField);
    // the faulty second item stays as far as it was read; nothing after it is taken
    ASSERT_NE(block->WhereList(), nullptr);
    // REGION and the faulty item make two; LOST is dropped.
    EXPECT_EQ(block->WhereList()->Count(), 2);
    EXPECT_EQ(block->WhereList()->ItemAs<TCustomItem>(0)->FieldName, QStringLiteral("REGION"));
    // A property of the wrong type creates no list, so the block looks as if it had no order at
    // all.
    EXPECT_EQ(block->OrderList(), nullptr);
    ASSERT_NE(block->GroupList(), nullptr);
    EXPECT_EQ(block->GroupList()->ItemAs<TCustomItem>(0)->FieldName, QStringLiteral("FIRM"));
}

TEST(StreamForm, BlockWithABadStatusIsADamagedStream)
{
    // Unlike a bad list item, which the block puts up with, a bad status is passed on to the
    // caller as an exception.
    for (const int status : {27, -1}) {
        TStreamBytes bytes = GridWithBlock();
        bytes.Name("BlockProp").Ints({status, -1, -1, 0, 0, 0, 0, 0});
        CloseGrid(bytes);
        TDocFormCollection blocks(nullptr, TCollection::FactoryOf<TStreamBlock>());
        EXPECT_THROW(ReadBlock(blocks, bytes.Bytes), EStreamFormError);
    }
}
