// The reads of the application's XML documents on the demo database: the authority's reference
// tables, the object's category criterion of each version, the object group's emissions and the
// means of a medium.

#include "ImpactDemoTest.h"

#include "modules/impact/core/ApplicationDocumentInput.h"

namespace {

const QString ReadsShop = QStringLiteral("0000001001");

TApplicationInput InputOf(const QString& code)
{
    TApplicationInput input;
    input.ObjectCode = code;
    input.Region = QStringLiteral("50");
    return input;
}

}   // namespace

TEST_F(ImpactDemoTest, DocumentReadsFindTheirRowsByBoundKeys)
{
    TDocumentContext shop = DatabaseDocumentContext(*DM, InputOf(ReadsShop), QStringLiteral("tester"));
    EXPECT_EQ(shop.FederalDistrict(QStringLiteral("46000000"))->Text(QStringLiteral("SHORT_NAME")), QStringLiteral("ЦФО"));
    EXPECT_FALSE(shop.FederalDistrict(QStringLiteral("99000000")).has_value());
    EXPECT_EQ(shop.EmissionObjectTypeName(3), QStringLiteral("Площадной"));
    EXPECT_EQ(shop.MeasureUnitName(QStringLiteral("168")), QStringLiteral("Тонна (метрическая)"));
    EXPECT_EQ(shop.Unit(QStringLiteral("168"))->Text(QStringLiteral("ALFNAT")), QStringLiteral("Т"));
    EXPECT_EQ(shop.CategoryCriterion(1003)->Text(QStringLiteral("ID")), QStringLiteral("101003"));
    EXPECT_FALSE(shop.SupervisionCriterion(1003).has_value());
    EXPECT_EQ(shop.WaterPollutant(QStringLiteral("30"))->Text(QStringLiteral("CODE")), QStringLiteral("0203"));
    EXPECT_FALSE(shop.WaterPollutant(QStringLiteral("99")).has_value());
    EXPECT_FALSE(shop.Official(QString()).has_value());
    EXPECT_TRUE(shop.HasAttribute(ReadsShop, 2001));
    EXPECT_EQ(shop.LegalAddress(QStringLiteral("0000001"))->Text(QStringLiteral("OKTMO")), QStringLiteral("46709000"));

    // the criterion is the lowest leaf: of 1000 to 1155 in 1.6, below the categories in 1.8
    for (const char* version : {"1.6", "1.8"})
        EXPECT_EQ(shop.CategoryCriterionName(QString::fromLatin1(version)), std::optional<QString>(QStringLiteral("NSI_CRITERIA_NVOS")))
            << version;
    TDocumentContext other = DatabaseDocumentContext(*DM, InputOf(QStringLiteral("0000003")), QStringLiteral("tester"));
    EXPECT_FALSE(other.CategoryCriterionName(QStringLiteral("1.8")).has_value());

    // the shop's ammonia; an enterprise without pollutants has no sum at all
    EXPECT_DOUBLE_EQ(shop.GroupEmissionSum().value_or(-1), 11.8);
    EXPECT_FALSE(other.GroupEmissionSum().has_value());

    EXPECT_FALSE(shop.HasMeans(53, QStringLiteral("водоотведение")));
    DM->ExecQuerySQL(QStringLiteral("insert into pek (id, kodp, reg, year_, nt, num, p2) values ('909901', :k, '50', 0, 53, "
                                    "'9', 'водоотведение')"),
                     {ReadsShop});
    EXPECT_TRUE(shop.HasMeans(53, QStringLiteral("водоотведение")));
    EXPECT_FALSE(shop.HasMeans(52, QStringLiteral("водоотведение")));
    DM->MainTR.Rollback();
}
