// The farm plots' rules and printed tables over the test database: what a yearly row clears, the
// irrigation of an outlet's volume, the crop classifier of a year, the years of new rows, the
// excess texts, and the rows of tables 4.6, 4.7 (both forms) and of the planned contents.

#include "LanduseFixture.h"

#include "modules/landuse/core/ContaminationGrade.h"
#include "modules/landuse/core/FarmRules.h"
#include "modules/landuse/core/FarmTables.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/FormatSettings.h"

using namespace landuse;

namespace {

class FarmTablesTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        Database->Exec(QStringLiteral("alter sequence GEN_GENID restart with 400000"));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        LanduseFixture::SetUp();
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }
    void TearDown() override
    {
        if (DM->MainTR.InTransaction())
            DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }
    void execAll(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            DM->ExecQuerySQL(QString::fromUtf8(statement));
    }
    // A soil result of site NT of the shop in region 61 in 2024.
    void result(const char* nt, const char* code, const char* norm, double content)
    {
        DM->ExecQuerySQL(QStringLiteral("insert into MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, TEXTPDK, "
                                        "PDK, SKZW) values ('0000001001', '61', 9, '-', ?, 2024, 5, ?, 'Свинец', ?, 6, ?)"),
                         {QLatin1String(nt), QLatin1String(code), QString::fromUtf8(norm), content});
    }
    // Farm plot ID of the shop in the region with a 2024 row (area in m2, actual irrigation) and
    // site NT linked.
    void plot(int id, const char* region, double area, double irrigation, const char* nt)
    {
        DM->ExecQuerySQL(QStringLiteral("insert into ZEMUCHSX (ID, KODP, REG, NAME) values (?, '0000001001', ?, ?)"),
                         {id, QLatin1String(region), QStringLiteral("Поле %1").arg(id)});
        DM->ExecQuerySQL(QStringLiteral("insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, POLIVF) values (?, ?, 2024, ?, ?)"),
                         {id + 1, id, area, irrigation});
        DM->ExecQuerySQL(QStringLiteral("insert into ZEMMONT (ID, ID1, NT) values (?, ?, ?)"), {id + 2, id, QLatin1String(nt)});
    }
    TFarmScope scope(const char* region) { return {QStringLiteral("0000001001"), QLatin1String(region), 2024, false}; }
};

}   // namespace

TEST_F(FarmTablesTest, TheYearlyRowRulesAndTheSmallFigures)
{
    TkvMemoryData row;
    for (const char* name : {"PLOSHPOL", "NUMIPOL", "NUMVPOL", "POLIVP", "POLIVF", "KOLPH", "TIPPH", "UROJP", "UROJF", "KULT"})
        row.FieldDefs().Add(QLatin1String(name), ftFloat);
    row.Open();
    row.Append();
    for (const char* name : {"NUMIPOL", "NUMVPOL", "POLIVP", "POLIVF", "TIPPH", "KULT"})
        row.FieldByName(QLatin1String(name))->SetAsFloat(5);
    row.FieldByName(QStringLiteral("PLOSHPOL"))->SetAsFloat(0);
    row.FieldByName(QStringLiteral("KOLPH"))->SetAsFloat(0);
    row.FieldByName(QStringLiteral("UROJP"))->SetAsFloat(0);
    ApplyFarmRowRules(row);
    for (const char* name : {"NUMIPOL", "NUMVPOL", "POLIVP", "POLIVF", "TIPPH", "KULT"})
        EXPECT_TRUE(row.FieldByName(QLatin1String(name))->IsNull()) << name;

    EXPECT_DOUBLE_EQ(IrrigationPerHectare(500, 5000), 1000);
    EXPECT_FALSE(CropClassifierOfYear(2013, 2030).Switchable);
    EXPECT_FALSE(CropClassifierOfYear(2013, 2030).Okpd);
    EXPECT_TRUE(CropClassifierOfYear(2014, 2030).Switchable);
    EXPECT_TRUE(CropClassifierOfYear(2015, 2030).Okpd);
    EXPECT_FALSE(CropClassifierOfYear(2015, 2030).Switchable);
    EXPECT_TRUE(CropClassifierOfYear(0, 2014).Switchable);
    EXPECT_EQ(NextProjectRowYear(2022, 2021), 2023);
    EXPECT_EQ(NextProjectRowYear(std::nullopt, 2021), 2021);
    EXPECT_EQ(NextPlannedYear(std::nullopt, 2021), 2021);
    EXPECT_EQ(NextPlannedYear(2021, 2021), 2022);
    EXPECT_EQ(ExcessText(5, 0), QString());
    EXPECT_EQ(ExcessText(2, 2), QStringLiteral("нет"));
    EXPECT_EQ(ExcessText(5, 2), QStringLiteral("2,5"));
}

TEST_F(FarmTablesTest, Table46ConvertsTheUnits)
{
    execAll({
        "insert into ZEMUCHSX (ID, KODP, REG, NAME, MEXSOS) values (500, '0000001001', '60', 'Поле', 'песчаная')",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, VAZOT, VORG) values (501, 500, 2024, 12000, 12.3, 260)",
        "insert into ZEMUCHSX (ID, KODP, REG, NAME) values (502, '0000001001', '60', 'Без года')",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH) values (503, 502, 2023, 1)",
    });
    const TTableRows rows = FarmTable46(*DM, scope("60"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], QStringLiteral("Поле"));
    EXPECT_EQ(rows[0][2], QStringLiteral("1,200"));
    EXPECT_EQ(rows[0][5], QStringLiteral("песчаная"));
    EXPECT_EQ(rows[0][9], QStringLiteral("123"));
    EXPECT_EQ(rows[0][12], QStringLiteral("3"));
    EXPECT_EQ(rows[0][15], QString());   // no irrigation source
    EXPECT_EQ(rows[0][22], QString());   // a shop without subordinates
}

TEST_F(FarmTablesTest, Table47KeepsTheHighestContents)
{
    // irrigated plots with contents 3, 9, 1, 7, 5 and 2, dry ones with 4, 4, 4; the norm is no number
    int id = 600;
    int site = 0;
    for (const double content : {3.0, 9.0, 1.0, 7.0, 5.0, 2.0}) {
        const QByteArray nt = QByteArray::number(++site);
        result(nt.constData(), "1", "нет", content);
        plot(id, "61", 10000, 100, nt.constData());
        id += 3;
    }
    for (int dry = 0; dry < 3; ++dry) {
        const QByteArray nt = QByteArray::number(++site);
        result(nt.constData(), "1", "нет", 4);
        plot(id, "61", 20000 + dry * 10000, 0, nt.constData());
        id += 3;
    }
    const TTableRows rows = FarmTable47(*DM, scope("61"));
    ASSERT_EQ(rows.size(), 1);
    const QStringList& row = rows[0];
    EXPECT_EQ((QStringList{row[2], row[4], row[6], row[8]}), (QStringList{"9", "7", "5", "3"}));
    EXPECT_EQ((QStringList{row[10], row[11], row[12], row[13]}), (QStringList{"4", "2,00", "4", "3,00"}));
    EXPECT_EQ(row[14], QStringLiteral("9,00"));   // 4 irrigated hectares and 2 + 3 dry ones
}

TEST_F(FarmTablesTest, TheChangedFormGroupsByRegionAndThePlannedYearWithoutRowHasNoArea)
{
    execAll({"insert into KLREG (KOD, NAME) values ('62', 'Область')", "insert into KLREG (KOD, NAME) values ('6201', 'Район')"});
    DM->ExecQuerySQL(QStringLiteral("insert into MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, TEXTPDK, PDK, "
                                    "SKZW) values ('0000001001', '62', 9, '-', '1', 2024, 5, '1', 'Свинец', '6', 6, 8)"));
    DM->ExecQuerySQL(QStringLiteral("insert into MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, TEXTPDK, PDK, "
                                    "SKZW) values ('0000001001', '6201', 9, '-', '1', 2024, 5, '1', 'Свинец', '6', 6, 2)"));
    plot(700, "62", 30000, 0, "1");
    plot(710, "6201", 10000, 0, "1");
    const TTableRows rows = FarmTable47Changed(*DM, scope("62"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0][4], QStringLiteral("Поле 700"));
    EXPECT_EQ(rows[0][5], QStringLiteral("3"));
    EXPECT_EQ(rows[1][4], QStringLiteral("Всего загрязнено"));
    EXPECT_EQ(rows[1][7], QStringLiteral("3"));
    EXPECT_EQ(rows[3][7], QStringLiteral("0"));   // the second region's group, below its norm
    EXPECT_EQ(rows[0][8], QString());             // a shop alone gives no group names

    execAll({
        "update KLZP set PDK = 32, NKEDI1 = 'мг/кг' where KZW = '1'",
        "insert into ZEMUCHSX (ID, ID1, KODP, REG, NAME) values (720, 90, '0000001001', '62', 'Проект')",
        "insert into ZEMUCHSXTEK (ID, ID1, YEAR_, PLOSH, POLIVP) values (721, 720, 2024, 20000, 40)",
        "insert into ZEMPOKP (ID, ID1, KODZW, YEAR_, SKZW) values (722, 720, 1, 2024, 1.5)",
        "insert into ZEMPOKP (ID, ID1, KODZW, YEAR_, SKZW) values (723, 720, 1, 2025, 1.25)",
    });
    const TTableRows planned = FarmPlannedTable(*DM, 90);
    ASSERT_EQ(planned.size(), 2);
    EXPECT_EQ(planned[0], (QStringList{"Свинец", "ПДК", "мг/кг", "32", "Проект", "2", "40", "1,5", "2024"}));
    EXPECT_EQ(planned[1][5], QStringLiteral("0"));
    EXPECT_EQ(planned[1][6], QStringLiteral("0"));
    EXPECT_EQ(planned[1][8], QStringLiteral("2025"));
}
