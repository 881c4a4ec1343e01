// The multi-line masked edit: masked typing as in the line edit, line breaks and the length limit
// without a mask, and which changes count as the user's.

#include "platform/ui/MaskMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MaskMemo, AMaskedTextKeepsItsLengthAndLiterals)
{
    TMaskMemo edit;
    edit.SetEditMask(QStringLiteral("!99/99/0000;1; "));
    EXPECT_EQ(edit.Text(), QStringLiteral("  .  .    "));
    edit.SetCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("1a2.05"));
    EXPECT_EQ(edit.Text(), QStringLiteral("12.05.    "));
    QTest::keyClick(&edit, Qt::Key_Return);   // no line break in a masked text
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), QStringLiteral("12.0 .    "));
    QApplication::clipboard()->setText(QStringLiteral("52024"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Value(), QStringLiteral("12.05.2024"));
    EXPECT_TRUE(edit.IsModified());
}

TEST(MaskMemo, WithoutAMaskItEditsLinesUpToItsLimit)
{
    TMaskMemo edit;
    QSignalSpy edited(&edit, &TMaskMemo::textEdited);
    edit.SetValue(QStringLiteral("ab"));
    EXPECT_EQ(edited.count(), 0);   // set by the program
    EXPECT_FALSE(edit.IsModified());
    edit.SetCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("cd"));
    EXPECT_EQ(edit.Text(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(edited.count(), 3);
    EXPECT_TRUE(edit.IsModified());

    edit.SetMaxLength(6);
    QTest::keyClicks(&edit, QStringLiteral("efg"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.Text(), QStringLiteral("ab\ncde"));
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    edit.SetCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    edit.paste();   // a full text has room only for what replaces the selection
    EXPECT_EQ(edit.Text(), QStringLiteral("xb\ncde"));
}

}   // namespace
