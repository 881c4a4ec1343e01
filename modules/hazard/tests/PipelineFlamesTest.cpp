// The jet flames of a ruptured gas pipeline and the heat flux from a flame surface on the test
// database: the jets, the flux and dose at a distance, the tables with their colours and probits, the
// checks, the fill from an earlier flame calculation and both headless risk runs.

#include "HazardFixture.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/MapMethods.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/pipeline/HeatFlux.h"
#include "modules/hazard/core/pipeline/JetFlames.h"

#include <cmath>
#include <numbers>

using namespace heldra;

namespace {

// A natural-gas trunk pipeline of 1 m torn across: 1000 and 800 kg/s from its two ends.
TMethodRow jetRow()
{
    TMethodRow row;
    for (const auto& [column, value] :
         {std::pair{"G1_1", 1000.0}, {"G1_2", 800.0}, {"G2_1", 50e6}, {"QE1", 0.68}, {"G2_2", 1.31}, {"G1", 518.0},
          {"T", 288.0}, {"D", 1.0}, {"METEO_PPA", 101325.0}, {"HISP", 1.205}, {"V", 200.0}, {"K18", 5.0},
          {"WIND_SPEED", 10.0}, {"X", 100.0}})
        row.Values.insert(QLatin1String(column), value);
    return row;
}

// A heat-flux row of the upright-cylinder model without wind.
TMethodRow heatRow()
{
    TMethodRow row;
    for (const auto& [column, value] :
         {std::pair{"K1", 40.0}, {"G2", 10.0}, {"G1", 50000.0}, {"SF", 500.0}, {"K2", 0.2}, {"WIND_TEMP", 10.0},
          {"T", 50.0}, {"WIND_DEGREE", 10.0}, {"CL01", 4.0}, {"CL03", 3.0}, {"K5", 10.0}, {"K6", 10.0}})
        row.Values.insert(QLatin1String(column), value);
    return row;
}

}   // namespace

class PipelineFlames : public HazardFixture
{
protected:
    void SetUp() override { StartRiskRun(); }
    static std::vector<QVariantList> qpoints(const QString& accident)
    {
        return DM->GetRows(QStringLiteral("select X, Y, Q, PR, VAL01, RL from HELDRA_QPOINT where TI_ID=? order by X, Y"),
                           {accident});
    }
    static void insertRow(const QString& id, const QString& accident, int kind, const TMethodRow& values)
    {
        TMethodRow row = values;
        row.Id = id;
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values (?, ?, ?)"), {id, accident, kind});
        for (auto it = values.Values.begin(); it != values.Values.end(); ++it)
            row.Changed.insert(it.key());
        SaveMethodRow(row);
    }
};

TEST_F(PipelineFlames, JetsOfBothEndsAndTheFirstCalculationChoosesJetOne)
{
    TMethodRow row = jetRow();
    const TJetFlamesMethod method;
    EXPECT_EQ(method.CalculateJets(row), 0);
    EXPECT_NEAR(row.Value(QStringLiteral("K1")), 411.3445802, 1e-6);
    EXPECT_NEAR(row.Value(QStringLiteral("K7")), 1.0005699, 1e-7);
    EXPECT_NEAR(row.Value(QStringLiteral("XI")), 249.3065847, 1e-6);
    EXPECT_NEAR(row.Value(QStringLiteral("ZI")), 62.7888767, 1e-6);
    EXPECT_NEAR(row.Value(QStringLiteral("ZI1")), 56.1620680, 1e-6);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("ZJ")), 5e7);
    EXPECT_NEAR(row.Value(QStringLiteral("G2")), 212.2139656, 1e-6);
    EXPECT_NEAR(row.Value(QStringLiteral("G")), 195.3836156, 1e-6);
    EXPECT_NEAR(row.Value(QStringLiteral("S1")), 0.8 * 212.2139656, 1e-6);
    EXPECT_NEAR(row.Value(QStringLiteral("GN")), 1.3311870, 1e-7);
    EXPECT_NEAR(row.Value(QStringLiteral("GMIN")), 0.26 * 212.2139656, 1e-6);
    // A new row (CL01 0) is set to the first jet; a chosen second jet stays.
    EXPECT_EQ(row.Value(QStringLiteral("CL01")), 1);
    EXPECT_NEAR(ChosenJet(row).Diameter, 62.7888767, 1e-6);
    row.Set(QStringLiteral("CL01"), 2);
    method.CalculateJets(row);
    EXPECT_EQ(row.Value(QStringLiteral("CL01")), 2);
    EXPECT_NEAR(ChosenJet(row).Length, 195.3836156, 1e-6);

    // Without outflow the densities keep what the row held and the later guards leave their columns.
    TMethodRow still = jetRow();
    still.Set(QStringLiteral("D"), 0);
    still.Set(QStringLiteral("K2"), 7);
    method.CalculateJets(still);
    EXPECT_EQ(still.Value(QStringLiteral("K2")), 7);
    EXPECT_TRUE(still.IsNull(QStringLiteral("ZI")));
}

TEST_F(PipelineFlames, FluxAndEscapeDoseOfTheChosenJet)
{
    const TJetFlame jet{212.2139656, 62.7888767};
    EXPECT_NEAR(JetRadiationAt(jet, 200, 100).Q, 34.14962, 1e-4);
    // From 100 m the person runs 29 steps of 10 m before the flux falls to 4 kW/m².
    const TEscapeDose dose = EscapeDose(jet, 200, 100, 10, 5);
    EXPECT_EQ(dose.Steps, 29);
    EXPECT_NEAR(dose.Dose, 2224.380, 1e-2);
    EXPECT_NEAR(DoseProbit(dose.Dose), 6.930518, 1e-5);
    // At 4 kW/m² or less the dose is the first five seconds alone.
    const double q400 = JetRadiationAt(jet, 200, 400).Q;
    ASSERT_LE(q400, 4);
    const TEscapeDose calm = EscapeDose(jet, 200, 400, 10, 5);
    EXPECT_EQ(calm.Steps, 0);
    EXPECT_DOUBLE_EQ(calm.Dose, 5 * std::pow(q400, 4.0 / 3.0));
    // A step below half a metre never leaves the spot: the loop ends after its thousand steps.
    EXPECT_EQ(EscapeDose(jet, 200, 100, 0.4, 5).Steps, MaxEscapeSteps);
    // A diameter of 0 gives no factors and no flux; inside the flame the factors are 0 too.
    EXPECT_EQ(JetRadiationAt({212, 0}, 200, 100).Fq, 0);
    EXPECT_EQ(JetRadiationAt(jet, 200, 20).Q, 0);
}

TEST_F(PipelineFlames, JetChecksRefuseWhatHasNoRealJet)
{
    const TJetFlamesMethod method;
    struct TCase
    {
        std::initializer_list<std::pair<const char*, double>> Change;
        QStringList Lines;
    };
    const TCase cases[] = {
        {{}, {}},
        {{{"G2_2", 0}}, {QStringLiteral("- не указан показатель адиабаты газа")}},
        {{{"G2_2", 1}}, {QStringLiteral("- показатель адиабаты газа не может принимать такого значения")}},
        {{{"G2_2", -1}}, {QStringLiteral("- показатель адиабаты газа не может принимать такого значения")}},
        {{{"G2_2", -0.5}}, {QStringLiteral("- показатель адиабаты газа не может принимать такого значения")}},
        {{{"G1", 0}, {"T", -1}},
         {QStringLiteral("- не указана удельная газовая постоянная"), QStringLiteral("- температура в К не может быть меньше 0")}},
        {{{"K18", 0}, {"METEO_PPA", -1}},
         {QStringLiteral("- скорость движения человека не может быть равна 0"),
          QStringLiteral("- проверьте величину и размерность атмосферного давления")}},
        // A tiny outflow leaves the pressure far below the air's: the shock plane comes out below 0 K.
        {{{"G1_1", 0.001}}, {QStringLiteral("- при этих исходных данных температура в плоскости скачка уплотнения меньше 0 К")}},
    };
    for (const TCase& c : cases) {
        TMethodRow row = jetRow();
        for (const auto& [column, value] : c.Change)
            row.Set(QLatin1String(column), value);
        EXPECT_EQ(method.CheckAllParam(row), c.Lines) << qPrintable(c.Lines.join(QLatin1Char('|')));
    }
}

TEST_F(PipelineFlames, JetTableFromTheEquivalentDiameterWithColoursAndProbits)
{
    const TJetFlamesMethod method;
    TMethodRow row = jetRow();
    method.CalculateJets(row);
    row.Set(QStringLiteral("C0"), 400);
    method.CalculateAtX(row);
    // The table starts at the chosen jet's equivalent diameter when no start is given.
    EXPECT_NEAR(row.Value(QStringLiteral("WIND_TEMP")), 62.7888767, 1e-6);
    EXPECT_NEAR(row.Value(QStringLiteral("K17")), 34.14962, 1e-4);
    EXPECT_NEAR(row.Value(QStringLiteral("K16")), FlameTransmittance(100, 62.7888767), 1e-9);
    row.Set(QStringLiteral("WIND_TEMP"), 100);
    row.Set(QStringLiteral("WIND_SPEED"), 50);
    const auto table = method.Table(row, TEquipmentKind::Tank);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 7u);
    // n = 6 steps: 65025/6 = 10838 per row, red first and green last.
    EXPECT_EQ((*table)[0].Colour, 255);
    EXPECT_EQ((*table)[1].Colour, 255 + 10838);
    EXPECT_EQ((*table)[4].Colour, 255 + 4 * 10838);
    // The rows within one step of the end are green.
    EXPECT_EQ((*table)[5].Colour, 65280);
    EXPECT_EQ((*table)[6].Colour, 65280);
    EXPECT_NEAR(*(*table)[0].Probit, DoseProbit(EscapeDose(ChosenJet(row), 200, 100, 50, 5).Dose), 1e-12);
    EXPECT_NEAR(*(*table)[0].Percent, ProbitToPercent(1, *(*table)[0].Probit), 1e-12);
    // Without a volume there is no equipment probit; with one, the chosen kind's.
    EXPECT_FALSE((*table)[0].EquipmentProbit);
    row.Set(QStringLiteral("K19"), 100);
    const auto vessel = method.Table(row, TEquipmentKind::PressureVessel);
    EXPECT_NEAR(*(*vessel)[0].EquipmentProbit, EquipmentFailureProbit(TEquipmentKind::PressureVessel, *(*vessel)[0].Q, 100),
                1e-12);
    // One row fits: it is red.
    row.Set(QStringLiteral("C0"), 120);
    EXPECT_EQ(method.Table(row, TEquipmentKind::Tank)->front().Colour, 255);
    // No end, no positive step or a start not below the end build nothing.
    for (const auto& [column, value] : {std::pair{"C0", 0.0}, {"WIND_SPEED", 0.0}, {"WIND_SPEED", -5.0}, {"WIND_TEMP", 500.0}}) {
        TMethodRow other = row;
        other.Set(QLatin1String(column), value);
        EXPECT_FALSE(method.Table(other, TEquipmentKind::Tank)) << column;
    }
}

TEST_F(PipelineFlames, HeatFluxCoefficientsAndProbits)
{
    for (const auto& [humidity, a] : {std::pair{20.0, 1.0}, {50.0, 0.96}, {50.01, 0.92}, {0.0, 1.0}})
        EXPECT_DOUBLE_EQ(HumidityCoefficient(humidity), a) << humidity;
    EXPECT_NEAR(AirAbsorption(1.0, 20), 0.8438764, 1e-7);
    EXPECT_NEAR(HeatExposureProbit(EscapeExposure(20), 10), 0.6647366, 1e-7);
    // Pro = 12.54 − 1.847·ln(ttf): a tank of 1000 m³ at 15 kW/m² and a vessel of 100 m³ at 50 kW/m².
    EXPECT_NEAR(EquipmentFailureProbit(TEquipmentKind::Tank, 15, 1000), -0.030034, 1e-6);
    EXPECT_NEAR((12.54 - EquipmentFailureProbit(TEquipmentKind::Tank, 15, 1000)) / 1.847, 6.805649, 1e-6);
    EXPECT_NEAR(EquipmentFailureProbit(TEquipmentKind::PressureVessel, 50, 100), 0.473342, 1e-6);
    EXPECT_NEAR((12.54 - EquipmentFailureProbit(TEquipmentKind::PressureVessel, 50, 100)) / 1.847, 6.533112, 1e-6);
}

TEST_F(PipelineFlames, HeatFluxTableOfAHundredRows)
{
    const THeatFluxMethod method;
    TMethodRow row = heatRow();
    method.Calculate(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("G")), 10000);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("Q0")), 20);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("M")), 5);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("K4")), 0.96);

    // From 0 the walk begins one step out: 0.5 to 50 m, the colours 657 apart.
    row.Set(QStringLiteral("WIND_TEMP"), 0);
    row.Set(QStringLiteral("WIND_DEGREE"), 0.5);
    row.Set(QStringLiteral("CL01"), 0);
    const auto table = method.Table(row, TEquipmentKind::Tank);
    ASSERT_EQ(table.size(), 100u);
    EXPECT_DOUBLE_EQ(table.front().R, 0.5);
    EXPECT_DOUBLE_EQ(table.back().R, 50);
    EXPECT_EQ(table[0].Colour, 255);
    EXPECT_EQ(table[97].Colour, 63984);
    EXPECT_EQ(table[98].Colour, 65280);
    EXPECT_EQ(table[99].Colour, 65280);
    // No model: no flux, and the probits stay empty without stopping the walk.
    EXPECT_EQ(*table[10].Q, 0);
    EXPECT_FALSE(table[10].Probit);
    EXPECT_FALSE(table[10].Percent);

    TMethodRow withVolume = heatRow();
    method.Calculate(withVolume);
    withVolume.Set(QStringLiteral("K10"), 1000);
    const auto cylinder = method.Table(withVolume, TEquipmentKind::Tank);
    ASSERT_EQ(cylinder.size(), 5u);
    const double phi = CountQ(TEmitterInputs{.Model = 4, .Variant = 3, .K5 = 10, .K6 = 10, .M = 5, .G2 = 10}, 20);
    const double q = 20 * AirAbsorption(0.96, 20) * phi;
    EXPECT_NEAR(*cylinder[1].Q, q, 1e-12);
    EXPECT_NEAR(*cylinder[1].Probit, HeatExposureProbit(9, q), 1e-12);
    EXPECT_NEAR(*cylinder[1].EquipmentProbit, EquipmentFailureProbit(TEquipmentKind::Tank, q, 1000), 1e-12);
}

TEST_F(PipelineFlames, HeatFluxChecks)
{
    const THeatFluxMethod method;
    struct TCase
    {
        std::initializer_list<std::pair<const char*, double>> Change;
        QStringList Lines;
    };
    const TCase cases[] = {
        {{}, {}},
        {{{"WIND_TEMP", 10}, {"T", 5}},
         {QStringLiteral("- начальная точка расчета должнв быть ближе к месту пожара чем конечная"),
          QStringLiteral("- конечная точка расчета должна быть дальше от места пожара чем шаг расчета")}},
        {{{"WIND_DEGREE", 0}}, {QStringLiteral("- шаг расчета должен быть больше 0")}},
        {{{"WIND_DEGREE", -1}}, {QStringLiteral("- шаг расчета должен быть больше 0")}},
        {{{"SF", 0}, {"G2", 0}},
         {QStringLiteral("- не указана площадь излучающей поверхности"),
          QStringLiteral("- не указан характерный размер источника выброса газа")}},
        {{{"WIND_TEMP", 4}}, {QStringLiteral("- начальная точка расчета должна быть за пределами факела, т.е. больше r")}},
        {{{"CL01", 1}, {"K5", 0}, {"K6", 0}},
         {QStringLiteral("- не указан параметр Lф1"), QStringLiteral("- не указан параметр Lф2"),
          QStringLiteral("- не указана высота облучаемого объекта")}},
        {{{"CL01", 5}, {"WIND_TEMP", 1}}, {}},
    };
    for (const TCase& c : cases) {
        TMethodRow row = heatRow();
        for (const auto& [column, value] : c.Change)
            row.Set(QLatin1String(column), value);
        EXPECT_EQ(method.CheckAllParam(row), c.Lines) << qPrintable(c.Lines.join(QLatin1Char('|')));
    }
}

TEST_F(PipelineFlames, HeatFluxTakesAnEarlierFlame)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, ZI, ZI1, K1, ZJ, ZJ1) "
                               "values ('FJ', 'JET', 1102, 40, 55, 411, 5e7, 4e7)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, G, G1, G2) values ('FC', 'CRATER', 100, 9e5, 60, 30)"));
    TMethodRow row;
    // The larger jet's diameter and heat release, kept in kW.
    ASSERT_TRUE(THeatFluxMethod::FillFromFlame(TFlameSource::JetFlames, QStringLiteral("JET"), row));
    EXPECT_EQ(row.Value(QStringLiteral("G2")), 55);
    EXPECT_EQ(row.Value(QStringLiteral("G1")), 5e7);
    EXPECT_EQ(row.Value(QStringLiteral("K3")), 411);
    // The crater's flame cylinder gives the emitting area of its ends and side.
    ASSERT_TRUE(THeatFluxMethod::FillFromFlame(TFlameSource::CraterFire, QStringLiteral("CRATER"), row));
    EXPECT_EQ(row.Value(QStringLiteral("G1")), 9e5);
    EXPECT_EQ(row.Value(QStringLiteral("G2")), 30);
    EXPECT_NEAR(row.Value(QStringLiteral("SF")), 2 * std::numbers::pi * 15 * 15 + std::numbers::pi * 30 * 60, 1e-9);
    EXPECT_FALSE(THeatFluxMethod::FillFromFlame(TFlameSource::CraterFire, QStringLiteral("JET"), row));
}

TEST_F(PipelineFlames, JetFlameRiskRun)
{
    for (const int kind : {102, 1102})
        EXPECT_NE(dynamic_cast<TJetFlamesMethod*>(MapMethodOfKind(kind).get()), nullptr) << kind;
    const TJetFlamesMethod method;
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('J1', 102)"));
    TMethodRow row = jetRow();
    row.Set(QStringLiteral("K18"), 0);
    insertRow(QStringLiteral("J1I"), QStringLiteral("J1"), 102, row);
    QString message;
    EXPECT_EQ(RunRiskField(method, QStringLiteral("J1"), QStringLiteral("O"), 1, &message), 0);
    EXPECT_TRUE(message.contains(QStringLiteral("- скорость движения человека не может быть равна 0")));
    EXPECT_TRUE(qpoints(QStringLiteral("J1")).empty());

    DM->ExecSql(QStringLiteral("update HELDRA_INFO set K18=5 where ID='J1I'"));
    ASSERT_EQ(RunRiskField(method, QStringLiteral("J1"), QStringLiteral("O"), 1), 1);
    const auto fractions = qpoints(QStringLiteral("J1"));
    ASSERT_EQ(fractions.size(), 1001u);
    // The jets were recomputed and the first one chosen.
    const QVariantList jets = DM->GetRows(QStringLiteral("select ZI, CL01 from HELDRA_INFO where ID='J1I'")).front();
    EXPECT_NEAR(jets[0].toDouble(), 62.7888767, 1e-6);
    EXPECT_EQ(jets[1].toDouble(), 1);
    const QVariantList& at100 = fractions[100];
    EXPECT_NEAR(at100[4].toDouble(), 34.14962, 1e-4);
    EXPECT_NEAR(at100[3].toDouble(), 6.930518, 1e-5);
    EXPECT_NEAR(at100[2].toDouble(), ProbitToPercent(1, at100[3].toDouble()) / 100, 1e-9);
    // Inside the flame there is no flux and no probit to store.
    EXPECT_EQ(fractions[10][2].toDouble(), 0);
    EXPECT_EQ(fractions[10][3].toDouble(), 0);

    ASSERT_EQ(RunRiskField(method, QStringLiteral("J1"), QStringLiteral("O"), 100), 1);
    EXPECT_NEAR(qpoints(QStringLiteral("J1"))[100][2].toDouble(), 100 * at100[2].toDouble(), 1e-9);

    // A pipeline segment: the node beyond its end has no foot and is left at 0.
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values (next value for GEN_GENID, 'J1', 'O', 0, 300, 100, 100, 0, 0, 200, 0, 300, 1, 0)"));
    ASSERT_EQ(RunRiskField(method, QStringLiteral("J1"), QStringLiteral("O"), 1), 1);
    const auto line = qpoints(QStringLiteral("J1"));
    ASSERT_EQ(line.size(), 2u);
    EXPECT_NEAR(line[0][2].toDouble(), at100[2].toDouble(), 1e-12);
    EXPECT_EQ(line[1][2].toDouble(), 0);
    EXPECT_EQ(line[1][5].toDouble(), -1);
}

TEST_F(PipelineFlames, HeatFluxRiskRunOnTheStoredResults)
{
    for (const int kind : {104, 1104})
        EXPECT_NE(dynamic_cast<THeatFluxMethod*>(MapMethodOfKind(kind).get()), nullptr) << kind;
    const THeatFluxMethod method;
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('H1', 104)"));
    TMethodRow stored = heatRow();
    method.Calculate(stored);
    insertRow(QStringLiteral("H1I"), QStringLiteral("H1"), 104, stored);
    TMethodRow other = stored;
    other.Set(QStringLiteral("Q0"), 1);
    insertRow(QStringLiteral("H1P"), QStringLiteral("H1"), 1104, other);
    // A new input the calculation has not seen is not taken: the run walks the stored Ef.
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set G1=1 where ID='H1I'"));

    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values (next value for GEN_GENID, 'H1', 'O', 0, 0, 0, 20, 0, 0, -1, -1, 1, 20, 1)"));
    ASSERT_EQ(RunRiskField(method, QStringLiteral("H1"), QStringLiteral("O"), 0.25), 1);
    const auto nodes = qpoints(QStringLiteral("H1"));
    ASSERT_EQ(nodes.size(), 2u);
    // At the fire the harm is certain: q 1 and Q the frequency.
    EXPECT_EQ(nodes[0][4].toDouble(), 1);
    EXPECT_EQ(nodes[0][2].toDouble(), 0.25);
    EXPECT_NEAR(nodes[0][3].toDouble(), -12.8 + 2.56 * std::log(5.0), 1e-9);
    const double q = 20 * AirAbsorption(0.96, 20) * CountQ(EmitterOf(stored), 20);
    EXPECT_NEAR(nodes[1][4].toDouble(), q, 1e-9);
    EXPECT_NEAR(nodes[1][2].toDouble(), ProbitToPercent(1, HeatExposureProbit(9, q)) * 0.25 / 100, 1e-12);

    // Without a kind the project row of 1104 serves.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=null where ID='H1'"));
    ASSERT_EQ(RunRiskField(method, QStringLiteral("H1"), QStringLiteral("O"), 1), 1);
    EXPECT_NEAR(qpoints(QStringLiteral("H1"))[500][4].toDouble(),
                1 * AirAbsorption(0.96, 500) * CountQ(EmitterOf(stored), 500), 1e-12);
}
