// The task strings, task lists, settings and number routines of the table-driven modules.

#include "modules/tables/core/TablesState.h"

#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tables;

namespace {

TEST(TablesState, TaskStrings)
{
    // A string without a semicolon is no task: the result is empty and nothing is thrown.
    EXPECT_FALSE(ParseTablesTask(QStringLiteral("1")));
    // A missing variant becomes 1, as in "1;". A third item of 1 makes the task read-only when the
    // variant is given; "200;;1" stays editable. In "5;2;x" the x is accepted and means editable.
    const struct
    {
        const char* text;
        int number, variant;
        bool readOnly;
    } cases[] = {{"1;", 1, 1, false},        {"100;1;1", 100, 1, true}, {"11;2", 11, 2, false},
                 {"200;;1", 200, 1, false},  {"5;2;x", 5, 2, false},    {"5;2;1;9", 5, 2, true}};
    for (const auto& c : cases) {
        const auto task = ParseTablesTask(QString::fromUtf8(c.text));
        // The result is dereferenced below, so an empty one must end the test here.
        ASSERT_TRUE(task) << c.text;
        EXPECT_EQ(task->Number, c.number) << c.text;
        EXPECT_EQ(task->Variant, c.variant) << c.text;
        EXPECT_EQ(task->ReadOnly, c.readOnly) << c.text;
    }
    EXPECT_THROW(ParseTablesTask(QStringLiteral("a;1")), EConvertError);
    // The x that passed as the last item is an error once a fourth item follows it.
    EXPECT_THROW(ParseTablesTask(QStringLiteral("5;2;x;9")), EConvertError);
}

TEST(TablesState, TaskNumbersAndYears)
{
    EXPECT_EQ(JoinTaskNumbers(SludgeTaskNumbers(QStringLiteral("0000001"))), QStringLiteral("1\r\n2\r\n100\r\n200\r\n3"));
    EXPECT_EQ(JoinTaskNumbers(SludgeTaskNumbers(QString())), QStringLiteral("1\r\n21\r\n100\r\n200\r\n31"));
    // Each year ends with CRLF, the last one too, unlike the joined task numbers above.
    EXPECT_EQ(TaskYearText(QDate(2024, 5, 1)), QStringLiteral("2023\r\n2024\r\n"));
    const QStringList tasks{QStringLiteral("1=  0Паспорт"), QStringLiteral("8=121Другой")};
    EXPECT_EQ(EconsheetTaskNumbers(tasks).join(QLatin1Char(',')), QStringLiteral("2,3,4,5,6,7,10,1,80,8"));
    // The result holds positions in the list, not codes: 0 is the entry "1=…", which both 10 and 1
    // find, and 9 finds nothing.
    EXPECT_EQ(PassportTaskEntries(tasks, 10), QList<int>{0});
    EXPECT_EQ(PassportTaskEntries(tasks, 1), QList<int>{0});
    EXPECT_EQ(PassportTaskEntries(tasks, 9), QList<int>{});
}

TEST(TablesState, ThePeriodAPlanReportOpensOn)
{
    EXPECT_EQ(PeriodCode(DefaultPeriod(true, 5)), 13);    // May, quarterly: "I квартал"
    EXPECT_EQ(PeriodCode(DefaultPeriod(false, 5)), 16);   // May, half-yearly: "II полугодие"
    // Quarterly reports open on the last quarter that is over: February wraps round to the fourth,
    // and December gives the third because the fourth is still running.
    EXPECT_EQ(DefaultPeriod(true, 2), 4);
    EXPECT_EQ(DefaultPeriod(true, 12), 3);
    EXPECT_EQ(DefaultPeriod(false, 9), 2);
    EXPECT_EQ(PeriodCode(0), 0);
}

TEST(TablesState, StartupIniFollowsTheArguments)
{
    // Without arguments the name comes from the last part of the host's path, and the folder from
    // the first parameter.
    EXPECT_EQ(StartupIniPath(QStringLiteral("/m"), QStringLiteral("/bin/host"), {}), QStringLiteral("/m/host.ini"));
    // The argument replaces the host's name and is put in lower case.
    EXPECT_EQ(StartupIniPath(QStringLiteral("/m"), QStringLiteral("host"), {QStringLiteral("-TARVIK")}),
              QStringLiteral("/m/tarvik.ini"));
    // A path given with /INI= is taken whole, without the folder, and wins over the name that
    // follows it.
    EXPECT_EQ(StartupIniPath(QStringLiteral("/m"), QStringLiteral("host"),
                             {QStringLiteral("/INI=/etc/a.ini"), QStringLiteral("-vestra")}),
              QStringLiteral("/etc/a.ini"));
}

TEST(TablesState, RegionListFromTheUserFileElseTheIni)
{
    QTemporaryDir home;
    // HOME and the folder passed to the reader are the same temporary directory, so no settings of
    // the real user can leak in.
    qputenv("HOME", home.path().toUtf8());
    QFile ini(home.filePath(QStringLiteral("vestra.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[DBPARAMS]\r\nREGIONS=77;78\r\n");
    // Closing flushes the text to disk before the reader opens the file by its path.
    ini.close();
    // Each region from the ini gets an asterisk and a closing semicolon: 77;78 becomes 77*;78*;.
    EXPECT_EQ(ReadRegionFilter(1, home.path(), {}), QStringLiteral("77*;78*;"));
    // The list is also left in the shared state, not just returned.
    EXPECT_EQ(TS.RegionList, QStringLiteral("77*;78*;"));

    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral(".korveco")));
    QFile conf(home.filePath(QStringLiteral(".korveco/vestra.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("<app-settings><properties><property key=\"byOkato\">true</property>"
               "<property key=\"okato-regions\">45000000000,46000000000</property>"
               "<property key=\"regions\">50</property></properties></app-settings>");
    conf.close();
    // The ini is still in place, so this shows that the user file wins. With byOkato true the
    // okato-regions are taken and the 50 is ignored; commas turn into semicolons and no asterisk
    // is added.
    EXPECT_EQ(ReadRegionFilter(1, home.path(), {}), QStringLiteral("45000000000;46000000000;"));
}

TEST(TablesState, NumbersAndItems)
{
    EXPECT_DOUBLE_EQ(StrToFloatDefPointOrComma(QStringLiteral("12,5"), 0), 12.5);
    EXPECT_DOUBLE_EQ(StrToFloatDefPointOrComma(QStringLiteral("12.5"), 0), 12.5);
    // One stray letter rejects the whole text: the default comes back, not the 12.5 before the
    // letter.
    EXPECT_DOUBLE_EQ(StrToFloatDefPointOrComma(QStringLiteral("12,5т"), -1), -1);
    // Items count from 1, and a number past the last item gives an empty string.
    EXPECT_EQ(GetDelimitedItem(QStringLiteral("a;b;c"), QLatin1Char(';'), 2), QStringLiteral("b"));
    EXPECT_EQ(GetDelimitedItem(QStringLiteral("a;b;c"), QLatin1Char(';'), 3), QStringLiteral("c"));
    EXPECT_EQ(GetDelimitedItem(QStringLiteral("a;b;c"), QLatin1Char(';'), 4), QString());
}

}   // namespace
