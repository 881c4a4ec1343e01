// The masked edit: typing over the mask's positions, blanking them, and checking what is required.

#include "platform/ui/MaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString DateMask = QStringLiteral("!99/99/0000;1; ");

TEST(MaskEdit, TypingOverwritesThePositionsThatTakeIt)
{
    struct Case
    {
        const char* what;
        const char* mask;
        const char* value;
        int cursor;
        const char* typed;
        const char* text;    // what the edit shows afterwards
        const char* stored;  // its value
    };
    const Case cases[] = {
        {"a date typed over the blanks", "!99/99/0000;1; ", "", 0, "01022003", "01.02.2003", "01.02.2003"},
        {"literals are stepped over", "!99/99/0000;1; ", "", 0, "01.02.2003", "01.02.2003", "01.02.2003"},
        {"characters the position refuses are dropped", "!99/99/0000;1; ", "", 0, "1a2", "12.  .    ", "12.  .    "},
        {"overwriting a day", "!99/99/0000;1; ", "01.02.2003", 0, "15", "15.02.2003", "15.02.2003"},
        {"upper-casing letters", ">LL;0;_", "", 0, "ab", "AB", "AB"},
        {"literals left out of the value", "000-00;0;_", "", 0, "12345", "123-45", "12345"},
        {"nothing after the last position", "00;1;_", "", 0, "123", "12", "12"},
        {"typing past the blanks of an empty edit starts at its first position", "!9999.99;1; ", "", 7, "12",
         "12  .  ", "12  .  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMaskEdit edit;
        edit.SetEditMask(QString::fromUtf8(c.mask));
        edit.SetValue(QString::fromUtf8(c.value));
        edit.setCursorPosition(c.cursor);
        QTest::keyClicks(&edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(edit.Value(), QString::fromUtf8(c.stored));
        EXPECT_TRUE(edit.isModified());
    }
}

TEST(MaskEdit, BackspaceDeleteAndCutBlankPositionsAndKeepTheLiterals)
{
    TMaskEdit edit;
    edit.SetEditMask(DateMask);
    edit.SetValue(QStringLiteral("01.02.2003"));
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Backspace);   // over the dot to the day's last digit
    EXPECT_EQ(edit.text(), "0 .02.2003");
    EXPECT_EQ(edit.cursorPosition(), 1);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "0 .02.2003");   // the literal cannot be deleted: the next position is blanked
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "  .02.2003");
    edit.setSelection(3, 3);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "  .  .2003");
    EXPECT_EQ(QApplication::clipboard()->text(), "02.");
    edit.setCursorPosition(0);
    QApplication::clipboard()->setText(QStringLiteral("3112"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "31.12.2003");
    EXPECT_EQ(edit.text().size(), 10);
}

TEST(MaskEdit, AChangedTextMustFillTheRequiredPositions)
{
    TMaskEdit edit;
    edit.SetEditMask(DateMask);
    edit.SetValue(QString());
    EXPECT_NO_THROW(edit.ValidateEdit());   // untouched: not checked
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("0102"));
    try {
        edit.ValidateEdit();
        ADD_FAILURE() << "an unfinished year passed";
    } catch (const EDBEditError& error) {
        EXPECT_EQ(error.Message, "Неверно введено значение. Нажмите Esc, чтобы отменить изменения");
        EXPECT_EQ(edit.cursorPosition(), 6);
    }
    QTest::keyClicks(&edit, QStringLiteral("2024"));
    EXPECT_NO_THROW(edit.ValidateEdit());
}

TEST(MaskEdit, WithoutAMaskItIsAPlainEdit)
{
    TMaskEdit edit;
    edit.SetValue(QStringLiteral("abc"));
    edit.setCursorPosition(3);
    QTest::keyClicks(&edit, QStringLiteral("de"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.Value(), "abcd");
    EXPECT_NO_THROW(edit.ValidateEdit());
}

}   // namespace
