// The fee module's own text, number and date routines and its task lists.

#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/TaskLists.h"

#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace feecalc;

namespace {

TEST(FeeTextTest, ItemsPaddingAndIdentifiers)
{
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b"), QStringLiteral(";"), 2), QString());
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b;"), QStringLiteral(";"), 2), QStringLiteral("b"));
    EXPECT_EQ(FitToLength(QStringLiteral("7"), 2, 1, QStringLiteral("0")), QStringLiteral("07"));
    EXPECT_EQ(FitToLength(QStringLiteral("12345"), 2, 1, QStringLiteral("0")), QStringLiteral("12"));
    EXPECT_EQ(DigitsToHexId(QStringLiteral("12"), 16), QString(15, QLatin1Char('0')) + QLatin1Char('C'));
    const struct
    {
        qint64 number;
        const char* base36;
    } numbers[] = {{5, "05"}, {36, "10"}, {1295, "ZZ"}, {0, "00"}, {-3, "00"}};
    for (const auto& n : numbers)
        EXPECT_EQ(IntToBase36(n.number), QLatin1String(n.base36)) << n.number;
    EXPECT_EQ(StripXmlUnsafeChars(QStringLiteral("АО \"Рога/Копыта\"?*!'\\")), QStringLiteral("АО РогаКопыта"));
    EXPECT_EQ(StripQuotesAndSlashes(QStringLiteral("\"a/b\\c'")), QStringLiteral("abc'"));
    EXPECT_EQ(TextBeforeTag(QStringLiteral("abc<d>")), QStringLiteral("abc"));
    EXPECT_EQ(TextBeforeTag(QStringLiteral("abc")), QString());
    EXPECT_EQ(AddPathDelimiter(QStringLiteral("d")), QStringLiteral("d:/"));
    EXPECT_EQ(AddPathDelimiter(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
    EXPECT_EQ(AddPathDelimiter(QStringLiteral("7")), QStringLiteral("7/"));
}

TEST(FeeTextTest, OkatoAndKbkConditions)
{
    const QStringList conditions{QStringLiteral("KBK = '04811201041016000120'"), QStringLiteral("PDATE > '01.01.2024'"),
                                 QStringLiteral("KBK starting '048'")};
    const struct
    {
        const char* list;
        bool quote;
        const QStringList* conditions;
        const char* filter;
    } cases[] = {
        {"46;50", false, nullptr, "(((OKATO starting 46) or (OKATO starting 50)))"},
        {"46;;50", true, nullptr, "(((OKATO starting '46')))"},   // the list ends at the empty item
        {"46x7", false, nullptr, "(((OKATO starting 467)))"},   // digits only without quotes
        {"4'6", true, nullptr, "(((OKATO starting '4''6')))"},
        {"", false, nullptr, "(((OKATO like '%')))"},
        {"", true, nullptr, "(('(OKATO like '%')'))"},
        {"46", true, &conditions,
         "(((OKATO starting '46')) and ((KBK = '04811201041016000120') or (KBK starting '048')))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildOkatoKbkFilter(QString::fromUtf8(c.list), c.quote, c.conditions), QString::fromUtf8(c.filter))
            << c.list;
}

TEST(FeeTextTest, NumberTexts)
{
    const struct
    {
        const char* text;
        bool quote;
        const char* sql;
    } sqlCases[] = {{"1,5", true, "'1.5'"}, {"1,5", false, "1.5"}, {"", true, "null"}, {" ", true, "null"},
                    {"2", true, "'2'"}};
    for (const auto& c : sqlCases)
        EXPECT_EQ(SqlNumberOrNull(QLatin1String(c.text), c.quote), QLatin1String(c.sql)) << c.text;
    EXPECT_DOUBLE_EQ(StrToFloatPointOrComma(QStringLiteral(" 1,5 ")), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatPointOrComma(QStringLiteral("1.25.7")), 1.25);
    EXPECT_DOUBLE_EQ(StrToFloatPointOrComma(QString()), 0);
    EXPECT_THROW(StrToFloatPointOrComma(QStringLiteral("абв")), EConvertError);
    EXPECT_TRUE(IsZeroNumberText(QStringLiteral("0,00")));
    EXPECT_TRUE(IsZeroNumberText(QString()));
    EXPECT_FALSE(IsZeroNumberText(QStringLiteral("0,01")));
    EXPECT_EQ(FloatToPointText(15, 2, 1234.5), QStringLiteral("1234.50"));
}

TEST(FeeTextTest, ListPositionsAndStoredCodes)
{
    const struct
    {
        int kind, value, code;
    } cases[] = {
        {1, 1, 1}, {1, 3, 4},  {1, 6, 13}, {1, 9, 16}, {1, 10, 0}, {2, 4, 3}, {2, 16, 9}, {2, 3, 0},
        {3, 7, 7}, {4, 3, 3},  {4, 5, 4},  {4, 6, 4},  {4, 7, 0},  {5, 6, 6}, {5, 7, 9},  {6, 1, 1},
        {6, 9, 7}, {6, 7, 0}, {7, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapComboCode(c.value, c.kind), c.code) << c.kind << " " << c.value;
}

TEST(FeeTextTest, PeriodTexts)
{
    EXPECT_EQ(MonthName(2), QStringLiteral("Февраль"));
    EXPECT_EQ(MonthName(13), QStringLiteral("???"));
    EXPECT_EQ(PlanPeriodText(0, 2024), QStringLiteral("План на 2024 год"));
    EXPECT_EQ(PlanPeriodText(3, 2024), QStringLiteral("III квартал 2024 год"));
    EXPECT_EQ(PlanPeriodText(7, 2024), QStringLiteral("2024 год"));
    const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(FormatXmlDate(0, moment), QStringLiteral("2024-03-05"));
    EXPECT_EQ(FormatXmlDate(1, moment), QStringLiteral("2024-03-05T07:08:09Z"));
}

TEST(FeeTextTest, XmlValueLinesAndTagFiles)
{
    QStringList lines;
    EXPECT_EQ(AddXmlValueElement(lines, QStringLiteral("SUM"), QStringLiteral("12,5"), true), 1);
    EXPECT_EQ(AddXmlValueElement(lines, QStringLiteral("SUM"), QStringLiteral("0,00"), true), 0);
    EXPECT_EQ(AddXmlValueElement(lines, QStringLiteral("SUM"), QStringLiteral("0,00"), false), 1);
    EXPECT_EQ(AddXmlValueElement(lines, QStringLiteral("SUM"), QStringLiteral("  "), false), 0);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("<SUM>12,5</SUM>"), QStringLiteral("<SUM>0,00</SUM>")}));

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("tags.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<INN>7701000001</INN>\n<NAME>Завод</NAME>\n");
    file.close();
    EXPECT_EQ(LoadTagValueLines(&lines, file.fileName()), 2);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("INN=7701000001"), QStringLiteral("NAME=Завод")}));
    EXPECT_EQ(LoadTagValueLines(nullptr, file.fileName()), 0);
}

TEST(TaskListsTest, TreesNumbersAndTheDatabaseTree)
{
    const QStringList firstVariant = TaskTreeText(9000, 1, false).split(QStringLiteral("\r\n"));
    ASSERT_EQ(firstVariant.size(), 6);
    EXPECT_EQ(firstVariant[0], QStringLiteral("Плата за негативное воздействие на окружающюю среду0000"));
    EXPECT_EQ(firstVariant[4], QStringLiteral("\tБлок \"Отходы производства и потребления\"5009"));
    EXPECT_EQ(TaskTreeText(9000, 2, true).split(QStringLiteral("\r\n")).size(), 9);
    EXPECT_EQ(TaskTreeText(9000, 2, false).split(QStringLiteral("\r\n")).size(), 17);
    EXPECT_TRUE(TaskTreeText(9059, 1, false).endsWith(QStringLiteral("\t\tРегиональный классификатор отходов5021")));
    EXPECT_EQ(TaskTreeText(1, 1, false), QString());

    const struct
    {
        int appType;
        bool enterprise;
        int count;
        const char* last;
    } numbers[] = {{2, true, 19, "5502\r\n50091"},  {2, false, 29, "5502\r\n50092"},
                   {1, true, 28, "5502\r\n50092"},  {1, false, 31, "5502\r\n50091"}};
    for (const auto& n : numbers) {
        const QString text = TaskNumbersText(n.appType, n.enterprise, true);
        EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), n.count) << n.appType << n.enterprise;
        EXPECT_TRUE(text.endsWith(QLatin1String(n.last))) << n.appType << n.enterprise;
        EXPECT_TRUE(TaskNumbersText(n.appType, n.enterprise, false).endsWith(QStringLiteral("\r\n5502")));
    }
    EXPECT_EQ(TaskNumbersText(1, false, false).count(QStringLiteral("5691")), 2);   // kept as the host receives it

    const QStringList tree = DatabaseTreeText(2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(tree.size(), 7);
    EXPECT_EQ(tree[0], QStringLiteral("#  10Базы данных0000"));
    EXPECT_EQ(tree[6], QStringLiteral("\t\tОтчетные формы5502"));
    EXPECT_TRUE(DatabaseTreeText(1).startsWith(QLatin1Char('!')));
    EXPECT_EQ(DatabaseTreeText(3), QStringLiteral("ff"));
    EXPECT_EQ(TaskYearsText(), QStringLiteral("2003\r\n2004\r\n2005\r\n2006\r\n2007\r\n2008\r\n2009\r\n2010"));
}

}   // namespace
