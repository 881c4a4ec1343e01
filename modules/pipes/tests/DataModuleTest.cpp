/*
 * Checks the data module's statements, lookups and tree walks against the fixture's rows, then the
 * route profile layout, which needs no database. The layout tests pass hand-made parts to
 * LayoutProfile and pick the returned lines by pen, so a change in margins, rounding or scaling
 * shows as a pixel difference.
 */
#include "PipesFixture.h"

#include "modules/pipes/core/PipelineTree.h"
#include "modules/pipes/core/RouteProfile.h"

using namespace pipes;

using DataModule = PipesFixture;

TEST_F(DataModule, StatementsAndLookups)
{
    // An empty statement and an update that finds no row both answer false, while a lookup of the
    // same unknown ID gives an empty string.
    EXPECT_FALSE(DM->ExecSql(QString()));
    EXPECT_FALSE(DM->ExecSql(QStringLiteral("update B3009 set FGY=1 where ID=?"), {QStringLiteral("нет")}));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FDIRECT from B3009 where ID=?"), {QStringLiteral("нет")}), QString());
    EXPECT_EQ(DM->GetEnterpriseShortName(QStringLiteral("9999999")), QStringLiteral("неизвестное предприятие"));
    EXPECT_EQ(DM->GetEnterpriseShortName(QStringLiteral("0000002")), QStringLiteral("МУП \"Теплосеть\""));
    EXPECT_EQ(PredprName, QStringLiteral("Акционерное общество \"Демохимзавод\""));
    EXPECT_FALSE(DM->NewId().isEmpty());
}

TEST_F(DataModule, WalksUpThePipelineTree)
{
    // no row "1" exists: the top of the chain is the parent the pipeline names
    EXPECT_EQ(DM->GetTopAncestorId(QStringLiteral("P1SEC1G2")), QStringLiteral("1"));
    EXPECT_EQ(DM->GetTopAncestorId(QString()), QString());
    // Sections and deeper nodes both lead to P1, but P1 itself and an unknown ID give an empty
    // string: a pipeline is not its own owner.
    EXPECT_EQ(GetOwnerPipelineId(QStringLiteral("P1SEC1G2")), QStringLiteral("P1"));
    EXPECT_EQ(GetOwnerPipelineId(QStringLiteral("P1SEC2")), QStringLiteral("P1"));
    EXPECT_EQ(GetOwnerPipelineId(QStringLiteral("P1")), QString());
    EXPECT_EQ(GetOwnerPipelineId(QStringLiteral("нет")), QString());
    // a damaged tree that loops ends within the walk's limit
    Exec({"insert into B3009 (ID, IDM) values ('LOOPA', 'LOOPB')", "insert into B3009 (ID, IDM) values ('LOOPB', 'LOOPA')"});
    EXPECT_EQ(GetOwnerPipelineId(QStringLiteral("LOOPA")), QString());
    // On the same loop the ancestor walk still answers with an ID, where the owner search answers
    // empty.
    EXPECT_FALSE(DM->GetTopAncestorId(QStringLiteral("LOOPA")).isEmpty());
    Exec({"delete from B3009 where ID starting 'LOOP'"});
}

TEST(RouteProfile, FourChildrenOnAPictureOf425Pixels)
{
    const std::vector<TProfilePart> parts{{"a", 1, 90, 95}, {"b", 1, 95, 100}, {"c", 1, 100, 92}, {"d", 1, 92, 90}};
    const TProfileDrawing drawing =
        LayoutProfile(QSize(425, 200), {90, 100, 4}, parts, EvenAdvances(425, parts.size()), QStringLiteral("c"));
    std::vector<int> dividers;
    int highlighted = 0;
    for (const TProfileLine& line : drawing.Lines) {
        if (line.Pen == EProfilePen::Reference && line.Line.x1() == line.Line.x2())
            dividers.push_back(line.Line.x1());
        highlighted += line.Pen == EProfilePen::Highlight;
    }
    // Between margins of 25 px the width is 425 - 50 = 375, and 375 / 4 = 93.75 becomes steps of
    // 94: 25 + 94 = 119, then 213, 307 and 401.
    EXPECT_EQ(dividers, (std::vector<int>{119, 213, 307, 401}));
    EXPECT_EQ(highlighted, 1);
}

TEST(RouteProfile, EqualHeightsLieOnTheBottomLine)
{
    const std::vector<TProfilePart> parts{{"a", 1, 100, 100}, {"b", 1, 100, 100}};
    const TProfileDrawing drawing = LayoutProfile(QSize(300, 200), {100, 100, 2}, parts, EvenAdvances(300, 2), QString());
    for (const TProfileLine& line : drawing.Lines)
        if (line.Pen == EProfilePen::Part) {
            // Equal heights leave no range to scale by (100 - 100 = 0), so both ends take a fixed
            // level.
            EXPECT_EQ(line.Line.y1(), 190);
            EXPECT_EQ(line.Line.y2(), 190);
        }
    QStringList texts;
    for (const TProfileText& text : drawing.Texts)
        texts << text.Text;
    EXPECT_EQ(texts.count(QStringLiteral("100,000")), 2);
}

TEST(RouteProfile, HighestAndLowestOnTheReferenceLines)
{
    const TProfileDrawing drawing =
        LayoutProfile(QSize(300, 200), {80, 120, 1}, {{"a", 1, 120, 80}}, EvenAdvances(300, 1), QString());
    const auto part = std::find_if(drawing.Lines.begin(), drawing.Lines.end(),
                                   [](const TProfileLine& line) { return line.Pen == EProfilePen::Part; });
    ASSERT_NE(part, drawing.Lines.end());
    // The highest value, 120, lies at y = 20 and the lowest, 80, at y = 180, since y grows
    // downwards.
    EXPECT_EQ(part->Line, QLine(25, 20, 275, 180));
}
