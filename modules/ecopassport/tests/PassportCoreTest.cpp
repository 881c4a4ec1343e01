// The passport module without windows: its data module, settings file, task lists and the rules of
// its year tables.

#include "PassportFixture.h"

#include "modules/ecopassport/core/TaskLists.h"
#include "modules/ecopassport/core/tables/AirEmissionTable.h"
#include "modules/ecopassport/core/tables/CostTables.h"
#include "modules/ecopassport/core/tables/PaymentTables.h"
#include "modules/ecopassport/core/tables/ResourceTables.h"
#include "modules/ecopassport/core/tables/WaterUseTable.h"
#include "modules/ecopassport/core/tables/YearTable.h"

#include "platform/db/IBError.h"
#include "platform/text/TextRoutines.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PassportCoreTest : public PassportFixture
{
protected:
    void SetUp() override { StartModule(); }
};

TEST_F(PassportCoreTest, DataModuleQueries)
{
    EXPECT_FALSE(DM->ExecSql(QString()));
    EXPECT_FALSE(DM->ExecSql(QStringLiteral("select KOD from B0002")));
    EXPECT_TRUE(DM->ExecSql(QStringLiteral("update B0002 set OKPO = ? where KOD = ?"), {QStringLiteral("1"), QStringLiteral("0000003")}));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = 'нет'")), QString());
    EXPECT_FALSE(DM->NewId().isEmpty());
    EXPECT_NE(DM->NewIdValue(), DM->NewIdValue());

    DM->LoadSpisokName();
    EXPECT_EQ(PredprName, QStringLiteral("Акционерное общество \"Демохимзавод\""));
    EXPECT_TRUE(DM->HasSubdivisions(QStringLiteral("0000001")));
    EXPECT_FALSE(DM->HasSubdivisions(QStringLiteral("0000002")));
    EXPECT_EQ(DM->GetFullRegionName(QStringLiteral("50")), QStringLiteral("Московская область"));
    EXPECT_EQ(DM->DevelopmentYears(QStringLiteral("0000001")), (QList<int>{2005, 2007}));

    // A value that is not unique reaches the caller with the engine's code.
    try {
        DM->ExecSql(QStringLiteral("insert into SPISOK (KODP) values ('0000001')"));
        FAIL() << "a duplicate key was stored";
    } catch (const EIBError& error) {
        EXPECT_TRUE(error.HasErrorCode(335544665));
    }
}

TEST_F(PassportCoreTest, DelimitedItemsCountOnlyItemsFollowedByTheSeparator)
{
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("201;0;1;"), QStringLiteral(";"), 3), QStringLiteral("1"));
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("201;0;1;"), QStringLiteral(";"), 4), QString());
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b"), QStringLiteral(";"), 2), QString());
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b;"), QStringLiteral(";"), 2), QStringLiteral("b"));
}

TEST_F(PassportCoreTest, IniFileOfTheProductVariant)
{
    QTemporaryDir program, second;
    ProgramPath = program.path() + QLatin1Char('/');
    SecondPath = second.path() + QLatin1Char('/');
    ES.ProductVariant = 2;
    EXPECT_EQ(GetModuleIniPath(), SecondPath + QStringLiteral("tarvik.ini"));
    QFile ini(ProgramPath + QStringLiteral("tarvik.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[NATURECARD]\r\nALL_TREE=1\r\nBEGIN_YEAR=01.03.2020\r\n");
    ini.close();
    EXPECT_EQ(GetModuleIniPath(), ProgramPath + QStringLiteral("tarvik.ini"));
    ES.ProductVariant = 0;
    EXPECT_EQ(GetModuleIniPath(), SecondPath + QStringLiteral("vestra.ini"));

    ES.ProductVariant = 2;
    naturecard::ReadModuleSettings();
    EXPECT_EQ(ES.AllTree, 1);
    EXPECT_EQ(ES.BeginYear, QDate(2020, 3, 1));
    EXPECT_EQ(ES.EndYear, QDate(QDate::currentDate().year(), 12, 31));
    ProgramPath.clear();
    SecondPath.clear();
}

TEST_F(PassportCoreTest, TaskListsAndTrees)
{
    EXPECT_EQ(TaskNumbersText(QString()), QString());
    EXPECT_EQ(TaskNumbersText(QStringLiteral("0000001")),
              QStringLiteral("401\r\n402\r\n403\r\n404\r\n405\r\n406\r\n407\r\n408\r\n201\r\n202\r\n203\r\n204\r\n205\r\n301"
                             "\r\n5001\r\n5002\r\n5003\r\n5004\r\n5005\r\n5006\r\n6011\r\n6021\r\n6031\r\n6032\r\n6041\r\n"
                             "6042\r\n6051"));
    EXPECT_EQ(TaskTreeText(QStringLiteral("0000001"), 900),
              QStringLiteral("Блок \"Общие сведения о природопользователе\"0000\r\n\tФормирование экологического "
                             "паспорта0910\r\n\t\tОтчетные формы0510"));
    const QStringList sectionFour = TaskTreeText(QStringLiteral("0000001"), 1000).split(QStringLiteral("\r\n"));
    EXPECT_EQ(sectionFour.size(), 9);
    EXPECT_EQ(sectionFour.last(), QStringLiteral("\tПроизводство  выходного поголовья0408"));
    EXPECT_EQ(TaskTreeText(QStringLiteral("0000001"), 1002).split(QStringLiteral("\r\n")).size(), 31);
    EXPECT_EQ(TaskTreeText(QString(), 900), QString());
    EXPECT_EQ(TaskTreeText(QStringLiteral("0000001"), 5), QString());
}

TEST_F(PassportCoreTest, ContentsTreeIsMadeFromTheSectionsOnFirstUse)
{
    StartModule(QStringLiteral("0000003"));
    const QString sections = DM->GetSqlValue(QStringLiteral("select count(*) from PASP_SOD"));
    const QStringList tree = TaskTreeText(QStringLiteral("0000003"), 7001).split(QStringLiteral("\r\n"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from PASP_SODYEAR where KODP = '0000003' and REG = '0' "
                                             "and YEAR_ = 0 and EN = 1")),
              sections);
    ASSERT_EQ(tree.size(), sections.toInt() + 2);
    EXPECT_EQ(tree.first(), QStringLiteral("Экологический паспорт природопользователя0000"));
    EXPECT_EQ(tree.at(1), QStringLiteral("\tТитульный лист7000"));
    EXPECT_EQ(tree.at(6), QStringLiteral("\tЭколого-экономические показатели0000"));
    EXPECT_EQ(tree.at(7), QStringLiteral("\t\tКапитальные затраты на ООС по источникам финансирования7006"));
    EXPECT_EQ(tree.last(), QStringLiteral("\tОтчетные формы7500"));

    // Left-out sections are not listed; the setup task heads the tree when asked for.
    DM->ExecSql(QStringLiteral("update PASP_SODYEAR set EN = 0 where KODP = '0000003' and ID = 0"));
    ES.AllTree = 1;
    const QStringList setUp = TaskTreeText(QStringLiteral("0000003"), 7001).split(QStringLiteral("\r\n"));
    EXPECT_EQ(setUp.first(), QStringLiteral("Настройка содержания7999"));
    EXPECT_EQ(setUp.at(2), QStringLiteral("\tСодержание7001"));
}

TEST_F(PassportCoreTest, DevelopmentYearsGiveTheYearsOfTheTables)
{
    const QString thisYear = QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n");
    EXPECT_EQ(TaskYearText({2005, 2007}),
              QStringLiteral("2005\r\n2006\r\n2007\r\n2008\r\n2009\r\n2010\r\n2011\r\n"));
    EXPECT_EQ(TaskYearText({1999, 2007}), thisYear);
    EXPECT_EQ(TaskYearText({}), thisYear);
}

TEST(YearTableRules, StatementsOfTheTable)
{
    TYearTableSpec spec;
    spec.Table = QStringLiteral("TABLE23YEARM");
    spec.HasPris = true;
    spec.NppFilter = QStringLiteral("(NPP<=35 or NPP>=40)");
    EXPECT_EQ(YearTableSelect(spec), QStringLiteral("select * from TABLE23YEARM where KODP = :KODP and REG = :REG and "
                                                    "YEAR_ = :YEAR_ and (NPP<=35 or NPP>=40) order by NPP"));
    EXPECT_EQ(YearTableSeed(spec, {QString(), QStringLiteral("TABLE23"), std::nullopt, QString()}),
              QStringLiteral("insert into TABLE23YEARM (KODP,YEAR_,REG,NPP,NAME,EDIZM,PRIS) select "
                             ":pKODP,:pYEAR,:pREG,ID,NAME,EDIZM,PRIS from TABLE23"));
    spec.HasEdizm = false;
    EXPECT_EQ(YearTableSeed(spec, {QString(), QStringLiteral("TABLE23M"), 1, QString()}),
              QStringLiteral("insert into TABLE23YEARM (KODP,YEAR_,REG,NPP,NAME,PRIS) select "
                             ":pKODP,:pYEAR,:pREG,ID,NAME,1 from TABLE23M"));
}

TEST(YearTableRules, TypedValuesSharesAndSums)
{
    EXPECT_EQ(TypedYearValue(QStringLiteral("abc")), 0);
    EXPECT_EQ(TypedYearValue(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(ShareValue(1, 16), 6.2);   // 62.5 goes to the even 62
    EXPECT_EQ(ShareValue(3, 16), 18.8);
    EXPECT_EQ(ShareValue(5, 0), std::nullopt);

    TYearTableSpec spec;
    spec.Rows.Sums = {{26, {34, 35}}, {4, {26, 5}, {6}}};
    spec.Rows.Shares = {{7, 26, 4}};
    TYearRows rows;
    rows[34] = {10.0, 1.0, std::nullopt, 0.0, 0.0};
    rows[35] = {5.0, 1.0, std::nullopt, 0.0, 0.0};
    rows[5] = {15.0, 2.0, std::nullopt, 0.0, 0.0};
    rows[6] = {0.0, 0.0, std::nullopt, 0.0, 0.0};
    rows[7] = {1.0, 2.0, 3.0, 4.0, 5.0};
    const TYearRows result = CalculateYearRows(spec, spec.Rows, rows);
    EXPECT_EQ(result.value(26)[0], 15.0);
    EXPECT_EQ(result.value(4)[0], 30.0);
    EXPECT_EQ(result.value(4)[1], 4.0);
    EXPECT_EQ(result.value(7)[0], 50.0);
    EXPECT_EQ(result.value(7)[3], 4.0);   // a whole of 0 keeps the old value
    EXPECT_FALSE(result.contains(34));
}

// The first year's values of every row after the typed values (all other rows 0) are recalculated.
QMap<int, double> AfterTyping(const TYearTableSpec& spec, const TYearRowClasses& classes, const QMap<int, double>& typed)
{
    TYearRows rows;
    for (int npp = 1; npp <= 130; ++npp)
        rows[npp] = {typed.value(npp, 0.0), 0.0, 0.0, 0.0, 0.0};
    const TYearRows changed = CalculateYearRows(spec, classes, rows);
    QMap<int, double> values;
    for (int npp = 1; npp <= 130; ++npp)
        values[npp] = changed.value(npp, rows.value(npp))[0].value_or(0);
    return values;
}

TEST(YearTableRules, EachTableSumsItsRows)
{
    const TYearTableSpec t25 = Table25Spec();
    struct Case
    {
        const char* name;
        TYearTableSpec spec;
        const TYearRowClasses* classes;   // none: the table's own
        QMap<int, double> typed;
        QMap<int, double> expected;   // rows not named here stay 0 (or their typed value)
    };
    const TYearTableSpec t23 = Table23Spec(), t61 = Table61Spec(), t63 = Table63Spec(), t641 = Table641Spec(),
                         t651 = Table651Spec();
    const Case cases[] = {
        {"2.3 row 14", t23, nullptr, {{14, 10}}, {{13, 10}, {2, 10}}},
        {"2.3 row 20", t23, nullptr, {{20, 10}}, {{18, 10}, {2, 10}}},
        {"2.5 modified row 14", t25, &*t25.Layouts.at(0).Rows, {{14, 100}}, {{2, 100}, {13, 100}, {6, 100}, {1, 100}, {37, 19}}},
        {"2.5 GOST row 34", t25, &*t25.Layouts.at(1).Rows, {{34, 5}, {33, 7}, {37, 8}}, {{3, 5}, {1, 5}, {33, 7}, {37, 8}}},
        {"6.1 rows 5, 7, 9", t61, nullptr, {{5, 10}, {7, 20}, {9, 30}}, {{3, 60}}},
        {"6.3 row 19", t63, nullptr, {{19, 4}}, {{14, 4}}},
        {"6.3 row 22", t63, nullptr, {{22, 4}}, {{15, 4}}},
        {"6.3 rows 10 and 6", t63, nullptr, {{10, 4}, {6, 3}}, {{1, 3}}},
        {"6.4.1 row 11", t641, nullptr, {{11, 2.5}, {16, 1}}, {{8, 2.5}, {14, 1}}},
        {"6.5.1 row 15", t651, nullptr, {{15, 5}}, {{12, 5}, {10, 5}, {8, 5}, {6, 5}}},
        {"6.5.1 row 27", t651, nullptr, {{27, 5}}, {{8, 5}, {6, 5}}},
        {"6.5.1 row 48", t651, nullptr, {{48, 5}}, {{29, 5}, {6, 5}}},
        {"6.5.1 rows 110 and 123", t651, nullptr, {{110, 1}, {123, 2}, {65, 9}}, {{107, 3}}},
    };
    for (const Case& c : cases) {
        const QMap<int, double> values = AfterTyping(c.spec, c.classes ? *c.classes : c.spec.Rows, c.typed);
        for (auto row = values.cbegin(); row != values.cend(); ++row)
            EXPECT_EQ(row.value(), c.expected.value(row.key(), c.typed.value(row.key(), 0))) << c.name << ": row " << row.key();
    }
}

// Every row the user can type holds its number times the column (1 to 5), so a row left out of a sum,
// or one counted twice, changes it; each computed row is the hand sum of the first column times the
// column. Headings stay empty.
TEST(YearTableRules, EverySumRowOfThePaymentTables)
{
    const TYearTableSpec t23 = Table23Spec(), t25 = Table25Spec();
    struct Case
    {
        const char* name;
        const TYearTableSpec& spec;
        const TYearRowClasses& classes;
        QList<int> typed;
        QMap<int, double> expected;   // rows not named here keep their typed value or stay empty
    };
    const Case cases[] = {
        {"2.3", t23, t23.Rows,
         {6, 7, 9, 10, 12, 14, 15, 16, 20, 22, 24, 26, 28, 30, 32, 33, 34, 35, 38, 39, 44, 45, 47, 48, 49, 50, 52, 53, 54,
          55, 56, 57},
         {{2, 373},    // 6+7+9+10 + 12 + 14+15+16 + 20+22+24 + 26+28+30 + 32+33+34+35
          {4, 32},     // 6+7+9+10
          {11, 12},
          {13, 45},    // 14+15+16
          {18, 66},    // 20+22+24
          {25, 84},    // 26+28+30
          {31, 134},   // 32+33+34+35
          {42, 610}}}, // 44+45+47+48+49+50+52+...+57
        {"2.5 modified", t25, *t25.Layouts.at(0).Rows,
         {9, 10, 11, 14, 15, 16, 18, 19, 20, 22, 23, 24, 26, 27, 28, 30, 31, 32, 34, 35, 40, 43, 46, 48, 51},
         {{2, 119},      // first kind: 9+14+18+22+26+30
          {3, 159},      // second: 10+15+19+23+27+31+34
          {4, 166},      // third: 11+16+20+24+28+32+35
          {1, 444},      // 119+159+166
          {8, 30}, {13, 45}, {17, 57}, {21, 69}, {25, 81}, {29, 93},
          {6, 75},       // 30+45
          {33, 69},      // 34+35
          {37, 84.36}}}, // 0.19 x 444
        {"2.5 GOST", t25, *t25.Layouts.at(1).Rows,
         {9, 10, 11, 14, 15, 16, 18, 19, 20, 22, 23, 24, 26, 27, 28, 30, 31, 33, 34, 37, 38, 40},
         {{2, 119}, {3, 159},
          {4, 99},       // 11+16+20+24+28, the headings 32 and 35 empty
          {1, 377},      // 119+159+99
          {8, 30}, {13, 45}, {17, 57}, {21, 69}, {25, 81},
          {29, 61},      // 30+31
          {6, 75}}},     // 33 and 37 keep what they hold
    };
    for (const Case& c : cases) {
        TYearRows rows;
        for (int npp : c.typed)
            rows[npp] = {npp * 1.0, npp * 2.0, npp * 3.0, npp * 4.0, npp * 5.0};
        TYearRows values = rows;
        const TYearRows changed = CalculateYearRows(c.spec, c.classes, rows);
        for (auto row = changed.cbegin(); row != changed.cend(); ++row)
            values[row.key()] = row.value();
        for (int npp = 1; npp <= 60; ++npp)
            for (int year = 0; year < YearColumns; ++year) {
                const double expected =
                    c.expected.contains(npp) ? c.expected[npp] * (year + 1) : c.typed.contains(npp) ? npp * (year + 1.0) : 0;
                EXPECT_NEAR(values.value(npp)[year].value_or(0), expected, 1e-9)
                    << c.name << ": row " << npp << ", column " << year + 1;
            }
    }
}

// A row of table 2.5 whose PRIS names neither layout looks as in the GOST layout and computes as in
// the modified one; in table 2.2 such a row takes neither.
TEST(YearTableRules, ARowOfNoLayoutTakesTheLookAndSumsTheTableGivesIt)
{
    const TYearTableSpec t25 = Table25Spec(), t22 = Table22Spec();
    const TYearRowClasses* modified = &*t25.Layouts.at(0).Rows;
    const TYearRowClasses* gost = &*t25.Layouts.at(1).Rows;
    for (const std::optional<int> pris : {std::optional<int>(3), std::optional<int>(0), std::optional<int>()}) {
        EXPECT_EQ(RowClassesOf(t25, pris), gost);
        EXPECT_EQ(CalculationClassesOf(t25, pris), modified);
        EXPECT_EQ(RowClassesOf(t22, pris), nullptr);
        EXPECT_EQ(CalculationClassesOf(t22, pris), nullptr);
    }
    EXPECT_EQ(RowClassesOf(t25, 1), modified);
    EXPECT_EQ(CalculationClassesOf(t25, 2), gost);
    // in the GOST look rows 33 and 37 are read only, yet the modified sums write them: 100 in row
    // 34 makes row 33 100, and in row 14 row 37 0.19 x 100
    TYearRows rows;
    rows[34] = {100.0, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    rows[14] = {100.0, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const TYearRows changed = CalculateYearRows(t25, *CalculationClassesOf(t25, 3), rows);
    EXPECT_DOUBLE_EQ(changed.value(33)[0].value_or(-1), 100);
    EXPECT_DOUBLE_EQ(changed.value(37)[0].value_or(-1), 38);   // 0.19 x (100 + 100)
    EXPECT_TRUE(YearCellsReadOnly(*RowClassesOf(t25, 3), 33));
}

TEST(YearTableRules, WhatEachTableLetsTheUserType)
{
    struct Case
    {
        TYearTableSpec spec;
        int npp;
        bool yearsReadOnly;
        bool nameEditable;
    };
    const TYearTableSpec t24 = Table24Spec(), t63 = Table63Spec(), t651 = Table651Spec(), t641 = Table641Spec();
    const Case cases[] = {
        {Table23Spec(), 19, true, false}, {Table23Spec(), 33, false, true}, {t24, 3, false, true},
        {t24, 7, true, false},            {t24, 31, false, true},           {t63, 26, false, true},
        {t63, 27, true, false},           {t63, 22, false, false},          {t63, 28, false, true},
        {t651, 55, true, false},          {t651, 58, false, false},         {t651, 114, false, true},
        {t641, 23, true, false},          {t641, 17, false, false},         {Table632Spec(), 9, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(YearCellsReadOnly(c.spec.Rows, c.npp), c.yearsReadOnly) << qPrintable(c.spec.Name) << " " << c.npp;
        EXPECT_EQ(NameEditable(c.spec.Rows, c.npp), c.nameEditable) << qPrintable(c.spec.Name) << " " << c.npp;
    }
    EXPECT_EQ(FirstColumnYear(t641, 2007, 2010), 2006);
    EXPECT_EQ(CopyYear(t641, 2007, 2010), 2010);
    EXPECT_EQ(FirstColumnYear(t651, 2005, 2010), 2005);
}

}   // namespace
