// The fireball core on the test database: the classic and newer formulas against worked values, the
// height check, a zero mass, the distance table's colours, refusals and equipment columns, and the
// description lines by code.
#include "HazardFixture.h"

#include "modules/hazard/core/fire/FireBall.h"

#include <cmath>

using namespace heldra;

// Checks the fireball method by filling method rows in memory, running its calculation, table and
// description calls on them and comparing the columns and lines that come back. Most cases stay in
// memory; the last part of the table test stores a method row first, because the written distance
// table hangs on that row's Id. Expected figures are worked by hand for a mass of 1000, while the
// table cases supply diameter and height directly and so do not depend on the mass formulas.
class FireBallCore : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }

    // Columns left out of the list are simply not set, which is how the tests express an input
    // that was not given; row(76, {{"K3", 1000}}) is a row without a height.
    static TMethodRow row(int code, std::initializer_list<std::pair<const char*, double>> values)
    {
        TMethodRow result;
        result.MethodCode = code;
        for (const auto& [column, value] : values)
            result.Set(QLatin1String(column), value);
        return result;
    }
    // A stored method row of a fresh accident, for the table written under it.
    static TMethodRow stored(const QString& accident, TMethodRow values)
    {
        // Rows of the accident from an earlier run go first, so the insert below starts clean.
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {accident});
        TMethodRow inserted = InsertMethodRow(accident, values.MethodCode);
        // The caller's values take over the identity of the inserted row; without the Id the
        // written table could not be found by the query that reads it back.
        values.Id = inserted.Id;
        values.AccidentId = accident;
        return values;
    }
};

TEST_F(FireBallCore, ClassicAndNewerFormulasGiveTheWorkedValues)
{
    const TFireBallMethod method;
    TMethodRow classic = row(10, {{"K3", 1000}, {"V", 100}, {"X", 100}, {"S2", 7}});
    ASSERT_TRUE(method.Calculate(classic));
    EXPECT_NEAR(classic.Value(QStringLiteral("S1")), 51.02, 0.005);
    EXPECT_NEAR(classic.Value(QStringLiteral("K4")), 7.46, 0.005);
    // The typed height gives way to half the diameter.
    EXPECT_NEAR(classic.Value(QStringLiteral("S2")), 25.51, 0.005);
    EXPECT_NEAR(classic.Value(QStringLiteral("K1")), 0.9471, 0.00005);
    EXPECT_NEAR(classic.Value(QStringLiteral("K8")), 0.02346, 0.000005);
    // The three factors multiply: 100 · 0.9471 · 0.02346 = 2.222.
    EXPECT_NEAR(classic.Value(QStringLiteral("QE1")), 2.222, 0.0005);
    const double ds = classic.Value(QStringLiteral("S1"));
    // Directly under the centre, with the height at half the diameter, the view factor is (0.5 +
    // 0.5) / (4 · 1) = 0.25, and no path is left to absorb radiation, so the flux is 0.25 · 100 =
    // 25.
    EXPECT_NEAR(FireBallFluxAt(10, ds, ds / 2, 100, 0).Fq, 0.25, 1e-12);
    EXPECT_NEAR(FireBallFluxAt(10, ds, ds / 2, 100, 0).Q, 25, 1e-9);

    TMethodRow newer = row(76, {{"K3", 1000}, {"V", 100}, {"X", 0}, {"S2", 1}});
    ASSERT_TRUE(method.Calculate(newer));
    EXPECT_NEAR(newer.Value(QStringLiteral("S1")), 61.18, 0.005);
    EXPECT_NEAR(newer.Value(QStringLiteral("K4")), 5.13, 0.005);
    // A centre 1 above the ground at distance 0 would push the view factor far past 1, so this
    // checks the upper limit; with V = 100 the flux must then be exactly 100.
    EXPECT_NEAR(newer.Value(QStringLiteral("K8")), 1, 1e-12);
    EXPECT_NEAR(newer.Value(QStringLiteral("QE1")), 100, 1e-9);
    // Code 216 hides the lifetime but computes it.
    TMethodRow order533 = row(1216, {{"K3", 1000}, {"S2", 1}});
    method.Calculate(order533);
    EXPECT_NEAR(order533.Value(QStringLiteral("K4")), 5.13, 0.005);
}

TEST_F(FireBallCore, NewerCodesNeedTheHeightAndAZeroMassKeepsTheResults)
{
    const TFireBallMethod method;
    EXPECT_EQ(method.CheckAllParam(row(76, {{"K3", 1000}})), QStringList{QStringLiteral("- высота центра огненного шара")});
    EXPECT_EQ(method.CheckAllParam(row(1216, {{"K3", 1000}})).size(), 1);
    // The classic code overwrites the height with half the diameter, so it does not ask for one.
    EXPECT_TRUE(method.CheckAllParam(row(10, {{"K3", 1000}})).isEmpty());
    // A row without a mass passes the check; the zero mass is dealt with by Calculate returning
    // false.
    EXPECT_TRUE(method.CheckAllParam(row(76, {{"S2", 3}})).isEmpty());

    // QE1 and K1 hold earlier results here, and a refused calculation has to leave them as they
    // were.
    TMethodRow empty = row(10, {{"K3", 0}, {"QE1", 7}, {"K1", 0.5}});
    EXPECT_FALSE(method.Calculate(empty));
    EXPECT_EQ(empty.Value(QStringLiteral("S1")), 0);
    EXPECT_EQ(empty.Value(QStringLiteral("QE1")), 7);
    EXPECT_EQ(empty.Value(QStringLiteral("K1")), 0.5);
    std::vector<TFireBallTableRow> lines;
    // The range 10 to 50 is valid, but without a diameter the table is built with no lines instead
    // of being refused.
    EXPECT_EQ(method.Table(row(10, {{"WIND_TEMP", 10}, {"T", 50}, {"WIND_DEGREE", 10}, {"V", 100}}), TEquipmentKind::Tank, lines),
              TFireBallTableOutcome::Built);
    EXPECT_TRUE(lines.empty());
}

TEST_F(FireBallCore, TableColoursRefusalsAndEquipment)
{
    const TFireBallMethod method;
    // The range travels in columns whose names say something else: WIND_TEMP is the start, T the
    // end and WIND_DEGREE the step.
    const auto ranged = [](double start, double end, double step, double volume = 0) {
        return row(10, {{"S1", 20}, {"S2", 10}, {"V", 100}, {"GMIN", 10}, {"K10", volume}, {"WIND_TEMP", start}, {"T", end},
                        {"WIND_DEGREE", step}});
    };
    std::vector<TFireBallTableRow> lines;
    ASSERT_EQ(method.Table(ranged(10, 50, 10), TEquipmentKind::Tank, lines), TFireBallTableOutcome::Built);
    std::vector<int> colours;
    for (const TFireBallTableRow& line : lines)
        colours.push_back(line.Colour);
    // Both ends are included, so 10, 20, 30, 40 and 50 give five lines, the last two in the same
    // colour.
    EXPECT_EQ(colours, (std::vector<int>{255, 16511, 32767, 65280, 65280}));
    EXPECT_FALSE(lines.front().EquipmentProbit.has_value());
    EXPECT_FALSE(lines.front().EquipmentPercent.has_value());

    // Refused ranges: no colour step, and a step that never reaches the end.
    QString refusal;
    EXPECT_EQ(method.Table(ranged(30, 30, 10), TEquipmentKind::Tank, lines, &refusal), TFireBallTableOutcome::RangeRefused);
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(method.Table(ranged(10, 50, -10), TEquipmentKind::Tank, lines), TFireBallTableOutcome::RangeRefused);
    // A start of 10, equal to half the diameter of 20, was accepted above; 9 is refused.
    EXPECT_EQ(method.Table(ranged(9, 50, 10), TEquipmentKind::Tank, lines), TFireBallTableOutcome::StartTooNear);
    // Empty tables: a zero step or end, an end below the start.
    for (const auto& [start, end, step] : {std::tuple{10.0, 50.0, 0.0}, {10.0, 0.0, 10.0}, {50.0, 10.0, 10.0}}) {
        EXPECT_EQ(method.Table(ranged(start, end, step), TEquipmentKind::Tank, lines), TFireBallTableOutcome::Built);
        // The same vector served the five-line table earlier, so an empty result also shows that
        // old lines are dropped.
        EXPECT_TRUE(lines.empty()) << start << ' ' << end << ' ' << step;
    }

    // With a volume of 50 the equipment columns are filled, and the probit must match the one
    // computed from the line's own flux.
    method.Table(ranged(10, 20, 10, 50), TEquipmentKind::PressureVessel, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(*lines.front().EquipmentProbit, EquipmentFailureProbit(TEquipmentKind::PressureVessel, lines.front().Q, 50), 1e-12);

    // The written table keeps VAR13 and VAR14 empty without a volume.
    const TMethodRow written = stored(QStringLiteral("101"), ranged(10, 30, 10));
    ASSERT_EQ(method.WriteTable(written, TEquipmentKind::Tank), TFireBallTableOutcome::Built);
    const auto table = DM->GetRows(QStringLiteral("select VAR1, VAR2, VAR13, VAR14 from HELDRA_ADDONS where IDM=? order by VAR1"),
                                   {written.Id});
    ASSERT_EQ(table.size(), 3u);
    // Distance 20 has 65280 here but 16511 in the five-line table: the colour follows the place
    // within the range, not the distance itself.
    EXPECT_EQ(table[1].value(1).toInt(), 65280);
    EXPECT_TRUE(table[1].value(2).isNull());
    EXPECT_TRUE(table[1].value(3).isNull());
}

TEST_F(FireBallCore, CodesTwentyFiveWriteFourDescriptionLines)
{
    const TFireBallMethod method;
    // Codes above 1000 behave like the code less 1000, so 1025 gives four lines as 25 does, while
    // the neighbouring 24 stays at two.
    for (const auto& [code, count] : {std::pair{25, 4}, {1025, 4}, {10, 2}, {24, 2}, {76, 2}, {1216, 2}}) {
        const QList<TDescriptorLine> lines = method.Descriptors(row(code, {{"QE1", 2.5}, {"S1", 51}}));
        EXPECT_EQ(lines.size(), count) << code;
        EXPECT_EQ(lines.front().Name, QStringLiteral("Интенсивность теплового излучения для огненного шара:"));
    }
}
