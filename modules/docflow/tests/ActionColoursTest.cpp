// The colours and weight of a row by its regulated action.

#include "modules/docflow/ui/ActionColours.h"

#include <QPalette>
#include <gtest/gtest.h>

namespace paperflow {
namespace {

// What a row looks like before the colours are applied. Black and gray differ from the colours
// under test, so a value left untouched can be recognised.
struct Drawn
{
    QFont font;
    QColor fontColor = Qt::black;
    QColor background = Qt::gray;
};

Drawn Draw(bool highlighted, const char* colorVal, bool selected = false)
{
    Drawn d;
    ApplyActionColours(highlighted, QString::fromLatin1(colorVal), selected, d.font, d.fontColor, d.background);
    return d;
}

TEST(ActionColoursTest, ColourPairAndHighlight)
{
    // The part before the first '|' is the font colour, empty here, so black stays. The red part
    // is the lowest byte: 255 gives (255, 0, 0).
    const Drawn backgroundOnly = Draw(false, "|255|");
    EXPECT_EQ(backgroundOnly.fontColor, QColor(Qt::black));
    EXPECT_EQ(backgroundOnly.background, QColor(255, 0, 0));
    EXPECT_FALSE(backgroundOnly.font.bold());

    // 16711680 is 255 * 65536, so blue; 65280 is 255 * 256, so green.
    const Drawn both = Draw(false, "16711680|65280|");
    EXPECT_EQ(both.fontColor, QColor(0, 0, 255));
    EXPECT_EQ(both.background, QColor(0, 255, 0));

    const Drawn none = Draw(false, "");
    EXPECT_EQ(none.fontColor, QColor(Qt::black));
    EXPECT_EQ(none.background, QColor(Qt::gray));

    const Drawn overdue = Draw(true, "|255|");
    EXPECT_TRUE(overdue.font.bold());
    EXPECT_EQ(overdue.background, QPalette().color(QPalette::Base));

    // Selection wins over both highlight and colour.
    const Drawn selected = Draw(true, "|255|", true);
    EXPECT_FALSE(selected.font.bold());
    EXPECT_EQ(selected.background, QColor(Qt::gray));
}

}   // namespace
}   // namespace paperflow
