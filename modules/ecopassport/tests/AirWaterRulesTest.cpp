// The rules of the passport's air protection and water supply tables, and the fills of table
// 6.4.2 (from the air inventory and from table 4.2) and of table 6.4.8.1, headless.

#include "PassportFixture.h"

#include "modules/ecopassport/core/tables/AirTables.h"
#include "modules/ecopassport/core/tables/WaterTables.h"

#include "platform/text/Exception.h"

namespace {

TEST(AirWaterRules, KindsCodesAndCoefficients)
{
    const std::pair<QVariant, const char*> kinds[] = {
        {0, "организованный"}, {1, "неорганизованный"}, {2, "орг. залповый"}, {3, "неорг. залповый"}, {7, "организованный"},
        {QVariant(), "организованный"}};
    for (const auto& [vid, text] : kinds)
        EXPECT_EQ(SourceKindText(vid), QString::fromUtf8(text)) << vid.toString().toStdString();
    EXPECT_EQ(CodeListIndex(3, 5), 2);
    EXPECT_EQ(CodeListIndex(QVariant(), 5), -1);
    EXPECT_EQ(CodeListIndex(6, 5), -1);

    EXPECT_EQ(FeeBaseYear(2008, 2010), 2008);
    EXPECT_EQ(FeeBaseYear(2006, 2010), 2006);
    EXPECT_EQ(FeeBaseYear(2005, 2010), 2010);
    EXPECT_EQ(FeeBaseYear(2012, 2010), 2010);   // after the year the column would be below YEAR1
    EXPECT_EQ(FeeBaseYear(QVariant(), 2010), 2010);
    EXPECT_EQ(CoefficientColumn(2010, 2008), QStringLiteral("YEAR3"));
    EXPECT_EQ(CoefficientOrOne(QString()), 1);
    EXPECT_EQ(CoefficientOrOne(QStringLiteral("0")), 1);
    EXPECT_DOUBLE_EQ(CoefficientOrOne(QStringLiteral("1,25")), 1.25);
    EXPECT_THROW(CoefficientOrOne(QStringLiteral("abc")), EConvertError);

    EXPECT_TRUE(TakenEfficiency(0).isNull());
    EXPECT_DOUBLE_EQ(TakenEfficiency(90).toDouble(), 90);
    EXPECT_DOUBLE_EQ(TakenEfficiency(120).toDouble(), 100);
}

TEST(AirWaterRules, ThePickerSearchTakesANumberBeforeAName)
{
    const QStringList numbers = {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("12")};
    const QStringList names = {QStringLiteral("12-й водозабор"), QStringLiteral("Река"), QStringLiteral("Скважина")};
    EXPECT_EQ(FindWaterSource(numbers, names, QStringLiteral("12")), 2);
    EXPECT_EQ(FindWaterSource(numbers, names, QStringLiteral("ре")), 1);
    EXPECT_EQ(FindWaterSource(numbers, names, QStringLiteral("12"), 3), -1);
    EXPECT_EQ(FindWaterSource(numbers, names, QStringLiteral("пруд")), -1);
    EXPECT_FALSE(WaterSourceUpdate().contains(QStringLiteral("BER")));
    EXPECT_TRUE(WaterSourceInsert().contains(QStringLiteral(":M12,:LIM,:PROIZV)")));
}

class PassportFills : public PassportFixture
{
protected:
    void SetUp() override { StartModule(); }
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
};

TEST_F(PassportFills, SourcesComeFromTheInventoryAndFromTable42)
{
    for (const char* statement : {
             "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, NZ, VID, VS) values ('0000001', 2024, 11, '50', 'Труба ТЭЦ', 1, 0, 45)",
             "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, KOB, VRS, VRG) values (-101, '0000001', 2024, 11, '7', 5, 24, 350)",
             "insert into B03011 (KODP, ID, KV, KDZV, MOG) values ('0000001', -101, 0, '0301', 12.5)",
             "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 2024, 11, 0, '0301', 0.4, 12.5)",
             "insert into B0303 (ID, KODP, YEAR_, NIZ, KGU) values (-103, '0000001', 2024, 11, 12)",
             "insert into B03031 (ID, KDZV, KPDF) values (-103, '0301', 70)",
             "insert into TABLE42 (ID, KODP, REG, YEAR_, NZ) values (-4291, '0000001', '50', 2024, '5')",
             "insert into TABLE42L1 (ID, ID42, KP) values (-4292, -4291, '11')",
             "insert into TABLE42L2 (ID, ID42, KTP) values (-4293, -4292, 'TP1')",
             "insert into TABLE42L4 (ID, ID42, IN_, KOB, NIZ, VRS, VRG) values (-4294, -4293, '501', 5, '21', 8, 250)",
             "insert into TABLE42L4 (ID, ID42, IN_, KOB, NIZ) values (-4295, -4293, '502', 5, '21')",
             "insert into TABLE42L4 (ID, ID42, IN_, NIZ) values (-4296, -4293, '503', 'A')",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    DM->ExecSql(QStringLiteral("execute procedure copy_642(2024, '0000001', '50')"));
    EXPECT_EQ(value(QStringLiteral("select NKIZ || ' ' || OG from TABLE642 where KODP = '0000001' and NIZ = 11")),
              QStringLiteral("Труба ТЭЦ 1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE642L2 P join TABLE642L1 E on E.ID = P.ID642 join TABLE642 S on "
                                   "S.ID = E.ID642 where S.NIZ = 11 and P.KDZV = '0301'")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select cast(L.KPDF as integer) from TABLE644L3 L join TABLE644L2 U on U.ID = L.ID644 join TABLE642 S on "
                                   "S.ID = U.ID644 where S.NIZ = 11")),
              QStringLiteral("70"));

    DM->ExecSql(QStringLiteral("update TABLE645 set RSG1 = 10 where KDZV = '0301'"));
    DM->ExecSql(QStringLiteral("execute procedure FILL_T648('0000001', 2024, '50', 1.2, 2)"));
    EXPECT_EQ(value(QStringLiteral("select cast(RSG1F * 10 as integer) || ' ' || cast(RSG3F * 10 as integer) || ' ' || "
                                   "cast(KES * 10 as integer) from TABLE648 where KDZV = '0301'")),
              QStringLiteral("100 25 12"));

    DM->ExecSql(QStringLiteral("execute procedure COPY42_43('0000001', '50', 2024, 3)"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE642 where KODP = '0000001' and YEAR_ = 2024")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE642L1 E join TABLE642 S on S.ID = E.ID642 where S.NIZ = 21 and "
                                   "S.NZ = '5' and E.KKOB = 5")),
              QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("select cast(TG as integer) from TABLE642L1 where IN_ = '501'")), QStringLiteral("2000"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE642 where NIZ = 11")), QStringLiteral("0"));
}

}   // namespace
