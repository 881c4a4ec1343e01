// The slicer's geometry (orientation, piece size, pieces and names), the general information
// shim's forwarding to the card and the structural formula's lines, without windows.

#include "modules/viewers/core/FormulaDrawing.h"
#include "modules/viewers/core/NatureUserShim.h"
#include "modules/viewers/core/SliceGeometry.h"
#include "modules/viewers/core/SubstanceCard.h"

#include <gtest/gtest.h>

using namespace viewers;

TEST(SliceGeometry, OrientationAndPieceSize)
{
    EXPECT_EQ(OrientationFromText(QString()), soPortrait);
    EXPECT_EQ(OrientationFromText(QStringLiteral("1")), soPortrait);
    EXPECT_EQ(OrientationFromText(QStringLiteral("2")), soLandscape);
    EXPECT_EQ(OrientationFromText(QStringLiteral("0")), soAutomatic);
    // 1000 x 700 automatic: landscape, 1123 - 94 = 1029 by 794 - 94 = 700 at 96 dots per inch.
    const TSliceOrientation wide = DecidedOrientation(soAutomatic, QSize(1000, 700));
    EXPECT_EQ(wide, soLandscape);
    EXPECT_EQ(TileSize(wide, {}, 96), QSize(1029, 700));
    const QList<TSlicePiece> one = SlicePieces(QSize(1000, 700), QSize(1029, 700));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].Rect, QRect(0, 0, 1000, 700));
    // "2" stays landscape for a high picture; a portrait page of 110 mm margins leaves no piece.
    EXPECT_EQ(DecidedOrientation(soLandscape, QSize(300, 900)), soLandscape);
    EXPECT_EQ(DecidedOrientation(soAutomatic, QSize(300, 900)), soPortrait);
    const QSize none = TileSize(soPortrait, {110, 110, 10, 10}, 96);
    EXPECT_LE(none.width(), 0);
    EXPECT_TRUE(SlicePieces(QSize(1000, 700), none).isEmpty());
}

TEST(SliceGeometry, PiecesColumnByColumnEndingAtTheEdges)
{
    const QList<TSlicePiece> pieces = SlicePieces(QSize(250, 150), QSize(100, 100));
    QStringList seen;
    for (const TSlicePiece& piece : pieces)
        seen << QStringLiteral("%1-%2 %3x%4").arg(piece.Column).arg(piece.Row).arg(piece.Rect.width()).arg(piece.Rect.height());
    EXPECT_EQ(seen, (QStringList{"1-1 100x100", "1-2 100x50", "2-1 100x100", "2-2 100x50", "3-1 50x100", "3-2 50x50"}));
    EXPECT_EQ(PieceFileName(QStringLiteral("/tmp"), 1, QStringLiteral("/maps/plan"), 1), QStringLiteral("/tmp/1_001.jpg"));
    EXPECT_EQ(PieceFileName(QStringLiteral("/tmp"), 2, QStringLiteral("/maps/plan.v2.jpg"), 12), QStringLiteral("/tmp/2plan_012.jpg"));
}

TEST(NatureUserShim, EveryCallGoesToTheCard)
{
    QStringList calls;
    QString answer;
    const TShowNu card = [&](const QString& kodp, const QString& region, int mode, int flag) -> std::optional<QString> {
        calls << QStringLiteral("%1|%2|%3|%4").arg(kodp, region).arg(mode).arg(flag);
        return answer.isEmpty() ? std::nullopt : std::optional<QString>(answer);
    };
    TNatureUserShim shim;
    EXPECT_EQ(shim.Show(QStringLiteral("0000001"), QStringLiteral("50"), QStringLiteral("925"), card), 0);
    EXPECT_EQ(shim.Show(QStringLiteral("0000001"), QStringLiteral("50"), QStringLiteral("x;1"), card), 0);
    EXPECT_TRUE(calls.isEmpty());
    answer = QStringLiteral("0000002");
    EXPECT_EQ(shim.Show(QStringLiteral("0000001"), QStringLiteral("50"), QStringLiteral(" 924 ;0;0"), card), 1);
    EXPECT_EQ(calls.takeFirst(), QStringLiteral("0000001|50|1|0"));
    EXPECT_EQ(shim.Kodp(), QStringLiteral("0000002"));

    EXPECT_EQ(shim.ShowKl(0, 1, QStringLiteral("kod='00123'"), card), QStringLiteral("0000002"));
    EXPECT_EQ(calls.takeFirst(), QStringLiteral("00123||0|1"));
    shim.SetFactory(QStringLiteral("0000777"));
    shim.SetParam(QStringLiteral("reg"), QStringLiteral("77"));
    answer.clear();
    EXPECT_EQ(shim.ShowKl(1, 0, QStringLiteral("kod=''"), card), QString());
    EXPECT_EQ(calls.takeFirst(), QStringLiteral("0000777|77|1|0"));
    shim.SetParam(QStringLiteral("KODP"), QStringLiteral("0000888"));
    shim.ShowKl(1, 0, QString(), card);
    EXPECT_EQ(calls.takeFirst(), QStringLiteral("0000888|77|1|0"));
}

TEST(FormulaDrawing, OriginStackAndExtent)
{
    QStringList drawn;
    TFormulaCanvas canvas;
    canvas.Line = [&](QPoint a, QPoint b) { drawn << QStringLiteral("line %1,%2 %3,%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()); };
    canvas.Text = [&](QPoint at, const QString& text) { drawn << QStringLiteral("text %1,%2 %3").arg(at.x()).arg(at.y()).arg(text); };
    canvas.Erase = [&](QRect r) { drawn << QStringLiteral("erase %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    // The origin moves by (10, 20) and comes back; one number moves it down; "4" on an empty stack
    // does nothing; a number that is no whole number counts as 0; a text keeps its commas.
    const QStringList lines{"3,10,20", "1,0,0,X", "4", "4", "0,1,2,x,4", "3,5", "2,4,4,0,0", "1,2,3,a,b", "4", "0,0,0,1,1"};
    RunFormulaLines(lines, QPoint(100, 100), canvas);
    EXPECT_EQ(drawn, (QStringList{"text 110,120 X", "line 101,102 100,104", "erase 100,105 5x5", "text 102,108 a,b",
                                  "line 100,100 101,101"}));

    const auto box = [](const QString& text) { return QSize(8 * int(text.size()), 12); };
    EXPECT_EQ(FormulaExtent({"3,10,20", "1,0,0,X", "4"}, box), QRect(10, 20, 8, 12));
    EXPECT_EQ(FormulaExtent({"0,-5,0,20,30", "2,40,40,30,30"}, box), QRect(QPoint(-5, 0), QPoint(40, 40)));

    // Moves past 2^29 (536870912) stop there.
    drawn.clear();
    RunFormulaLines({"3,2000000000,-2000000000", "3,2000000000,0", "0,0,0,-1,1"}, QPoint(0, 0), canvas);
    EXPECT_EQ(drawn, QStringList{"line 536870912,-536870912 536870911,-536870911"});
    EXPECT_EQ(FormulaExtent({"3,2000000000,0", "0,0,0,2000000000,1"}, box), QRect(QPoint(536870912, 0), QPoint(536870912, 1)));
    EXPECT_TRUE(FormulaExtent({}, box).isNull());
}

TEST(SubstanceCard, KeyWithOrWithoutTheEnterprise)
{
    EXPECT_EQ(ParseSubstanceKey(QStringLiteral("'12'")).Kod, QStringLiteral("12"));
    EXPECT_TRUE(ParseSubstanceKey(QStringLiteral("'12'")).Kodp.isEmpty());
    const TSubstanceKey own = ParseSubstanceKey(QStringLiteral("'12';'0000001'"));
    EXPECT_EQ(own.Kod, QStringLiteral("12"));
    EXPECT_EQ(own.Kodp, QStringLiteral("0000001"));
}
