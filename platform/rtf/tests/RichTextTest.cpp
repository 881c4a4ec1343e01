// Rich text written by another program reads into paragraphs with their character formats, and
// what the writer makes reads back the same.

#include "platform/rtf/RichText.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char* name)
{
    QFile file(SourcePath(QStringLiteral("platform/rtf/tests/data/") + QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The format of the character at position (within the block's text) of the block.
QTextCharFormat formatAt(const QTextDocument& document, int block, int position)
{
    QTextCursor cursor(document.findBlockByNumber(block));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, position + 1);
    return cursor.charFormat();
}

TEST(RichText, ReadsTheTextAnotherProgramWrote)
{
    const QByteArray rtf = fixture("editor.rtf");
    ASSERT_TRUE(IsRichText(rtf));
    EXPECT_FALSE(IsRichText("Просто текст"));
    QTextDocument document;
    ReadRichText(rtf, document);
    ASSERT_EQ(document.blockCount(), 3);
    EXPECT_EQ(document.findBlockByNumber(0).text(), QStringLiteral("Введение"));
    EXPECT_EQ(document.findBlockByNumber(1).text(), QStringLiteral("Тонны в год: 12,5 №\u00a0 1"));
    EXPECT_EQ(document.findBlockByNumber(2).text(), QStringLiteral("CO₂ {скобки}\tконец"));

    const QTextCharFormat title = formatAt(document, 0, 0);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    EXPECT_EQ(title.fontPointSize(), 12);
    const QTextCharFormat note = formatAt(document, 1, 0);
    EXPECT_TRUE(note.fontItalic());
    EXPECT_NE(note.fontWeight(), QFont::Bold);
    EXPECT_EQ(note.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    EXPECT_EQ(note.fontPointSize(), 10);
    EXPECT_TRUE(formatAt(document, 1, 18).fontUnderline());
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("Иванов")));   // document information
}

TEST(RichText, WhatIsWrittenReadsBackTheSame)
{
    QTextDocument original;
    ReadRichText(fixture("editor.rtf"), original);
    const QByteArray written = WriteRichText(original);
    EXPECT_TRUE(written.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
    EXPECT_TRUE(written.contains("\\'c2\\'e2"));   // Cyrillic as Windows-1251 bytes
    EXPECT_TRUE(written.contains("\\u8322?"));      // beyond the code page as Unicode
    QTextDocument again;
    ReadRichText(written, again);
    EXPECT_EQ(again.toPlainText(), original.toPlainText());
    for (int block = 0; block < original.blockCount(); ++block) {
        const QTextCharFormat a = formatAt(original, block, 0);
        const QTextCharFormat b = formatAt(again, block, 0);
        EXPECT_EQ(a.fontWeight(), b.fontWeight()) << block;
        EXPECT_EQ(a.fontItalic(), b.fontItalic()) << block;
        EXPECT_EQ(a.fontPointSize(), b.fontPointSize()) << block;
        EXPECT_EQ(a.fontFamilies(), b.fontFamilies()) << block;
    }
}

}   // namespace
