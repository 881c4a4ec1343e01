// The movement table's lines: how the four lists of a waste share its lines, and their order.

#include "modules/waste/core/movement/MovementTable.h"

#include "shared/data/kvMemoryData.h"

#include <gtest/gtest.h>

using namespace waste;

namespace {

MovementWaste makeWaste(const QString& id, const QString& ktv786, std::optional<double> generation = std::nullopt)
{
    MovementWaste waste;
    waste.IdWaste = id;
    waste.Ktv786 = ktv786;
    waste.De2 = generation;
    return waste;
}

MovementEntry entry(double quantity, const QString& name)
{
    return {quantity, name, QString()};
}

// The names of one list on each line ("-" where the line holds no entry of it).
QStringList namesOn(const QVector<MovementLine>& lines, MovementList list)
{
    QStringList names;
    for (const MovementLine& line : lines)
        names << (line.Entries[list] ? line.Entries[list]->Name : QStringLiteral("-"));
    return names;
}

}   // namespace

TEST(MovementTable, AWasteTakesAsManyLinesAsItsLongestList)
{
    const MovementWaste bare = makeWaste(QStringLiteral("1"), QStringLiteral("A"));
    QVector<MovementLine> lines;
    AppendMovementLines(bare, lines);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(namesOn(lines, mlReceipts), QStringList{QStringLiteral("-")});

    MovementWaste busy = makeWaste(QStringLiteral("2"), QStringLiteral("B"));
    busy.Lists[mlReceipts] = {entry(1, QStringLiteral("r1")), entry(2, QStringLiteral("r2")), entry(3, QStringLiteral("r3"))};
    busy.Lists[mlTransfers] = {entry(4, QStringLiteral("t1"))};
    lines.clear();
    AppendMovementLines(busy, lines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(namesOn(lines, mlReceipts), (QStringList{"r1", "r2", "r3"}));
    EXPECT_EQ(namesOn(lines, mlTransfers), (QStringList{"t1", "-", "-"}));
    for (const MovementLine& line : lines)
        EXPECT_EQ(line.Waste, &busy);
}

TEST(MovementTable, AnEntryWithoutNameLeavesItsLineOpenForTheNext)
{
    // A supplier without purposes: its entry has no name, so the next receipt goes onto its line.
    MovementWaste waste = makeWaste(QStringLiteral("1"), QStringLiteral("A"));
    waste.Lists[mlReceipts] = {{std::nullopt, QString(), QString()}, entry(2, QStringLiteral("Использование"))};
    waste.Lists[mlPlacements] = {{5, QStringLiteral("Хранение"), QStringLiteral("12")}};
    QVector<MovementLine> lines;
    AppendMovementLines(waste, lines);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].Entries[mlReceipts]->Name, QStringLiteral("Использование"));
    EXPECT_EQ(*lines[0].Entries[mlReceipts]->Quantity, 2.0);

    TkvMemoryData table;
    DefineMovementTable(table);
    table.Open();
    FillMovementTable(table, lines);
    ASSERT_EQ(table.RecordCount(), 1);
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("COL_08"))->AsString(), QStringLiteral("Использование"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("COL_15"))->AsString(), QStringLiteral("12"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("COL_13"))->AsFloat(), 5.0);
    EXPECT_TRUE(table.FieldByName(QStringLiteral("COL_09"))->IsNull());
}

TEST(MovementTable, LinesOrderByCodeThenGenerationKeepingEachWastesLines)
{
    MovementWaste large = makeWaste(QStringLiteral("1"), QStringLiteral("b1"), 9);
    const MovementWaste& largeRef = large;
    large.Lists[mlOperations] = {entry(1, QStringLiteral("o1")), entry(1, QStringLiteral("o2"))};
    const MovementWaste small = makeWaste(QStringLiteral("2"), QStringLiteral("B1"), 3);
    const MovementWaste noGeneration = makeWaste(QStringLiteral("3"), QStringLiteral("b1"));
    const MovementWaste first = makeWaste(QStringLiteral("4"), QStringLiteral("a"), 100);
    const MovementWaste noCode = makeWaste(QStringLiteral("5"), QString(), 1);
    QVector<MovementLine> lines;
    for (const MovementWaste* waste : {&largeRef, &small, &noGeneration, &first, &noCode})
        AppendMovementLines(*waste, lines);
    SortMovementLines(lines);
    QStringList order;
    for (const MovementLine& line : lines)
        order << line.Waste->IdWaste;
    EXPECT_EQ(order, (QStringList{"5", "4", "3", "2", "1", "1"}));
    EXPECT_EQ(namesOn(lines, mlOperations).mid(4), (QStringList{"o1", "o2"}));
}
