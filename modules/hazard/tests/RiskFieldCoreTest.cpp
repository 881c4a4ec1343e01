/*
 * Checks the risk field's calculations and its database work. The plain tests pass numbers or
 * codes straight to the map binding, the pipeline formulas and the window lookups and compare the
 * answers with values worked by hand. The RiskFieldSiteTest cases run on rows that the fixture
 * inserts once: they open a site, let it make scenarios in HELDRA_FAILURE and sources in
 * HELDRA_INFO, then read the tables back. SetUp removes those scenarios before each case, but a
 * case that changes other tables has to restore them itself. Expected values trace back to the
 * fixture's inserts, so changing a row there changes results here.
 */
#include "RiskFieldFixture.h"

#include "modules/hazard/core/riskfield/PipelineFrequency.h"
#include "modules/hazard/core/riskfield/RiskMapBinding.h"
#include "modules/hazard/core/riskfield/RiskMapObjects.h"
#include "modules/hazard/core/riskfield/RiskScenarios.h"
#include "modules/hazard/core/riskfield/RiskSources.h"

#include "shared/data/ModuleSettings.h"

#include <cmath>

using namespace heldra;

// ---- map binding ----

TEST(RiskMapBinding, ScalesFromTheBindingPointsAt96Ppi)
{
    struct TCase
    {
        // Row holds the map distances for X and Y in millimetres, then the pixel points N and K,
        // each as x and y.
        TMapBindingRow Row;
        double ScaleX, ScaleY;
        int SignX, SignY;
    };
    // 378 pixels are 100 mm at 96 ppi: 100 m over 10 cm give 10 m per cm.
    const TCase cases[] = {
        {{100000, 50000, 50, 50, 428, 239}, 10, 10, 1, 1},
        {{100000, 0, 50, 50, 428, 50}, 10, 10, 1, 1},      // one axis serves both
        {{0, 100000, 50, 428, 50, 50}, 10, 10, 1, -1},     // N and K differ only in Y
        {{100000, 100000, 428, 50, 50, 50}, 10, 10, -1, 1},
        {{100000, 100000, 50, 50, 50, 50}, 0, 0, 1, 1},    // no distance: not bound
    };
    for (const TCase& c : cases) {
        const TRiskMapBinding binding(c.Row, 96);
        // 378 pixels are 100.0125 mm, not exactly 100, so the scale comes out near 9.99875; the
        // tolerance has to cover that 0.00125.
        EXPECT_NEAR(binding.ScaleX, c.ScaleX, 0.002);
        EXPECT_NEAR(binding.ScaleY, c.ScaleY, 0.002);
        // A sign is -1 where K has the smaller pixel coordinate, as in the third row, where Y goes
        // from 428 to 50. An axis on which N and K coincide keeps 1.
        EXPECT_EQ(binding.SignX, c.SignX);
        EXPECT_EQ(binding.SignY, c.SignY);
    }
}

TEST(RiskMapBinding, PixelsAndMetresRoundTrip)
{
    const TRiskMapBinding binding({100000, 0, 50, 60, 428, 10}, 96);
    // 96 / 2.54 is about 37.8, and the conversions use the rounded 38. With 37.8 the 38 pixels
    // below would give about 10.05 m and miss the tolerance.
    EXPECT_EQ(binding.PixelsPerCm(), 38);
    EXPECT_NEAR(binding.MetresX(50 + 38), 10, 0.002);
    EXPECT_NEAR(binding.MetresY(60 + 38), -10, 0.002);   // K above N: Y grows upwards
    // Both directions must share the rounded density and the scale, or the pixel would not return
    // within 1e-9. Pixels 0 and 17 lie left of N at 50, so negative metres are covered too.
    for (double pixel : {0.0, 17.0, 333.0})
        EXPECT_NEAR(binding.PixelX(binding.MetresX(pixel)), pixel, 1e-9);
    EXPECT_NEAR(binding.PixelY(binding.MetresY(250)), 250, 1e-9);
    // 50 m at 10 m per cm are 5 cm, and 5 * 38 = 190. A step of 0.1 m would be 0.38 of a pixel and
    // becomes 0.
    EXPECT_EQ(binding.StepPixels(50), 190);
    EXPECT_EQ(binding.StepPixels(0.1), 0);   // below one pixel
    // A default binding has no scale, and its step is 0 as well, so a result of 0 alone does not
    // tell an unbound map from a step that is too small.
    EXPECT_EQ(TRiskMapBinding().StepPixels(50), 0);
}

TEST(RiskMapBinding, AreaCornersInTheWrongOrderGiveTheEmptyArea)
{
    EXPECT_EQ(CheckCalcArea({10, 20}, {300, 200}).Area, (TCalcRect{10, 20, 300, 200}));
    EXPECT_TRUE(CheckCalcArea({10, 20}, {300, 200}).Message.isEmpty());
    // The first pair is reversed in X only, the second in Y only: one reversed axis is enough to
    // reject the area. The corners are not swapped into order.
    for (const auto& [a, b] : {std::pair{QPoint(300, 20), QPoint(10, 200)}, std::pair{QPoint(10, 200), QPoint(300, 20)}}) {
        const TAreaCheck check = CheckCalcArea(a, b);
        EXPECT_EQ(check.Area, TCalcRect{});
        EXPECT_EQ(check.Message, WrongAreaMessage);
    }
    // Lines stand strictly inside the area, counted from its left and top edges. X from 10 to 50
    // gives 20, 30 and 40, since 50 is the edge itself; Y from 20 to 41 gives 30 and 40, since 40
    // is still short of 41.
    const TGridLines lines = GridLinesOf({10, 20, 50, 41}, 10);
    EXPECT_EQ(lines.Xs, (QList<int>{20, 30, 40}));
    EXPECT_EQ(lines.Ys, (QList<int>{30, 40}));
}

TEST(RiskMapBinding, ParentPointsTakeTheirOwnMetresAndTurnByTheParentScale)
{
    const TRiskMapBinding binding({100000, 0, 0, 0, 378, 0}, 96);
    // No turn: the point's own metres less the site's place on the parent map.
    EXPECT_EQ(ParentPointMetres({{100, 0}, 500, 300, 0}, 200, 100, binding, 20), QPointF(300, 200));
    // A right angle: the pixel distance 38 becomes 20 m at 20 m per cm.
    const QPointF turned = ParentPointMetres({{38, 0}, 500, 300, 90}, 200, 100, binding, 20);
    // Without a turn the point would be at 500 - 200 = 300 and 300 - 100 = 200. At 90 degrees the
    // whole 20 m goes into Y and lowers it to 180, while X keeps its 300.
    EXPECT_NEAR(turned.x(), 300, 1e-9);
    EXPECT_NEAR(turned.y(), 200 - 20, 1e-9);
    EXPECT_EQ(PipelineLabelAt({QString(), QString(), {300, 100}, {100, 151}}), QPoint(404, 122));
}

// ---- pipeline failure frequency ----

TEST(PipelineFrequency, CausesCoefficientsAndFrequency)
{
    // The second pipe kind repeats the causes with an offset of 6, so 7 falls on 1 and 10 on 4.
    // Cause 13 does not wrap round to 1 again: its formula is empty.
    EXPECT_EQ(CauseFormula(7).Kinds, CauseFormula(1).Kinds);   // cause 7 is cause 1 of the second pipe kind
    EXPECT_EQ(CauseFormula(10).Formula, CauseFormula(4).Formula);
    EXPECT_TRUE(CauseFormula(13).Formula.isEmpty());

    // Cause 2 shows only its first coefficient: the others do not enter f_ij.
    const TPipelineFrequency f = ComputePipelineFrequency(30, 2.7e-7, 2, {0.07, 5.0, 5.0, 5.0});
    // The share is a percentage, hence the division by 100: f_ij = 30 * 0.07 = 2.1, and the
    // frequency is 2.7e-7 * 2.1 / 100 = 5.67e-9. If the three values of 5.0 entered, f_ij would be
    // 125 times larger.
    EXPECT_NEAR(f.Fij, 30 * 0.07, 1e-12);
    EXPECT_NEAR(f.Lambda, 2.7e-7 * 30 * 0.07 / 100, 1e-20);
    // A shown coefficient without a value counts as 0.
    EXPECT_EQ(ComputePipelineFrequency(30, 2.7e-7, 3, {1.0, std::nullopt, 4.0, 4.0}).Fij, 0);
    // Cause 6 takes no coefficients, so the empty set does not turn the result into 0 as a shown
    // but empty one does: f_ij stays 40, and 1 * 40 / 100 = 0.4.
    EXPECT_NEAR(ComputePipelineFrequency(40, 1, 6, {}).Lambda, 0.4, 1e-12);
}

TEST(PipelineFrequency, ComputedCoefficientsAreOneAtTheirReferencePoints)
{
    // The arguments are the coefficient's index, the wall thickness and the diameter. Each of
    // these three is an exponential of the distance from a reference, 6 for the wall, 274 or 264
    // for the diameter, and gives 1 there.
    EXPECT_DOUBLE_EQ(*ComputeCoefficient(0, 6, 0).Value, 1);
    EXPECT_DOUBLE_EQ(*ComputeCoefficient(7, 6, 274).Value, 1);
    EXPECT_DOUBLE_EQ(*ComputeCoefficient(9, 6, 264).Value, 1);
    // k_дгд and k_оп follow the diameter, not the wall.
    EXPECT_NEAR(*ComputeCoefficient(7, 274, 530).Value, std::exp(-0.00156 * 256), 1e-12);
    // The wall argument equals the diameter's reference on purpose of the check: a formula that
    // read the wall would give 1, while reading the diameter puts 530 - 264 = 266 into the
    // exponent.
    EXPECT_NEAR(*ComputeCoefficient(9, 264, 530).Value, std::exp(-0.004 * 266), 1e-12);
    EXPECT_NEAR(*ComputeCoefficient(0, 10, 0).Value, std::exp(-0.275 * 4), 1e-12);
    // A dimension of 0 counts as not entered. The message names the dimension this coefficient
    // depends on, here the wall although a diameter is given. Value can be empty, so it has to be
    // tested before it is dereferenced.
    EXPECT_EQ(ComputeCoefficient(0, 0, 500).Message, QStringLiteral("Необходимо указать толщину стенки"));
    EXPECT_EQ(ComputeCoefficient(7, 8, 0).Message, QStringLiteral("Необходимо указать диаметр трубопровода"));
    EXPECT_FALSE(ComputeCoefficient(9, 8, 0).Value);
    const auto depth = CoefficientChoices(1);
    ASSERT_EQ(depth.size(), 3u);
    EXPECT_EQ(depth[1].Place, 1);
    EXPECT_DOUBLE_EQ(depth[1].Value, 0.93);
    EXPECT_EQ(CoefficientChoices(8).back().Tag, 16);
}

// ---- scenarios and sources on the database ----

class RiskFieldSiteTest : public RiskFieldFixture
{
protected:
    // The suite's rows are inserted once, so scenarios left by an earlier case would make
    // FillFromDeclarations find its declarations already used and return another count.
    void SetUp() override
    {
        clearSite();
        // A global that new scenarios store in REG; the opening case reads it back as 50.
        CurRegion = QStringLiteral("50");
    }
    // The stored calculations C1 to C3 are in the same table under other kinds and do not enter
    // this count.
    static int scenarios() { return value(QStringLiteral("select count(*) from HELDRA_FAILURE where KIND=7777 and IDM='700'")).toInt(); }
};

TEST_F(RiskFieldSiteTest, ObjectListsNameSiteOwnerAndDeclarations)
{
    // Outer spaces are dropped, the semicolon in the first item splits the site from the map's
    // owner, and the items after the commas are declarations.
    const TRiskFieldTarget target = ParseRiskObjectList(QStringLiteral(" 700;900,D1,D2 "));
    EXPECT_EQ(target.SiteId, QStringLiteral("700"));
    EXPECT_EQ(target.MapOwnerId, QStringLiteral("900"));
    EXPECT_EQ(target.DeclarationIds, (QStringList{QStringLiteral("D1"), QStringLiteral("D2")}));
    EXPECT_TRUE(ParseRiskObjectList(QStringLiteral("  ")).SiteId.isEmpty());
    EXPECT_EQ(RiskWorkingMode(3), 0);
    EXPECT_EQ(MethodNumberOfKind(35), 36);
    EXPECT_EQ(MethodNumberOfKind(1035), 36);
}

TEST_F(RiskFieldSiteTest, OpeningMakesOneScenarioPerSuitableDeclarationOnce)
{
    TRiskFieldSite site(ParseRiskObjectList(QStringLiteral("700")), 0);
    // Method numbers are one above the kinds: 36 and 86 of task 7777 give 35 and 85. C3 has kind
    // 138, so a link to it makes no source.
    EXPECT_EQ(site.AllowedKinds(), (QList<int>{35, 85}));
    EXPECT_EQ(site.FillFromDeclarations(), 2);   // D3 names only a method outside the groups
    // Repeating the call adds nothing, because D1 and D2 already have their scenarios.
    EXPECT_EQ(site.FillFromDeclarations(), 0);
    EXPECT_EQ(scenarios(), 2);
    const auto first = DM->GetRows(QStringLiteral("select ID, SIGNA, SIGNS, COUNT_NMB, NOTE, VAL01, KODP, REG from HELDRA_FAILURE "
                                                  "where KIND=7777 and ID_DECL='D1'"));
    // ASSERT stops the case here; the lines below index into the rows and must not run on an empty
    // result.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].value(1).toString(), QStringLiteral("С1"));
    EXPECT_EQ(first[0].value(3).toInt(), 1);
    EXPECT_EQ(first[0].value(4).toString(), QStringLiteral("Пожар пролива у резервуара"));
    // The frequency is stored as text in RISKDO_DAT, '1E-4' for D1, and is converted to a number
    // on the way.
    EXPECT_DOUBLE_EQ(first[0].value(5).toDouble(), 1e-4);
    EXPECT_EQ(first[0].value(7).toString(), QStringLiteral("50"));
    // Two links, one of a method outside the groups: one source, included, with its calculation's data.
    const auto sources = DM->GetRows(QStringLiteral("select FLAGS, ADD_ID, PKIND, ZV_NAME, WIND_DEGREE from HELDRA_INFO where IDM=?"),
                                     {first[0].value(0)});
    ASSERT_EQ(sources.size(), 1u);
    // FLAGS holds the object, ADD_ID the calculation and WIND_DEGREE the inclusion mark, whatever
    // the column names suggest. The later cases read them in the same way.
    EXPECT_EQ(sources[0].value(0).toInt(), 701);
    EXPECT_EQ(sources[0].value(1).toString(), QStringLiteral("C1"));
    EXPECT_EQ(sources[0].value(2).toInt(), 1020);   // the factor of the calculation's first row
    EXPECT_EQ(sources[0].value(3).toString(), QStringLiteral("Бензин"));
    EXPECT_EQ(sources[0].value(4).toInt(), 1);
    EXPECT_EQ(site.StoredNodeCount(), 0);
}

TEST_F(RiskFieldSiteTest, PipelineModeKeepsOnlyPipelineDeclarations)
{
    // D2 is linked to 702, an object of the pipeline type 14, so mode 4 takes it; D1 is linked to
    // a tank and is left out.
    TRiskFieldSite site(ParseRiskObjectList(QStringLiteral("700")), 4);
    EXPECT_EQ(site.FillFromDeclarations(), 1);
    EXPECT_EQ(value(QStringLiteral("select ID_DECL from HELDRA_FAILURE where KIND=7777")), QStringLiteral("D2"));
    // A list of declarations shows only their scenarios.
    TRiskFieldSite(ParseRiskObjectList(QStringLiteral("700")), 0).FillFromDeclarations();
    const TSqlQuery all = TRiskFieldSite(ParseRiskObjectList(QStringLiteral("700")), 0).ScenarioQuery();
    EXPECT_EQ(DM->GetRows(all.Sql, all.Params).size(), 2u);
    // D7 does not exist and matches no scenario, which leaves the row of D2. The query's first
    // column is the scenario's ID.
    const TSqlQuery listed = TRiskFieldSite(ParseRiskObjectList(QStringLiteral("700,D2,D7")), 0).ScenarioQuery();
    const auto rows = DM->GetRows(listed.Sql, listed.Params);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(0).toString(), value(QStringLiteral("select ID from HELDRA_FAILURE where KIND=7777 and ID_DECL='D2'")));
}

TEST_F(RiskFieldSiteTest, CompletingSourcesSkipsDeletedObjectsAndCopiesEachLinksData)
{
    TRiskFieldSite site(ParseRiskObjectList(QStringLiteral("700")), 4);
    // A free scenario has no declaration, so the update gives it D9. LARNDAT has no such row; the
    // links in LARNDATR are enough for completing.
    const QString scenario = site.AddFreeScenario();
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ID_DECL='D9' where ID=?"), {scenario});
    DM->ExecSql(QStringLiteral("insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('R91', 'D9', 'C1', 701)"));
    DM->ExecSql(QStringLiteral("insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('R92', 'D9', 'C2', 702)"));
    DM->ExecSql(QStringLiteral("insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('R93', 'D9', 'C1', 799)"));   // deleted object
    // Three links give two sources, because 799 is not in OBJSTR. Mode 4 does not narrow this step
    // to pipelines: 701 is a tank and still gets its source. The second call finds both sources
    // and adds none.
    EXPECT_EQ(site.CompleteDeclarationSources(), 2);
    EXPECT_EQ(site.CompleteDeclarationSources(), 0);
    const auto rows = DM->GetRows(QStringLiteral("select ADD_ID, FLAGS, K3, V, K4, K8, WIND_DEGREE, ZV_NAME from HELDRA_INFO "
                                                 "where IDM=? order by ADD_ID"), {scenario});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("C1"));
    EXPECT_DOUBLE_EQ(rows[0].value(2).toDouble(), 1200);
    EXPECT_DOUBLE_EQ(rows[0].value(4).toDouble(), 46000000);
    // C1 stores 0.5 in K8, so a 1 here cannot have come from the calculation.
    EXPECT_DOUBLE_EQ(rows[0].value(5).toDouble(), 1);    // K8 is not copied
    EXPECT_EQ(rows[1].value(0).toString(), QStringLiteral("C2"));
    EXPECT_TRUE(rows[1].value(2).isNull());             // kind 85 is no built-in factor: nothing copied
    EXPECT_EQ(rows[1].value(7).toString(), QStringLiteral("Нефть"));
    for (const QVariantList& row : rows)
        EXPECT_EQ(row.value(6).toInt(), 1);
    // clearSite leaves LARNDATR alone, so the extra links have to be removed here.
    DM->ExecSql(QStringLiteral("delete from LARNDATR where ID1='D9'"));
}

TEST_F(RiskFieldSiteTest, CalculationsGetTheIncludedSourcesAndTheSettings)
{
    TRiskFieldSite site(ParseRiskObjectList(QStringLiteral("700")), 0);
    site.FillFromDeclarations();
    auto sources = site.IncludedSources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].ObjectId, QStringLiteral("701"));
    EXPECT_EQ(sources[0].CalculationId, QStringLiteral("C1"));
    // The frequency belongs to the scenario, D1 with 1e-4, and is handed over together with the
    // source.
    EXPECT_DOUBLE_EQ(sources[0].ScenarioFrequency, 1e-4);
    EXPECT_EQ(sources[1].Kind, 85);
    // New sources are included, so one toggle takes this one out; the list has to be read again to
    // show it.
    ToggleSourceInclusion(sources[0].Id);
    EXPECT_EQ(site.IncludedSources().size(), 1u);

    // Without a row in HELDRA_ADDONS the area is the zero rectangle, the same value that
    // CheckCalcArea gives for wrong corners.
    EXPECT_EQ(site.ReadSettings().Area, TCalcRect{});
    DM->ExecSql(QStringLiteral("update or insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR2, VAR3, VAR8, VAR9, VAR10, VAR11) "
                               "values ('700', 'A1', 10, 2, 25, 5, 6, 300, 200) matching (ID)"));
    const TRiskSiteSettings settings = site.ReadSettings();
    // VAR8 to VAR11 are the two corners of the area, VAR3 is the step and VAR2 the view.
    EXPECT_EQ(settings.Area, (TCalcRect{5, 6, 300, 200}));
    EXPECT_DOUBLE_EQ(settings.StepMetres, 25);
    EXPECT_EQ(settings.View, 2);
    // clearSite does not remove the settings, and the check for an empty area above needs a site
    // without them.
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where ID='700'"));
}

TEST_F(RiskFieldSiteTest, HandMadeAndPickedScenarios)
{
    TRiskFieldSite site(ParseRiskObjectList(QStringLiteral("700")), 0);
    site.FillFromDeclarations();
    const QString free = site.AddFreeScenario();
    // Numbering goes on after the two scenarios made from declarations, and the default note is
    // built from the same number.
    EXPECT_EQ(value(QStringLiteral("select COUNT_NMB from HELDRA_FAILURE where ID=?"), {free}), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("select cast(NOTE as varchar(50)) from HELDRA_FAILURE where ID=?"), {free}), QStringLiteral("Сценарий 3"));
    // D1 is there already; D3 comes with its single link to a method outside the groups: no sources.
    const QStringList picked = site.AddPickedDeclarations(QStringLiteral("D1\r\n D3;R4 \r\n"));
    // Each line is one pick, a declaration with an optional link after the semicolon; spaces and
    // line ends are stripped. Only scenarios made by this call are returned, so D1 is not among
    // them.
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(value(QStringLiteral("select ID_DECL from HELDRA_FAILURE where ID=?"), {picked[0]}), QStringLiteral("D3"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM=?"), {picked[0]}), QStringLiteral("0"));
    // D1, D2, the free scenario and D3.
    EXPECT_EQ(scenarios(), 4);
}

TEST_F(RiskFieldSiteTest, FrequenciesRefreshOnlyFromNumbers)
{
    TRiskFieldSite site(ParseRiskObjectList(QStringLiteral("700")), 0);
    site.FillFromDeclarations();
    const QString id = value(QStringLiteral("select ID from HELDRA_FAILURE where KIND=7777 and ID_DECL='D2'"));
    // Both fields start with values unlike those of the declaration, so a write would show: VAL01
    // takes '2.5e-5', VAL02 keeps its 0.25.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set VAL01=1, VAL02=0.25 where ID=?"), {id});
    EXPECT_TRUE(site.RefreshScenarioFrequencies(id));
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select VAL01 from HELDRA_FAILURE where ID=?"), {id}), 2.5e-5);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select VAL02 from HELDRA_FAILURE where ID=?"), {id}), 0.25);   // "нет" is no number
    // A free scenario has no declaration to read frequencies from, and the call reports that with
    // false.
    EXPECT_FALSE(site.RefreshScenarioFrequencies(site.AddFreeScenario()));
}

TEST_F(RiskFieldSiteTest, SourcesTieToObjectsTakeFactorsAndArchivedCalculations)
{
    TRiskFieldSite site(ParseRiskObjectList(QStringLiteral("700")), 0);
    const QString scenario = site.AddFreeScenario();
    const QString first = TieSourceToObject(scenario, QString(), QStringLiteral("701"));
    // A row that has an object stays: the next object makes a second row.
    const QString second = TieSourceToObject(scenario, first, QStringLiteral("704"));
    EXPECT_NE(first, second);
    EXPECT_EQ(value(QStringLiteral("select FLAGS from HELDRA_INFO where ID=?"), {first}), QStringLiteral("701"));
    EXPECT_EQ(value(QStringLiteral("select WIND_DEGREE from HELDRA_INFO where ID=?"), {second}).toInt(), 2);

    SetHazardFactor(second, 1025);   // the fireball writes D and nothing else
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select D from HELDRA_INFO where ID=?"), {second}), 1.22);
    EXPECT_TRUE(value(QStringLiteral("select G from HELDRA_INFO where ID=?"), {second}).isEmpty());
    // The mark started at 2 for this second row. Two toggles give 0 and then 1, so the 2 does not
    // come back.
    ToggleSourceInclusion(second);
    EXPECT_EQ(value(QStringLiteral("select WIND_DEGREE from HELDRA_INFO where ID=?"), {second}).toInt(), 0);
    ToggleSourceInclusion(second);
    EXPECT_EQ(value(QStringLiteral("select WIND_DEGREE from HELDRA_INFO where ID=?"), {second}).toInt(), 1);

    // An archived kind-85 calculation switches an overpressure source to 85 without its data.
    SetHazardFactor(first, 1020);
    ApplyArchivedCalculation(scenario, first, QStringLiteral("C2"));
    const auto row = DM->GetRows(QStringLiteral("select PKIND, K3, V, IDT, ADD_ID, ZV_SIGN, KOD from HELDRA_INFO where ID=?"), {first});
    // C2 stores K3 = 8000 and V = 0.2, but neither arrives. The kind, the calculation's ID and its
    // substance sign do move over.
    EXPECT_EQ(row[0].value(0).toInt(), 85);
    EXPECT_TRUE(row[0].value(1).isNull());
    EXPECT_DOUBLE_EQ(row[0].value(2).toDouble(), 0.1);   // the default stays
    EXPECT_EQ(row[0].value(4).toString(), QStringLiteral("C2"));
    EXPECT_EQ(row[0].value(5).toString(), QStringLiteral("*"));
    // Another overpressure calculation brings its data, and its code to a scenario without one.
    SetHazardFactor(second, 1020);
    ApplyArchivedCalculation(scenario, second, QStringLiteral("C1"));
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select K3 from HELDRA_INFO where ID=?"), {second}), 1200);
    // C2 has no SIGNA, so the scenario was still without a code when C1 was applied and takes it
    // from there.
    EXPECT_EQ(value(QStringLiteral("select SIGNA from HELDRA_FAILURE where ID=?"), {scenario}), QStringLiteral("А-7"));

    EXPECT_EQ(ArchiveChoiceOf(3).Message, ArchiveUnusableMessage);   // block 0 for a two-digit kind
    // Group 35 has block 3 and methods 36 and 86. The archive adds 1000: block 3 becomes 1003, and
    // kinds 35 and 85 become 1035 and 1085.
    EXPECT_EQ(ArchiveChoiceOf(35).Block, 1003);
    EXPECT_EQ(ArchiveChoiceOf(35).Kinds, (QVariantList{1035, 1085}));
}

TEST_F(RiskFieldSiteTest, PipelineSourcesTakeTheirSectionAndFrequency)
{
    const QString scenario = TRiskFieldSite(ParseRiskObjectList(QStringLiteral("700")), 0).AddFreeScenario();
    const QString source = TieSourceToObject(scenario, QString(), QStringLiteral("702"));
    // An empty string means there is nothing to report. It is also the answer for 701, where
    // nothing was filled, so it does not prove that values were written.
    EXPECT_TRUE(FillPipelineParameters(source, QStringLiteral("702")).isEmpty());
    EXPECT_EQ(FillPipelineParameters(source, QStringLiteral("701")), QString());   // no pipeline: nothing
    // PAR names the section in B3009, and '0' leads to the message that there is none. The suite
    // shares this row, so S1 is put back right after the check.
    DM->ExecSql(QStringLiteral("update OBJPARS set PAR='0' where ID=702"));
    EXPECT_EQ(FillPipelineParameters(source, QStringLiteral("702")), NoSectionMessage);
    DM->ExecSql(QStringLiteral("update OBJPARS set PAR='S1' where ID=702"));
    // Read after the refused call: the values from the first fill are still in place, among them
    // the diameter 273 of section S1.
    auto row = DM->GetRows(QStringLiteral("select KATM, K6, XI, XI1, XJ from HELDRA_INFO where ID=?"), {source});
    EXPECT_EQ(row[0].value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(row[0].value(1).toDouble(), 2.7e-7);
    EXPECT_DOUBLE_EQ(row[0].value(2).toDouble(), 273);

    // The type picks the column of PIPES_STAT and the cause its row: FIJ_2 of row 7 is 30. The
    // type has to come first, because setting it clears the cause.
    SetFailureType(source, 2);
    SetFailureCause(source, 7);
    // The two ones are neutral, so f_ij = 30 * 0.93 * 2 = 55.8 and the frequency is 2.7e-7 * 55.8
    // / 100, about 1.5e-7.
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set ZM=1, Z1=0.93, Z2=1, ZJ=2 where ID=?"), {source});
    StorePipelineFrequency(source);
    row = DM->GetRows(QStringLiteral("select K1, K2, TVE, TME from HELDRA_INFO where ID=?"), {source});
    EXPECT_DOUBLE_EQ(row[0].value(0).toDouble(), 30);
    EXPECT_EQ(row[0].value(1).toInt(), 7);
    EXPECT_NEAR(row[0].value(2).toDouble(), 30 * 0.93 * 2, 1e-12);
    EXPECT_NEAR(row[0].value(3).toDouble(), 2.7e-7 * 30 * 0.93 * 2 / 100, 1e-20);

    // A new type clears the cause, its share, the base frequency and both results.
    SetFailureType(source, 3);
    row = DM->GetRows(QStringLiteral("select CL03, K1, K2, K6, TVE, TME, ZM from HELDRA_INFO where ID=?"), {source});
    EXPECT_EQ(row[0].value(0).toInt(), 3);
    for (int column = 1; column <= 5; ++column)
        EXPECT_TRUE(row[0].value(column).isNull()) << column;
    // A coefficient already chosen survives the change of type.
    EXPECT_FALSE(row[0].value(6).isNull());
}

TEST_F(RiskFieldSiteTest, SourcesShowTheirObjectFactorAndPlace)
{
    const TRiskMapBinding binding({100000, 0, 50, 50, 428, 50}, 96);
    const TSourceView point = DescribeSource(QStringLiteral("701"), 1023, QString(), 0, binding);
    EXPECT_EQ(point.Name, QStringLiteral("Резервуар РВС-5000"));
    EXPECT_EQ(point.Num, QStringLiteral("Р-1"));
    EXPECT_EQ(point.HazardName, QStringLiteral("Тепловое излучение пожара пролива"));
    EXPECT_EQ(point.PicX, 220);
    // The stored XM of 701 is 0, which counts as not set, so the place is (220 - 50) / 38 * 10,
    // about 44.7 m.
    EXPECT_NEAR(point.XM, binding.MetresX(220), 1e-9);   // no stored metres: from the pixel
    // 701 has a single coordinate row; -1 marks that there is no end point.
    EXPECT_EQ(point.PicXE, -1);
    // With kind 0 the factor comes from the calculation: C1 has kind 35, whose group gives the
    // hazard name, and method 36 gives the method's name with its document in brackets.
    const TSourceView line = DescribeSource(QStringLiteral("702"), 0, QStringLiteral("C1"), 0, binding);
    EXPECT_TRUE(line.Pipeline);
    EXPECT_EQ(line.PicXE, 430);
    EXPECT_EQ(line.HazardName, QStringLiteral("Воздействие волны давления"));
    EXPECT_EQ(line.MethodName, QStringLiteral("Взрыв ТВС на открытой площадке (Приказ № 404)"));
    // Pixel 430 would give 380 / 38 * 10 = 100 m, so 99 shows that stored metres win over the
    // pixel.
    EXPECT_DOUBLE_EQ(DescribeSource(QStringLiteral("704"), 0, QString(), 0, binding).XM, 99);

    const TRiskMapObjects objects = ReadRiskMapObjects(QStringLiteral("700"), -1, binding);
    // Outdoor installations are calculation points too.
    ASSERT_EQ(objects.Points.size(), 3);
    EXPECT_EQ(objects.Points[2].Label, QStringLiteral("1"));
    EXPECT_EQ(objects.Installations.size(), 2);
    ASSERT_EQ(objects.Pipelines.size(), 1);
    EXPECT_EQ(objects.Pipelines[0].End, QPoint(430, 260));
    EXPECT_EQ(objects.InstallationRadius, 4);
    // The same site gave three points with -1. With 2 none is left, so the filter applies to the
    // installations' points as well.
    EXPECT_EQ(ReadRiskMapObjects(QStringLiteral("700"), 2, binding).Points.size(), 0);
}

TEST(RiskMethodWindows, TasksOpenTheirWindowWithTheirCode)
{
    // The window's code is not always the number passed in: under task 2004 the 1000 becomes 1001,
    // and under task 1080 the 219 becomes 1219.
    EXPECT_EQ(MethodWindowOf(2004, 1).Code, 1);
    EXPECT_EQ(MethodWindowOf(2004, 1000).Code, 1001);
    EXPECT_EQ(MethodWindowOf(1080, 219).Code, 1219);
    EXPECT_EQ(MethodWindowOf(2058, 23).Code, 23);
    EXPECT_TRUE(MethodWindowOf(2062, 11).Entry.isEmpty());   // no window for an accident
    EXPECT_EQ(MethodWindowOf(2062, 1011).Entry, QStringLiteral("ShowTorchlightMap"));
    // An unknown task also gives an empty entry, so Entry has to be tested before a window is
    // opened.
    EXPECT_TRUE(MethodWindowOf(4444, 1).Entry.isEmpty());
    // The first character is the sign, the code runs up to the semicolon, and what follows does
    // not enter it.
    EXPECT_EQ(ParseSubstanceCode(QStringLiteral("*0402;x")).ZvSign, QStringLiteral("*"));
    EXPECT_EQ(ParseSubstanceCode(QStringLiteral("*0402;x")).Kod, QStringLiteral("0402"));
    EXPECT_EQ(FrequencyFieldOfTable(QStringLiteral("SPROTK")), QStringLiteral("avga"));
    EXPECT_EQ(FrequencyFieldOfTable(QStringLiteral("STAT_Q1")), QStringLiteral("q"));
    EXPECT_EQ(FrequencyFieldOfTable(QStringLiteral("KLX")), QStringLiteral("p1"));
    // The sign goes in front of the code inside the same quotes.
    EXPECT_EQ(SubstanceStartText(QStringLiteral("12"), QStringLiteral("*"), QStringLiteral("7")), QStringLiteral("'*12';'7'"));
}
