// A flare's composition and emission calculation on the test database.

#include "FeeFixture.h"

#include "modules/fees/core/flaring/FlareEmissions.h"

using namespace feecalc;

namespace {

// Runs the flare calculation on a test database and judges it by the rows it leaves there. SetUp
// creates one flare and CheckCHList gives it its components; SetShare then writes volume shares
// straight into the table, bypassing any recalculation. CalcPersents turns the shares into
// density, molar mass and composition, and CalcActExecute writes the emissions from those figures.
// A test therefore has to keep that order: shares, CalcPersents, CalcActExecute.
class FlareEmissionsTest : public FeeFixture
{
protected:
    TFlareEmissions Flare;
    QStringList Messages;
    QString FlareId;

    void SetUp() override
    {
        OpenData();
        for (const char* table : {"PNG_SOURCE", "PNG_ZV", "PNG_KJ", "PNG_ENERGY", "PNG_ZVFACT"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        FlareId = DM->NewId();
        // DIF starts at 7 as a marker: the methane test later checks that the calculation has
        // replaced it.
        DM->ExecSqlText(QStringLiteral("insert into PNG_SOURCE (ID, KODP, REG, YEAR_, PQ, VSOD, METEO_PMM, METEO_PMH, "
                                       "T, VC, GSPEED, D, VPNG, TIME_WORK, DIF) values (:pID, '0000001', '46', 2020, "
                                       "17, 0.01, 760, 10, 20, 1, 100, 0.5, 1000, 8760, 7)"),
                        {FlareId});
        // Both channels feed one list, so Messages.last() is the latest text whether it came as
        // information or as a warning.
        Flare.Inform = Flare.Warn = [this](const QString&, const QString& text) { Messages << text; };
        // SetShare only updates, so the component rows have to exist before a test calls it.
        Flare.CheckCHList(FlareId);
    }

    void SetShare(int order, double share)
    {
        DM->ExecSqlText(QStringLiteral("update PNG_ZV set PERS = :pPERS where IDM = :pIDM and NMB = :pNMB"),
                        {share, FlareId, order});
    }
    // The query takes one parameter, the flare's ID, and must return a row, because the first cell
    // is read without a check. A null cell reads as 0.
    double Value(const QString& sql) { return DM->QueryRows(sql, {FlareId})[0][0].toDouble(); }
    QStringList Codes()
    {
        // Ordering by ID makes the expected lists check the sequence of the rows as well as their
        // set.
        QStringList codes;
        for (const QVariantList& row :
             DM->QueryRows(QStringLiteral("select KD from PNG_ZVFACT where IDM = :pIDM order by ID"), {FlareId}))
            codes << row[0].toString();
        return codes;
    }
};

TEST_F(FlareEmissionsTest, ANewFlareGetsTheElevenComponentsOnce)
{
    // SetUp has already made this call once, so 11 rows here rather than 22 show that repeating it
    // adds nothing.
    Flare.CheckCHList(FlareId);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PNG_ZV where IDM = :pIDM")), 11);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PNG_ZV where IDM = :pIDM and PERS is null")), 11);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select FORMUL || ' ' || KDZV from PNG_ZV where IDM = :pIDM and NMB = 4"),
                                  {FlareId}),
              QStringLiteral("iС4Н10 402"));
    EXPECT_DOUBLE_EQ(Flare.CalcPersents(FlareId), 0);
}

TEST_F(FlareEmissionsTest, HydrocarbonsAreCutToAHundredPerCent)
{
    SetShare(1, 80);
    SetShare(2, 30);
    SetShare(9, 5);    // hydrogen sulphide and nitrogen stay outside the total
    SetShare(11, 10);
    // 80 + 30 = 110, so the second hydrocarbon is cut by the excess 10 to 20, while the 5 and 10
    // outside the total stay as entered.
    EXPECT_DOUBLE_EQ(Flare.CalcPersents(FlareId), 100);
    EXPECT_DOUBLE_EQ(Flare.GetVolPrs(FlareId, 417, false), 20);
    // The last argument chooses the key: true looks the component up by its order number, false by
    // its pollutant code, as with 417 above.
    EXPECT_DOUBLE_EQ(Flare.GetVolPrs(FlareId, 9, true), 5);
    EXPECT_DOUBLE_EQ(Flare.GetVolPrs(FlareId, 999, false), 10);
    EXPECT_DOUBLE_EQ(Flare.GetVolPrs(QString(), 1, true), 0);
}

TEST_F(FlareEmissionsTest, MethaneGivesItsDensityAtomsAndEmissions)
{
    SetShare(1, 100);
    Flare.CalcPersents(FlareId);
    EXPECT_NEAR(Value(QStringLiteral("select P from PNG_SOURCE where ID = :pID")), 0.716, 1e-12);
    EXPECT_NEAR(Value(QStringLiteral("select MUG from PNG_SOURCE where ID = :pID")), 16.043, 1e-12);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select GJ from PNG_ZV where IDM = :pIDM and NMB = 1")), 1);
    // one carbon and four hydrogen atoms in the conditional molecule
    EXPECT_NEAR(Value(QStringLiteral("select KJC from PNG_KJ where IDM = :pIDM")), 1.0, 0.001);
    EXPECT_NEAR(Value(QStringLiteral("select KJH from PNG_KJ where IDM = :pIDM")), 4.0, 0.001);

    ASSERT_TRUE(Flare.CalcActExecute(FlareId));
    EXPECT_EQ(Messages.last(), QStringLiteral("Расчет выбросов завершен"));
    // a fast exit burns without soot: carbon monoxide 0.02 kg per kg of 2577.6 kg/h
    EXPECT_NEAR(Value(QStringLiteral("select V1 from PNG_ZVFACT where IDM = :pIDM and KD = 337")), 14.331456, 1e-9);
    // V1 above is 2577.6 x 0.02 x 0.278 = 14.331456; V2 is 2577.6 x 0.02 x 8760 / 1000 =
    // 451.59552, so the working hours enter V2 alone.
    EXPECT_NEAR(Value(QStringLiteral("select V2 from PNG_ZVFACT where IDM = :pIDM and KD = 337")), 451.59552, 1e-6);
    EXPECT_EQ(Value(QStringLiteral("select KOS from PNG_ZVFACT where IDM = :pIDM and KD = 703")), 3);
    EXPECT_EQ(Codes(), QStringList({"415", "416", "301", "337", "328", "703", "380"}));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PNG_ENERGY where ID = :pID")), 1);
    EXPECT_NE(Value(QStringLiteral("select DIF from PNG_SOURCE where ID = :pID")), 7);

    // a second run rewrites rather than adds
    ASSERT_TRUE(Flare.CalcActExecute(FlareId));
    EXPECT_EQ(Codes().size(), 7);
}

TEST_F(FlareEmissionsTest, TheRegimeHydrogenSulphideAndHoursShapeTheRows)
{
    SetShare(1, 90);
    SetShare(9, 2);
    Flare.CalcPersents(FlareId);
    // With no working hours V2 must be zero in the rows, while V1 is still calculated.
    DM->ExecSqlText(QStringLiteral("update PNG_SOURCE set TIME_WORK = 0 where ID = :pID"), {FlareId});
    ASSERT_TRUE(Flare.CalcActExecute(FlareId));
    // Compared with pure methane, the 2 per cent of hydrogen sulphide adds the last two rows, 330
    // and 333.
    EXPECT_EQ(Codes(), QStringList({"415", "416", "301", "337", "328", "703", "380", "330", "333"}));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PNG_ZVFACT where IDM = :pIDM and V2 <> 0")), 0);
    EXPECT_GT(Value(QStringLiteral("select V1 from PNG_ZVFACT where IDM = :pIDM and KD = 330")), 0);

    // an exit speed of exactly a fifth of the speed of sound still burns without soot
    DM->ExecSqlText(QStringLiteral("update PNG_SOURCE set GSPEED = 0.2 * SKZV where ID = :pID"), {FlareId});
    ASSERT_TRUE(Flare.CalcActExecute(FlareId));
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select KFNED from PNG_SOURCE where ID = :pID")), 0.0006);
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select UVSAG from PNG_SOURCE where ID = :pID")), 0);
    // SKZV is not among the values SetUp inserts, so this update relies on the calculations
    // already run. At 0.19 the speed falls just below the limit and KFNED changes from 0.0006 to
    // 0.035.
    DM->ExecSqlText(QStringLiteral("update PNG_SOURCE set GSPEED = 0.19 * SKZV where ID = :pID"), {FlareId});
    ASSERT_TRUE(Flare.CalcActExecute(FlareId));
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select KFNED from PNG_SOURCE where ID = :pID")), 0.035);
}

TEST_F(FlareEmissionsTest, AnEmptyCompositionStopsTheCalculationWritingNothing)
{
    // No share has been set, so the molar mass comes out as zero and the calculation is refused
    // before it writes emission or energy rows.
    Flare.CalcPersents(FlareId);
    EXPECT_FALSE(Flare.CalcActExecute(FlareId));
    EXPECT_TRUE(Messages.last().startsWith(QStringLiteral("Молярная масса газа равна нулю")));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PNG_ZVFACT where IDM = :pIDM")), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PNG_ENERGY where ID = :pID")), 0);
    // An ID without a source row is refused as well.
    EXPECT_FALSE(Flare.CalcActExecute(QStringLiteral("123456789")));
    EXPECT_EQ(TFlareEmissions::GetKOS(328), 3);
    EXPECT_EQ(TFlareEmissions::GetKOS(416), 1);
}

}   // namespace
