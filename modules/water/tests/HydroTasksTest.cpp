// The water-use module's task strings, task lists, dispatch table and module values.

#include "modules/water/core/HydroState.h"
#include "modules/water/core/HydroTasks.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Exception.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace hydrouse;

namespace {

TEST(HydroTasks, TaskStringParts)
{
    struct Case
    {
        const char* Text;
        int Number, Variant;
        bool ReadOnly;
        const char* Rest;
    };
    const Case cases[] = {
        {"11", 11, 1, false, ""},          {"11;", 11, 1, false, ""},         {"11;2", 11, 2, false, ""},
        {"11;1;0", 11, 1, false, ""},      {"511;1;1;X;Y", 511, 1, true, "X;Y"}, {"5;3;x", 5, 3, false, ""},
        {"5;1;2;", 5, 1, false, ""},       {"4;1;1", 4, 1, true, ""},
    };
    for (const Case& c : cases) {
        const THydroTask task = ParseHydroTask(QString::fromUtf8(c.Text));
        EXPECT_EQ(task.Number, c.Number) << c.Text;
        EXPECT_EQ(task.Variant, c.Variant) << c.Text;
        EXPECT_EQ(task.ReadOnly, c.ReadOnly) << c.Text;
        EXPECT_EQ(task.Rest, QString::fromUtf8(c.Rest)) << c.Text;
    }
    for (const char* bad : {"1x", "", "11;a", "11;1;x;rest"})
        EXPECT_THROW(ParseHydroTask(QString::fromUtf8(bad)), EConvertError) << bad;
}

TEST(HydroTasks, TaskNumbersByVariantAndEnterprise)
{
    int variant = 0;
    EXPECT_TRUE(HydroTaskNumbers(QStringLiteral("1"), QStringLiteral("0000001"), variant).isEmpty());
    EXPECT_EQ(HydroTaskNumbers(QStringLiteral("1;2"), QString(), variant).join(QLatin1Char(',')),
              QStringLiteral("1,2,5,4201,510,11,404,4040,4042"));
    EXPECT_EQ(variant, 2);
    EXPECT_EQ(HydroTaskNumbers(QStringLiteral("1;1"), QStringLiteral("0000001"), variant).join(QLatin1Char(',')),
              QStringLiteral("1,2,5,11,12,4201,510,511,530,531,540,541,404,4040,4042"));
    EXPECT_FALSE(HydroTaskNumbers(QStringLiteral("1;1"), QString(), variant).contains(QStringLiteral("4201")));
    EXPECT_EQ(HydroTaskNumbers(QStringLiteral("1;"), QString(), variant).size(), 14);
    EXPECT_EQ(variant, 1);
    EXPECT_THROW(HydroTaskNumbers(QStringLiteral("x;1"), QString(), variant), EConvertError);
}

TEST(HydroTasks, DispatchTable)
{
    const auto window = [](const char* task) {
        return WindowOfTask(ParseHydroTask(QString::fromUtf8(task)), QStringLiteral("0000009"), QStringLiteral("77"),
                            2021);
    };
    const THydroWindow journals = window("11;1;0");
    EXPECT_EQ(journals.Opener, QStringLiteral("ShowJournals205"));
    EXPECT_EQ(journals.Args, (QVariantList{11, 1, 0, QString(), Journals205Caption}));
    EXPECT_EQ(window("512").Args.value(4).toString(), QString());
    EXPECT_EQ(window("511;1;1;X;Y").Args, (QVariantList{511, 1, 1, QStringLiteral("X;Y")}));
    EXPECT_EQ(window("4;1;0").Args, (QVariantList{"0", 3, QString(), "0000009", "77", 2021}));
    EXPECT_EQ(window("3;1;0;abc").Args.mid(0, 3), (QVariantList{"3", 2, "abc"}));
    EXPECT_EQ(window("202").Args, (QVariantList{202, QStringLiteral("TITUL=Содержание"), "Pvx_Text.dbr"}));
    EXPECT_EQ(window("221").Args.value(2), QVariant("Pvx_31.dbr"));
    EXPECT_EQ(window("251").Args, (QVariantList{251, 6506}));
    EXPECT_EQ(window("260").Args, (QVariantList{260, 6515}));
    EXPECT_EQ(window("4201").Args, (QVariantList{2021}));
    EXPECT_EQ(window("4040").Opener, QStringLiteral("ShowBaths"));
    EXPECT_EQ(window("541").Args.value(1).toString(), QStringLiteral("\\Шаблоны\\JUW903_3.2.jdbr"));
    for (const char* none : {"218", "261", "0", "222"})
        EXPECT_TRUE(window(none).Opener.isEmpty()) << none;
}

TEST(HydroState, ParametersAndTexts)
{
    SetHydroParam(QStringLiteral("reg"), QStringLiteral("45"));
    SetHydroParam(QStringLiteral("Year"), QStringLiteral("2019"));
    SetHydroParam(QStringLiteral("KODP"), QStringLiteral("0101"));
    EXPECT_EQ(CurRegion, QStringLiteral("45"));
    EXPECT_EQ(CurYear, 2019);
    SetHydroParam(QStringLiteral("YEAR"), QStringLiteral("2019г"));
    EXPECT_EQ(CurYear, 0);

    EXPECT_EQ(OtherModuleTaskString(QStringLiteral("5327"), true, QStringLiteral("abc")), QStringLiteral("5327;1;1;abc"));
    EXPECT_EQ(OtherModuleTaskString(QStringLiteral("301"), false, QString()), QStringLiteral("301;1;0"));

    const int year = QDate::currentDate().year();
    EXPECT_EQ(CalendarTaskYears(), QStringLiteral("%1\r\n%2\r\n").arg(year - 1).arg(year));
}

TEST(HydroState, NumberTexts)
{
    const struct
    {
        const char* Text;
        const char* Result;
    } cases[] = {{"1 234,5 м3", "1234.5"}, {"1,2,3", "1.2,3"}, {"нет", "null"}, {"-5.5 тыс.", "-5.5"},
                 {"  7", "7"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberTextToPoint(QString::fromUtf8(c.Text), QStringLiteral("null")), QString::fromUtf8(c.Result))
            << c.Text;
}

}   // namespace
