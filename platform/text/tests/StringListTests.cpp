#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TStringList listOf(std::initializer_list<const char*> items)
{
    TStringList list;
    for (const char* s : items)
        list.Add(QString::fromUtf8(s));
    return list;
}

QStringList qlist(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* s : items)
        list.append(QString::fromUtf8(s));
    return list;
}

} // namespace

TEST(StringList, CommaTextQuoting)
{
    EXPECT_EQ(listOf({"a", "b c", "d\"e", "", "f,g", "ж"}).CommaText(), QStringLiteral("a,\"b c\",\"d\"\"e\",,\"f,g\",ж"));
    EXPECT_EQ(listOf({""}).CommaText(), QStringLiteral("\"\""));
    EXPECT_EQ(listOf({}).CommaText(), QString());

    const struct { const char* text; QStringList items; } reads[] = {
        {"a, \"b c\",,\"d\"\"e\" f", qlist({"a", "b c", "", "d\"e", "f"})},
        {"  a b  ", qlist({"a", "b"})},
        {"a,", qlist({"a", ""})},
        {"\"\"", qlist({""})},
        {"", qlist({})},
        {"\"open", qlist({"open"})},
    };
    for (const auto& r : reads) {
        TStringList list;
        list.SetCommaText(QString::fromUtf8(r.text));
        EXPECT_EQ(list.ToQStringList(), r.items) << r.text;
    }
    // Round trip of awkward items.
    TStringList list;
    list.SetCommaText(listOf({" x ", "", "\"", "a,b"}).CommaText());
    EXPECT_EQ(list.ToQStringList(), qlist({" x ", "", "\"", "a,b"}));
}

TEST(StringList, DelimitedTextStrictAndNot)
{
    TStringList list;
    list.Delimiter = QLatin1Char(';');
    list.SetDelimitedText(QStringLiteral("a b;c"));
    EXPECT_EQ(list.ToQStringList(), qlist({"a", "b", "c"}));
    EXPECT_EQ(list.DelimitedText(), QStringLiteral("a;b;c"));

    list.StrictDelimiter = true;
    list.SetDelimitedText(QStringLiteral("a b; c;"));
    EXPECT_EQ(list.ToQStringList(), qlist({"a b", " c", ""}));
    list.SetStrings(2, QStringLiteral("d;e"));
    EXPECT_EQ(list.DelimitedText(), QStringLiteral("a b; c;\"d;e\""));
    EXPECT_EQ(list.CommaText(), QStringLiteral("\"a b\",\" c\",d;e"));
}

TEST(StringList, NameValueLines)
{
    TStringList list;
    list.SetText(QStringLiteral("name=Иван\r\nage=30\nempty=\rplain"));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Values(QStringLiteral("NAME")), QStringLiteral("Иван"));
    EXPECT_EQ(list.Names(1), QStringLiteral("age"));
    EXPECT_EQ(list.ValueFromIndex(3), QString());
    EXPECT_EQ(list.IndexOfName(QStringLiteral("plain")), -1);

    list.SetValues(QStringLiteral("age"), QStringLiteral("31"));
    list.SetValues(QStringLiteral("city"), QStringLiteral("Уфа=юг"));
    list.SetValues(QStringLiteral("name"), QString());
    EXPECT_EQ(list.Text(), QStringLiteral("age=31\r\nempty=\r\nplain\r\ncity=Уфа=юг\r\n"));
    EXPECT_EQ(list.Values(QStringLiteral("city")), QStringLiteral("Уфа=юг"));

    TStringList sorted;
    sorted.SetSorted(true);
    sorted.SetValues(QStringLiteral("b"), QStringLiteral("1"));
    sorted.SetValues(QStringLiteral("a"), QStringLiteral("2"));
    sorted.SetValues(QStringLiteral("b"), QStringLiteral("3"));
    EXPECT_EQ(sorted.ToQStringList(), qlist({"a=2", "b=3"}));

    TStringList lines;
    lines.SetText(QStringLiteral("a\r\n\r\nb\n\r"));
    EXPECT_EQ(lines.ToQStringList(), qlist({"a", "", "b", ""}));
}

TEST(StringList, SortedInsertionAndDuplicates)
{
    TStringList list;
    list.SetSorted(true);
    for (const char* s : {"жук", "ёж", "еж", "Ель", "арбуз"})
        list.Add(QString::fromUtf8(s));
    EXPECT_EQ(list.ToQStringList(), qlist({"арбуз", "еж", "Ель", "ёж", "жук"}));

    EXPECT_EQ(list.Add(QStringLiteral("ЖУК")), 4);   // ignored: the existing line's index
    EXPECT_EQ(list.Count(), 5);
    int index = -1;
    EXPECT_TRUE(list.Find(QStringLiteral("ЁЖ"), index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(list.Find(QStringLiteral("банан"), index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("ЕЛЬ")), 2);

    list.Duplicates = TStringList::TDuplicates::dupError;
    EXPECT_THROW(list.Add(QStringLiteral("жук")), EStringListError);
    list.Duplicates = TStringList::TDuplicates::dupAccept;
    EXPECT_EQ(list.Add(QStringLiteral("Жук")), 4);
    EXPECT_EQ(list.Count(), 6);

    EXPECT_THROW(list.Insert(0, QStringLiteral("x")), EStringListError);
    EXPECT_THROW(list.SetStrings(0, QStringLiteral("x")), EStringListError);
    try {
        list.Delete(6);
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("List index out of bounds (6)"));
    }

    TStringList exact;
    exact.CaseSensitive = true;
    exact.Add(QStringLiteral("Abc"));
    EXPECT_EQ(exact.IndexOf(QStringLiteral("abc")), -1);
    EXPECT_EQ(exact.IndexOf(QStringLiteral("Abc")), 0);
}

TEST(StringList, CustomSortObjectsAndMoves)
{
    TStringList list = listOf({"ccc", "a", "bb", "dddd"});
    int tags[4] = {};
    for (int i = 0; i < 4; ++i)
        list.SetObjects(i, &tags[i]);
    list.CustomSort([](const TStringList& l, int a, int b) { return int(l[b].size() - l[a].size()); });
    EXPECT_EQ(list.ToQStringList(), qlist({"dddd", "ccc", "bb", "a"}));
    EXPECT_EQ(list.Objects(0), &tags[3]);
    EXPECT_EQ(list.IndexOfObject(&tags[1]), 3);

    list.Move(0, 3);
    list.Exchange(0, 1);
    EXPECT_EQ(list.ToQStringList(), qlist({"bb", "ccc", "a", "dddd"}));
    EXPECT_EQ(list.Objects(3), &tags[3]);
}

TEST(StringList, FilesAreWindows1251UnlessMarkedUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    ASSERT_TRUE(listOf({"Привет", "ёж"}).SaveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ToWin1251(u"Привет\r\nёж\r\n"));
    file.close();

    TStringList read;
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.ToQStringList(), qlist({"Привет", "ёж"}));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\xEF\xBB\xBF" "\xD1\x91\xD0\xB6\n");
    file.close();
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.ToQStringList(), qlist({"ёж"}));
    EXPECT_FALSE(read.LoadFromFile(dir.filePath(QStringLiteral("missing.txt"))));
}
