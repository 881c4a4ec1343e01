/*
 * Runs mask strings through TEditMask both ways: a stored value is laid out as edit text, and that
 * text is turned back into a value and checked for the first position still unfilled or wrong. A
 * mask has three parts divided by semicolons: the pattern, a flag telling whether literals belong
 * to the value, and the blank character. The later tests check single positions, where a character
 * may be changed as it is accepted.
 */
#include "platform/data/EditMask.h"

#include <gtest/gtest.h>

TEST(EditMask, PlacesValuesAndReadsThemBack)
{
    struct Case
    {
        const char* mask;
        const char* value;
        const char* editText;
        const char* valueText;   // of editText
        int firstInvalid;
    };
    // In the first row the four 9 places may stay blank but the 0 places may not, so the first
    // invalid index is 6, the start of the year. With flag 0 the literals drop out and blanks
    // become spaces: "(555)___-____" gives "555" and seven spaces.
    const Case cases[] = {
        // '/' is the date separator of the settings; '!' right-aligns values.
        {"!99/99/0000;1; ", "", "  .  .    ", "  .  .    ", 6},
        {"!99/99/0000;1; ", "31.12.2024", "31.12.2024", "31.12.2024", -1},
        {"!99/99/0000;1; ", "1.2.2024", " 1. 2.2024", " 1. 2.2024", -1},
        {"!99:99;1; ", "9:05", " 9:05", " 9:05", -1},
        {"!9999;1; ", "12", "  12", "  12", -1},
        {"(999)000-0000;0;_", "5551234567", "(555)123-4567", "5551234567", -1},
        {"(999)000-0000;0;_", "555", "(555)___-____", "555       ", 5},
        {">LL<ll;1;_", "abCD", "ABcd", "ABcd", -1},
        {"\\A00;0;*", "12", "A12", "12", -1},
        {"00_00;1;_", "12 34", "12 34", "12 34", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " / " + c.value);
        const TEditMask mask(QString::fromUtf8(c.mask));
        const QString edit = mask.EditText(QString::fromUtf8(c.value));
        EXPECT_EQ(edit, QString::fromUtf8(c.editText));
        EXPECT_EQ(mask.ValueText(edit), QString::fromUtf8(c.valueText));
        // -1 means that every position is acceptable.
        EXPECT_EQ(mask.FirstInvalid(edit), c.firstInvalid);
    }
}

// The check runs to the mask's last position: a date missing only its last digit is invalid there.
TEST(EditMask, EveryPositionIsChecked)
{
    const TEditMask date(QStringLiteral("!99/99/0000;1; "));
    EXPECT_EQ(date.FirstInvalid(QStringLiteral("31.12.202 ")), 9);
    EXPECT_EQ(date.FirstInvalid(QStringLiteral("31.12.202")), 9);   // a short text ends in blanks
    EXPECT_EQ(date.FirstInvalid(QStringLiteral("31.12.202x")), 9);
}

TEST(EditMask, PositionsTakeTheirCharacters)
{
    // The switches > and < take no position and \9 is one literal, so the six positions are L, l,
    // 0, #, 9 and c.
    const TEditMask mask(">L<l0#\\9c;1;_");
    EXPECT_EQ(mask.Length(), 6);
    EXPECT_TRUE(mask.SaveLiterals());
    EXPECT_EQ(mask.BlankChar(), QChar('_'));
    // Accepts takes the character by reference and may replace it, hence the check of ch after
    // each call that changes case.
    QChar ch = QChar(0x0431);   // б
    EXPECT_TRUE(mask.Accepts(0, ch));
    EXPECT_EQ(ch, QChar(0x0411));   // upper-cased to Б
    ch = 'Q';
    EXPECT_TRUE(mask.Accepts(1, ch));
    EXPECT_EQ(ch, QChar('q'));
    ch = '5';
    EXPECT_FALSE(mask.Accepts(0, ch));
    EXPECT_TRUE(mask.Accepts(2, ch));
    ch = '-';
    EXPECT_FALSE(mask.Accepts(2, ch));
    EXPECT_TRUE(mask.Accepts(3, ch));
    EXPECT_TRUE(mask.IsLiteral(4));
    EXPECT_TRUE(mask.IsRequired(2));
    EXPECT_FALSE(mask.IsRequired(5));
    EXPECT_EQ(mask.BlankText(), "____9_");
    // The gaps come out as spaces here, although the mask's blank character is an underscore.
    EXPECT_EQ(FormatMaskText("!99/99/0000;1;_", "1.2.2024"), " 1. 2.2024");
}
