// The rows of the application's sources, outlets and disposal-object pages on the demo database:
// region checks, source numbers and their section 54 data, the equivalent diameter, outlet numbers,
// kinds and pollutants before and after treatment, and the wastes of a disposal object.

#include "ImpactDemoTest.h"

#include "modules/impact/core/ApplicationImpactRows.h"

namespace {

const QString Shop = QStringLiteral("0000001001");
const QString ShopRegion = QStringLiteral("5020101");

class ApplicationImpactRows : public ImpactDemoTest
{
protected:
    static QString sql(const QString& text, const QVariantList& params = {}) { return DM->GetSQL(text, params); }
    static void exec(const QString& text, const QVariantList& params = {}) { DM->ExecQuerySQL(text, params); }
    static QString section54(int niz, const char* column)
    {
        return sql(QStringLiteral("select %1 from pek where kodp=:k and nt=54 and num=:n").arg(QLatin1String(column)),
                   {Shop, QString::number(niz)});
    }
};

TEST(ApplicationRegion, ASourceNeedsASettlementOrDistrict)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "Не выбран регион!"},
        {"5", "Не выбран регион!"},
        {"50", "Необходимо выбрать населенный пункт или район, а не область!"},
        {"502", "Необходимо выбрать населенный пункт или район, а не область!"},
        {"77", ""}, {"78", ""}, {"99", ""}, {"92", ""},
        {"5020", ""}, {"5020101", ""}};
    for (const auto& [region, message] : cases)
        EXPECT_EQ(RegionSettlementMessage(QString::fromLatin1(region)), QString::fromUtf8(message)) << region;
}

TEST(ApplicationRegion, RuleArithmetic)
{
    EXPECT_DOUBLE_EQ(*EquivalentDiameter(2, 3), 2.4);
    EXPECT_FALSE(EquivalentDiameter(0, 0));
    EXPECT_EQ(OutletId(4), 41);
    EXPECT_DOUBLE_EQ(OutletPollutantMass(1000, 0, 500), 0.0005);
    EXPECT_DOUBLE_EQ(WasteYearlyMass(2400, 0), 2400);
    EXPECT_DOUBLE_EQ(WasteYearlyMass(2400, 20), 120);
    EXPECT_DOUBLE_EQ(WasteTotalMass(120, 20), 2400);
    EXPECT_EQ(WaterHazardClass(QStringLiteral("3"), QStringLiteral("4")), QStringLiteral("3"));
    EXPECT_EQ(WaterHazardClass(QString(), QStringLiteral("4")), QStringLiteral("4"));
    EXPECT_EQ(WaterHazardClass(QStringLiteral("2"), QString()), QStringLiteral("2"));
    const std::pair<QVariant, TOutletKinds> winds[] = {
        {QVariant(), {QStringLiteral("0"), QStringLiteral("0")}}, {0, {QStringLiteral("0"), QStringLiteral("1")}},
        {1, {QStringLiteral("0"), QStringLiteral("2")}},          {2, {QStringLiteral("2"), QStringLiteral("0")}},
        {3, {QStringLiteral("3"), QStringLiteral("0")}}};
    for (const auto& [wind, kinds] : winds) {
        EXPECT_EQ(OutletKindsOfWind(wind).Fishery, kinds.Fishery) << wind.toString().toStdString();
        EXPECT_EQ(OutletKindsOfWind(wind).WaterBody, kinds.WaterBody) << wind.toString().toStdString();
    }
    QStringList marks{QStringLiteral("a;1")};
    ToggleMark(marks, QStringLiteral("b;2"));
    ToggleMark(marks, QStringLiteral("a;1"));
    EXPECT_EQ(marks, QStringList{QStringLiteral("b;2")});
}

TEST_F(ApplicationImpactRows, SourcesAreNumberedOnAndKeepTheirExtraDataBySourceNumber)
{
    EXPECT_EQ(NextSourceNumber(*DM, Shop, ShopRegion), 3);   // the demo shop has sources 1 and 2
    for (int niz = 3; niz <= 7; ++niz)
        exec(QStringLiteral("insert into b0302 (kodp,year_,niz,reg,tiz) values (:k,0,:n,:r,1)"), {Shop, niz, ShopRegion});
    EXPECT_EQ(NextSourceNumber(*DM, Shop, ShopRegion), 8);
    EXPECT_EQ(NextSourceNumber(*DM, Shop, QStringLiteral("5020102")), 1);

    EXPECT_EQ(StoreSourceExtraData(*DM, Shop, ShopRegion, 5, QString(), QString(), QString(), QString()), QString());
    EXPECT_EQ(section54(5, "id"), QString());
    const QString id = StoreSourceExtraData(*DM, Shop, ShopRegion, 5, QString(), QString(), QStringLiteral("12,5"), QString());
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(section54(5, "id"), id);
    EXPECT_EQ(section54(5, "p5"), QStringLiteral("12.5"));
    EXPECT_EQ(section54(5, "p4"), QString());
    EXPECT_EQ(StoreSourceExtraData(*DM, Shop, ShopRegion, 5, id, QString(), QString(), QString()), id);
    EXPECT_EQ(section54(5, "p5"), QStringLiteral("12.5"));   // clearing all three leaves the row
    EXPECT_EQ(StoreSourceExtraData(*DM, Shop, ShopRegion, 5, id, QStringLiteral("3"), QString(), QStringLiteral("1")), id);
    EXPECT_EQ(section54(5, "p4"), QStringLiteral("3"));
    EXPECT_EQ(section54(5, "p5"), QString());
    EXPECT_EQ(section54(5, "p6"), QStringLiteral("1"));
}

TEST_F(ApplicationImpactRows, OutletPollutantIsAddedBeforeThenAfterTreatmentThenNotAgain)
{
    EXPECT_EQ(NextOutletNumber(*DM, Shop), 2);
    const TOutletPollutant outlet{Shop, 11, 1, IR.Year};
    const QString kzw = QStringLiteral("23");
    EXPECT_TRUE(AddOutletPollutant(*DM, outlet, kzw));
    EXPECT_TRUE(AddOutletPollutant(*DM, outlet, kzw));
    EXPECT_FALSE(AddOutletPollutant(*DM, outlet, kzw));
    EXPECT_EQ(sql(QStringLiteral("select list(bp, ',') from (select bp from water_qual where kodp=:k and idwo=11 and "
                                 "kzw='23' order by bp)"),
                  {Shop}),
              QStringLiteral("0,1"));
    EXPECT_FALSE(SwitchedTreatmentMark(*DM, outlet, kzw, 0));
    EXPECT_EQ(SwitchedTreatmentMark(*DM, outlet, QStringLiteral("1"), 0), 1);

    EXPECT_EQ(StoreOutletVolume(*DM, Shop, 21, QString(), QVariant(), QString(), IR.Year), QString());
    EXPECT_EQ(StoreOutletVolume(*DM, Shop, 21, QString(), 1000.0, QVariant(), IR.Year), QStringLiteral("21"));
    EXPECT_EQ(StoreOutletVolume(*DM, Shop, 21, QStringLiteral("21"), 1500.0, 20.0, IR.Year), QStringLiteral("21"));
    const auto volume = DM->QueryRows(QStringLiteral("select lim,slim from water_obj_volume where kodp=:k and id=21 and "
                                                     "monthid=0 and n_stat=-1 and year_=:y"),
                                      {Shop, IR.Year});
    ASSERT_EQ(volume.size(), 1u);
    EXPECT_DOUBLE_EQ(volume[0].value(0).toDouble(), 1500);
    EXPECT_DOUBLE_EQ(volume[0].value(1).toDouble(), 20);
}

TEST_F(ApplicationImpactRows, DisposalObjectWastesAreFilledOnceFromLimitsAndFromTheRegister)
{
    const QString object = QStringLiteral("906361");   // the shop's slurry pond lists waste 906371
    exec(QStringLiteral("insert into klotx (id,kodp,ktv786,kl_op) values (906391,:k,'40000000003',3)"), {Shop});
    for (const char* row : {"(906392,906371,906361)", "(906393,906391,906361)", "(906394,906391,906361)"})
        exec(QStringLiteral("insert into waste_accomodation (id,idm,id_polig) values %1").arg(QLatin1String(row)));
    EXPECT_EQ(FillWastesFromLimits(*DM, object), 1);
    EXPECT_EQ(FillWastesFromLimits(*DM, object), 0);
    EXPECT_EQ(sql(QStringLiteral("select kl_op from poligonso where id1=906361 and id2=906391")), QStringLiteral("3"));

    exec(QStringLiteral("update poligons set groro='50-00001-Х-00123-010120' where id=906361"));
    for (const char* code : {"'73310001720'", "'73310001724'", "'99999999994'", "'7331000172'"})
        exec(QStringLiteral("insert into klgroro_wastes (id,groro,ktv786) values (gen_id(gen_genid,1),"
                            "'50-00001-Х-00123-010120',%1)")
                 .arg(QLatin1String(code)));
    exec(QStringLiteral("insert into klor (id,ktv,ktv786) values (906395,'7331000172','73310001720')"));
    exec(QStringLiteral("insert into klor (id,ktv,ktv786) values (906396,'7331000172','73310001724')"));
    EXPECT_EQ(FillWastesFromRegister(*DM, object, Shop, QStringLiteral("50-00001-Х-00123-010120")), 2);
    EXPECT_EQ(FillWastesFromRegister(*DM, object, Shop, QStringLiteral("50-00001-Х-00123-010120")), 0);
    const auto rows = DM->QueryRows(QStringLiteral("select x.ktv786,x.kl_op,o.kl_op,b.kei,x.ktv from poligonso o join "
                                                   "klotx x on x.id=o.id2 join b1001ot b on b.id1=x.id where o.id1=906361 "
                                                   "order by x.ktv786"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("73310001720"));
    EXPECT_TRUE(rows[0].value(1).isNull());
    EXPECT_TRUE(rows[0].value(2).isNull());
    EXPECT_EQ(rows[0].value(3).toInt(), 168);
    EXPECT_EQ(rows[0].value(4).toString(), QStringLiteral("7331000172"));
    EXPECT_EQ(rows[1].value(1).toInt(), 4);
    EXPECT_EQ(rows[1].value(2).toInt(), 4);
}

}   // namespace
