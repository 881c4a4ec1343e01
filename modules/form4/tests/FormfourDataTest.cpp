// The Form 4-OS module's routines over a database: code lists, subdivision trees, the place of an
// enterprise in its group, the years with forms, layouts, prints and the sums of subdivisions.

#include "FormfourFixture.h"

#include "modules/form4/core/FormfourData.h"
#include "modules/form4/core/FormfourPrint.h"
#include "modules/form4/core/FormfourRows.h"

#include "shared/data/MDM.h"

#include <QDate>

using namespace formfour;

namespace {

TEST(FormfourCodes, CodeListsBecomeBoundConditionsOnTheKindsColumn)
{
    const TBoundCondition regions = BuildCodeFilter(QStringLiteral("11;22*;"), 0);
    EXPECT_EQ(regions.Text, QStringLiteral("(reg = :F0) or (reg starting with :F1)"));
    EXPECT_EQ(ConditionValues(regions), (QVariantList{QStringLiteral("11"), QStringLiteral("22")}));
    EXPECT_TRUE(BuildCodeFilter(QStringLiteral("11"), 0).IsEmpty());
    EXPECT_EQ(BuildCodeFilter(QStringLiteral("5*;"), 3).Text, QStringLiteral("(ngdu starting with :F0)"));
    EXPECT_TRUE(BuildCodeFilter(QStringLiteral("5;"), 7).IsEmpty());
}

TEST(FormfourCodes, CodesOfTreesAndRegions)
{
    EXPECT_EQ(StripTrailingZeros(QStringLiteral("46409000100")), QStringLiteral("464090001"));
    EXPECT_EQ(StripTrailingZeros(QStringLiteral("000")), QString());
    const std::pair<const char*, const char*> regions[] = {{"2", "02"}, {"0", ""}, {"-1", ""}, {"50", "50"},
                                                           {"123", "0123"}, {"", ""}, {"5020101", "5020101"}};
    for (const auto& [code, normal] : regions)
        EXPECT_EQ(NormalRegion(QString::fromLatin1(code)), QString::fromLatin1(normal)) << code;
    EXPECT_EQ(SubdivisionPrefixes(QStringLiteral("7711001")), (QStringList{"77", "7711", "7711001"}));
    EXPECT_EQ(SubdivisionPrefixes(QStringLiteral("7700000")), QStringList{"77"});
    EXPECT_EQ(SubdivisionPrefixes(QStringLiteral("7700001000012")), (QStringList{"77", "7700001", "770000100001"}));
    EXPECT_EQ(SubdivisionPrefixes(QStringLiteral("0011")), QStringList{});
}

TEST(FormfourCodes, LayoutsPagesAndPrintsFollowTheYearAndOrder)
{
    EXPECT_EQ(LayoutOfYear(2016), OldLayout);
    EXPECT_EQ(LayoutOfYear(2017), Order412);
    EXPECT_EQ(LayoutOfYear(2019), Order412);
    EXPECT_EQ(LayoutOfYear(2020), Order399);
    EXPECT_EQ(ModeOfTask(FormTask, 2024), OldLayout);
    EXPECT_EQ(ModeOfTask(RowLayoutTask, 2014), Order412);
    EXPECT_EQ(ModeOfTask(RowLayoutTask, 2020), Order399);

    const TFormPrint order339 = FormPrintOf(339, QStringLiteral("123"), 2024, QStringLiteral("50"));
    EXPECT_EQ(order339.Template, QStringLiteral("Formfour_545.jdbr"));
    EXPECT_TRUE(order339.Java);
    EXPECT_EQ(order339.Variables, (QStringList{"KODP=123", "YEAR_=2024", "REG=50", "PRIKAZ=от 31.07.2024 № 339"}));
    EXPECT_EQ(FormPrintOf(399, QString(), 2020, QString()).Variables.last(), QStringLiteral("PRIKAZ=от 21.07.2020 № 399"));
    const std::tuple<int, int, const char*, bool> prints[] = {
        {412, 2018, "Formfour_412.jdbr", true}, {344, 2023, "Formfour_540.jdbr", true},
        {319, 2011, "F_4OC.jdbr", true},        {0, 2009, "F_04OC4.dbr", false},
        {0, 2010, "F_4OC.jdbr", true},          {387, 2022, "Formfour_545.jdbr", true},
    };
    for (const auto& [order, year, name, java] : prints) {
        const TFormPrint print = FormPrintOf(order, QString(), year, QString());
        EXPECT_EQ(print.Template, QLatin1String(name)) << order << ' ' << year;
        EXPECT_EQ(print.Java, java) << order << ' ' << year;
    }
    EXPECT_EQ(FormPrintOf(0, QString(), 2009, QString()).Variables.size(), 3);
    EXPECT_EQ(ControlPrintOf(QStringLiteral("1"), 2009, QString()).Template, QStringLiteral("F_04OC5.dbr"));
}

class FormfourDatabase : public FormfourFixture
{
};

TEST_F(FormfourDatabase, SubdivisionTreeKeepsTheNamedPrefixesOfEachCode)
{
    seed({"INSERT INTO KLREG (KOD, NAME, TIP) VALUES ('77', 'Москва', 1)",
          "INSERT INTO KLREG (KOD, NAME, TIP) VALUES ('7711', 'Округ', 5)",
          "INSERT INTO KLREG (KOD, NAME, TIP) VALUES ('7711001', 'Район', 7)",
          "INSERT INTO B0002 (KOD, SNAZ) VALUES ('9001', 'Завод')",
          "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('9001', '7711001')",
          "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('9001', '7700000')"});
    EXPECT_EQ(SubdivisionTreeLines(QStringLiteral("9001"), QString()),
              (QStringList{"Российская Федерация||", "\tМосква|77|", "\t\tОкруг|7711|", "\t\t\tРайон|7711001|"}));
    EXPECT_EQ(SubdivisionTreeLines(QStringLiteral("9001"), QStringLiteral("77")),
              (QStringList{"Москва|77|", "\tОкруг|7711|", "\t\tРайон|7711001|"}));
    db->Exec("DELETE FROM KLREG WHERE KOD = '7711'");
    db->Transaction().Commit();
    EXPECT_EQ(SubdivisionTreeLines(QStringLiteral("9001"), QStringLiteral("77")),
              (QStringList{"Москва|77|", "\tРайон|7711001|"}));
}

TEST_F(FormfourDatabase, SubordinationYearsAndTheOldLayoutsEntry)
{
    seed({"INSERT INTO B0002 (KOD, SNAZ) VALUES ('9001', 'Головное')",
          "INSERT INTO B0002 (KOD, SNAZ, OWNERID) VALUES ('9002', 'Цех', '9001')",
          "INSERT INTO B0002 (KOD, SNAZ, OWNERID) VALUES ('9003', 'Участок', '9002')",
          "INSERT INTO B0002 (KOD, SNAZ) VALUES ('9004', 'Одиночка')",
          "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('9004', '5020101')",
          "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('9003', '5020101')",
          "INSERT INTO SPISOKKR (KODP, NGDU) VALUES ('9003', '50202')",
          "INSERT INTO F04OC (KODP, REG, YEAR_) VALUES ('9004', '5020101', 2019)",
          "INSERT INTO F04OC (KODP, REG, YEAR_) VALUES ('9004', '5020101', 2020)"});
    EXPECT_EQ(EnterpriseSubordination(QStringLiteral("9001")), 2);
    EXPECT_EQ(EnterpriseSubordination(QStringLiteral("9002")), 1);
    EXPECT_EQ(EnterpriseSubordination(QStringLiteral("9003")), 0);
    EXPECT_EQ(FormYears(QStringLiteral("9004")), QStringLiteral("2019\n2020\n"));
    EXPECT_EQ(FormYears(QStringLiteral("9001")), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(FormYearsUpTo(QStringLiteral("9004"), 2019), QStringList{"2019"});
    EXPECT_TRUE(OldLayoutEntered(QStringLiteral("9004"), QStringLiteral("5020101")));
    EXPECT_FALSE(OldLayoutEntered(QStringLiteral("9004"), QStringLiteral("50")));
    EXPECT_FALSE(OldLayoutEntered(QStringLiteral("9003"), QStringLiteral("5020101")));   // two SPISOKKR rows
    EXPECT_FALSE(OldLayoutEntered(QStringLiteral("9002"), QStringLiteral("5020101")));   // subordinates
}

TEST_F(FormfourDatabase, TheDatabaseKeepsTheOldLayoutsTotals)
{
    // The second row gives each summed field a power of two, the parts "of it" (Z2, Z4, Z7) too, so
    // a field left out of or added to a total shows.
    seed({"INSERT INTO F04OC (KODP, REG, YEAR_, Z3, Z5, Z6, Z8, Z10, Z12, Z18, Z21, Z23) "
          "VALUES ('9004', '50', 2009, 1, 2, 3, 4, 5, 6, 7, 8, 9)",
          "INSERT INTO F04OC (KODP, REG, YEAR_, Z2, Z3, Z4, Z5, Z6, Z7, Z8, Z10, Z11, Z12, Z14, Z15, Z16, Z18, Z19, Z20, "
          "Z21, Z23, Z24, Z25, Z26, Z28) VALUES ('9005', '50', 2009, 0.125, 1, 0.5, 2, 4, 0.25, 8, 16, 32, 64, 128, 256, "
          "512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, 131072, 0.0625)"});
    const auto rows = mdm::DM->QueryRows(QStringLiteral("select Z1, Z9, Z13, Z17, Z22, Z27 from F04OC order by KODP"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QVariantList{10.0, 11.0, 0.0, 15.0, 9.0, 24.0}));
    // 1+2+4+8, 16+32+64, 128+256+512, 1024+...+8192, 16384+...+131072, 15360 + 245760
    EXPECT_EQ(rows[1], (QVariantList{15.0, 112.0, 896.0, 15360.0, 245760.0, 261120.0}));
}

TEST_F(FormfourDatabase, SummationWritesRowsOfTheOtherListedEnterprises)
{
    seed({"INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1, VAL16) VALUES ('9002', 2024, 102, 1.5, 2)",
          "INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('9003', 2024, 102, 2.25)",
          "INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('9003', 2024, 200, 7)",
          "INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('9003', 2023, 103, 7)",
          "INSERT INTO FORMFOUR (KODP, YEAR_, IND, VAL1) VALUES ('9001', 2024, 104, 99)"});
    EXPECT_EQ(SumSubdivisions(QStringLiteral("9001"), 2024, {QStringLiteral("9001")}), 0);
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from FORMFOUR where KODP = '9001'"), -1), 1);

    EXPECT_EQ(SumSubdivisions(QStringLiteral("9001"), 2024, {"9001", "9002", "9003"}), 9);
    const auto rows = mdm::DM->QueryRows(
        QStringLiteral("select IND, VAL1, VAL16 from FORMFOUR where KODP = '9001' and YEAR_ = 2024 order by IND"));
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front(), (QVariantList{102, 3.75, 2.0}));
    EXPECT_EQ(rows.back().value(0), 110);
    EXPECT_TRUE(rows[2].value(1).isNull());   // IND 104: no subdivision has it
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from FORMFOUR where KODP = '9001' and IND = 200"), -1), 0);
}

TEST_F(FormfourDatabase, SectorRowsAndDataMarks)
{
    seed({});
    EXPECT_EQ(SectorCode(QStringLiteral("9001"), 2020), 0);
    EXPECT_FALSE(HasFormData(QStringLiteral("9001"), 2020));
    WriteSector(QStringLiteral("9001"), 2020, 26);
    WriteSector(QStringLiteral("9001"), 2020, 25);
    EXPECT_EQ(SectorCode(QStringLiteral("9001"), 2020), 25);
    EXPECT_TRUE(HasFormData(QStringLiteral("9001"), 2020));
    FillFromDatabase(QStringLiteral("9001"), 2020, QStringLiteral("50"));
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from F04OC where KODP = '9001'"), -1), 1);
}

TEST_F(FormfourDatabase, EveryStatementOfTheModulePrepares)
{
    loadOrderRows();
    seed({});
    QStringList statements{RowLayoutSelect(Order412), RowLayoutModify(Order412), RowLayoutSelect(Order399),
                           RowLayoutModify(Order399), OldLayoutSelect(), OldLayoutSumSelect(),
                           QStringLiteral("select TASKID from FILL_PRTAB(?, ?, 0, ?)"),
                           QStringLiteral("select REG867S from GETREGINFO(?, ?)"),
                           QStringLiteral("select NAME from FULLNAMEREG(?)")};
    EXPECT_EQ(db->PrepareErrors(statements), QStringList{});
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from FORMFOUR_STR where PR = 412"), 0), 23);
    EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from FORMFOUR_STR where PR = 399"), 0), 11);
}


TEST_F(FormfourDatabase, RegionTreesKeepToTheirListAndOkatoTreesListTheTerritorysUnits)
{
    seed({"INSERT INTO KLREG (KOD, NAME, TIP) VALUES ('77', 'Москва', 1)",
          "INSERT INTO KLREG (KOD, NAME, TIP) VALUES ('7711', 'Округ', 5)",
          "INSERT INTO KLREG (KOD, NAME, TIP) VALUES ('78', 'Санкт-Петербург', 1)",
          "INSERT INTO KLOKATO (KOD, NAME, RAZDEL) VALUES ('45000000000', 'Москва', 1)",
          "INSERT INTO KLOKATO (KOD, NAME, RAZDEL) VALUES ('45286000000', 'Округ', 1)",
          "INSERT INTO KLOKATO (KOD, NAME, RAZDEL) VALUES ('45286560000', 'Район', 1)",
          "INSERT INTO KLOKATO (KOD, NAME, RAZDEL) VALUES ('45286570000', 'Разделы/', 1)"});
    bool byOkato = true;
    EXPECT_EQ(mdm::RegionTreeLines(QString(), 7, byOkato, QStringLiteral("77*;")),
              (QStringList{"Российская Федерация", "\tМосква|77|", "\t\tОкруг|7711|"}));
    EXPECT_FALSE(byOkato);
    EXPECT_EQ(mdm::RegionTreeLines(QString(), 7, byOkato, QStringLiteral("78;77")),
              (QStringList{"Российская Федерация", "\tСанкт-Петербург|78|"}));
    EXPECT_EQ(mdm::OkatoTreeLines(QStringLiteral("45000000000"), QString()),
              (QStringList{"Москва|45000000000|", "\tОкруг|45286000000|", "\t\tРайон|45286560000|"}));
    EXPECT_EQ(mdm::OkatoTreeLines(QStringLiteral("45286000000"), QString()),
              (QStringList{"Округ|45286000000|", "\tРайон|45286560000|"}));
}

}   // namespace
