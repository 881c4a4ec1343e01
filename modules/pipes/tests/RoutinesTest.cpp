#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/TaskString.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <gtest/gtest.h>

using namespace pipes;

TEST(PipesRoutines, NumberTextsWithPointOrComma)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {"-3,2", -3.2}, {"1 000,5 м", 1000.5},
        {"15 м3", 15},  {"без цифр", 0}, {"1.2.3", 0},  {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumberText(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(NormalizeNumberText(QStringLiteral("12,50 м")), QStringLiteral("12.50"));
    EXPECT_EQ(NormalizeNumberText(QStringLiteral("нет")), QString());
}

TEST(PipesRoutines, HoursBetweenEitherWay)
{
    const QDate day(2024, 3, 10);
    EXPECT_DOUBLE_EQ(HoursBetween(23, 30, 1, day, day.addDays(1), 0), 1.5);
    EXPECT_DOUBLE_EQ(HoursBetween(1, 0, 23, day.addDays(1), day, 30), 1.5);
    EXPECT_THROW(HoursBetween(24, 0, 1, day, day, 0), EConvertError);
    EXPECT_THROW(HoursBetween(1, 60, 1, day, day, 0), EConvertError);
}

TEST(PipesRoutines, PaddedNumbersAndNames)
{
    EXPECT_EQ(FormatPaddedFloat(6, true, QStringLiteral("0"), 2.5), QStringLiteral("0002,5"));
    EXPECT_EQ(FormatPaddedFloat(5, false, QStringLiteral("_"), 12), QStringLiteral("12___"));
    EXPECT_EQ(GetHoleShapeName(0), QStringLiteral("Круг"));
    EXPECT_EQ(GetHoleShapeName(7), QStringLiteral("Овал"));
    EXPECT_EQ(GetHoleShapeName(8), QStringLiteral("Не указан"));
    EXPECT_EQ(GetHoleShapeName(-1), QStringLiteral("Не указан"));
    EXPECT_EQ(GetHoleAngleName(0), QStringLiteral("Не указан"));
    EXPECT_EQ(GetHoleAngleName(3), QStringLiteral("a(рад) = 0,785"));
    EXPECT_EQ(GetHoleAngleName(9), QStringLiteral("a(рад) = 3,140"));
}

TEST(PipesRoutines, StartingConditionTakesDigitItemsOnly)
{
    const struct
    {
        const char* list;
        int kind;
        const char* condition;
    } cases[] = {
        {"", 0, ""},
        {"77", 0, "(reg starting '77')"},
        {"45;74", 0, "(reg starting '45') or (reg starting '74')"},
        {"45;74;", 1, "(kod starting '45') or (kod starting '74')"},
        {"45;7' or 1=1;", 0, "(reg starting '45')"},
        {"45;", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildStartingCondition(QString::fromUtf8(c.list), c.kind), QString::fromUtf8(c.condition)) << c.list;
}

TEST(PipesRoutines, ShowTaskItems)
{
    const struct
    {
        const char* text;
        int task, base, code;
        const char* record;
    } cases[] = {
        {"1003;0;0;ABC", 1003, 61, 1061, "ABC"},
        {"1003;0;0;ABC;0", 1003, 61, 61, "ABC"},
        {"1001;0;0;R;2", 1001, 60, 2060, "R"},
        {"1001;0;0;R;'0'", 1001, 60, 1060, "R"},
        {"1000;1", 1000, 0, 1000, ""},
    };
    for (const auto& c : cases) {
        const TShowTask task = ParseShowTask(QString::fromUtf8(c.text));
        EXPECT_EQ(task.Task, c.task) << c.text;
        EXPECT_EQ(MethodCode(c.base, task.RecordKind), c.code) << c.text;
        EXPECT_EQ(task.RecordId, QString::fromUtf8(c.record)) << c.text;
    }
    EXPECT_THROW(ParseShowTask(QStringLiteral("x")), EConvertError);
    EXPECT_THROW(ParseShowTask(QStringLiteral("1000;v")), EConvertError);
    // items are followed by their separator: a last one without it is not there
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("1000;0"), QStringLiteral(";"), 2), QString());
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("1000;0;"), QStringLiteral(";"), 2), QStringLiteral("0"));
}

TEST(PipesRoutines, ShowKlParameters)
{
    TShowKlParams params = ParseShowKlParams(QStringLiteral("'12345';'77';2023;"));
    EXPECT_EQ(StripQuotes(params.Enterprise), QStringLiteral("12345"));
    EXPECT_EQ(StripQuotes(params.Region), QStringLiteral("77"));
    EXPECT_EQ(params.Year, 2023);
    EXPECT_EQ(ParseShowKlParams(QStringLiteral("'12345';'77';2023")).Year, 0);
    EXPECT_EQ(StripQuotes(QStringLiteral("0000001")), QStringLiteral("0000001"));
    EXPECT_THROW(ParseShowKlParams(QStringLiteral("1;2;год;")), EConvertError);
}

TEST(PipesRoutines, JavaReportsGetTheModulesVariablesFirst)
{
    const QString region = CurRegion, enterprise = PredprName, kodp = CurKODP;
    const std::int32_t year = CurYear;
    PredprName = QStringLiteral("АО \"Нефтепровод\"");
    CurKODP = QStringLiteral("0000001");
    CurYear = 2024;
    CurRegion.clear();
    // no region: none of its three names
    EXPECT_EQ(JavaReportParams(QStringLiteral("Самарская область"), {QStringLiteral("PID=A1"), QStringLiteral("_Стр01=x")}),
              QStringLiteral("~_Предприятие=АО \"Нефтепровод\"~_Год=2024~KODP=0000001~YEAR_=2024~REG=~PID=A1~_Стр01=x"));
    CurRegion = QStringLiteral("36");
    CurYear = 0;
    EXPECT_EQ(JavaReportParams(QStringLiteral("Самарская область"), {}),
              QStringLiteral("~_Регион=Самарская область~_Район=Самарская область~_РегионРайон=Самарская область"
                             "~_Предприятие=АО \"Нефтепровод\"~_Год=0~KODP=0000001~YEAR_=0~REG=36"));
    CurRegion = region;
    PredprName = enterprise;
    CurKODP = kodp;
    CurYear = year;
}
