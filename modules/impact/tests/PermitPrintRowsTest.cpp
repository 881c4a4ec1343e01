// The rows and variables of the permit application's prints: product names, the accident year,
// mass numbers, masters with their details, the adverse-weather regimes, the wastes with their
// facilities and the contact line.

#include "modules/impact/core/PermitPrintRows.h"

#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

using namespace impactreg;

namespace {

class PermitPrintRows : public ::testing::Test
{
protected:
    void SetUp() override { FormatSettings().DecimalSeparator = QLatin1Char(','); }
    TFormatSettingsScope settings_;
};

TEST_F(PermitPrintRows, NamesYearsAndNumbersReadAsTheApplicationWants)
{
    const struct
    {
        const char *nkob, *gost, *namegost, *name;
    } names[] = {{"", "A", "B", "A. B"}, {"C", "A", "B", "C (A. B)"}, {"C", "", "B", "C (B)"}, {"C", "A", "", "C (A)"},
                 {"C", "", "", "C"}};
    for (const auto& c : names)
        EXPECT_EQ(PrintedProductName(QString::fromLatin1(c.nkob), QString::fromLatin1(c.gost), QString::fromLatin1(c.namegost)),
                  QString::fromLatin1(c.name));
    EXPECT_EQ(AccidentPrintVariables({QStringLiteral("15.03.2019"), QString()}, 2024), QStringLiteral("y=2024~yn=2019"));
    EXPECT_EQ(AccidentPrintVariables({}, 2024), QStringLiteral("y=2024~yn=2025"));
    EXPECT_EQ(PrintedMass(0.0000005), QStringLiteral("0,00000050000"));
    EXPECT_EQ(PrintedMass(0.5), QStringLiteral("0,50000000"));
    EXPECT_EQ(ContactLine(QString(), QStringLiteral("Иванов И.И."), QString(), QStringLiteral("22"), QString()),
              QStringLiteral("Иванов И.И., факс. 22"));
    EXPECT_EQ(ContactLine(QStringLiteral("Эколог"), QStringLiteral("Иванов"), QStringLiteral("11"), QString(), QStringLiteral("a@b")),
              QStringLiteral("Эколог Иванов, т. 11, EMail a@b"));
}

TEST_F(PermitPrintRows, MastersShareTheirRowsWithTheirDetails)
{
    QList<QStringList> rows;
    AppendMasterRows(rows, 9, {{1, QStringLiteral("5")}, {2, QStringLiteral("12")}}, {});
    AppendMasterRows(rows, 9, {{1, QStringLiteral("6")}},
                     {{{7, QStringLiteral("0602")}, {8, QStringLiteral("a")}}, {{7, QStringLiteral("0703")}}});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(0, 2), (QStringList{QStringLiteral("5"), QStringLiteral("12")}));
    EXPECT_TRUE(rows[0][6].isEmpty() && rows[0][7].isEmpty() && rows[0][8].isEmpty());
    EXPECT_EQ(rows[1][0] + rows[1][6], QStringLiteral("60602"));
    EXPECT_EQ(rows[2][0] + rows[2][6], QStringLiteral("0703"));

    const TPrintFields regime = RegimePollutantFields(QStringLiteral("Бензол"), 2, 25, 2, QStringLiteral("12,5"));
    EXPECT_EQ(regime.value(4), QStringLiteral("2"));
    EXPECT_EQ(regime.value(5), QStringLiteral("1,5"));
    EXPECT_EQ(regime.value(6), QStringLiteral("0,5"));
    EXPECT_EQ(regime.value(7), QStringLiteral("2 режим"));
    EXPECT_EQ(regime.value(8), QStringLiteral("Эффективность по 2 режиму 12,5 %"));
}

TEST_F(PermitPrintRows, WastesPairTheirFacilitiesAndOnlyThoseWithFacilitiesAreNumbered)
{
    const auto facility = [](const char* number) {
        QStringList fields(13);
        fields[0] = QString::fromLatin1(number);
        fields[1] = QStringLiteral("Полигон ") + QString::fromLatin1(number);
        fields[5] = QStringLiteral("10");
        return fields;
    };
    const QList<TWasteLimits> wastes{
        {{{3, QStringLiteral("Без объектов")}}, {}, {}},
        {{{3, QStringLiteral("Шлам")}}, {facility("1"), facility("2"), facility("3")}, {facility("9")}},
        {{{3, QStringLiteral("Лом")}}, {}, {facility("8")}}};
    const QList<QStringList> rows = WasteLimitRows(wastes, {QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")});
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0][1] + rows[0][2], QStringLiteral("1Шлам"));
    EXPECT_EQ(rows[0][7] + rows[0][8] + rows[0][10], QStringLiteral("Полигон 1110"));
    EXPECT_EQ(rows[0][18] + rows[0][19], QStringLiteral("Полигон 99"));
    EXPECT_TRUE(rows[1][1].isEmpty() && rows[1][18].isEmpty());
    EXPECT_EQ(rows[2][7], QStringLiteral("Полигон 3"));
    EXPECT_EQ(rows[3][0] + rows[3][1] + rows[3][2] + rows[3][18], QStringLiteral("в2ЛомПолигон 8"));
}

}   // namespace
