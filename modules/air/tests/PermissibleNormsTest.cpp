// The permissible-emission project without windows: coefficients, the norms the database forms
// from them, the texts the norm windows show, the adverse-weather rules and the default texts.

#include "AirFixture.h"

#include "modules/air/core/PermissibleNorms.h"

namespace {

class PermissibleNormsTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VID, OB) values ('0000001', 0, 41, '50', 'Труба', 0, 2)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VID, OB) values ('0000001', 0, 42, '50', 'Склад', 1, 0)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 0, 41, -1, '0303', 0.5, 10)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 0, 42, -1, '0303', 0.1, 1)",
                 "insert into B03051 (YEAR_, KODP, NIZ, KDZV, RSS1, RSG1) values (0, '0000001', 41, '0303', 0.4, 8)",
                 "insert into B0302P (KODP, NIZ, IZM, GOD, OB) values ('0000001', 41, 1, 2012, 4)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    static QString coefficients()
    {
        return DM->GetMSQL(QStringLiteral("select year_ || ':' || f from bkfv where kodp='0000001' order by year_"),
                           {QStringLiteral(" "), QString()});
    }
};

TEST_F(PermissibleNormsTest, EnterpriseCoefficientsFollowTheYearOfDevelopment)
{
    RegenerateEnterpriseCoefficients(DemoEnterprise, 2010);
    EXPECT_EQ(StdText(coefficients()), "2011:1.00 2012:1.00 2013:1.00 2014:1.00 2015:1.00");
    DM->ExecSQL(QStringLiteral("update bkfv set f=2 where kodp='0000001' and year_=2013"));
    RegenerateEnterpriseCoefficients(DemoEnterprise, 2012);
    EXPECT_EQ(StdText(coefficients()), "2013:1.00 2014:1.00 2015:1.00 2016:1.00 2017:1.00");
}

TEST_F(PermissibleNormsTest, SourceCoefficientIsInsertedThenUpdatedAndLettersStoreZero)
{
    EXPECT_FALSE(SourceCoefficient(DemoEnterprise, 2011, 41).isValid());
    EXPECT_TRUE(CoefficientText(SourceCoefficient(DemoEnterprise, 2011, 41)).isEmpty());
    StoreSourceCoefficient(DemoEnterprise, 2011, 41, QStringLiteral("1,5"));
    EXPECT_EQ(StdText(CoefficientText(SourceCoefficient(DemoEnterprise, 2011, 41))), "1,50");
    StoreSourceCoefficient(DemoEnterprise, 2011, 41, QStringLiteral("1234.5"));
    EXPECT_EQ(StdText(CoefficientText(SourceCoefficient(DemoEnterprise, 2011, 41))), "1\u00A0234,50");   // thousands apart by a no-break space
    StoreSourceCoefficient(DemoEnterprise, 2011, 41, QStringLiteral("abc"));
    EXPECT_EQ(SourceCoefficient(DemoEnterprise, 2011, 41).toDouble(), 0.0);
    EXPECT_EQ(StdText(DM->GetSQL(QStringLiteral("select count(*) from bkfvniz where kodp='0000001'"))), "1");
}

// Years 1 to 5 take the source's coefficient before the enterprise's; year 6 the project's norm,
// or the fifth year's emission without one.
TEST_F(PermissibleNormsTest, FormingTheNormsAppliesTheCoefficients)
{
    DM->ExecSQL(QStringLiteral("delete from bkfvniz"));
    DM->ExecSQL(QStringLiteral("update b0002 set godraspdv='2010' where kod='0000001'"));
    RegenerateEnterpriseCoefficients(DemoEnterprise, 2010);
    DM->ExecSQL(QStringLiteral("update bkfv set f=0.5 where kodp='0000001' and year_ in (2012, 2015)"));
    StoreSourceCoefficient(DemoEnterprise, 2012, 41, QStringLiteral("2"));
    FormEnterpriseNorms(DemoEnterprise, QStringLiteral("50"));
    const auto norms = [](int source) {
        return DM->GetMSQL(QStringLiteral("select year_ || '=' || cast(mog * 100 as integer) from normsptable "
                                          "where kodp='0000001' and niz=:NIZ order by year_"),
                           {QStringLiteral(" "), QString()}, {source});
    };
    EXPECT_EQ(StdText(norms(41)), "1=1000 2=2000 3=1000 4=1000 5=500 6=800");
    EXPECT_EQ(StdText(norms(42)), "1=100 2=50 3=100 4=100 5=50 6=50");
    EXPECT_EQ(StdText(DM->GetSQL(QStringLiteral("select cast(mog2 as integer) || '/' || cast(pdg as integer) || '/' || "
                                        "cast(rsg as integer) from normsp_and_pdvzv(0,'0000001','50') where niz=41"))),
              "20/8/8");
    DM->ExecSQL(QStringLiteral("update b0002 set godraspdv='0' where kod='0000001'"));
}

TEST_F(PermissibleNormsTest, NormWindowTexts)
{
    EXPECT_EQ(StdText(NormYearText(6, 2019)), "ПДВ");
    EXPECT_EQ(StdText(NormYearText(3, 2019)), "2022");
    EXPECT_EQ(StdText(NormYearText(3, QVariant())), "3");
    EXPECT_EQ(StdText(AggregateLetter(1)), "Г");
    for (const QVariant& other : {QVariant(), QVariant(0), QVariant(2)})
        EXPECT_EQ(StdText(AggregateLetter(other)), "Т");
    EXPECT_EQ(StdText(SourceKindName(QVariant())), "Организованный");
    EXPECT_EQ(StdText(SourceKindName(0)), "Организованный");
    EXPECT_EQ(StdText(SourceKindName(2)), "Неорганизованный");
    EXPECT_EQ(StdText(NormTotalText(0)), "0,00000000");
    EXPECT_EQ(StdText(NormTotalText(1.5)), "1,50000000");
}

TEST_F(PermissibleNormsTest, TitleClicksTurnTheOrder)
{
    TNormSort sort;
    sort.Click(0);
    EXPECT_EQ(StdText(sort.OrderClause(QStringLiteral("KDZV"))), "order by kdzv,vid,niz");
    sort.Click(0);
    EXPECT_EQ(StdText(sort.OrderClause(QStringLiteral("KDZV"))), "order by kdzv desc,vid,niz");
    sort.Click(1);
    EXPECT_EQ(StdText(sort.OrderClause(QStringLiteral("NIZ"))), "order by niz,vid,kdzv");
    EXPECT_EQ(StdText(ReplaceLastLine(QStringLiteral("select *\nfrom t\norder by a\n"), QStringLiteral("order by b"))),
              "select *\nfrom t\norder by b");
}

TEST_F(PermissibleNormsTest, ConcentrationNeedsEmissionAndVolume)
{
    EXPECT_FALSE(MixtureConcentration(0, 2).has_value());
    EXPECT_FALSE(MixtureConcentration(0.5, 0).has_value());
    EXPECT_DOUBLE_EQ(*MixtureConcentration(0.5, 2), 250);
    EXPECT_DOUBLE_EQ(MixtureVolume(DemoEnterprise, 41, 2011), 2);   // the planned state comes in 2012
    EXPECT_DOUBLE_EQ(MixtureVolume(DemoEnterprise, 41, 2012), 4);
    EXPECT_DOUBLE_EQ(MixtureVolume(DemoEnterprise, 42, 2012), 0);
}

TEST_F(PermissibleNormsTest, AdverseWeatherRules)
{
    EXPECT_EQ(DefaultCutPercent(1), 15);
    EXPECT_EQ(DefaultCutPercent(2), 20);
    EXPECT_EQ(DefaultCutPercent(3), 40);
    const struct { int code; bool inFirst; } codes[] = {{100, false}, {101, true}, {199, true}, {200, false}, {201, false}};
    for (const auto& [code, inFirst] : codes)
        EXPECT_EQ(MeasureInRegime(code, 1), inFirst) << code;
    const TMeasureEffect effect = MeasureEffect(0.5, 15);
    EXPECT_DOUBLE_EQ(effect.cut, 0.075);
    EXPECT_DOUBLE_EQ(effect.after, 0.425);
}

TEST_F(PermissibleNormsTest, DefaultTextRules)
{
    EXPECT_FALSE(TakesDefaultText(TDefaultText::Never, QVariant()));
    EXPECT_TRUE(TakesDefaultText(TDefaultText::WhenNull, QVariant()));
    EXPECT_FALSE(TakesDefaultText(TDefaultText::WhenNull, QString(QLatin1String(""))));
    EXPECT_TRUE(TakesDefaultText(TDefaultText::WhenNullOrEmpty, QString(QLatin1String(""))));
    EXPECT_FALSE(TakesDefaultText(TDefaultText::WhenNullOrEmpty, QStringLiteral("текст")));
    EXPECT_EQ(StdText(ContentsTemplate(2)), "SoderV2.dbr");
}

}   // namespace
