// The balance scheme laid out with a font of fixed pitch (6 pixels a character, lines of 13: h is
// 17 and the widest quantity 96 pixels), and its totals.

#include "modules/production/core/BalanceScheme.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/gfx/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

using namespace prodref;

namespace {

// Holds the data that a test fills list by list and the fixed metrics that make the pixel
// positions below computable by hand. GoogleTest builds a new fixture for each test, so lists
// filled in one test do not reach another.
class BalanceSchemeTest : public ::testing::Test
{
protected:
    const TFixedTextMetrics Metrics{6, 13};
    TSchemeData Data;

    void SetUp() override
    {
        Data.UnitText = QStringLiteral("Оборудование: Колонна");
        Data.PixelsPerInch = 10;   // the page's share stays below the quantity's width
    }
    // The returned reference points into the list, so it holds until the next Add to that same
    // list; adding to other lists leaves it alone.
    TSchemeEntry& Add(int list, const char* text, std::optional<double> quantity = std::nullopt)
    {
        Data.Lists[list] << TSchemeEntry{QString::fromUtf8(text), quantity, QString(), QString()};
        return Data.Lists[list].back();
    }
    static bool HasText(const TPicture& picture, const QString& text)
    {
        // Compares the shape's complete list of lines, so a text that was wrapped over two lines
        // or is part of a longer one is not found.
        return std::any_of(picture.Shapes.begin(), picture.Shapes.end(), [&](const TPictureShape& shape) {
            return shape.Kind == TPictureShape::skText && shape.Lines == QStringList{text};
        });
    }
    static QList<TPictureShape> Shapes(const TPicture& picture, TPictureShape::TKind kind)
    {
        QList<TPictureShape> shapes;
        for (const TPictureShape& shape : picture.Shapes)
            if (shape.Kind == kind)
                shapes << shape;
        return shapes;
    }
};

}   // namespace

TEST_F(BalanceSchemeTest, TheTotalsTurnRedBeyondATenthAndLeaveEnergyOut)
{
    // The inputs sum to 60 + 50 = 110 and the outputs to 90 + 10 = 100; counting the energy would
    // make them 610 and 400. A difference of 10 against 100 is exactly a tenth and stays unmarked.
    Add(flRawMaterials, "Аммиак", 60);
    TSchemeEntry& parts = Add(flPartsIn, "Катализатор", 50);
    Add(flEnergyIn, "Электроэнергия", 500);
    Add(flProducts, "Кислота", 90);
    Add(flWasteOut, "Шлам", 10);
    Add(flEnergyOut, "Пар", 300);
    TBalanceTotals totals = BalanceTotals(Data);
    EXPECT_DOUBLE_EQ(totals.Input, 110);
    EXPECT_DOUBLE_EQ(totals.Output, 100);
    EXPECT_FALSE(totals.InputRed);
    EXPECT_FALSE(totals.OutputRed);
    EXPECT_EQ(totals.InputText, QStringLiteral("110 т"));
    // Now 111 against 100 goes past the tenth, and the larger side alone turns red. The reference
    // is still good because the later Add calls went to other lists.
    parts.Quantity = 51;
    totals = BalanceTotals(Data);
    EXPECT_TRUE(totals.InputRed);
    EXPECT_FALSE(totals.OutputRed);
    EXPECT_TRUE(BalanceTotals(TSchemeData{}).InputText == QStringLiteral("0 т"));

    // energy shows its bare quantity; a material without a quantity "т" alone
    EXPECT_EQ(SchemeQuantityText(flEnergyIn, 500), QStringLiteral("500"));
    EXPECT_EQ(SchemeQuantityText(flRawMaterials, std::nullopt), QStringLiteral("т"));
    Add(flRawMaterials, "Вода");
    EXPECT_TRUE(HasText(LayOutBalanceScheme(Data, true, Metrics).Picture, QStringLiteral("т")));
}

TEST_F(BalanceSchemeTest, OneEmissionStandsCentredOverTheUnit)
{
    Add(flRawMaterials, "Аммиак", 60);
    Add(flProducts, "Кислота", 50);
    Add(flEmissionsOut, "Оксиды азота", 1);
    const TBalanceScheme scheme = LayOutBalanceScheme(Data, true, Metrics);
    EXPECT_EQ(scheme.h, 17);
    EXPECT_EQ(scheme.B, 96);
    EXPECT_EQ(scheme.S, 2);
    EXPECT_EQ(scheme.N, 3);
    EXPECT_EQ(scheme.D, 100);
    // 96 + 19 = 115, and with D at 100 the middle computed below is 115 + 52 = 167.
    EXPECT_EQ(scheme.Xu, 96 + 19);
    const QList<TPictureShape> frames = Shapes(scheme.Picture, TPictureShape::skFrame);
    const auto emission = std::find_if(frames.begin(), frames.end(), [&](const TPictureShape& frame) {
        return frame.Top == scheme.h + 5;   // the emission row
    });
    ASSERT_NE(emission, frames.end());
    const int unitMiddle = scheme.Xu + (scheme.D + 4) / 2;
    // Halving whole pixels can lose one on either side, hence the tolerance.
    EXPECT_LE(std::abs((emission->Left + emission->Right) / 2 - unitMiddle), 1);
    // the joining line under the box starts at the unit's middle
    const QList<TPictureShape> lines = Shapes(scheme.Picture, TPictureShape::skLine);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const TPictureShape& line) {
        // 115 + 50 + 2 = 167, the same middle as unitMiddle. Top equal to Bottom picks horizontal
        // lines.
        return line.Top == line.Bottom && line.Left == scheme.Xu + scheme.D / 2 + 2;
    }));
    // the unit stands below the emission, with its pen of 2
    const auto unit = std::find_if(frames.begin(), frames.end(), [](const TPictureShape& f) { return f.PenWidth == 2; });
    ASSERT_NE(unit, frames.end());
    EXPECT_GT(unit->Top, emission->Bottom);

    // with the structure elements the path stands above and the emission moves below the unit
    Data.Path = {QStringLiteral("Цех: Цех 1")};
    const TBalanceScheme structured = LayOutBalanceScheme(Data, false, Metrics);
    const QList<TPictureShape> boxes = Shapes(structured.Picture, TPictureShape::skFrame);
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const TPictureShape& frame) { return frame.Top == 5; }));
    const auto unitBox = std::find_if(boxes.begin(), boxes.end(), [](const TPictureShape& f) { return f.PenWidth == 2; });
    ASSERT_NE(unitBox, boxes.end());
    // The box's height less 4 pixels; the bottom row is placed from it, so a taller unit moves
    // that row down.
    const int hn = unitBox->Bottom - unitBox->Top - 4;
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const TPictureShape& frame) {
        return frame.Top == structured.Ym + hn + 15;   // the bottom row
    }));
}

TEST_F(BalanceSchemeTest, UnitsSendingAndReceivingAreLabelledAtTheEdges)
{
    Data.EquipmentLevel = true;
    Add(flRawMaterials, "Аммиак", 60);
    Add(flPartsIn, "Катализатор", 1).From = QStringLiteral("17");
    Add(flPartsOut, "Полуфабрикат", 1).To = QStringLiteral("18");
    const TBalanceScheme scheme = LayOutBalanceScheme(Data, true, Metrics);
    // Eight characters of 6 pixels make 48, so both values below are expected at 48 + 5 = 53.
    const int mark = 6 * 8;   // "Инв.№ 17"
    EXPECT_EQ(scheme.Lw, mark + 5);
    EXPECT_EQ(scheme.Rw, mark + 5);
    EXPECT_TRUE(HasText(scheme.Picture, QStringLiteral("Инв.№ 17")));
    EXPECT_TRUE(HasText(scheme.Picture, QStringLiteral("Инв.№ 18")));
    const QList<TPictureShape> lines = Shapes(scheme.Picture, TPictureShape::skLine);
    // With Lw at 53 the line on the left runs from 5 to 58.
    const int left = scheme.Lw + 5;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const TPictureShape& line) {
        return line.Left == 5 && line.Right == left && line.Top == line.Bottom;
    }));
    const int right = scheme.B + scheme.D + scheme.Lw + 33 + scheme.B + 4;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const TPictureShape& line) {
        return line.Left == right && line.Right == right + scheme.Rw && line.Top == line.Bottom;
    }));
    // The picture ends 10 pixels past the end of the right line, so a wider label widens the
    // picture.
    EXPECT_EQ(scheme.Picture.Size.width(), right + scheme.Rw + 10);
}

TEST_F(BalanceSchemeTest, WithoutInputsTheUnitStartsAtTheLeftAndThePictureNarrows)
{
    // The raw materials are filled in just to be cleared again, so the first two layouts differ in
    // that list alone and their widths can be compared.
    Add(flProducts, "Кислота", 50);
    Add(flRawMaterials, "Аммиак", 60);
    const TBalanceScheme full = LayOutBalanceScheme(Data, true, Metrics);
    Data.Lists[flRawMaterials].clear();
    const TBalanceScheme bare = LayOutBalanceScheme(Data, true, Metrics);
    EXPECT_EQ(bare.B, full.B);
    EXPECT_EQ(bare.Xu, bare.Lw + 5);
    // B keeps its value without inputs, so what disappears from the width is one B and 14 pixels:
    // 110 where B is 96.
    EXPECT_EQ(bare.Picture.Size.width(), full.Picture.Size.width() - full.B - 14);

    // no rows at all: the unit's box and the legend's word alone
    Data.Lists[flProducts].clear();
    const TBalanceScheme empty = LayOutBalanceScheme(Data, true, Metrics);
    EXPECT_EQ(Shapes(empty.Picture, TPictureShape::skFrame).size(), 1);
    EXPECT_TRUE(HasText(empty.Picture, QStringLiteral("Легенда:")));
    EXPECT_EQ(Shapes(empty.Picture, TPictureShape::skText).size(), 2);   // the legend's word and the unit
}

TEST_F(BalanceSchemeTest, TheEntriesReadTheirTextsAndUnitsFromTheLists)
{
    // a list of the columns, each row its values (an empty text for NULL)
    const auto list = [](std::initializer_list<const char*> fields, std::initializer_list<QStringList> rows) {
        auto data = std::make_unique<TkvMemoryData>();
        for (const char* field : fields)
            data->FieldDefs().Add(QLatin1String(field), QByteArray(field) == "KOLT" ? ftFloat : ftString, 100);
        data->Open();
        for (const QStringList& row : rows) {
            data->Append();
            // An empty text is skipped, so the appended row keeps NULL there; the missing quantity
            // of "Вода" relies on this.
            for (int i = 0; i < row.size(); ++i)
                if (!row[i].isEmpty())
                    data->Fields()[i]->SetAsString(row[i]);
            data->Post();
        }
        return data;
    };
    auto raw = list({"NAME", "KOLT"}, {{"Аммиак", "30"}, {"Вода", ""}});
    auto parts = list({"NAME", "IN_", "IN_TO", "KOLT"}, {{"Сетка", "17", "12", "1"}, {"Своя", "12", "", "2"}});
    auto energy = list({"NAME", "KOLT"}, {{"0", "500"}});
    auto waste = list({"KTV786", "NAME", "NAZN", "IN_TO", "KOLT"}, {{"36122101424", "Шлам", "Размещение", "18", "1"}});
    // The lists left out stay null pointers, and the read must cope with them. The data sets
    // remain owned by the unique pointers above, which outlive the call.
    TDataSet* lists[flCount] = {};
    lists[flRawMaterials] = raw.get();
    lists[flPartsIn] = parts.get();
    lists[flEnergyIn] = energy.get();
    lists[flWasteOut] = waste.get();
    // Puts the cursor at the end, so a read that began at the current row would miss "Аммиак".
    raw->Last();
    // The last argument is the unit's own number, 12: the part row with IN_ 17 and IN_TO 12 came
    // from elsewhere and gets From, while the row with IN_ 12 is the unit's own and gets none.
    ReadSchemeEntries(Data, lists, QStringLiteral("12"));
    ASSERT_EQ(Data.Lists[flRawMaterials].size(), 2);
    EXPECT_EQ(Data.Lists[flRawMaterials][0].Text, QStringLiteral("Аммиак"));
    EXPECT_EQ(Data.Lists[flRawMaterials][0].Quantity, 30);
    EXPECT_FALSE(Data.Lists[flRawMaterials][1].Quantity.has_value());
    EXPECT_TRUE(raw->Bof());   // back at the first row
    EXPECT_EQ(Data.Lists[flPartsIn][0].From, QStringLiteral("17"));   // sent here by unit 17
    EXPECT_TRUE(Data.Lists[flPartsIn][1].From.isEmpty());
    // The energy list carries the kind's number in NAME, so "0" must be turned into the text of
    // kind 0.
    EXPECT_EQ(Data.Lists[flEnergyIn][0].Text, EnergyKindText(0));
    EXPECT_EQ(Data.Lists[flWasteOut][0].Text, QStringLiteral("36122101424 Шлам (Размещение)"));
    EXPECT_EQ(Data.Lists[flWasteOut][0].To, QStringLiteral("18"));
}
