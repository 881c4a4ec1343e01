/*
 * Checks the texts that explain a formula with its numbers filled in. FormulaHelpTexts takes a
 * mode and lines of values, some of them lists separated by semicolons with decimal commas, and
 * returns a caption, a top text and marked-up lines, with no window involved.
 */
#include "modules/pipes/core/FormulaHelp.h"

#include <gtest/gtest.h>

using namespace pipes;

TEST(FormulaHelp, ValueLinesAndItems)
{
    TFormulaHelp help = FormulaHelpTexts(12, {QStringLiteral("1;2;3;"), QStringLiteral("3"), QStringLiteral("6")});
    EXPECT_EQ(help.Lines[2], QStringLiteral("V_2 = 1\\ + \\ 2\\ + \\ 3\\ = \\ 6 \\ м^3 "));
    EXPECT_FALSE(help.FirstBold);
    // With 0 in the second line the sum is left out, although the items and the total are still
    // passed.
    help = FormulaHelpTexts(12, {QStringLiteral("1;2;3;"), QStringLiteral("0"), QStringLiteral("6")});
    EXPECT_EQ(help.Lines[2], QStringLiteral("V_2 = "));

    help = FormulaHelpTexts(2, {QStringLiteral("0,530;1;"), QStringLiteral("4,000;0,850;"), QStringLiteral("0,000010")});
    EXPECT_EQ(help.Lines[0], QStringLiteral("Re_т  = ( d \\sqrt ( 2 \\cdot P / p ) ) / v"));
    EXPECT_EQ(help.Lines[2], QStringLiteral("d \\ - \\ диаметр \\ трубопровода, \\ м,"));
    EXPECT_TRUE(help.FirstBold);
    // the missing fourth line reads "???"
    EXPECT_TRUE(help.Lines[11].endsWith(QStringLiteral(" = ???")));
    // The second item of the first line picks the wording: 1 above gave the pipeline's Re_т, a
    // missing item gives plain Re, and 7 below leaves the line empty.
    help = FormulaHelpTexts(2, {QStringLiteral("0,1;"), QStringLiteral("4;0,85;"), QStringLiteral("0,00001")});
    EXPECT_EQ(help.Lines[0], QStringLiteral("Re  = ( d \\sqrt ( 2 \\cdot P / p ) ) / v"));
    EXPECT_EQ(help.Lines[2], QStringLiteral("d \\ - \\ диаметр, \\ м,"));
    help = FormulaHelpTexts(2, {QStringLiteral("0,1;7;")});
    EXPECT_EQ(help.Lines[0], QString());

    help = FormulaHelpTexts(0, {QStringLiteral("0,007850"), QStringLiteral("0,099977")});
    EXPECT_EQ(help.Lines[6], QStringLiteral("\\pi =3,141593"));
    // The result is the passed second line, put in as it stands.
    EXPECT_EQ(help.Lines[9], QStringLiteral("d_экв = \\sqrt (4 \\cdot 0,007850 / 3,141593 )=0,099977 \\ м"));
    // in the modes 8 to 22 a missing fourth line is empty
    EXPECT_EQ(FormulaHelpTexts(19, {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}).Lines[6],
              QStringLiteral("V_1 = 1 \\ м^3 , \\ V_2 = 2 \\ м^3 , \\ V_3 =  \\ м^3 "));
    EXPECT_EQ(FormulaHelpTexts(11, {QString(), QString(), QString(), QStringLiteral("5")}).Lines[0], QString());
    // Mode 23 has no text, so everything comes back empty.
    help = FormulaHelpTexts(23, {});
    EXPECT_TRUE(help.Caption.isEmpty() && help.Top.isEmpty() && help.Lines[0].isEmpty());
}
