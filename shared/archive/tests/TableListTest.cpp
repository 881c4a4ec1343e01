/*
 * Checks how the package index is read, parsed and composed, against literal bytes and texts. The
 * first test writes an index by hand and loads it, the second parses single rules without a file,
 * and the third composes an index, saves it and compares the raw bytes. The index files lie in a
 * temporary directory that goes away with its test.
 */
#include "shared/archive/TableList.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives an empty array, so the comparison fails with a readable
// difference.
QByteArray tableListBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(TableListTest, ItemsAreFoundByNameAndTablesPairedWithTheirRules)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(TableListFileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Windows-1251: "Первый" and "второй".
    file.write("caption=\xcf\xe5\xf0\xe2\xfb\xe9\r\nCAPTION=\xe2\xf2\xee\xf0\xee\xe9\r\nCode= 36 \r\n"
               "UPDATE2=2,ID\r\nTable1=razrvbr.xml\r\nTable2=vsv.xml\r\nTable4=lost.xml\r\nupdate1=1,ID\r\n"
               "Tables=3\r\n");
    // Closed before loading, so that the buffered bytes are in the file when the list reads it.
    file.close();

    TTableList list;
    ASSERT_TRUE(list.LoadFromFile(path));
    // Two lines bear this name in different case, and the earlier one wins.
    EXPECT_EQ(list.Value(QStringLiteral("Caption")), QStringLiteral("Первый"));
    EXPECT_EQ(list.Value(QStringLiteral("Label")), QString());
    EXPECT_EQ(list.Code(), 36);
    const std::vector<TPackageTable> tables = list.Tables();
    ASSERT_EQ(tables.size(), 2u);   // Table3 is missing, so Table4 is never reached
    EXPECT_EQ(tables[0].FileName, QStringLiteral("razrvbr.xml"));
    EXPECT_EQ(tables[0].UpdateRule, QStringLiteral("1,ID"));
    EXPECT_EQ(tables[0].TableName(), QStringLiteral("RAZRVBR"));
    EXPECT_EQ(tables[1].UpdateRule, QStringLiteral("2,ID"));

    // New text replaces the loaded lines. "3a" is not a whole number, so there is no code at all,
    // not 3; a table without an UPDATE line keeps an empty rule.
    list.Lines.SetText(QStringLiteral("Code=3a\r\nTable1=b0002.xml"));
    EXPECT_EQ(list.Code(), std::nullopt);
    ASSERT_EQ(list.Tables().size(), 1u);
    EXPECT_EQ(list.Tables()[0].UpdateRule, QString());
}

TEST(TableListTest, UpdateRulesGiveModeAndKeys)
{
    struct Case
    {
        QString text;
        int mode;
        QStringList keys;
    };
    // A mode that is no number gives 0 but does not cost the rule its keys; a lone mode or an
    // empty text gives no keys.
    const std::vector<Case> cases = {
        {QStringLiteral("1,ID"), 1, {QStringLiteral("ID")}},
        {QStringLiteral("4,REG,KODP"), 4, {QStringLiteral("REG"), QStringLiteral("KODP")}},
        {QStringLiteral("2,KODP,@YEAR_"), 2, {QStringLiteral("KODP"), QStringLiteral("@YEAR_")}},
        {QStringLiteral("2"), 2, {}},
        {QStringLiteral("x,KODP"), 0, {QStringLiteral("KODP")}},
        {QString(), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const TUpdateRule rule = TUpdateRule::Parse(c.text);
        EXPECT_EQ(rule.Mode, c.mode);
        EXPECT_EQ(rule.Keys, c.keys);
    }
}

TEST(TableListTest, ComposedIndexIsWrittenInTheWritersOrder)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(TableListFileName);
    // The middle table has no rule. Rules are numbered by their table's place, so UPDATE1 is
    // followed by UPDATE3, while Tables still counts all three.
    const TTableList list = TTableList::Compose(
        QStringLiteral("123  ООО Ромашка  Разрешение на выброс"), QStringLiteral("Метка"), QStringLiteral("36"),
        {{QStringLiteral("razrvbr.xml"), QStringLiteral("1,ID")},
         {QStringLiteral("plain.xml"), QString()},
         {QStringLiteral("vsv.xml"), QStringLiteral("2,ID")}});
    ASSERT_TRUE(list.SaveToFile(path));
    // Comparing bytes, not text, also pins the Windows-1251 encoding and the CRLF line ends.
    EXPECT_EQ(tableListBytes(path),
              QByteArray("Caption=123  \xce\xce\xce \xd0\xee\xec\xe0\xf8\xea\xe0  \xd0\xe0\xe7\xf0\xe5\xf8\xe5\xed\xe8\xe5 "
                         "\xed\xe0 \xe2\xfb\xe1\xf0\xee\xf1\r\n"
                         "Label=\xcc\xe5\xf2\xea\xe0\r\nCode=36\r\nUPDATE1=1,ID\r\nUPDATE3=2,ID\r\n"
                         "Table1=razrvbr.xml\r\nTable2=plain.xml\r\nTable3=vsv.xml\r\nTables=3\r\n"));
}
